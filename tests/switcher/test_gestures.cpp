// Swipe recognition over scripted trackpad gesture streams.
#include "platform/Dispatch.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimInput.h"
#include "platform/sim/SimTrackpadSettings.h"
#include "switcher/TrackpadGestures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace bq;
using Use = TrackpadGestures::SystemUse;

namespace {

// Feeds scripted finger positions through a simulated input into the swipe recognizer and compares
// the callbacks it makes with an expected list. The four callbacks append words to log, and take()
// returns and empties it, so a check sees only what happened since the previous take(). Time is
// virtual and moves only when a test advances clock. The member order matters: g refers to input
// and is declared after it and the dispatch scope, so it is destroyed before them.
class Gestures : public ::testing::Test {
protected:
    void SetUp() override {
        g.onBegin = [this] {
            log.push_back("begin");
            return beginOpens;
        };
        // Only the sign is logged, so these tests do not see how large n was.
        g.onStep = [this](int n) { log.push_back(n > 0 ? "+1" : "-1"); };
        g.onEnd = [this] { log.push_back("end"); };
        g.onCancel = [this] { log.push_back("cancel"); };
        g.start();
        ASSERT_TRUE(g.isStarted());
    }
    // The installed settings outlive a test but the object behind them is a local of that test, so
    // the pointer is cleared before another test can use it.
    void TearDown() override { TrackpadSettings::install(nullptr); }

    // n fingers at position x along the swipe's axis.
    void at(int n, double x) {
        // The other axis stays at 0.5, so only travel along the swipe is scripted.
        ASSERT_TRUE(input.sendTouches(n, g.vertical ? 0.5 : x, g.vertical ? x : 0.5));
    }
    void lift() { ASSERT_TRUE(input.sendTouches(0, 0, 0)); }
    std::vector<std::string> take() { return std::exchange(log, {}); }

