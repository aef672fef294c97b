// The tray panel on the sim: where it opens, its header and rows, the style
// buttons, and the controller's show / hide / actions.
#include "settings/SettingsPalette.h"
#include "settings/StatusMenuModel.h"
#include "settings/StatusMenuView.h"
#include "settings/StatusPanelController.h"

#include "platform/Dispatch.h"
#include "platform/sim/SimDefaults.h"
#include "platform/sim/SimInput.h"
#include "platform/sim/SimTrackpadSettings.h"
#include "preferences/Preferences.h"
#include "switcher/Keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace bq;

namespace {

// The panel's left edge is the icon's centre less half the panel's width, then kept 8 inside the
// visible area. The right edge case: 990 - 150 = 840 would overflow, so the limit 1000 - 300 - 8 =
// 692 is used. Vertically it starts 6 below the icon, 24 + 6 = 30.
TEST(StatusPanelPlacement, CentredUnderTheIconAndKeptInsideTheScreen) {
    const QRectF screen(0, 0, 1000, 800);
    const QRectF visible(0, 24, 1000, 776); // a top bar of 24
    const QSizeF size(300, 200);
    struct Case {
        const char* what;
        QRectF icon;
        std::optional<QRectF> visible;
        QPointF expected;
    } cases[] = {
        {"middle", {490, 0, 20, 24}, visible, {350, 30}},
        {"left edge", {0, 0, 20, 24}, visible, {8, 30}},
        {"right edge", {980, 0, 20, 24}, visible, {692, 30}},
        // Both limits cannot hold: the right one wins.
        {"screen narrower than the panel", {100, 0, 20, 24}, QRectF(0, 24, 200, 776), {-108, 30}},
        {"no screen known", {0, 0, 20, 24}, std::nullopt, {-140, 30}},
    };
    // In the narrow case the left limit is 8 and the right one 200 - 300 - 8 = -108, so -108 shows
    // that the right limit is applied last. With no visible area known there is no limit at all,
    // and 10 - 150 = -140 stands.
    for (const Case& c : cases)
        EXPECT_EQ(StatusPanelController::placement(c.icon, screen, c.visible, size), c.expected) << c.what;
    // A tray along the bottom: the panel opens upwards, its bottom 6 above the icon.
    const QPointF up =
        StatusPanelController::placement({490, 776, 20, 24}, screen, QRectF(0, 0, 1000, 776), size);
    // Below the icon the panel would start at 800 + 6 = 806, past the visible bottom of 776, so
    // this case needs the upward placement.
    EXPECT_EQ(up, QPointF(350, 776 - 6 - 200));
}

// The first condition that holds decides the text. The cases let later conditions hold too: the
// first has a rival and blocked shortcuts as well, yet must still ask for Accessibility.
TEST(StatusMenuModel, HeaderStatesInOrder) {
    ShortcutConfig cmdGrave;
    // The command modifier reads as Super in the header text.
    cmdGrave.modifiers = {ModifierKey::command};
    cmdGrave.keyCode = KeyCode::Grave;
    const std::optional<QString> rival = QStringLiteral("AltTab");
    struct Case {
        const char* what;
        bool canFocus;
        std::optional<QString> rival;
        bool blocked;
        QList<ShortcutConfig> shortcuts;
        QString text;
        bool attention;
    } cases[] = {
        {"no Accessibility, with a rival", false, rival, true, {}, "Needs Accessibility", true},
        {"rival and blocked shortcuts", true, rival, true, {}, "AltTab is running too", true},
        {"blocked", true, std::nullopt, true, {}, "Some shortcuts don't work", true},
        {"no shortcuts: the default one",
         true,
         std::nullopt,
         false,
         {},
         QStringLiteral("On · Alt+Tab"),
         false},
        {"the first shortcut",
         true,
         std::nullopt,
         false,
         {cmdGrave},
         QStringLiteral("On · Super+%1").arg(keyName(KeyCode::Grave)),
         false},
    };
    for (const Case& c : cases) {
        const auto s = StatusMenuModel::headerState(c.canFocus, c.rival, c.blocked, c.shortcuts);
        EXPECT_EQ(s.text, c.text) << c.what;
        EXPECT_EQ(s.attention, c.attention) << c.what;
    }
}

// A tray icon that says where it is.
class FakeItem : public StatusItem {
public:
    // The tests set these fields directly, and lit records the last highlight the controller asked
    // for.
    bool hasButton() const override { return button; }
    std::optional<QRectF> buttonGeometry() const override { return geometry; }
    void setHighlighted(bool on) override { lit = on; }
    bool highlighted() const override { return lit; }
    bool button = true;
    // The icon's centre is x 612 and its bottom is y 24. The position checks in the show and hide
    // test are worked out from these numbers.
    std::optional<QRectF> geometry = QRectF(600, 0, 24, 24);
    bool lit = false;
};

// The members are built in the order they are declared, which matters: the clock must exist before
// the scope that installs it, and the stores before the preferences that use them.
class StatusPanelTest : public ::testing::Test {
protected:
    StatusPanelTest() : scope(clock), prefs(defaults, trackpad) {}

