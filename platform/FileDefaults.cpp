#include "platform/FileDefaults.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QtDebug>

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

void FileDefaults::load() {
    QFile file(filePath());
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        mayWrite_ = false;
        qWarning().noquote() << "settings:" << filePath()
                             << "cannot be read (" + file.errorString() +
                                    "); using the defaults and leaving it as it is";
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
