/*
 * Finds the desktop entry that belongs to a window's program and derives a key for grouping
 * windows by app. identifyApp asks a DesktopEntryIndex several questions in order of preference
 * and falls back to the raw facts when none is answered. Lookups by id go straight to a file name,
 * while those by window class or executable rely on one scan of the application folders that notes
 * just two keys per file. A file the scan points to is read whole only when it is matched.
 * Results, failures included, are kept as long as the index lives, so later changes on disk go
 * unnoticed.
 */
#include "platform/AppIdentity.h"

#include "platform/SafeFiles.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>

#include <cstdlib>

namespace bq {

namespace {

constexpr qint64 maxFileSize = 256 * 1024; // real desktop files are a few KiB
constexpr int maxValueLength = 4096;
// Counts desktop files over all folders together; files with another ending do not use it up.
constexpr int maxFilesScanned = 20000;

// An overlong value is cut to its first 4096 characters; the entry itself stays valid.
QString bounded(const QString& v) {
    return v.size() > maxValueLength ? v.left(maxValueLength) : v;
}

// The desktop-file id of a file under an applications folder: its relative
// path with "/" turned into "-", without ".desktop".
QString idFor(const QString& dir, const QString& path) {
    // For the folder /usr/share/applications and the file kde/foo.desktop below it, this skips the
    // folder and one slash, leaving "kde/foo.desktop", which ends up as "kde-foo".
    QString rel = path.mid(dir.size() + 1);
    // sizeof counts the literal's closing zero byte, hence the minus one: 8 characters go.
    rel.chop(int(sizeof(".desktop") - 1));
    return rel.replace(u'/', u'-');
}

} // namespace

// Gives nothing for a file that cannot be read, is not an application or is marked hidden. If a
// key is repeated, its last value wins.
std::optional<DesktopEntry> readDesktopEntry(const QString& path) {
    const std::optional<QByteArray> data = SafeFiles::readOrSkip(path, maxFileSize, "desktop entry");
    if (!data)
        return std::nullopt;
    const QString lang = QLocale::system().name();      // e.g. de_DE
    const QString shortLang = lang.section(u'_', 0, 0); // de
    const QString nameLang = QStringLiteral("Name[%1]").arg(lang);
    const QString nameShortLang = QStringLiteral("Name[%1]").arg(shortLang);
    DesktopEntry entry;
    QString type, localized, shortLocalized;
    bool inGroup = false, hidden = false;
    const QStringList lines = QString::fromUtf8(*data).split(u'\n');
    for (const QString& raw : lines) {
        // Trimming also removes the carriage return of files with Windows line ends.
        QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Groups before the main one are skipped, and the first header after it ends the reading.
        // Otherwise the Name and Exec of a "[Desktop Action ...]" group would overwrite the
        // program's own.
        if (line.startsWith(u'[')) {
            if (inGroup)
                break; // only the main group describes the program
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inGroup)
            continue;
        // Splits at the first equals sign, so a value such as "env A=b foo" keeps its own. A line
        // with no sign, or nothing before it, is dropped.
        int eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        QString key = line.left(eq).trimmed();
        QString value = bounded(line.mid(eq + 1).trimmed());
        if (key == QLatin1String("Type"))
            type = value;
        else if (key == QLatin1String("Name"))
            entry.name = value;
        else if (key == nameLang)
            localized = value;
        else if (key == nameShortLang)
            shortLocalized = value;
        else if (key == QLatin1String("Icon"))
            entry.icon = value;
        else if (key == QLatin1String("Exec"))
            entry.exec = value;
        else if (key == QLatin1String("StartupWMClass"))
            entry.startupWMClass = value;
        else if (key == QLatin1String("Hidden"))
            hidden = value == QLatin1String("true");
    }
    // A missing Type leaves the string empty and so rules the file out as well.
    if (type != QLatin1String("Application") || hidden)
        return std::nullopt;
    // Decided after the loop because the names may stand in any order in the file: full locale
    // first, then the language alone, then the plain Name.
    if (!localized.isEmpty())
        entry.name = localized;
    else if (!shortLocalized.isEmpty())
        entry.name = shortLocalized;
    entry.path = path;
    // Built from the file name only, without any subfolder; entryAt() replaces it with the id that
    // includes the folders.
    entry.id = QFileInfo(path).fileName().chopped(int(sizeof(".desktop") - 1));
    return entry;
}

// Reduces a command line to the bare file name of its program. "/usr/bin/env LANG=C /opt/foo/bar
// --new %U" gives "bar": env is recognised by its file name, the assignment is skipped, and the
// path is stripped.
QString execProgram(const QString& exec) {
    QStringList words = exec.split(u' ', Qt::SkipEmptyParts);
    int i = 0;
    if (i < words.size() && QFileInfo(words[i]).fileName() == QLatin1String("env")) {
        ++i;
        while (i < words.size() && (words[i].contains(u'=') || words[i].startsWith(u'-')))
            ++i;
    }
    // Nothing is left when the line is empty or holds only env and its arguments; scanAll() does
    // not index the empty result.
    if (i >= words.size())
        return {};
    QString program = words[i];
    if (program.startsWith(u'"') && program.endsWith(u'"') && program.size() >= 2)
        program = program.mid(1, program.size() - 2);
    return QFileInfo(program).fileName();
}

DesktopEntryIndex::DesktopEntryIndex(QStringList applicationDirs, Reader read)
    : dirs_(std::move(applicationDirs)), read_(read) {}

// The order matters, because the first folder with a match wins: the user's own folder comes
// before the system's. A variable that is set but empty counts as unset. With only HOME=/home/me
// set, the list starts with /home/me/.local/share/applications, followed by the two default
// folders under /usr.
QStringList DesktopEntryIndex::xdgApplicationDirs() {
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

std::optional<DesktopEntry> DesktopEntryIndex::byId(const QString& id) {
    // The id becomes part of a path below; a slash in it could lead out of the application
    // folders. Refused ids are not stored in byId_.
    if (id.isEmpty() || id.contains(u'/') || id.startsWith(u'.') || id.size() > 255)
        return std::nullopt;
    // A stored nullopt means that the id was looked for and not found, which spares trying every
    // folder again.
    if (auto it = byId_.find(id); it != byId_.end())
        return it->second;
    std::optional<DesktopEntry> found;
    for (const QString& dir : dirs_)
        if ((found = read_(dir + u'/' + id + QStringLiteral(".desktop"))))
            break;
    byId_.emplace(id, found);
    return found;
}

namespace {

// The two keys the scan indexes, read from the main group without parsing
// the whole file (every installed file is read, so this stays cheap).
struct ScanKeys {
    // Either one stays empty if the key is absent or the file cannot be read.
    QString startupWMClass, program;
};

// Looks at neither Type nor Hidden, so a file noted here may still turn out to be no application;
// entryAt() settles that with the full read.
ScanKeys scanKeys(const QString& path) {
    ScanKeys out;
    const std::optional<QByteArray> data = SafeFiles::readOrSkip(path, maxFileSize, "desktop entry");
    if (!data)
        return out;
    bool inGroup = false;
    for (QByteArray line : data->split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            if (inGroup)
                break;
            inGroup = line == "[Desktop Entry]";
        } else if (inGroup && line.startsWith("StartupWMClass=")) {
            // 15 is the length of "StartupWMClass=", and the 5 below that of "Exec=".
            out.startupWMClass = bounded(QString::fromUtf8(line.mid(15)).trimmed());
        } else if (inGroup && line.startsWith("Exec=")) {
            out.program = execProgram(bounded(QString::fromUtf8(line.mid(5))));
        }
    }
    return out;
}

} // namespace

void DesktopEntryIndex::scanAll() {
    if (scanned_)
        return;
    // Set before the walk, so even a scan that finds nothing is not repeated.
    scanned_ = true;
    int files = 0;
    for (const QString& dir : dirs_) {
        // The suffix is compared here: a name filter would have Qt build a
        // regular expression (and load its engine) for it.
        QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
        // The counter is not reset between folders, so once the limit is reached the remaining
        // folders are passed over.
        while (it.hasNext() && files < maxFilesScanned) {
            QString path = it.next();
            if (!path.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive))
                continue;
            ++files;
            ScanKeys keys = scanKeys(path);
            // Earlier folders come first and keep their entry.
            if (!keys.startupWMClass.isEmpty())
                byWMClass_.emplace(keys.startupWMClass.toLower(), Found{idFor(dir, path), path});
            if (!keys.program.isEmpty())
                byExec_.emplace(keys.program, Found{idFor(dir, path), path});
        }
    }
}

