// The permission guide on the sim desktop: permissions it can refuse and
// grant, a stand-in settings program whose window the guide stands beside,
// and a virtual clock for the 0.25 s poll.
#include "onboarding/GuideCard.h"
#include "onboarding/PermissionGuide.h"
#include "platform/Dispatch.h"
#include "platform/sim/SimDesktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace bq {
namespace {

using Kind = PermissionGuide::Kind;
using Phase = PermissionGuide::Phase;
using Side = PermissionGuide::Side;

constexpr int32_t kSettingsPid = 500;
constexpr uint32_t kSettingsWindow = 0x900;
const QString kSettingsApp = QStringLiteral("sim.settings");
// The usable area spans y 30 to 1080: its top is 30 below the screen's, while its bottom is the
// same. Placement limits therefore differ from the raw screen only at the top.
const QRectF kScreen(0, 0, 1920, 1080), kVisible(0, 30, 1920, 1050);

// Both permissions start refused, and the guide reaches the desktop through services backed by the
// simulation. A test flips a permission flag or moves a window, then advances the virtual clock so
// that a poll can notice. Members are destroyed in reverse order of declaration, so the guide goes
// before the desktop, the dispatch scope and the clock it depends on.
class Guide : public ::testing::Test {
protected:
    Guide() : scope(clock) {
        desktop.accessibilityTrusted = false;
        desktop.screenRecordingGranted = false;
        // The services hold pointers into desktop and lambdas that capture this, so the guide must
        // not outlive the fixture.
        PermissionGuide::Services s;
        s.permissions = &desktop.permissions;
        s.workspace = &desktop.workspace;
        s.windowServer = &desktop.windowServer;
        s.settingsApp = kSettingsApp;
        // The settings program starts (when it is not running) and shows its page.
        s.openPage = [this](Kind k) {
            // Recorded before the check, so pages also lists requests that start nothing because
            // the program already runs or openShowsWindow is off.
            pages.push_back(k);
            if (openShowsWindow && !settingsRunning())
                startSettings();
        };
        // Reads the member at call time, so a test can swap screens between two placements without
        // setting the services again.
        s.screens = [this] { return screens; };
        guide.setServices(std::move(s));
    }
    // Ends a run that a test left open. A destructor's body runs before its members are destroyed,
    // so the desktop and clock still exist here.
    ~Guide() override { guide.finish(false); }

    bool settingsRunning() {
        const sim::SimApp* app = desktop.app(kSettingsPid);
        return app && !app->terminated;
    }
    // The default frame has its right edge at 500 + 700 = 1200 and its vertical centre at 200 +
    // 250 = 450, the numbers the placement tests build on.
    void startSettings(QRectF frame = {500, 200, 700, 500}) {
        // Adding and launching happen only while the desktop has no entry for this pid; otherwise
        // the call adds just the window.
        if (!desktop.app(kSettingsPid)) {
            desktop.addApp(kSettingsPid, QStringLiteral("Settings"), kSettingsApp);
            desktop.launchApp(kSettingsPid);
        }
        desktop.addWindow(kSettingsWindow, kSettingsPid, QStringLiteral("Settings"), frame);
    }
    // Without a panel this is an empty rectangle, so a frame comparison fails instead of
    // dereferencing null.
    QRect panelFrame() const { return guide.panel() ? guide.panel()->geometry() : QRect(); }

