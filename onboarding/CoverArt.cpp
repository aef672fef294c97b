#include "onboarding/CoverArt.h"

#include "platform/SafeFiles.h"
#include "platform/Workspace.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPainter>
#include <QSet>
#include <QStandardPaths>

namespace bq::CoverArt {

const QStringList& fallbackApps() {
    static const QStringList ids = {"firefox-esr",
                                    "org.gnome.Nautilus",
                                    "thunderbird",
                                    "org.gnome.Calendar",
                                    "org.gnome.Music",
                                    "org.gnome.TextEditor",
                                    "libreoffice-writer",
                                    "org.gnome.Photos",
                                    "org.gnome.Maps",
                                    "org.gnome.Terminal",
                                    "vlc",
                                    "gimp",
                                    "org.xfce.mousepad",
                                    "xfce4-terminal",
                                    "xterm"};
    return ids;
}

namespace {

constexpr int nameLimit = 128; // longer names are cut: other programs write them

QImage drawSquare(const QImage& icon) {
    if (icon.isNull())
        return {};
    QImage out(iconSide, iconSide, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return {};
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QRect(0, 0, iconSide, iconSide), icon);
    return out;
}

// One key of the [Desktop Entry] group, unlocalised; entries are other
// programs' files, so the text is bounded and kept to one plain line.
QString entryValue(const QByteArray& text, const QByteArray& key) {
    bool inGroup = false;
    for (const QByteArray& raw : text.split('\n')) {
        QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        if (inGroup && line.startsWith(key + '='))
            return QString::fromUtf8(line.mid(key.size() + 1)).left(nameLimit).simplified();
    }
    return {};
}

} // namespace

Installed installedApp(const QString& desktopId) {
    QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopId + ".desktop");
    if (path.isEmpty())
        return {};
    const std::optional<QByteArray> text = SafeFiles::readOrSkip(path, 256 * 1024, "desktop entry");
    if (!text)
        return {};
    Installed app;
    app.name = entryValue(*text, "Name");
    QString iconName = entryValue(*text, "Icon");
    if (iconName.startsWith('/')) {
        app.icon = SafeFiles::readImage(iconName, 8 << 20, "icon", QSize(256, 256));
    } else if (QIcon icon = QIcon::fromTheme(iconName); !icon.isNull()) {
        app.icon = icon.pixmap(256, 256).toImage();
    }
    return app;
}

std::vector<App> apps(Workspace* workspace, int limit,
                      const std::function<Installed(const QString&)>& findApp) {
    std::vector<App> out;
    QSet<QString> taken;
    int32_t own = 0;
    if (workspace) {
        own = workspace->ownPID();
        taken.insert(QStringLiteral("app.brisquander"));
        for (const RunningApp& a : workspace->runningApplications()) {
            if (a.activationPolicy != ActivationPolicy::regular || a.pid == own || a.desktopID.isEmpty() ||
                taken.contains(a.desktopID))
                continue;
            taken.insert(a.desktopID);
            QImage icon = workspace->icon(a.pid, iconSide);
            if (icon.isNull())
                continue;
            out.push_back({a.localizedName, icon});
        }
    }
    auto find = findApp ? findApp : installedApp;
    for (const QString& id : fallbackApps()) {
        if (int(out.size()) >= limit)
            break;
        if (taken.contains(id))
            continue;
        Installed app = find(id);
        if (app.name.isEmpty() || app.icon.isNull())
            continue;
        taken.insert(id);
        out.push_back({app.name, app.icon});
    }
    if (int(out.size()) > limit)
        out.resize(limit);
    std::vector<App> drawn;
    for (App& a : out) {
        QImage square = drawSquare(a.icon);
        if (!square.isNull())
            drawn.push_back({a.name, square});
    }
    return drawn;
}

} // namespace bq::CoverArt
