/*
 * Looks up scripted swipe uses and counts the queries; asking about 5 fingers reads the entry for
 * 3.
 */
#include "platform/sim/SimTrackpadSettings.h"

namespace bq::sim {

TrackpadSettings::SystemUse SimTrackpadSettings::systemUse(int fingers, bool vertical) {
    ++queries;
    auto it = uses.find({fingers == 4 ? 4 : 3, vertical});
    return it == uses.end() ? SystemUse::none : it->second;
}

} // namespace bq::sim