    VirtualDispatch clock;
    ScopedDispatch scope;
    sim::SimDesktop desktop;
    PermissionGuide guide;
    std::vector<Kind> pages;
    bool openShowsWindow = true;
    std::vector<PermissionGuide::Screen> screens{{kScreen, kVisible}};
};

// With every requested permission already held, begin must stop before its side effects: no
// settings page, no panel and no running poll.
TEST_F(Guide, NothingMissingNothingHappens) {
    desktop.accessibilityTrusted = true;
    desktop.screenRecordingGranted = true;
    guide.begin({Kind::accessibility, Kind::screenRecording});
    EXPECT_TRUE(pages.empty());
    EXPECT_FALSE(guide.panel());
    EXPECT_FALSE(guide.ticking());
    EXPECT_TRUE(guide.steps().empty());
}

TEST_F(Guide, KeepsOnlyTheMissingKindsAndShowsDotsForTwoOrMore) {
    desktop.accessibilityTrusted = true;
    guide.begin({Kind::accessibility, Kind::screenRecording});
    EXPECT_EQ(guide.steps(), std::vector<Kind>{Kind::screenRecording});
    EXPECT_EQ(guide.kind(), Kind::screenRecording);
    EXPECT_EQ(pages, std::vector<Kind>{Kind::screenRecording});
    ASSERT_TRUE(guide.card());
    EXPECT_FALSE(guide.card()->dotsShown());

    desktop.accessibilityTrusted = false;
    // Begins again over the run still showing. The caller's order decides which missing kind comes
    // first, so screen recording leads here although the first call listed accessibility first.
    guide.begin({Kind::screenRecording, Kind::accessibility});
    EXPECT_TRUE(guide.card()->dotsShown());
    EXPECT_EQ(guide.kind(), Kind::screenRecording);
}

TEST_F(Guide, StandsBesideTheSettingsWindowAndReturnsWhenDraggedAway) {
    guide.begin({Kind::accessibility});
    EXPECT_FALSE(guide.panel()->isVisible()) << "shown by the first tick that finds the window";
    clock.advance(0.25);
    ASSERT_TRUE(guide.panel()->isVisible());
    const QSize size = guide.card()->sizeHint();
    EXPECT_EQ(size.width(), GuideCard::cardWidth);
    // The panel stands 14 to the right of the window's edge at 1200 and is centred on y 450.
    // Adding 0.5 before the cast rounds the half height to the nearest pixel for these positive
    // values.
    EXPECT_EQ(panelFrame(),
              QRect(1200 + 14, int(450 - size.height() / 2.0 + 0.5), size.width(), size.height()));
    EXPECT_EQ(guide.side(), Side::right);

    guide.panel()->move(3, 3); // the user drags it off
    clock.advance(0.25);
    EXPECT_EQ(panelFrame().topLeft(), QPoint(1214, int(450 - size.height() / 2.0 + 0.5)));

    // The settings window moves: the panel follows on the next tick.
    desktop.window(kSettingsWindow)->bounds = QRectF(100, 300, 700, 500);
    clock.advance(0.25);
    // The new right edge is 100 + 700 = 800, and the gap of 14 gives 814.
    EXPECT_EQ(panelFrame().left(), 814);
}

// Calls place directly, so no tick or real window is involved. The right side is preferred, then
// the left, then inside. For the window at 1300, the right would need 1900 + 14 + 262 = 2176, past
// 1920, so the panel goes left at 1300 - 14 - 262 = 1024.
TEST_F(Guide, PicksItsSideAndStaysInsideTheScreen) {
    guide.begin({Kind::accessibility});
    const QSize size = guide.card()->sizeHint();
    const double h = size.height();
    struct Case {
        QRectF settings;
        QRectF visible;
        Side side;
        QPointF at;
    } cases[] = {
        {{500, 200, 700, 500}, kVisible, Side::right, {1214, 450 - h / 2}},
        // Near the right edge: to the left of the window.
        {{1300, 200, 600, 500}, kVisible, Side::left, {1300 - 14 - 262, 450 - h / 2}},
        // No room either side: over its lower right corner.
        {{0, 100, 1920, 900}, kVisible, Side::inside, {1920 - 262 - 24, 1000 - 24 - h}},
        // Centred on a window near the top: pinned 8 pt below the area's top.
        {{500, 0, 700, 40}, kVisible, Side::right, {1214, 30 + 8}},
        // Near the bottom: 8 pt above the area's bottom.
        {{500, 1000, 700, 80}, kVisible, Side::right, {1214, 1080 - 8 - h}},
        // An area shorter than the panel: its top wins.
        {{500, 200, 700, 100}, QRectF(0, 200, 1920, 120), Side::right, {1214, 208}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings.left());
        screens = {{kScreen, c.visible}};
        guide.place(c.settings);
        EXPECT_EQ(guide.side(), c.side);
        EXPECT_EQ(panelFrame().topLeft(), QPoint(int(std::lround(c.at.x())), int(std::lround(c.at.y()))));
        // The arrow comes before the icon for both right and inside; only a panel on the left side
        // turns the order round.
        EXPECT_EQ(guide.card()->arrowLeadsIcon(), c.side != Side::left);
    }
}

// Two allowances apply: a long one while the program starts and a short one later. Polls fall
// every 0.25 s, so a limit takes effect at a tick, not at the exact moment it passes.
TEST_F(Guide, AMissingWindowEndsTheStepOnlyAfterItsAllowance) {
    openShowsWindow = false; // the settings program never shows a window
    guide.begin({Kind::accessibility});
    clock.advance(5.9);
    EXPECT_TRUE(guide.panel()) << "the first 6 s allow for a slow start";
    EXPECT_FALSE(guide.panel()->isVisible());
    clock.advance(0.5); // 6.4 s: the tick at 6.25 s found more than 6 s gone
    EXPECT_FALSE(guide.panel());
    EXPECT_FALSE(guide.ticking());

    // Later in a step the window may be gone for 1.5 s.
    startSettings();
    guide.begin({Kind::accessibility});
    // Seven seconds outlast the 6 s start allowance, so the shorter limit is the one tested below.
    clock.advance(7);
    desktop.removeWindow(kSettingsWindow);
    clock.advance(1.4);
    EXPECT_TRUE(guide.panel());
    // The window has now been gone for 1.4 + 0.35 = 1.75 s, while the last tick before this step
    // saw only 1.25 s.
    clock.advance(0.35);
    EXPECT_FALSE(guide.panel());
}

TEST_F(Guide, AGrantMovesOnAfterAPauseAndTheLastOneClosesWhatItOpened) {
    guide.begin({Kind::accessibility, Kind::screenRecording});
    EXPECT_TRUE(guide.openedSettings());
    // A new run while one shows keeps whether this run opened the program.
    guide.begin({Kind::accessibility, Kind::screenRecording});
    // Settings already runs when the second begin is called, so deciding afresh would give false
    // and leave the program open at the end.
    EXPECT_TRUE(guide.openedSettings());
    clock.advance(0.25);

    desktop.accessibilityTrusted = true;
    clock.advance(0.25);
    EXPECT_EQ(guide.phase(), Phase::granted);
    EXPECT_TRUE(guide.card()->dragIcon()->granted());
    // The check mark stays for 1 s after the tick that saw the grant: 0.75 s is still inside it,
    // and the next 0.25 s completes it.
    clock.advance(0.75);
    EXPECT_EQ(guide.kind(), Kind::accessibility) << "still showing the check mark";
    clock.advance(0.25);
    EXPECT_EQ(guide.kind(), Kind::screenRecording);
    EXPECT_EQ(guide.phase(), Phase::waiting);
    EXPECT_EQ(pages.back(), Kind::screenRecording);

    desktop.screenRecordingGranted = true;
    // Covers up to 0.25 s until a tick sees the grant plus the 1 s pause, 1.25 s in all.
    clock.advance(1.5);
    EXPECT_FALSE(guide.panel());
    EXPECT_FALSE(settingsRunning()) << "the run opened the settings program, so it closes it";
}

TEST_F(Guide, LeavesASettingsProgramItFoundRunning) {
    startSettings();
    guide.begin({Kind::accessibility});
    EXPECT_FALSE(guide.openedSettings());
    desktop.accessibilityTrusted = true;
    clock.advance(1.5);
    EXPECT_FALSE(guide.panel());
    EXPECT_TRUE(settingsRunning());
}

TEST_F(Guide, OnlyADroppedScreenRecordingGrantAsksForARelaunch) {
    guide.begin({Kind::screenRecording});
    clock.advance(5);
    EXPECT_EQ(guide.phase(), Phase::waiting) << "no drop, no countdown";
    EXPECT_FALSE(guide.droppedAt());

    // A drop the settings program refused is no drop.
    guide.card()->dragIcon()->dragEnded(Qt::IgnoreAction);
    EXPECT_FALSE(guide.droppedAt());
    guide.card()->dragIcon()->dragEnded(Qt::CopyAction);
    ASSERT_TRUE(guide.droppedAt());
    // At exactly 3 s after the drop the phase still waits; the tick at 3.25 s is the first to
    // offer the relaunch.
    clock.advance(3);
    EXPECT_EQ(guide.phase(), Phase::waiting);
    clock.advance(0.25);
    EXPECT_EQ(guide.phase(), Phase::needsRelaunch);
    // isVisibleTo asks whether the button would show if the card did, so the result does not
    // depend on the panel being on screen.
    EXPECT_TRUE(guide.card()->relaunchButton()->isVisibleTo(guide.card()));
    EXPECT_TRUE(guide.card()->secondText().isEmpty());

    // The grant still counts while the relaunch is offered.
    desktop.screenRecordingGranted = true;
    clock.advance(0.25);
    EXPECT_EQ(guide.phase(), Phase::granted);

    guide.begin({Kind::accessibility});
    guide.card()->dragIcon()->dragEnded(Qt::LinkAction);
    clock.advance(5);
    EXPECT_EQ(guide.phase(), Phase::waiting) << "Accessibility never needs a relaunch";
}

TEST_F(Guide, TheCardsButtons) {
    guide.begin({Kind::screenRecording, Kind::accessibility});
    // The reference stays usable across setKind because the same card serves both steps. It is not
    // used after the close button is clicked, which takes the panel away.
    GuideCard& card = *guide.card();
    EXPECT_EQ(card.mainText(), QStringLiteral("Drag Brisquander into the list"));
    EXPECT_EQ(card.secondText(), QStringLiteral("Then confirm with Touch ID or your password."));
    card.linkButton()->click();
    EXPECT_EQ(desktop.permissions.screenCaptureRequests, 1);
    EXPECT_EQ(guide.phase(), Phase::waiting) << "asking changes nothing of the guide";
    EXPECT_TRUE(guide.ticking());
    guide.setKind(Kind::accessibility);
    card.linkButton()->click();
    EXPECT_EQ(desktop.permissions.accessibilityPrompts, 1);
    card.closeButton()->click();
    EXPECT_FALSE(guide.panel());
    EXPECT_FALSE(guide.ticking());
    EXPECT_TRUE(settingsRunning()) << "closing the card leaves the settings program alone";
}

// The first path is kept exactly as given, even without an extension. The others drop only a final
// .png before adding their suffix, so the inner dot of a.b survives.
TEST_F(Guide, ShotFilesAreNamedAfterThePath) {
    EXPECT_EQ(PermissionGuide::shotPaths("shot"),
              (QStringList{"shot", "shot.granted.png", "shot.relaunch.png"}));
    EXPECT_EQ(PermissionGuide::shotPaths("/x/a.b.png"),
              (QStringList{"/x/a.b.png", "/x/a.b.granted.png", "/x/a.b.relaunch.png"}));
}

TEST_F(Guide, ShotsDrawEveryPhaseWithoutAnyPermissionOrSettings) {
    QTemporaryDir dir;
    // An optional tells a callback that never ran from one that reported false.
    std::optional<bool> result;
    guide.writeGuideShots(dir.filePath("g.png"), [&](bool ok) { result = ok; });
    EXPECT_TRUE(pages.empty());
    EXPECT_FALSE(guide.ticking());
    clock.advance(3.5);
    ASSERT_EQ(result, std::optional<bool>(true));
    EXPECT_FALSE(guide.panel());
    const QImage waiting(dir.filePath("g.png")), granted(dir.filePath("g.granted.png")),
        relaunch(dir.filePath("g.relaunch.png"));
    ASSERT_FALSE(waiting.isNull() || granted.isNull() || relaunch.isNull());
    EXPECT_EQ(waiting.width(), 262);
    // Each phase has its own content, so its own height.
    EXPECT_GT(waiting.height(), relaunch.height());
    EXPECT_GT(relaunch.height(), granted.height());
    EXPECT_EQ(qAlpha(waiting.pixel(0, 0)), 0) << "the rounded corner is clear";

    std::optional<bool> refused;
    // A folder that does not exist makes writing fail, which must still reach the callback, as
    // false.
    guide.writeGuideShots("/nonexistent-folder/g.png", [&](bool ok) { refused = ok; });
    clock.advance(3.5);
    EXPECT_EQ(refused, std::optional<bool>(false));
    EXPECT_FALSE(QFile::exists("/nonexistent-folder/g.png"));
}

} // namespace
} // namespace bq
