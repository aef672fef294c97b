// The developer time scale: BQ_TIME_SCALE, a number above 0 and at most 1,
// shortens the paced waits of the developer jobs and films by that factor,
// so that tests run them in a fraction of their length. The product never
// sets it; unset or out of range, every wait is as written.
#pragma once

namespace bq {

// The factor, read once per process.
double developerTimeScale();
// `seconds` under the developer time scale.
inline double developerWait(double seconds) {
    return seconds * developerTimeScale();
}

} // namespace bq
