// The main loop's longest stall while work runs: a 1 ms precise timer on the
// loop, where a gap beyond its period is time the loop could not run.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <vector>

namespace bench {

// Starts measuring when made; the loop must run for the timer to fire.
class StallMeter {
public:
    StallMeter();
    // Counts the gap that ends now (call it where the work reports done).
    void mark();
    // Marks, stops the timer, and returns the longest gap in ms beyond the
    // timer's own period.
    double stop();

private:
    QTimer timer_;
    QElapsedTimer tick_;
    double longest_ = 0;
};

// The same measure with nothing to do for `ms`: what the machine's own
// scheduling costs the loop, for comparison.
double idleStall(int ms);

// The upper median (the middle of the sorted samples); 0 without samples.
double median(std::vector<double> v);

} // namespace bench
