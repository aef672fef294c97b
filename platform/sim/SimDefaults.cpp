/*
 * Answers reads from values held in memory, logs each change, and copies the whole set to `stored`
 * unless writes are set to fail.
 */
#include "platform/sim/SimDefaults.h"

#include <QStringList>

namespace bq::sim {

SimDefaults::SimDefaults(QString domain, QJsonObject initial)
    : stored(initial), domain_(std::move(domain)), values_(std::move(initial)) {}

QJsonValue SimDefaults::value(const QString& key) const {
    auto it = values_.constFind(key);
    // Undefined means the key is absent, which differs from a stored null.
    return it == values_.constEnd() ? QJsonValue(QJsonValue::Undefined) : *it;
}

void SimDefaults::setValue(const QString& key, const QJsonValue& value) {
    if (value.isUndefined()) {
        remove(key);
        return;
    }
    log.append(QStringLiteral("set ") + key);
    values_.insert(key, value);
    // If a goes from 1 to 2 while writes fail, value() gives 2 and `stored` keeps 1 until the next
    // successful change copies everything.
    if (!failWrites)
        stored = values_;
}

void SimDefaults::remove(const QString& key) {
    log.append(QStringLiteral("remove ") + key);
    values_.remove(key);
    if (!failWrites)
        stored = values_;
}

} // namespace bq::sim
