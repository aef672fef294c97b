#include "platform/x11/X11DesktopEntries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QStringList>

#include <cstdlib>

namespace bq::x11 {

namespace {

// $XDG_DATA_HOME, then $XDG_DATA_DIRS: earlier folders win.
QStringList applicationDirs() {
    QStringList dirs;
    const char* home = std::getenv("XDG_DATA_HOME");
    if (home && *home)
        dirs << QString::fromLocal8Bit(home);
    else if (const char* h = std::getenv("HOME"))
        dirs << QString::fromLocal8Bit(h) + QStringLiteral("/.local/share");
    const char* data = std::getenv("XDG_DATA_DIRS");
    QString list =
        data && *data ? QString::fromLocal8Bit(data) : QStringLiteral("/usr/local/share:/usr/share");
    dirs << list.split(u':', Qt::SkipEmptyParts);
    for (QString& d : dirs)
        d += QStringLiteral("/applications");
    return dirs;
}

struct Parsed {
    DesktopEntry entry;
    QString startupWMClass;
};

std::optional<Parsed> parse(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    const QString lang = QLocale::system().name();      // e.g. de_DE
    const QString shortLang = lang.section(u'_', 0, 0); // de
    Parsed p;
    QString type, localized, shortLocalized;
    bool inGroup = false, hidden = false;
    while (!f.atEnd()) {
        QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            if (inGroup)
                break; // only the main group matters
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inGroup)
            continue;
        int eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        QString key = line.left(eq).trimmed();
        QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("Type"))
            type = value;
        else if (key == QLatin1String("Name"))
            p.entry.name = value;
        else if (key == QStringLiteral("Name[%1]").arg(lang))
            localized = value;
        else if (key == QStringLiteral("Name[%1]").arg(shortLang))
            shortLocalized = value;
        else if (key == QLatin1String("Icon"))
            p.entry.icon = value;
        else if (key == QLatin1String("Exec"))
            p.entry.exec = value;
        else if (key == QLatin1String("StartupWMClass"))
            p.startupWMClass = value;
        else if (key == QLatin1String("Hidden"))
            hidden = value == QLatin1String("true");
    }
    if (type != QLatin1String("Application") || hidden)
        return std::nullopt;
    if (!localized.isEmpty())
        p.entry.name = localized;
    else if (!shortLocalized.isEmpty())
        p.entry.name = shortLocalized;
    p.entry.path = path;
    return p;
}

// The desktop-file id of a file under an applications folder: its relative
// path with "/" turned into "-", without ".desktop".
QString idFor(const QString& dir, const QString& path) {
    QString rel = path.mid(dir.size() + 1);
    rel.chop(int(sizeof(".desktop") - 1));
    return rel.replace(u'/', u'-');
}

} // namespace

std::optional<DesktopEntry> X11DesktopEntries::read(const QString& path) {
    auto p = parse(path);
    if (!p)
        return std::nullopt;
    int slash = path.lastIndexOf(u'/');
    p->entry.id = path.mid(slash + 1).chopped(int(sizeof(".desktop") - 1));
    return p->entry;
}

std::optional<DesktopEntry> X11DesktopEntries::byFileName(const QString& stem) {
    if (stem.isEmpty() || stem.contains(u'/'))
        return std::nullopt;
    for (const QString& dir : applicationDirs()) {
        QString path = dir + u'/' + stem + QStringLiteral(".desktop");
        if (auto p = parse(path)) {
            p->entry.id = stem;
            return p->entry;
        }
    }
    return std::nullopt;
}

void X11DesktopEntries::scanAll() {
    if (scanned_)
        return;
    scanned_ = true;
    for (const QString& dir : applicationDirs()) {
        QDirIterator it(dir, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QString path = it.next();
            auto p = parse(path);
            if (!p || p->startupWMClass.isEmpty())
                continue;
            p->entry.id = idFor(dir, path);
            // Earlier folders come first and keep their entry.
            byWMClass_.emplace(p->startupWMClass.toLower(), p->entry);
        }
    }
}

std::optional<DesktopEntry> X11DesktopEntries::match(const QString& wmClass, const QString& wmInstance) {
    if (wmClass.isEmpty() && wmInstance.isEmpty())
        return std::nullopt;
    std::lock_guard g(mutex_);
    QString key = wmClass + u'\n' + wmInstance;
    auto cached = matched_.find(key);
    if (cached != matched_.end())
        return cached->second;
    std::optional<DesktopEntry> found;
    for (const QString& stem : {wmClass, wmClass.toLower(), wmInstance, wmInstance.toLower()})
        if ((found = byFileName(stem)))
            break;
    if (!found) {
        scanAll();
        for (const QString& name : {wmClass, wmInstance}) {
            auto it = byWMClass_.find(name.toLower());
            if (!name.isEmpty() && it != byWMClass_.end()) {
                found = it->second;
                break;
            }
        }
    }
    matched_.emplace(key, found);
    return found;
}

} // namespace bq::x11
