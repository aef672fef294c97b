/*
 * Measures how long an event loop was blocked by timing the gaps between ticks of a 1 ms timer.
 */
#include "bench/support/LoopStall.h"

#include <QEventLoop>

#include <algorithm>

namespace bench {

StallMeter::StallMeter() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] { mark(); });
    tick_.start();
    timer_.start();
}

void StallMeter::mark() {
    longest_ = std::max(longest_, double(tick_.nsecsElapsed()) / 1e6);
    tick_.restart();
}

double StallMeter::stop() {
    // Counts the gap still open first, since a stall that runs up to this call has had no timeout
    // to record it.
    mark();
    timer_.stop();
    return std::max(0.0, longest_ - 1.0);
}

double idleStall(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    StallMeter meter;
    loop.exec();
    return meter.stop();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace bench
