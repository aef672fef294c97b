// The shortcut recorder over scripted key events of this application.
#include "platform/NotificationCenter.h"
#include "platform/sim/SimInput.h"
#include "switcher/ShortcutRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace bq;
using Problem = KeyRecorder::Problem;

namespace {

// Checks the shortcut recorder by sending it key events as if they were typed into this
// application. Starting a recording installs a local monitor and posts true; each way of ending it
// removes the monitor and posts false. In between, key presses are ignored, refused with a beep,
// or offered to the accept callback, whose answer decides whether the recording goes on. The
// fixture logs the posts, beeps and offers so that a case can compare all three.
KeyEvent down(uint32_t code, uint64_t flags = 0) {
    return KeyEvent{KeyEvent::Type::keyDown, code, flags, {}, false};
}
// The flags are the complete state after the change, not the key that moved, so 0 means all
// modifiers are up.
KeyEvent flags(uint32_t code, uint64_t flags) {
    return KeyEvent{KeyEvent::Type::flagsChanged, code, flags, {}, false};
}

// The input and the notices are declared before the recorder and so outlive it, which matters
// because ending a recording uses both.
class Recorder : public ::testing::Test {
protected:
    void SetUp() override {
        connection = QObject::connect(&notices, &NotificationCenter::shortcutRecording,
                                      [this](bool on) { posts.push_back(on); });
        recorder = std::make_unique<KeyRecorder>(input, &notices);
        recorder->beep = [this] { ++beeps; };
    }
    // Some cases end while still recording, and the recorder then posts false from its destructor.
    // By that time posts, declared later, is already destroyed, so the connection has to be cut
    // here.
    void TearDown() override { QObject::disconnect(connection); }

    // Starts a recording that accepts everything and remembers what it got.
    void startAccepting(bool requiresModifier = true) {
        // Reads answer at the time of the call, so a case can change it in the middle of a
        // recording. Empty accepts the combination, a problem refuses it, and the offer is logged
        // either way.
        recorder->start(requiresModifier, [this](const QList<ModifierKey>& mods, uint32_t code) {
            offered.push_back({mods, code});
            return answer;
        });
    }

    sim::SimInput input;
    NotificationCenter notices;
    std::unique_ptr<KeyRecorder> recorder;
    QMetaObject::Connection connection;
    std::vector<bool> posts;
    int beeps = 0;
    std::optional<Problem> answer;
    std::vector<std::pair<QList<ModifierKey>, uint32_t>> offered;
};

TEST_F(Recorder, AcceptedCombinationEndsTheRecording) {
    startAccepting();
    EXPECT_TRUE(recorder->isRecording());
    EXPECT_EQ(posts, std::vector<bool>{true});
    // True means the recorder consumed the key. Shift is not a recorded modifier, so it is missing
    // from the offer below.
    EXPECT_TRUE(input.sendLocal(down(13, EventFlag::option | EventFlag::command | EventFlag::shift)));
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].first, (QList<ModifierKey>{ModifierKey::option, ModifierKey::command}));
    EXPECT_EQ(offered[0].second, 13u);
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_TRUE(recorder->held().isEmpty());
    EXPECT_EQ(posts, (std::vector<bool>{true, false}));
    EXPECT_EQ(beeps, 0);
    // Keys reach the application again.
    EXPECT_FALSE(input.sendLocal(down(0)));
}