    // The lambdas read the fixture's flags each time they are called, so a test can change a flag
    // and have the next call see it. They capture this and must not outlive the fixture.
    StatusMenuModel::Sources sources() {
        return {[this] { return canFocus; }, [this] { return canCapture; }, [this] { return updates; }};
    }
    // The actions only raise counters, so a test can tell a single run from none or two. The
    // controller refers to the fixture's item and services, so it has to be destroyed before the
    // fixture, as a local in the test body is.
    std::unique_ptr<StatusPanelController> controller() {
        StatusPanelController::Services s;
        s.prefs = &prefs;
        s.input = &input;
        s.sources = sources();
        s.quit = [this] { ++quits; };
        s.checkForUpdates = [this] { ++checks; };
        auto c = std::make_unique<StatusPanelController>(item, std::move(s));
        c->onSettings = [this] { ++settingsOpened; };
        return c;
    }
    // Waits for the fade-out to order the panel out.
    static bool hiddenSoon(StatusPanelController& c) {
        // The wait processes events while it polls, which lets the fade run. Thirty seconds is the
        // ceiling and not a delay: it returns as soon as the window is hidden.
        return QTest::qWaitFor([&] { return !c.panel()->isVisible(); }, 30000);
    }
    // Needs a panel that has been built by an earlier show. The title must match exactly, and null
    // comes back when the current flags give no such row.
    static PanelRow* row(StatusPanelController& c, const QString& title) {
        for (PanelRow* r : c.panel()->view()->rows())
            if (r->text() == title)
                return r;
        return nullptr;
    }

