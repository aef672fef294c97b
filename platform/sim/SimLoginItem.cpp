#include "platform/sim/SimLoginItem.h"

namespace bq::sim {

bool SimLoginItem::registerItem() {
    if (failWrites)
        return false;
    ++registrations;
    registered = true;
    return true;
}

bool SimLoginItem::unregisterItem() {
    if (failWrites)
        return false;
    registered = false;
    return true;
}

} // namespace bq::sim
