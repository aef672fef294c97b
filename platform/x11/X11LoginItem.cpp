/*
 * Turns the login item on and off by writing or removing one desktop entry file. The constructor
 * settles the file's path and the program to start, and the other methods work on these. No state
 * is cached: status() looks at the disk each time.
 */
#include "platform/x11/X11LoginItem.h"

#include "platform/SafeFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>

namespace bq::x11 {

X11LoginItem::X11LoginItem(QString entryPath, QString program)
    : entryPath_(std::move(entryPath)), program_(std::move(program)) {
    if (entryPath_.isEmpty())
        entryPath_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                     QStringLiteral("/autostart/app.brisquander.desktop");
    if (program_.isEmpty() && QCoreApplication::instance())
        program_ = QCoreApplication::applicationDirPath() + QStringLiteral("/brisquander");
}

QString X11LoginItem::entryText(const QString& program) {
    // Exec takes a quoted argument: backslash, quote, backtick and dollar are
    // escaped, and a percent sign doubled, so no path can add arguments.
    QString quoted = program;
    // Two rounds of unescaping apply, the entry file's and then Exec's quoting, so "$" is written
    // as two backslashes and "$". Backslashes go first, or those added for the other characters
    // would be doubled again.
    quoted.replace('\\', QStringLiteral("\\\\\\\\"))
        .replace('"', QStringLiteral("\\\\\""))
        .replace('`', QStringLiteral("\\\\`"))
        .replace('$', QStringLiteral("\\\\$"))
        .replace('%', QStringLiteral("%%"));
    // A line break would end the Exec line and let the rest of the path be read as another key.
    quoted.remove('\n').remove('\r');
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=Brisquander\nExec=\"%1\"\n"
                          "Icon=app.brisquander\nX-GNOME-Autostart-enabled=true\nNoDisplay=true\n")
        .arg(quoted);
}

LoginItem::Status X11LoginItem::status() {
    return QFileInfo::exists(entryPath_) ? Status::enabled : Status::notRegistered;
}

bool X11LoginItem::registerItem() {
    // This text is reported when mkpath fails, since write() is then not reached.
    QString error = QStringLiteral("cannot create the folder");
    if (QDir().mkpath(QFileInfo(entryPath_).absolutePath()) &&
        SafeFiles::write(entryPath_, entryText(program_).toUtf8(), &error))
        return true;
    qWarning().noquote() << "login item: cannot write" << entryPath_ << "(" + error + ")";
    return false;
}

bool X11LoginItem::unregisterItem() {
    // An entry that is already absent counts as success.
    return !QFileInfo::exists(entryPath_) || QFile::remove(entryPath_);
}

} // namespace bq::x11