    VirtualDispatch clock;
    ScopedDispatch scope;
    sim::SimDefaults defaults;
    sim::SimTrackpadSettings trackpad;
    Preferences prefs;
    sim::SimInput input;
    FakeItem item;
    bool canFocus = true, canCapture = true, updates = false;
    int quits = 0, checks = 0, settingsOpened = 0;
};

// Either missing permission brings the previews row, and only one such row even if the reasons
// differ. The updates row sits between Settings and Quit, so Quit stays last.
TEST_F(StatusPanelTest, RowsFollowPermissionsAndUpdates) {
    struct Case {
        bool canFocus, canCapture, updates;
        QStringList titles;
    } cases[] = {
        {true, true, false, {"Settings…", "Quit Brisquander"}},
        {true, true, true, {"Settings…", "Check for Updates…", "Quit Brisquander"}},
        {true, false, false, {"Turn On Window Previews…", "Settings…", "Quit Brisquander"}},
        {false,
         true,
         true,
         {"Turn On Window Previews…", "Settings…", "Check for Updates…", "Quit Brisquander"}},
    };
    for (const Case& c : cases) {
        canFocus = c.canFocus;
        canCapture = c.canCapture;
        updates = c.updates;
        // A new model and view for each case, so the rows come from the flags just set and nothing
        // carries over.
        StatusMenuModel model(sources());
        StatusMenuView view(model, prefs, nullptr, {});
        QStringList titles;
        for (PanelRow* r : view.rows())
            titles << r->text();
        EXPECT_EQ(titles, c.titles);
        // Only the last case has four titles, so a run with the variable set writes one picture,
        // of the fullest panel.
        if (const QString dir = qEnvironmentVariable("BQ_SHOT_DIR"); !dir.isEmpty() && titles.size() == 4) {
            SettingsPalette::applyAppearance(&view, SettingsPalette::desktopPrefersDark());
            view.renderImage(2).save(dir + "/status-panel.png");
        }
        // Accessibility decides the header, whatever screen recording says.
        EXPECT_EQ(view.stateNeedsAttention(), !c.canFocus);
    }
}

TEST_F(StatusPanelTest, StyleButtonAppliesTheLayoutAndKeepsTitles) {
    StatusMenuModel model(sources());
    StatusMenuView view(model, prefs, nullptr, {});
    StyleParameters style = prefs.style();
    style.showTitles = false;
    prefs.setStyle(style);
    // Drops what setStyle has just written, so the two keys found after the click can only come
    // from the click.
    defaults.stored = {};
    StyleButton* tiles = nullptr;
    for (StyleButton* b : view.styleButtons())
        if (b->layout() == LayoutStyle::tiles)
            tiles = b;
    ASSERT_NE(tiles, nullptr);
    tiles->click();
    EXPECT_EQ(prefs.layout(), LayoutStyle::tiles);
    EXPECT_TRUE(defaults.stored.contains("layout"));
    EXPECT_TRUE(defaults.stored.contains("style"));
    EXPECT_FALSE(prefs.style().showTitles);
    // Exactly the clicked button is selected, so the earlier choice must have been cleared.
    for (StyleButton* b : view.styleButtons())
        EXPECT_EQ(b->selected(), b == tiles);
    // Shelf is not offered: nothing is selected.
    prefs.setLayout(LayoutStyle::shelf);
    // The layout was changed through the preferences and not by a button, so the view has to
    // follow changes made elsewhere too.
    for (StyleButton* b : view.styleButtons())
        EXPECT_FALSE(b->selected());
    // The offscreen picture for the developer shot.
    const QImage shot = view.renderImage(2);
    EXPECT_EQ(shot.size(), view.size() * 2);
    EXPECT_EQ(qAlpha(shot.pixel(0, 0)), 0); // outside the rounded corner
    // The middle has to be nearly opaque, above 200 of 255, which an empty picture would fail.
    EXPECT_GT(qAlpha(shot.pixel(shot.width() / 2, shot.height() / 2)), 200);
}

TEST_F(StatusPanelTest, ShowsUnderTheIconAndHidesOnAClickElsewhereOrEscape) {
    auto c = controller();
    item.button = false;
    c->showPanel();
    EXPECT_EQ(c->panel(), nullptr); // no icon in a tray: nothing is built
    EXPECT_EQ(input.mouseMonitorCount(), 0u);

    item.button = true;
    c->toggle();
    ASSERT_NE(c->panel(), nullptr);
    StatusPanel* panel = c->panel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(item.lit);
    // The monitors exist only while the panel is shown: two now, none after each way of hiding it.
    EXPECT_EQ(c->monitorCount(), 2);
    EXPECT_EQ(panel->geometry().top(), 24 + 6);
    // Centre 612 less half of a 300 wide panel gives 462.
    EXPECT_EQ(panel->geometry().left(), 612 - 150);

    ASSERT_TRUE(input.pressElsewhere());
    // The highlight and the monitors go at once, while the window stays visible until its fade
    // ends. That is why visibility alone is waited for.
    EXPECT_FALSE(item.lit);
    EXPECT_EQ(c->monitorCount(), 0);
    EXPECT_TRUE(hiddenSoon(*c));

    // Shown again: the same panel; Escape hides it and goes no further.
    c->toggle();
    EXPECT_EQ(c->panel(), panel);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(QApplication::sendEvent(panel->view(), &escape));
    EXPECT_EQ(c->monitorCount(), 0);
    EXPECT_TRUE(hiddenSoon(*c));
    // Once hidden, Escape is not taken any more.
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // A new key event starts out accepted, so without this the last check would fail even if
    // nobody took the key.
    again.ignore();
    QApplication::sendEvent(panel->view(), &again);
    EXPECT_FALSE(again.isAccepted());
}

TEST_F(StatusPanelTest, RowsRunTheirActions) {
    // Set before the panel is shown, or there would be no updates row to click.
    updates = true;
    auto c = controller();
    c->showPanel();
    // A row hides the panel first, then runs on the next turn.
    row(*c, "Settings…")->click();
    EXPECT_EQ(settingsOpened, 0);
    // This is already false although the window may still be fading out.
    EXPECT_FALSE(c->shown());
    clock.runPending();
    EXPECT_EQ(settingsOpened, 1);

    c->showPanel();
    row(*c, "Check for Updates…")->click();
    clock.runPending();
    EXPECT_EQ(checks, 1);

    // Quit: at once, without hiding; Ctrl+Q does the same.
    c->showPanel();
    row(*c, "Quit Brisquander")->click();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(c->shown());
    // The panel is still open because Quit did not hide it, so it can take the key without being
    // shown again.
    QTest::keyClick(c->panel(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quits, 2);
    // Ctrl+comma takes the same path as the Settings row, so its action also waits for the next
    // turn.
    QTest::keyClick(c->panel(), Qt::Key_Comma, Qt::ControlModifier);
    clock.runPending();
    EXPECT_EQ(settingsOpened, 2);
}

} // namespace