std::optional<DesktopEntry> DesktopEntryIndex::entryAt(const Found& found) {
    // Only now is the file read whole, once: the windows of one program all
    // ask for it. One that is no application is no match.
    auto it = byPath_.find(found.path);
    if (it == byPath_.end()) {
        auto entry = read_(found.path);
        // The reader knows only the file name. The scan's id keeps the subfolder, "kde-foo" where
        // the reader has "foo".
        if (entry)
            entry->id = found.id;
        it = byPath_.emplace(found.path, std::move(entry)).first;
    }
    return it->second;
}

std::optional<DesktopEntry> DesktopEntryIndex::byStartupWMClass(const QString& wmClass) {
    if (wmClass.isEmpty())
        return std::nullopt;
    scanAll();
    // The scan stores the classes in lower case, so the question has to be lowered too.
    auto it = byWMClass_.find(wmClass.toLower());
    return it == byWMClass_.end() ? std::nullopt : entryAt(it->second);
}

// Compares exactly, including case, with names cut down by execProgram(). The caller must pass a
// bare file name, since a full path would match nothing.
std::optional<DesktopEntry> DesktopEntryIndex::byExecutable(const QString& program) {
    if (program.isEmpty())
        return std::nullopt;
    scanAll();
    auto it = byExec_.find(program);
    return it == byExec_.end() ? std::nullopt : entryAt(it->second);
}

