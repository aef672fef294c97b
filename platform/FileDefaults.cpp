#include "platform/FileDefaults.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtDebug>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace bq {

namespace {
Defaults* installedStandard = nullptr;
} // namespace

QString Defaults::appDomain() {
    return QStringLiteral("app.brisquander");
}

Defaults& Defaults::standard() {
    if (installedStandard)
        return *installedStandard;
    // Never destroyed: settings may still be written while the process exits.
    static FileDefaults* fileBacked = new FileDefaults(appDomain());
    return *fileBacked;
}

void Defaults::installStandard(Defaults* defaults) {
    installedStandard = defaults;
}

FileDefaults::FileDefaults(QString domain, QString folder)
    : domain_(std::move(domain)), folder_(std::move(folder)) {
    load();
}

QString FileDefaults::defaultFolder() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QLatin1Char('/') + appDomain();
}

QString FileDefaults::filePath() const {
    return folder_ + QLatin1Char('/') + domain_ + QStringLiteral(".json");
}

void FileDefaults::removeStaleTemporaries() {
    // A write killed before its rename leaves "<domain>.json.XXXXXX" behind
    // (where the file system offers no unnamed temporary files).
    const QRegularExpression ours(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(domain_ + QStringLiteral(".json.")) + QStringLiteral("[A-Za-z0-9]{6}")));
    QDir dir(folder_);
    int removed = 0;
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (info.isSymLink() || !ours.match(info.fileName()).hasMatch())
            continue;
        removed += QFile::remove(info.filePath()) ? 1 : 0;
    }
    if (removed)
        qInfo().noquote() << "settings: removed" << removed << "unfinished write(s) of" << filePath();
}

void FileDefaults::load() {
    removeStaleTemporaries();
    const QByteArray path = QFile::encodeName(filePath());
    // Without O_NONBLOCK a FIFO at the path would block start-up until
    // someone writes to it; anything but a regular file is refused.
    int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR))
        return; // no document yet (or no folder: writing will say so)
    struct stat st {};
    if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        mayWrite_ = false;
        qWarning().noquote() << "settings:" << filePath()
                             << "is not a regular file; using the defaults in memory and leaving it as it is";
        return;
    }
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const QString reason = fd < 0 ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
        if (fd >= 0)
            ::close(fd);
        mayWrite_ = false;
        qWarning().noquote() << "settings:" << filePath()
                             << "cannot be read (" + reason + "); using the defaults and leaving it as it is";
        return;
    }
    QJsonParseError error{};
    QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (error.error == QJsonParseError::NoError && doc.isObject()) {
        values_ = doc.object();
        return;
    }
    // Keep the unreadable document for the user to inspect; never overwrite it.
    QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = folder_ + QLatin1Char('/') + domain_ + QStringLiteral(".unreadable-") + stamp +
                    QStringLiteral(".json");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = folder_ + QLatin1Char('/') + domain_ + QStringLiteral(".unreadable-") + stamp +
                QLatin1Char('-') + QString::number(n) + QStringLiteral(".json");
    if (QFile::rename(filePath(), aside)) {
        movedAside_ = aside;
        qWarning().noquote() << "settings:" << filePath() << "is not valid JSON; moved it to" << aside
                             << "and started from the defaults";
    } else {
        mayWrite_ = false;
        qWarning().noquote() << "settings:" << filePath()
                             << "is not valid JSON and cannot be moved aside; using the defaults in memory";
    }
}

QJsonValue FileDefaults::value(const QString& key) const {
    auto it = values_.constFind(key);
    return it == values_.constEnd() ? QJsonValue(QJsonValue::Undefined) : *it;
}

void FileDefaults::setValue(const QString& key, const QJsonValue& value) {
    if (value.isUndefined()) {
        remove(key);
        return;
    }
    values_.insert(key, value);
    write();
}

void FileDefaults::remove(const QString& key) {
    if (!values_.contains(key))
        return;
    values_.remove(key);
    write();
}

void FileDefaults::write() {
    if (!mayWrite_)
        return;
    QString reason;
    if (!QDir().mkpath(folder_)) {
        reason = QStringLiteral("cannot create the folder");
    } else {
        QSaveFile file(filePath());
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QJsonDocument(values_).toJson(QJsonDocument::Indented));
            if (file.commit()) {
                lastWriteOk_ = true;
                return;
            }
        }
        reason = file.errorString();
    }
    // One line when writing starts failing, not one per change.
    if (lastWriteOk_)
        qWarning().noquote() << "settings: cannot write" << filePath() << "(" + reason + ");"
                             << "changes are kept in memory for this session";
    lastWriteOk_ = false;
}

} // namespace bq
