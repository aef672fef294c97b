// A desktop look the test sets: dark or light, motion reduced or not, and a
// change announced to the watchers when the test says so.
#pragma once

#include "platform/DesktopLook.h"

#include <vector>

namespace bq::sim {

class SimDesktopLook : public DesktopLookSource {
public:
    bool prefersDark() override { return dark; }
    bool reducesMotion() override { return reduceMotion; }
    void watchChanges(std::function<void()> changed) override { watchers_.push_back(std::move(changed)); }
    // Tells the watchers the desktop changed.
    void announce() {
        for (const auto& w : watchers_)
            w();
    }

    bool dark = false;
    bool reduceMotion = false;

private:
    std::vector<std::function<void()>> watchers_;
};

} // namespace bq::sim
