/*
 * Caches the BQ_TIME_SCALE factor in a function-local static: "0.25" gives 0.25; "2", "0" or
 * unparsable text gives 1.0.
 */
#include "platform/DeveloperTime.h"

#include <QString>

namespace bq {

double developerTimeScale() {
    static const double scale = [] {
        bool ok = false;
        const double v = qEnvironmentVariable("BQ_TIME_SCALE").toDouble(&ok);
        return ok && v > 0 && v <= 1 ? v : 1.0;
    }();
    return scale;
}

} // namespace bq
