#include "platform/FileDefaults.h"

#include "platform/SafeFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QtDebug>

#include <algorithm>

namespace bq {

namespace {
Defaults* installedStandard = nullptr;
// Real documents are a few KiB; far past that is not a settings document.
constexpr qint64 maxDocumentBytes = 16LL << 20;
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
    // Compared by hand: a regular expression here would load its engine at
    // every start for this one test.
    const QString prefix = domain_ + QStringLiteral(".json.");
    auto ours = [&prefix](const QString& name) {
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            return false;
        return std::all_of(name.end() - 6, name.end(),
                           [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
    };
    QDir dir(folder_);
    int removed = 0;
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (info.isSymLink() || !ours(info.fileName()))
            continue;
        removed += QFile::remove(info.filePath()) ? 1 : 0;
    }
    if (removed)
        qInfo().noquote() << "settings: removed" << removed << "unfinished write(s) of" << filePath();
}

void FileDefaults::load() {
    removeStaleTemporaries();
    // A FIFO at the path never blocks start-up, a device is never read, and
    // a document past the bound is not read into memory at all.
    SafeFiles::Read read = SafeFiles::read(filePath(), maxDocumentBytes);
    if (read.refusal == SafeFiles::Refusal::missing)
        return; // no document yet (or no folder: writing will say so)
    if (read.refusal == SafeFiles::Refusal::notRegular) {
        mayWrite_ = false;
        qWarning().noquote() << "settings:" << filePath()
                             << "is not a regular file; using the defaults in memory and leaving it as it is";
        return;
    }
    if (read.refusal == SafeFiles::Refusal::unreadable) {
        mayWrite_ = false;
        qWarning().noquote() << "settings:" << filePath()
                             << "cannot be read (" + read.reason +
                                    "); using the defaults and leaving it as it is";
        return;
    }
    QString problem = QStringLiteral("is not valid JSON");
    if (read.bytes) {
        QJsonParseError error{};
        QJsonDocument doc = QJsonDocument::fromJson(*read.bytes, &error);
        if (error.error == QJsonParseError::NoError && doc.isObject()) {
            values_ = doc.object();
            return;
        }
    } else {
        problem = QStringLiteral("is too large (") + read.reason + QLatin1Char(')');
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
        qWarning().noquote() << "settings:" << filePath() << problem + "; moved it to" << aside
                             << "and started from the defaults";
    } else {
        mayWrite_ = false;
        qWarning().noquote() << "settings:" << filePath() << problem + " and cannot be moved aside;"
                             << "using the defaults in memory";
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
    } else if (SafeFiles::write(filePath(), QJsonDocument(values_).toJson(QJsonDocument::Indented),
                                &reason)) {
        lastWriteOk_ = true;
        return;
    }
    // One line when writing starts failing, not one per change.
    if (lastWriteOk_)
        qWarning().noquote() << "settings: cannot write" << filePath() << "(" + reason + ");"
                             << "changes are kept in memory for this session";
    lastWriteOk_ = false;
}

} // namespace bq