AppIdentity identifyApp(DesktopEntryIndex& entries, const ProgramFacts& facts) {
    AppIdentity out;
    // Reports whether there was a match, so the || chain below stops at the first one and the
    // later lookups never run. Ids are tried as given and then in lower case: the class "Firefox"
    // reaches firefox.desktop on the second try.
    auto found = [&](std::optional<DesktopEntry> entry, AppMatch match) {
        if (!entry)
            return false;
        out.entry = std::move(entry);
        out.match = match;
        return true;
    };
    (void)(found(entries.byStartupWMClass(facts.wmClass), AppMatch::startupWMClass) ||
           found(entries.byStartupWMClass(facts.wmInstance), AppMatch::startupWMClass) ||
           found(entries.byId(facts.wmClass), AppMatch::wmClass) ||
           found(entries.byId(facts.wmClass.toLower()), AppMatch::wmClass) ||
           found(entries.byId(facts.wmInstance), AppMatch::wmInstance) ||
           found(entries.byId(facts.wmInstance.toLower()), AppMatch::wmInstance) ||
           found(entries.byExecutable(facts.executable), AppMatch::executable));

    // The prefix keeps keys from different sources apart: "class:foo" and "exe:foo" are two groups
    // even though the names agree.
    if (out.entry) {
        out.desktopID = out.entry->id;
        out.groupKey = QStringLiteral("entry:") + out.entry->id;
    } else if (!facts.wmClass.isEmpty()) {
        out.desktopID = facts.wmClass;
        out.groupKey = QStringLiteral("class:") + facts.wmClass;
    } else if (!facts.executable.isEmpty()) {
        out.desktopID = facts.executable;
        out.groupKey = QStringLiteral("exe:") + facts.executable;
    } else if (facts.process > 0) {
        // With only a process or window number to go by, desktopID stays empty. The window number
        // comes last, as it puts each window in a group of its own.
        out.groupKey = QStringLiteral("process:") + QString::number(facts.process);
    } else {
        out.groupKey = QStringLiteral("window:") + QString::number(facts.window);
    }
    // Separates the same program running on different machines, as in "entry:foo@host"; desktopID
    // is left without the suffix.
    if (!facts.machine.isEmpty())
        out.groupKey += u'@' + facts.machine;
    return out;
}

} // namespace bq
