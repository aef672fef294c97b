// A system that keeps trackpad gesture settings in the two preference
// domains, held in memory: tests set integers (or values of other types,
// which count as missing) and the query answers by the system's rules.
#pragma once

#include "platform/TrackpadSettings.h"

#include <QMap>
#include <QVariant>

namespace bq::sim {

class SimTrackpadSettings : public TrackpadSettings {
public:
    SystemUse systemUse(int fingers, bool vertical) override;

    // domain → key → value.
    QMap<QString, QMap<QString, QVariant>> domains;
    void set(const QString& domain, const QString& key, QVariant value) {
        domains[domain][key] = std::move(value);
    }
    int queries = 0;
};

} // namespace bq::sim
