// The settings root (header states, panes, the permission refresh), the
// miniature's arithmetic, and the window controller's life cycle.
#include "settings/AppIcons.h"
#include "settings/Miniature.h"
#include "settings/PreviewModel.h"
#include "settings/SettingsMarks.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsRootView.h"
#include "settings/SettingsWindowController.h"
#include "settings/SurfacePreview.h"

#include "platform/Dispatch.h"
#include "platform/sim/SimDefaults.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimTrackpadSettings.h"
#include "preferences/Preferences.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>

using namespace bq;

namespace {

// A new UUID on each call means that two shortcuts built here differ by id even with the same
// keys. The header tests expect this one to be written as "Alt+Tab".
ShortcutConfig optionTab() {
    ShortcutConfig s;
    s.id = QUuid::createUuid();
    s.modifiers = {ModifierKey::option};
    s.keyCode = 48;
    return s;
}

// Deferred work waits on the virtual dispatch until a test calls runPending or advance, which
// makes the count in focusReads exact.
class RootTest : public ::testing::Test {
protected:
    // Members are built in declaration order, whatever the order here: dispatch before the scope
    // that takes it, defaults and trackpad before the preferences that take both. Moving a field
    // can hand a constructor an object that does not exist yet.
    RootTest() : scope(dispatch), prefs(defaults, trackpad), preview(PreviewSources{}) {}
    std::unique_ptr<SettingsRootView> makeRoot() {
        // Both callbacks run against the fixture when they are called, so a test can flip trusted
        // after the root is built. The first captures this, so the root must be gone before the
        // fixture is; a local pointer in the test body sees to that.
        auto access = std::make_unique<AccessStatus>(
            [this] {
                ++focusReads;
                return trusted;
            },
            [] { return true; });
        return std::make_unique<SettingsRootView>(prefs, preview, std::move(access), [this] { ++demos; });
    }
    VirtualDispatch dispatch;
    ScopedDispatch scope;
    sim::SimDefaults defaults;
    sim::SimTrackpadSettings trackpad;
    Preferences prefs;
    PreviewModel preview;
    bool trusted = false;
    int focusReads = 0;
    int demos = 0;
};

} // namespace

TEST(SettingsPane, RawValuesAreCaseSensitive) {
    for (SettingsPane p : visiblePanes())
        EXPECT_EQ(settingsPaneFromRaw(rawValue(p)), p);
    EXPECT_EQ(settingsPaneFromRaw("permissions"), SettingsPane::permissions);
    EXPECT_FALSE(settingsPaneFromRaw("Permissions"));
    EXPECT_FALSE(settingsPaneFromRaw("APPEARANCE"));
    EXPECT_FALSE(settingsPaneFromRaw(""));
    EXPECT_EQ(paneTitle(SettingsPane::permissions), "Access & Privacy");
}

TEST(SettingsRoot, HeaderStates) {
    const ShortcutConfig s = optionTab();
    // Missing trust wins over the shortcut: the text is the same with or without one. Only when
    // trusted does the shortcut count, and without one the status is a bare "On".
    EXPECT_EQ(sidebarStatus(std::nullopt, false), "Needs Accessibility");
    EXPECT_EQ(sidebarStatus(s, false), "Needs Accessibility");
    EXPECT_EQ(sidebarStatus(s, true), QString::fromUtf8("On · Alt+Tab"));
    EXPECT_EQ(sidebarStatus(std::nullopt, true), "On");
}

TEST_F(RootTest, WithoutTrustTheHeaderLeadsToAccessAndPrivacy) {
    prefs.setShortcuts({optionTab()});
    auto root = makeRoot();
    EXPECT_EQ(root->pane(), SettingsPane::appearance);
    EXPECT_FALSE(root->header()->ready());
    EXPECT_EQ(root->header()->toolTip(), "Open Access & Privacy");
    EXPECT_TRUE(root->row(SettingsPane::permissions)->attention());
    root->header()->click();
    EXPECT_EQ(root->pane(), SettingsPane::permissions);
    // The grant is seen at the next refresh.
    trusted = true;
    // Going from hidden to showing refreshes at once, so the header reads the new value of trusted
    // without the clock being advanced.
    preview.setShowing(true);
    EXPECT_TRUE(root->header()->ready());
    EXPECT_EQ(root->header()->status(), QString::fromUtf8("On · Alt+Tab"));
    EXPECT_FALSE(root->row(SettingsPane::permissions)->attention());
    EXPECT_TRUE(root->header()->toolTip().isEmpty());
    // Ready: a click does nothing.
    root->selectPane(SettingsPane::general);
    root->header()->click();
    EXPECT_EQ(root->pane(), SettingsPane::general);
    // Try It runs the demonstration; its "or press" line follows the shortcut.
    EXPECT_FALSE(root->tryIt()->hint()->isHidden());
    root->tryIt()->button()->click();
    EXPECT_EQ(demos, 1);
    // The queue is run before the header is read, so work posted for the preference change is done
    // by then. With no shortcut left there is no "or press" line to show.
    prefs.setShortcuts({});
    dispatch.runPending();
    EXPECT_EQ(root->header()->status(), "On");
    EXPECT_TRUE(root->tryIt()->hint()->isHidden());
}

