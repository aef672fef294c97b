// The desktop files (.desktop) under the XDG data folders, matched to
// windows by WM_CLASS: the file whose StartupWMClass equals the class, else
// one named after the class or the instance (any case). Read lazily, once per
// process; a file name lookup comes first so the common case reads few files.
#pragma once

#include <QString>

#include <map>
#include <mutex>
#include <optional>

namespace bq::x11 {

struct DesktopEntry {
    QString id; // file name without ".desktop"
    QString path;
    QString name; // Name
    QString icon; // Icon
    QString exec; // Exec
};

class X11DesktopEntries {
public:
    // The entry for a window class / instance; nothing when none matches.
    std::optional<DesktopEntry> match(const QString& wmClass, const QString& wmInstance);
    // Reads one desktop file; nothing when it is not an application entry.
    static std::optional<DesktopEntry> read(const QString& path);

private:
    std::optional<DesktopEntry> byFileName(const QString& stem);
    void scanAll();

    std::mutex mutex_;
    std::map<QString, std::optional<DesktopEntry>> matched_;
    bool scanned_ = false;
    std::map<QString, DesktopEntry> byWMClass_; // lower-cased StartupWMClass
};

} // namespace bq::x11
