#include "diagnostics/StoreCopy.h"

#include <QFile>
#include <QJsonDocument>

namespace bq {

StoreCopy::StoreCopy(const QString& file, QString domain) : domain_(std::move(domain)) {
    QFile f(file);
    // The store is small; a larger file is no store of ours.
    if (f.open(QIODevice::ReadOnly) && f.size() < 16 * 1024 * 1024)
        values_ = QJsonDocument::fromJson(f.readAll()).object();
}

QJsonValue StoreCopy::value(const QString& key) const {
    return values_.contains(key) ? values_.value(key) : QJsonValue(QJsonValue::Undefined);
}

void StoreCopy::setValue(const QString& key, const QJsonValue& value) {
    if (value.isUndefined())
        values_.remove(key);
    else
        values_.insert(key, value);
}

void StoreCopy::remove(const QString& key) {
    values_.remove(key);
}

} // namespace bq