TEST_F(RootTest, AGermanStartNamesThePanesAndTheStateInGerman) {
    QTranslator german;
    ASSERT_TRUE(german.load(":/i18n/brisquander_de"));
    QCoreApplication::installTranslator(&german);
    prefs.setShortcuts({optionTab()});
    trusted = true;
    // Built after the translator is installed, so texts looked up in the constructor are already
    // German.
    auto root = makeRoot();
    EXPECT_EQ(root->row(SettingsPane::appearance)->text(), "Erscheinungsbild");
    EXPECT_EQ(root->row(SettingsPane::permissions)->text(), "Zugriff & Datenschutz");
    EXPECT_EQ(root->header()->status(), QString::fromUtf8("An · Alt+Tab"));
    // Translators belong to the whole application, and other tests expect English texts, so this
    // one is taken out again.
    QCoreApplication::removeTranslator(&german);
}

TEST_F(RootTest, APaneRequestedBeforeTheRootIsHonouredAndCleared) {
    preview.setRequestedPane(SettingsPane::windows);
    auto root = makeRoot();
    root->show();
    // The request was stored in the model before there was a root to hear it. The root takes it up
    // and resets it, so it cannot switch the pane a second time.
    EXPECT_EQ(root->pane(), SettingsPane::windows);
    EXPECT_FALSE(preview.requestedPane());
    // A request while it is up switches at once; one for the same pane is cleared too.
    preview.setRequestedPane(SettingsPane::general);
    EXPECT_EQ(root->pane(), SettingsPane::general);
    EXPECT_FALSE(preview.requestedPane());
    preview.setRequestedPane(SettingsPane::general);
    EXPECT_FALSE(preview.requestedPane());
    // The pane shown is the requested one, under its own page title.
    QWidget* view = root->currentPaneView();
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<SettingsPage*>(view);
    if (!page)
        page = view->findChild<SettingsPage*>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->titleLabel()->text(), "General");
}

TEST_F(RootTest, NoRefreshWhileHidden) {
    auto root = makeRoot();
    // Building the root may read the permission itself, so the counts below are taken relative to
    // this value.
    const int atCreation = focusReads;
    dispatch.advance(5);
    EXPECT_EQ(focusReads, atCreation);
    EXPECT_FALSE(root->refreshing());
    preview.setShowing(true);
    EXPECT_EQ(focusReads, atCreation + 1); // at once
    // One read per second while showing: one at once, a second after 1 s, three more over the next
    // 3 s, which makes five. After hiding, 5 s more add none.
    dispatch.advance(1.0);
    EXPECT_EQ(focusReads, atCreation + 2);
    dispatch.advance(3.0);
    EXPECT_EQ(focusReads, atCreation + 5);
    preview.setShowing(false);
    dispatch.advance(5);
    EXPECT_EQ(focusReads, atCreation + 5);
    EXPECT_FALSE(root->refreshing());
}

TEST(Miniature, ScaleAndCanvasNeverDivideByZero) {
    // These values fit a scale of the first argument times the width over 1440: 1 × 720 / 1440 =
    // 0.5. Dividing the size by that scale gives the canvas, 720 / 0.5 = 1440 by 300 / 0.5 = 600.
    EXPECT_DOUBLE_EQ(Miniature::scaleFor(1, 720), 0.5);
    EXPECT_DOUBLE_EQ(Miniature::scaleFor(2, 720), 1.0);
    EXPECT_EQ(Miniature::canvasFor(720, 300), QSizeF(1440, 600));
    // A width of 0 would give scale 0, so it counts as 1: the scale is 1 / 1440 and the height 10
    // × 1440 = 14400.
    EXPECT_EQ(Miniature::canvasFor(0, 10), QSizeF(1440, 14400)); // as if 1 wide
    // scaleFor itself does return 0 here, so code that divides by it has to guard the width first.
    EXPECT_DOUBLE_EQ(Miniature::scaleFor(1, 0), 0);
    Miniature m(1, nullptr);
    m.resize(0, 50);
    const QImage shot = m.grab().toImage();
    EXPECT_TRUE(shot.isNull() || shot.width() == 0);
}

