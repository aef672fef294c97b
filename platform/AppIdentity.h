// Which program a window belongs to, the way Linux desktops group windows:
// by the desktop entry of the program, across its processes. The entry is
// the one whose StartupWMClass names the window's WM_CLASS (class, then
// instance); else the one whose desktop-file id is the class or the instance
// (as written, then lower case); else the one whose Exec runs the window's
// executable. Windows no entry claims are grouped by their class, else by
// their executable, else by their process, else they stay alone. A client on
// another machine never shares a group with a local one.
//
// Desktop files are outside input: only the [Desktop Entry] group is read,
// files and values are bounded, and nothing read here is ever run.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>

namespace bq {

struct DesktopEntry {
    QString id;   // desktop-file id, without ".desktop"
    QString path; // the file
    QString name; // Name, localized when the file has the system's language
    QString icon; // Icon: a theme name or an absolute path
    QString exec; // Exec
    QString startupWMClass;
};

// Reads one desktop file; nothing when it is unreadable, too large, not an
// application or hidden. Its id is the file name without ".desktop".
std::optional<DesktopEntry> readDesktopEntry(const QString& path);

// The program file name an Exec line runs ("/usr/bin/foo --x" -> "foo"),
// past an "env VAR=value" prefix; empty when there is none.
QString execProgram(const QString& exec);

// The application entries under a list of "applications" folders, earlier
// folders first (they win). A lookup by id tries a few file names; the
// lookups by StartupWMClass and by executable read every file once, on
// first use (only those two keys), and the entry found is then read whole by
// `read`. Not thread-safe: the caller serializes.
class DesktopEntryIndex {
public:
    using Reader = std::optional<DesktopEntry> (*)(const QString& path);
    explicit DesktopEntryIndex(QStringList applicationDirs, Reader read = readDesktopEntry);

    std::optional<DesktopEntry> byId(const QString& id);
    std::optional<DesktopEntry> byStartupWMClass(const QString& wmClass); // any case
    std::optional<DesktopEntry> byExecutable(const QString& program);     // file name

    // $XDG_DATA_HOME, then $XDG_DATA_DIRS, each with "/applications".
    static QStringList xdgApplicationDirs();

private:
    struct Found {
        QString id, path;
    };
    void scanAll();
    std::optional<DesktopEntry> entryAt(const Found& found);

    QStringList dirs_;
    Reader read_;
    std::map<QString, std::optional<DesktopEntry>> byId_; // lookups done, misses too
    bool scanned_ = false;
    std::map<QString, Found> byWMClass_;                    // lower-cased StartupWMClass
    std::map<QString, Found> byExec_;                       // program file name
    std::map<QString, std::optional<DesktopEntry>> byPath_; // files read whole
};

// What a window tells about its program.
struct ProgramFacts {
    QString wmClass;     // WM_CLASS class
    QString wmInstance;  // WM_CLASS instance
    QString executable;  // file name of the local process's executable; empty when unknown
    QString machine;     // the client's host when it is another machine; empty when local
    int32_t process = 0; // the local process; 0 when unknown
    uint32_t window = 0;
};

enum class AppMatch { startupWMClass, wmClass, wmInstance, executable, none };

struct AppIdentity {
    QString groupKey;  // windows with equal keys belong to one app
    QString desktopID; // desktop-file id, else class, else executable; may be empty
    std::optional<DesktopEntry> entry;
    AppMatch match = AppMatch::none;
};

AppIdentity identifyApp(DesktopEntryIndex& entries, const ProgramFacts& facts);

} // namespace bq
