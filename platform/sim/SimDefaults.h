// An in-memory defaults domain for tests. `stored` is what a file would hold;
// with failWrites set, changes stay in memory only (as when the store folder
// cannot be written), so a test can compare what the session sees with what
// would survive it.
#pragma once

#include "platform/Defaults.h"

#include <QJsonObject>

namespace bq::sim {

class SimDefaults : public Defaults {
public:
    explicit SimDefaults(QString domain = appDomain(), QJsonObject initial = {});

    QString domain() const override { return domain_; }
    QJsonValue value(const QString& key) const override;
    void setValue(const QString& key, const QJsonValue& value) override;
    void remove(const QString& key) override;

    // What the session sees.
    const QJsonObject& values() const { return values_; }
    // What reached the (simulated) disk.
    QJsonObject stored;
    bool failWrites = false;
    // Every setValue/remove, in order, as "set key" / "remove key".
    QStringList log;

private:
    QString domain_;
    QJsonObject values_;
};

} // namespace bq::sim