TEST(StageBackdrop, DarkIgnoresTheWallpaper) {
    QImage wallpaper(40, 20, QImage::Format_ARGB32_Premultiplied);
    wallpaper.fill(Qt::red);
    // Its pixels start uninitialised; the checks hold because each backdrop is painted over the
    // whole 20 by 20 rectangle before pixel (10, 10) is read.
    QImage out(20, 20, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    StageBackdrop{BackgroundStyle::dark, wallpaper, 0}.paint(p, QRectF(0, 0, 20, 20), false);
    EXPECT_EQ(out.pixel(10, 10), qRgb(0, 0, 0));
    StageBackdrop{BackgroundStyle::clear, wallpaper, 0}.paint(p, QRectF(0, 0, 20, 20), false);
    EXPECT_EQ(out.pixel(10, 10), qRgb(255, 0, 0));
}

// ---------------------------------------------------------------------------

namespace {

class ControllerTest : public RootTest {
protected:
    std::unique_ptr<SettingsWindowController> makeController() {
        SettingsWindowController::Services s;
        s.prefs = &prefs;
        // The count tells a real teardown from a cancelled one: 0 after a quick reopening, 1 after
        // the window is closed for good.
        s.memoryRelief = [this] { ++reliefs; };
        return std::make_unique<SettingsWindowController>(std::move(s));
    }
    int reliefs = 0;
};

} // namespace

TEST_F(ControllerTest, ShowCloseAndShowAgain) {
    auto c = makeController();
    c->show();
    ASSERT_NE(c->window(), nullptr);
    EXPECT_EQ(c->window()->size(), QSize(820, 660));
    EXPECT_EQ(c->window()->windowTitle(), "Brisquander");
    EXPECT_TRUE(c->previewModel().isShowing());
    // A QPointer turns null when the widget is deleted, so the test can ask about the teardown
    // without touching a dead window.
    QPointer<QWidget> first = c->window();

    // Closed and shown again before the deferred work: the same window and pane.
    c->show(SettingsPane::shortcuts);
    EXPECT_EQ(c->root()->pane(), SettingsPane::shortcuts);
    // Closing flips isShowing at once but leaves the teardown queued. The show before runPending
    // must call it off, which is why reliefs is still 0 and the pane is still the shortcuts one.
    first->close();
    EXPECT_FALSE(c->previewModel().isShowing());
    c->show();
    dispatch.runPending();
    EXPECT_EQ(c->window(), first.data());
    EXPECT_EQ(c->root()->pane(), SettingsPane::shortcuts);
    EXPECT_EQ(reliefs, 0);

    // The Appearance pane's live preview and six tiles each host a switcher view.
    EXPECT_EQ(PreviewHost::liveCount(), 7);

    // Closed for good: torn down one turn later; the next show is a new window on Appearance.
    first->close();
    dispatch.runPending();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(PreviewHost::liveCount(), 0);
    EXPECT_EQ(c->window(), nullptr);
    EXPECT_EQ(reliefs, 1);
    EXPECT_TRUE(c->previewModel().cards().empty());
    c->show();
    ASSERT_NE(c->window(), nullptr);
    EXPECT_EQ(c->root()->pane(), SettingsPane::appearance);
    // Asking for a pane on an open window switches it.
    c->show(SettingsPane::permissions);
    EXPECT_EQ(c->root()->pane(), SettingsPane::permissions);
    c->show();
    EXPECT_EQ(c->root()->pane(), SettingsPane::permissions);
}

// Shown again while left on another desktop: the window is moved to the
// current one and stays mapped all along (a close request from the window
// manager while it was unmapped would be lost); on this desktop it is left.
TEST_F(ControllerTest, ShownAgainFromAnotherDesktopItMovesWithoutUnmapping) {
    sim::SimDesktop desk;
    desk.displays.front().desktops = 3;
    SettingsWindowController::Services s;
    s.prefs = &prefs;
    s.windowServer = &desk.windowServer;
    SettingsWindowController c(std::move(s));
    c.show();
    // winId makes Qt create the native window if needed. The same id registers it with the
    // simulated desktop, on desktop 1, which is the current one at this point.
    const uint32_t id = uint32_t(c.window()->winId());
    desk.addWindow(id, desk.ownPID, "Brisquander").desktop = 1;

    // The flag only ever goes from false to true, so a brief hide followed by a show is still
    // caught. Returning false lets the window handle the event as usual.
    struct HideWatch : QObject {
        bool hidden = false;
        bool eventFilter(QObject*, QEvent* e) override {
            hidden = hidden || e->type() == QEvent::Hide;
            return false;
        }
    } watch;
    c.window()->installEventFilter(&watch);
    const auto moves = [&] {
        return std::count_if(desk.calls.begin(), desk.calls.end(),
                             [](const std::string& call) { return call.starts_with("moveWindowToDesktop"); });
    };

    c.show();
    EXPECT_EQ(moves(), 0) << "moved though already on this desktop";
    desk.setCurrentDesktop(0, 3);
    c.show();
    EXPECT_EQ(desk.window(id)->desktop, 3);
    EXPECT_FALSE(watch.hidden) << "unmapped to come to this desktop";
    EXPECT_TRUE(c.window()->isVisible());
}

// Every text of every pane, as shown and as read out, in a PC keyboard's
// words: no Mac modifier glyphs, no Option or Command keys, no menu bar.
TEST_F(ControllerTest, EveryPaneSpeaksLinuxKeyNames) {
    prefs.setShortcuts({optionTab()});
    auto c = makeController();
    const QRegularExpression mac(QStringLiteral("[\u2325\u2318\u2303\u21e7]|\bOption\b|\bmenu bar\b|"
                                                "\bCommand\b(?![- ]line)"),
                                 QRegularExpression::CaseInsensitiveOption);
    for (SettingsPane pane : visiblePanes()) {
        c->show(pane);
        dispatch.runPending();
        QStringList texts;
        // findChildren goes through the whole tree, so widgets of panes that are not on view are
        // read too if they are still alive.
        for (QWidget* w : c->window()->findChildren<QWidget*>()) {
            texts << w->toolTip() << w->accessibleName() << w->accessibleDescription();
            if (auto* l = qobject_cast<QLabel*>(w))
                texts << l->text();
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                texts << b->text();
            if (auto* k = dynamic_cast<KeyCap*>(w))
                texts << k->text();
        }
        const QString all = texts.join(QLatin1Char('\n'));
        EXPECT_FALSE(mac.match(all).hasMatch())
            << rawValue(pane).toStdString() << ": " << mac.match(all).captured().toStdString();
    }
}

TEST_F(ControllerTest, PreparedBehindOnAPane) {
    auto c = makeController();
    // No show call comes first: prepareBehind builds the window itself, on the given pane.
    c->prepareBehind(SettingsPane::general);
    ASSERT_NE(c->window(), nullptr);
    EXPECT_TRUE(c->window()->isVisible());
    EXPECT_EQ(c->root()->pane(), SettingsPane::general);
    EXPECT_TRUE(c->previewModel().isShowing());
}

TEST(Relaunch, TheSameBinaryAsAnArgumentList) {
    // Spaces, quotes and $(...) must come through untouched. Program and arguments stay separate
    // strings, so no shell has to split or expand the path.
    for (const QString& path :
         {QString("/opt/My Apps/brisquander-switcher"), QString("/tmp/a'b\"c/$(touch x)/bq")}) {
        const RelaunchCommand cmd = relaunchCommand(path);
        EXPECT_EQ(cmd.program, path);
        EXPECT_EQ(cmd.arguments, QStringList{"--settings"});
    }
}

TEST(Relaunch, TheNewInstanceWaitsBoundedForTheOldOne) {
    // No relaunch: nothing to wait for.
    int claims = 0;
    // The callback would succeed if asked, so the result alone proves little; the count of 0 shows
    // that it was not called.
    EXPECT_TRUE(waitForReplacedInstance([&] { return ++claims > 0; }));
    EXPECT_EQ(claims, 0);

    // A process that has ended, and a name that comes free on the third try.
    QProcess gone;
    gone.start("/bin/true", {});
    ASSERT_TRUE(gone.waitForFinished());
    qputenv(relaunchVariable, QByteArray::number(gone.processId() ? gone.processId() : 999999));
    claims = 0;
    // The callback fails twice and succeeds on the third call, inside the 2 second limit. The
    // variable is empty afterwards, so a later call or a child process does not wait again.
    EXPECT_TRUE(waitForReplacedInstance([&] { return ++claims >= 3; }, 2.0));
    EXPECT_EQ(claims, 3);
    EXPECT_TRUE(qgetenv(relaunchVariable).isEmpty());

    // A name that never comes free gives up in time.
    qputenv(relaunchVariable, "999999");
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(waitForReplacedInstance([] { return false; }, 0.2));
    EXPECT_LT(t.elapsed(), 20000) << "gave up, not waited for ever";
}

TEST(AppIcon, NeverNull) {
    // An id that nothing matches still gives a picture at the size asked for, so callers can lay
    // it out like a real icon.
    EXPECT_FALSE(appIcon("org.example.does-not-exist", 48).isNull());
    EXPECT_EQ(appIcon("org.example.does-not-exist", 48).width(), 48);
    EXPECT_FALSE(appIcon(QString(), 64).isNull());
}
