// What the switch benchmarks share besides the desktop driver
// (DesktopDriver.h): the switcher host process, wired as the application
// wires it, and the statistics they print.
#pragma once

#include <optional>
#include <vector>

class QProcess;

namespace bench {

// The show delay the panel waits by default before it shows, seconds.
inline constexpr double showDelay = 0.06;

// The switcher process: prints "ready" once warmed up, then runs until ended.
int runSwitcherHost(int argc, char** argv);
// Starts this benchmark (`self`) as that process and waits for its "ready";
// false, with the reason on stderr, when it did not come up.
bool startSwitcherHost(QProcess& host, const char* self);

struct Stats {
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
    // The median; nothing without samples.
    std::optional<double> median() const;
    void print(const char* what) const;
};

} // namespace bench
