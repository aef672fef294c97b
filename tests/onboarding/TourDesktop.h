// The ground the tour's tests stand on: a virtual clock for every animation,
// preferences over sim defaults, and the sim desktop the tour asks
// about permissions and running apps.
#pragma once

#include "onboarding/OnboardingModel.h"
#include "platform/Dispatch.h"
#include "platform/sim/SimDefaults.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimTrackpadSettings.h"
#include "preferences/Preferences.h"

#include <gtest/gtest.h>

namespace bq {

class TourDesktop : public ::testing::Test {
protected:
    TourDesktop() : dispatchScope(clock), prefs(defaults, trackpad) {}

    // The model's services reading this desktop; tests add the rest.
    OnboardingServices desktopServices() {
        OnboardingServices s;
        s.defaults = &defaults;
        s.prefs = &prefs;
        s.permissions = &desktop.permissions;
        s.workspace = &desktop.workspace;
        return s;
    }
    // Leaves the welcome page and lands on `target` the way the user does.
    static void walkTo(OnboardingModel& m, OnboardingModel::Step target, VirtualDispatch& clock) {
        while (m.step() != target) {
            m.advance();
            clock.advance(OnboardingModel::departure);
        }
    }

    VirtualDispatch clock;
    ScopedDispatch dispatchScope;
    sim::SimDefaults defaults;
    sim::SimTrackpadSettings trackpad;
    Preferences prefs;
    sim::SimDesktop desktop;
};

} // namespace bq