    VirtualDispatch clock;
    ScopedDispatch scope{clock};
    sim::SimInput input;
    TrackpadGestures g{input};
    std::vector<std::string> log;
    bool beginOpens = true;
    using L = std::vector<std::string>;
};

TEST_F(Gestures, OpeningIsTheFirstStepThenEachFurtherTravelSteps) {
    at(3, 0.50);
    at(3, 0.55); // 0.05 from the anchor: nothing, and the anchor stays
    EXPECT_EQ(take(), L{});
    // 0.08 from the anchor at 0.50. Had the anchor followed to 0.55, this would be a mere 0.03 and
    // nothing would begin.
    at(3, 0.58);
    EXPECT_EQ(take(), L{"begin"});
    at(3, 0.66);
    EXPECT_EQ(take(), L{"+1"});
    at(3, 0.57); // back by more than a step: no second begin
    EXPECT_EQ(take(), L{"-1"});
    lift();
    EXPECT_EQ(take(), L{"end"});
    // One tick each for the begin, the step forward and the step back; the end adds none.
    EXPECT_EQ(input.hapticTicks, 3);
}

TEST_F(Gestures, FirstStepGoesToStepWhenTheBeginOpenedNothing) {
    beginOpens = false; // a keyboard switch is already open
    at(3, 0.5);
    // 0.08 the other way, so the step is negative. It follows the begin at once, because onBegin
    // returned false and the travel is still to be used.
    at(3, 0.42);
    EXPECT_EQ(take(), (L{"begin", "-1"}));
}

TEST_F(Gestures, StepDistancePerSpeed) {
    for (double step : {0.17, 0.11, 0.07, 0.045}) {
        SCOPED_TRACE(step);
        g.step = step;
        at(3, 0.3);
        // Stops 0.005 short, and the next position goes 0.005 beyond, so rounding cannot decide
        // the result. For 0.17 the positions are 0.3, 0.465, 0.475 and 0.65.
        at(3, 0.3 + step - 0.005);
        EXPECT_EQ(take(), L{});
        at(3, 0.3 + step + 0.005);
        EXPECT_EQ(take(), L{"begin"});
        at(3, 0.3 + 2 * step + 0.01);
        EXPECT_EQ(take(), L{"+1"});
        lift();
        EXPECT_EQ(take(), L{"end"});
    }
}

TEST_F(Gestures, VerticalSwipesFollowY) {
    g.vertical = true;
    at(3, 0.5);
    // Sent directly because at() would now move y. The 0.4 of travel in x is far more than a step,
    // yet must not count.
    ASSERT_TRUE(input.sendTouches(3, 0.9, 0.5)); // sideways travel does nothing
    EXPECT_EQ(take(), L{});
    at(3, 0.6);
    at(3, 0.7);
    EXPECT_EQ(take(), (L{"begin", "+1"}));
}

TEST_F(Gestures, ChangingTheFingerCountEndsTheSwipeAndStartsAFreshOne) {
    struct Case {
        const char* name;
        int other;
    } cases[] = {{"one finger lifted", 2}, {"a fourth finger", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        at(3, 0.2);
        at(3, 0.3);
        EXPECT_EQ(take(), L{"begin"});
        // The position is unchanged: the new finger count alone ends the swipe, without waiting
        // for a lift.
        at(c.other, 0.3);
        EXPECT_EQ(take(), L{"end"});
        at(c.other, 0.6);
        EXPECT_EQ(take(), L{});
        // Back to three: a new anchor, and begin again after the first step.
        at(3, 0.6);
        // 0.05 from the new anchor at 0.6. Measured from the old one at 0.3 it would already be a
        // step.
        at(3, 0.65);
        EXPECT_EQ(take(), L{});
        at(3, 0.7);
        EXPECT_EQ(take(), L{"begin"});
        lift();
        EXPECT_EQ(take(), L{"end"});
    }
}

TEST_F(Gestures, EndedTouchesDoNotCount) {
    at(3, 0.2);
    at(3, 0.3);
    GestureEvent e;
    // Three touches are listed but one has ended, so two count, which ends the swipe like a lifted
    // finger.
    for (auto phase : {Touch::Phase::moved, Touch::Phase::moved, Touch::Phase::ended})
        e.touches.push_back(Touch{0.3, 0.5, phase});
    input.sendGesture(e);
    EXPECT_EQ(take(), (L{"begin", "end"}));
}

TEST_F(Gestures, PinchCancelsOnceAndTheSequenceStaysYielded) {
    at(3, 0.2);
    at(3, 0.3);
    input.sendGesture(GestureEvent{GestureEvent::Type::magnify, {}});
    input.sendGesture(GestureEvent{GestureEvent::Type::magnify, {}});
    EXPECT_EQ(take(), (L{"begin", "cancel"}));
    // Three fingers moving again are not enough: the sequence stays given up until all fingers
    // have lifted.
    at(3, 0.5);
    at(3, 0.7);
    lift(); // yielded: no end either
    EXPECT_EQ(take(), L{});
    at(3, 0.2);
    at(3, 0.3);
    EXPECT_EQ(take(), L{"begin"});
}

TEST_F(Gestures, SystemSwipeIsLeftAloneAndRecheckedAfterFiveSeconds) {
    sim::SimTrackpadSettings desktop;
    desktop.set(3, false, Use::drag);
    TrackpadSettings::install(&desktop);
    at(3, 0.2);
    at(3, 0.5);
    lift();
    EXPECT_EQ(take(), L{});
    desktop.set(3, false, Use::none); // the user turns three-finger drag off
    clock.advance(4.0);
    at(3, 0.2);
    at(3, 0.5);
    lift();
    EXPECT_EQ(take(), L{});
    // 5.5 s since the first query, so the setting is asked for again. At 4.0 s the remembered
    // answer still held, which is why three swipes make just two queries.
    clock.advance(1.5);
    at(3, 0.2);
    at(3, 0.5);
    EXPECT_EQ(take(), L{"begin"});
    EXPECT_EQ(desktop.queries, 2);
}

TEST_F(Gestures, StopMidSwipeCallsNothing) {
    at(3, 0.2);
    at(3, 0.3);
    // Empties the log so that the check after stop() covers stop() alone.
    take();
    g.stop();
    EXPECT_FALSE(input.gestureStreamRunning());
    EXPECT_EQ(take(), L{});
    // Started again, the old sequence is forgotten.
    g.start();
    at(3, 0.5);
    // A swipe remembered from before the stop would give a step here instead of a begin.
    at(3, 0.6);
    EXPECT_EQ(take(), L{"begin"});
}

TEST_F(Gestures, NoHapticsWhenSwitchedOff) {
    g.haptics = false;
    at(3, 0.2);
    at(3, 0.3);
    // Far enough for a begin and a further step, which would tick twice with haptics on.
    at(3, 0.4);
    EXPECT_EQ(input.hapticTicks, 0);
}

TEST(GesturesStart, NeedsTrustAndAStream) {
    sim::SimDesktop desk;
    sim::SimInput input;
    TrackpadGestures g(input, &desk.permissions);
    desk.accessibilityTrusted = false;
    g.start();
    EXPECT_FALSE(g.isStarted());
    desk.accessibilityTrusted = true;
    input.gesturesAvailable = false;
    // Trust alone does not suffice, and a failed start leaves the object ready for another try:
    // the third call succeeds on the same one.
    g.start();
    EXPECT_FALSE(g.isStarted());
    input.gesturesAvailable = true;
    g.start();
    EXPECT_TRUE(g.isStarted());
    // With no settings installed no system use is reported, which is why the other tests can swipe
    // with three fingers without installing any.
    EXPECT_EQ(TrackpadGestures::systemUse(3, false), Use::none);
}

} // namespace
