#include "platform/sim/SimTrackpadSettings.h"

namespace bq::sim {

TrackpadSettings::SystemUse SimTrackpadSettings::systemUse(int fingers, bool vertical) {
    ++queries;
    return fromDomains(
        [this](const QString& domain, const QString& key) -> std::optional<int> {
            QVariant v = domains.value(domain).value(key);
            if (v.typeId() != QMetaType::Int && v.typeId() != QMetaType::LongLong)
                return std::nullopt;
            return v.toInt();
        },
        fingers, vertical);
}

} // namespace bq::sim
