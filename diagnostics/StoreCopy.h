// A copy of the settings store, in memory: the developer jobs change the
// layout, the style and the gesture settings as they go, and run against
// this copy so that the user's store is never written, whatever way the
// process ends (a kill included).
#pragma once

#include "platform/Defaults.h"

#include <QJsonObject>

namespace bq {

class StoreCopy : public Defaults {
public:
    // Reads `file` (the app's store document) once, without changing it;
    // an unreadable document gives an empty copy.
    explicit StoreCopy(const QString& file, QString domain = appDomain());

    QString domain() const override { return domain_; }
    QJsonValue value(const QString& key) const override;
    void setValue(const QString& key, const QJsonValue& value) override;
    void remove(const QString& key) override;

private:
    QString domain_;
    QJsonObject values_;
};

} // namespace bq