TEST_F(Recorder, RestartPostsFalseThenTrue) {
    startAccepting();
    startAccepting();
    // The second start first ends the running recording, hence the false in the middle, and leaves
    // one monitor instead of two.
    EXPECT_EQ(posts, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(input.localMonitorCount(), 1u);
}

TEST_F(Recorder, HeldShowsOnlyOptionCommandControlInOrder) {
    // Control is down before the recording starts, so held() must pick it up without an event.
    input.setModifiers(EventFlag::control);
    startAccepting();
    EXPECT_EQ(recorder->held(), QList<ModifierKey>{ModifierKey::control});
    input.sendLocal(flags(59, 0));
    input.sendLocal(flags(56, EventFlag::shift));
    EXPECT_TRUE(recorder->held().isEmpty());
    input.sendLocal(flags(55, EventFlag::command));
    input.sendLocal(flags(58, EventFlag::command | EventFlag::option));
    EXPECT_EQ(recorder->held(), (QList<ModifierKey>{ModifierKey::option, ModifierKey::command}));
    input.sendLocal(flags(58, 0));
    EXPECT_TRUE(recorder->held().isEmpty());
    // Modifiers on their own are never offered as a shortcut.
    EXPECT_TRUE(offered.empty());
}

TEST_F(Recorder, EscapeCancelsUnlessOptionCommandOrControlIsHeld) {
    struct Case {
        bool requiresModifier;
        uint64_t flags;
        bool cancels;
    } cases[] = {
        {true, 0, true},
        {true, EventFlag::shift, true},
        {false, 0, true},
        {true, EventFlag::option, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        // The same fixture serves all rows, so an offer from the row before must not count.
        offered.clear();
        startAccepting(c.requiresModifier);
        input.sendLocal(down(53, c.flags));
        // Both outcomes end the recording, so the offer is what tells a cancel from Option+Escape
        // being recorded. Shift alone does not make Escape recordable.
        EXPECT_EQ(offered.empty(), c.cancels);
        EXPECT_FALSE(recorder->isRecording());
    }
    EXPECT_EQ(beeps, 0);
}

TEST_F(Recorder, RefusalsBeepAndRecordingGoesOn) {
    startAccepting();
    // A plain letter would become a system-wide hot key: refused.
    input.sendLocal(down(0));
    EXPECT_EQ(recorder->problem(), Problem::needsModifier);
    EXPECT_EQ(recorder->refusals(), 1);
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(offered.empty());
    EXPECT_TRUE(recorder->isRecording());

    // Modifier keys by themselves are ignored, without a beep.
    input.sendLocal(down(58, EventFlag::option));
    // A key without a known code is skipped too, so the count stays at the one beep from the plain
    // letter.
    input.sendLocal(down(unknownKeyCode, EventFlag::option));
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(offered.empty());

    // The caller's refusal.
    answer = Problem::taken;
    input.sendLocal(down(48, EventFlag::option));
    EXPECT_EQ(recorder->problem(), Problem::taken);
    EXPECT_EQ(recorder->refusals(), 2);
    EXPECT_EQ(beeps, 2);
    EXPECT_TRUE(recorder->isRecording());

    // An empty answer accepts again, so the next combination ends the recording.
    answer.reset();
    input.sendLocal(down(50, EventFlag::control));
    EXPECT_FALSE(recorder->isRecording());
    // The last problem stays until the next start; refusals only grow.
    EXPECT_EQ(recorder->problem(), Problem::taken);
    startAccepting();
    EXPECT_EQ(recorder->problem(), std::nullopt);
    EXPECT_EQ(recorder->refusals(), 2);
}

TEST_F(Recorder, ActionKeysMayGoWithoutModifier) {
    startAccepting(false);
    input.sendLocal(down(13));
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_TRUE(offered[0].first.isEmpty());
    EXPECT_FALSE(recorder->isRecording());
}

TEST_F(Recorder, WithoutAcceptTheFirstKeyEndsIt) {
    // Without a callback there is nobody to refuse, so a valid combination simply ends the
    // recording.
    recorder->start(true, nullptr);
    input.sendLocal(down(48, EventFlag::option));
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_EQ(posts, (std::vector<bool>{true, false}));
}

TEST_F(Recorder, GoingAwayWhileRecordingEndsTheRecording) {
    startAccepting();
    recorder.reset();
    EXPECT_EQ(input.localMonitorCount(), 0u);
    // Otherwise the shortcuts would stay switched off.
    EXPECT_EQ(posts, (std::vector<bool>{true, false}));
    EXPECT_FALSE(input.sendLocal(down(0)));
}

} // namespace
