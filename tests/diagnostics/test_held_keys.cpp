// A job's held keys are let go on every way out, and a key the keyboard has
// no place for is never counted as held.
#include "diagnostics/SyntheticInput.h"
#include "platform/KeyCodes.h"
#include "platform/sim/SimSyntheticInput.h"

#include <gtest/gtest.h>

using namespace bq;

TEST(HeldKeys, LetsGoOfEveryKeyItHolds) {
    sim::SimSyntheticInput input;
    input.missingKeys = {KeyCode::H};
    {
        HeldKeys keys(&input);
        keys.press(KeyCode::Option);
        keys.press(KeyCode::Shift);
        keys.press(KeyCode::H); // no place on this keyboard
        EXPECT_EQ(input.held, (std::set<uint32_t>{KeyCode::Option, KeyCode::Shift}));
        keys.tap(KeyCode::Tab);
        EXPECT_FALSE(input.held.count(KeyCode::Tab)) << "a tap lets go at once";
        keys.release(KeyCode::Shift);
        EXPECT_FALSE(keys.empty());
        // The job ends here, by a return or an exception alike.
    }
    EXPECT_TRUE(input.held.empty()) << "the Option key was left down";
}
