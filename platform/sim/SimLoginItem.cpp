/*
 * Logs each request before checking failWrites, so refused requests are recorded while the
 * registration state and count stay unchanged.
 */
#include "platform/sim/SimLoginItem.h"

namespace bq::sim {

bool SimLoginItem::registerItem() {
    requests.push_back(true);
    if (failWrites)
        return false;
    ++registrations;
    registered = true;
    return true;
}

bool SimLoginItem::unregisterItem() {
    requests.push_back(false);
    if (failWrites)
        return false;
    registered = false;
    return true;
}

} // namespace bq::sim
