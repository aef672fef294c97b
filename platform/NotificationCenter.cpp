/*
 * Builds one center on the first call and returns it thereafter.
 */
#include "platform/NotificationCenter.h"

namespace bq {

NotificationCenter& NotificationCenter::shared() {
    static NotificationCenter center;
    return center;
}

} // namespace bq
