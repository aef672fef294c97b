/*
 * Loads the settings document into one JSON object and from then on answers every read, write and
 * removal from that object alone.
 */
#include "diagnostics/StoreCopy.h"

#include "platform/SafeFiles.h"

#include <QJsonDocument>

namespace bq {

// A skipped file, malformed JSON or a document that is not an object at its top leaves values_
// empty.
StoreCopy::StoreCopy(const QString& file, QString domain) : domain_(std::move(domain)) {
    // The store is small; a larger file is no store of ours.
    if (const std::optional<QByteArray> data =
            SafeFiles::readOrSkip(file, 16 * 1024 * 1024, "settings document"))
        values_ = QJsonDocument::fromJson(*data).object();
}

QJsonValue StoreCopy::value(const QString& key) const {
    return values_.contains(key) ? values_.value(key) : QJsonValue(QJsonValue::Undefined);
}

void StoreCopy::setValue(const QString& key, const QJsonValue& value) {
    // An undefined value deletes the key, while a JSON null is stored like any other value.
    if (value.isUndefined())
        values_.remove(key);
    else
        values_.insert(key, value);
}

void StoreCopy::remove(const QString& key) {
    values_.remove(key);
}

} // namespace bq
