// The tour's model, window controller, controls and film on the sim desktop
// and a virtual clock.
#include "onboarding/OnboardingView.h"
#include "onboarding/OnboardingWindowController.h"
#include "onboarding/TourControls.h"
#include "onboarding/TourFilm.h"
#include "onboarding/TourMotion.h"
#include "tests/onboarding/TourDesktop.h"

#include <QAbstractButton>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace bq {
namespace {

using Step = OnboardingModel::Step;
using Event = OnboardingModel::PracticeEvent;

// Adds what the tour needs on top of the inherited desktop, clock and stored settings: switches a
// test can set, such as capture, and records of what the tour did, such as previewShowing, hook
// and demos. Accessibility starts refused.
class Tour : public TourDesktop {
protected:
    Tour() { desktop.accessibilityTrusted = false; }

    // The lambdas read and write fixture members when called, so a test can change capture or held
    // after building a model. They capture this, so a model must not outlive the fixture.
    OnboardingServices modelServices() {
        OnboardingServices s = desktopServices();
        s.canCapture = [this] { return capture; };
        s.modifiers = [this] { return held; };
        s.preview.setShowing = [this](bool on) { previewShowing = on; };
        return s;
    }
    std::unique_ptr<OnboardingWindowController> controller() {
        OnboardingWindowController::Services s;
        s.model = modelServices();
        s.defaults = &defaults;
        s.loginItem = &desktop.loginItem;
        auto c = std::make_unique<OnboardingWindowController>(std::move(s));
        // Keeps whatever handler the controller passes. An empty function means the practice hook
        // was taken away, which is why tests check hook as a truth value.
        c->setPractice = [this](std::function<void(Event)> h) { hook = std::move(h); };
        c->onFinish = [this] { ++demos; };
        return c;
    }

    bool capture = true;
    uint64_t held = 0;
    bool previewShowing = false;
    std::function<void(Event)> hook;
    int demos = 0;
};

// Only a number within the range of steps resumes the tour. 9 and -1 fall outside it, and the
// string "2" is not converted, so all three start at welcome. The key is removed in these cases
// too, or a bad value would come back at the next start.
TEST_F(Tour, ResumeStepIsReadOnceAndAlwaysRemoved) {
    struct Case {
        QJsonValue stored;
        Step expected;
    } cases[] = {{2, Step::pictures},
                 {4, Step::look},
                 {9, Step::welcome},
                 {-1, Step::welcome},
                 {QStringLiteral("2"), Step::welcome}};
    for (const Case& c : cases) {
        defaults.setValue(OnboardingModel::resumeKey, c.stored);
        // The constructor reads the key, so the value has to be stored first.
        OnboardingModel model(modelServices());
        EXPECT_EQ(model.step(), c.expected) << c.stored.toVariant().toString().toStdString();
        EXPECT_FALSE(defaults.contains(OnboardingModel::resumeKey));
    }
}

// Leaving welcome takes time, and the step stays welcome until the departure ends. A second
// advance at 0.1 s therefore also aims at access instead of skipping to pictures, yet turns counts
// both.
TEST_F(Tour, TwoAdvancesDuringTheDepartureBothTargetAccess) {
    OnboardingModel model(modelServices());
    model.advance();
    EXPECT_TRUE(model.departing());
    clock.advance(0.1);
    model.advance();
    EXPECT_EQ(model.step(), Step::welcome);
    // Brings the time to 0.3 s, after which the departure is over.
    clock.advance(0.2);
    EXPECT_EQ(model.step(), Step::access);
    EXPECT_EQ(model.turns(), 2);
    EXPECT_FALSE(model.departing());
    // Leaving any other page lands on the next turn of the queue.
    model.advance();
    EXPECT_FALSE(model.departing());
    clock.runPending();
    EXPECT_EQ(model.step(), Step::pictures);
    model.back();
    clock.runPending();
    EXPECT_EQ(model.step(), Step::access);
    EXPECT_EQ(model.direction(), -1);
}

TEST_F(Tour, TheWindowHasNoTitleBarAndClosesFromItsOwnControl) {
    auto tour = controller();
    tour->show();
    QWidget* w = tour->window();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(w->windowTitle(), "Welcome to Brisquander");
    // The control is found by its object name, so renaming it in the view breaks this lookup.
    auto* close = w->findChild<QAbstractButton*>("tourClose");
    ASSERT_TRUE(close);
    EXPECT_LT(close->geometry().right(), 40) << "in the top-left corner";
    EXPECT_LT(close->geometry().bottom(), 40);
    close->click();
    // The window pointer is checked only after queued work has run, as closing may finish on a
    // later turn.
    clock.runPending();
    EXPECT_FALSE(tour->window());
}

// The model outlives its window: closing keeps the step at practice but stops the watch and
// removes the hook. Showing again must restore both, since no step change occurs that would do it.
TEST_F(Tour, ReopeningOnPracticeInstallsTheHookAgain) {
    auto tour = controller();
    tour->show();
    walkTo(tour->model(), Step::practice, clock);
    ASSERT_TRUE(hook);
    tour->window()->close();
    clock.runPending();
    EXPECT_FALSE(hook);
    EXPECT_FALSE(tour->model().practiceWatching());

    tour->show();
    EXPECT_EQ(tour->model().step(), Step::practice);
    EXPECT_TRUE(hook);
    EXPECT_TRUE(tour->model().practiceWatching());
    // Leaving the step takes it away again.
    tour->model().advance();
    clock.runPending();
    EXPECT_FALSE(hook);
}

// On the last step, advance first enters the finale, and further calls do nothing until the finale
// is ready. The next one then finishes: it stores the done flag, registers the login item, drops
// the window and resets the model to welcome for a later showing.
TEST_F(Tour, FinishingRemembersRegistersAndRunsTheDemoLater) {
    auto tour = controller();
    tour->show();
    walkTo(tour->model(), Step::look, clock);
    tour->model().advance(); // the finale
    EXPECT_TRUE(tour->model().finale());
    tour->model().advance(); // not ready yet: nothing
    EXPECT_TRUE(tour->window());
    tour->model().setFinaleReady(true);
    tour->model().advance();
    EXPECT_EQ(defaults.value(OnboardingWindowController::doneKey), QJsonValue(true));
    EXPECT_EQ(desktop.loginItem.registrations, 1);
    EXPECT_FALSE(tour->window());
    EXPECT_EQ(tour->model().step(), Step::welcome);
    EXPECT_FALSE(tour->model().finale());
    EXPECT_FALSE(previewShowing);
    // The demo starts about 0.4 s after finishing: none has run at 0.39 s and one has at 0.41 s.
    clock.advance(0.39);
    EXPECT_EQ(demos, 0);
    clock.advance(0.02);
    EXPECT_EQ(demos, 1);
    // Once registered, a second finish does not register again.
    tour->finish(true);
    EXPECT_EQ(desktop.loginItem.registrations, 1);
}

TEST_F(Tour, ShowTwiceKeepsOneWindowOfTheTourSize) {
    auto tour = controller();
    tour->show();
    QWidget* first = tour->window();
    tour->show();
    EXPECT_EQ(tour->window(), first);
    EXPECT_EQ(first->size(), QSize(880, 620));
    // The second show must not leave the preview switched off.
    EXPECT_TRUE(previewShowing);
}

// One model serves all cases, so their order matters and state carries over. began resets moves
// but not practicedOnce: the third case ends with 1 move and sets the flag, the cancel keeps both,
// and the last began returns moves to 0 with the flag still true.
TEST_F(Tour, PracticeReports) {
    OnboardingModel model(modelServices());
    struct Case {
        std::vector<Event> events;
        int moves;
        bool practiced, keyDown;
    } cases[] = {
        {{Event::began}, 0, false, true},
        {{Event::began, Event::moved, Event::moved}, 2, false, true},
        {{Event::began, Event::moved, Event::released}, 1, true, true},
        {{Event::cancelled}, 1, true, false}, // a cancel changes neither count nor flag
        {{Event::began}, 0, true, true},
    };
    for (const Case& c : cases) {
        for (Event e : c.events)
            model.handlePractice(e);
        EXPECT_EQ(model.moves(), c.moves);
        EXPECT_EQ(model.practicedOnce(), c.practiced);
        EXPECT_EQ(model.keyDown(), c.keyDown);
        EXPECT_FALSE(model.modifierDown() && (c.events.back() == Event::released));
        // The key lights for keyFlash and goes out by itself. It is still lit right after a
        // release, as the third case expects.
        clock.advance(OnboardingModel::keyFlash);
        EXPECT_FALSE(model.keyDown());
    }
}

TEST_F(Tour, HeldModifiersFollowTheKeyboardState) {
    // Stored before the model is built, so control and option together are the modifiers to match.
    prefs.setShortcuts({ShortcutConfig{
        QUuid::createUuid(), {ModifierKey::control, ModifierKey::option}, 48, SwitchScope::allWindows}});
    OnboardingModel model(modelServices());
    model.modifiersChanged(EventFlag::option | EventFlag::control);
    EXPECT_FALSE(model.modifierDown()); // no watch outside practice
    model.startPractice();
    // Every modifier of the shortcut must be held, and extra ones do no harm: option alone is not
    // enough, while option, control and shift together are.
    struct {
        uint64_t flags;
        bool down;
    } cases[] = {{EventFlag::option, false},
                 {EventFlag::option | EventFlag::control, true},
                 {EventFlag::option | EventFlag::control | EventFlag::shift, true},
                 {EventFlag::control, false}};
    for (auto c : cases) {
        model.modifiersChanged(c.flags);
        EXPECT_EQ(model.modifierDown(), c.down) << c.flags;
    }
    model.modifiersChanged(EventFlag::option | EventFlag::control);
    // Stopping clears the held state even though no event reported the keys as released.
    model.stopPractice();
    EXPECT_FALSE(model.modifierDown());
}

// Listens to the changed signal and records both edges of the modifier but only the press of the
// key. Presses come 0.82 s apart, the modifier lifts 0.82 s after the third, at 4.46 s, and the
// next round starts 1.6 s later, at 6.06 s.
TEST_F(Tour, WelcomeDemoTimeline) {
    OnboardingModel model(modelServices());
    std::vector<std::pair<double, std::string>> seen;
    bool mod = false, key = false;
    QObject::connect(&model, &OnboardingModel::changed, [&] {
        // Rounding to hundredths lets the times be compared exactly despite floating-point sums.
        double t = std::round(clock.now() * 100) / 100;
        if (model.demoModifier() != mod)
            seen.push_back({t, model.demoModifier() ? "mod down" : "mod up"});
        if (model.demoKey() != key && model.demoKey())
            seen.push_back({t, "key down"});
        mod = model.demoModifier();
        key = model.demoKey();
    });
    // Sets the origin so that the recorded times count from the start of the demo.
    clock.setNow(0);
    model.playDemo();
    // Stops just after the second round presses the modifier, so the step change below has a held
    // one to release.
    clock.advance(6.1);
    std::vector<std::pair<double, std::string>> expected = {{1.5, "mod down"},  {2.0, "key down"},
                                                            {2.82, "key down"}, {3.64, "key down"},
                                                            {4.46, "mod up"},   {6.06, "mod down"}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(model.heroIndex(), 3);
    // A step change ends it at once.
    model.setStep(Step::practice);
    // Outside welcome, playDemo starts nothing: after 10 s the modifier is up and heroIndex is
    // still 3.
    model.playDemo();
    clock.advance(10);
    EXPECT_FALSE(model.demoModifier());
    EXPECT_EQ(model.heroIndex(), 3);
}

TEST(TourMotion, RiseTextStaggersItsWords) {
    RiseText title{"Every window, one shortcut away.", 30, QFont::DemiBold, -0.5, Qt::black, 0.2};
    ASSERT_EQ(title.words().size(), 5);
    // Taking the difference cancels any delay common to all words and leaves only the stagger
    // between the first and the fifth.
    EXPECT_NEAR(title.wordDelay(4) - title.wordDelay(0), 0.22, 1e-9);
    RiseText tab;
    tab.text = QStringLiteral("Tab");
    EXPECT_EQ(tab.words().size(), 1);
    // The extra parentheses are needed because the preprocessor splits macro arguments at commas
    // inside braces. The second value sets the direction: -1 gives a dx of 26, and 1 gives the
    // mirrored -26.
    EXPECT_EQ((Depart{1, -1}.look().dx), 26);
    EXPECT_EQ((Depart{1, 1}.look()), (MotionLook{0, 5, -26, -18, 1, 0}));
    // With a first value of 0 nothing has moved yet, so the look equals the default one.
    EXPECT_EQ((Depart{0, 1}.look()), MotionLook{});
    EXPECT_EQ(Arrive{0.3}.look(true), MotionLook{});
}

// Each size is a fixed share of the height: at 96 the label is 0.28 × 96 = 26.88 and the travel
// 0.04 × 96 = 3.84.
TEST(TourControls, KeycapSizesFollowItsHeight) {
    Keycap::Metrics m = Keycap::metrics(96);
    EXPECT_NEAR(m.label, 26.88, 1e-9);
    EXPECT_NEAR(m.caption, 12.48, 1e-9);
    EXPECT_NEAR(m.padding, 13.44, 1e-9);
    EXPECT_NEAR(m.cornerRadius, 15.36, 1e-9);
    EXPECT_NEAR(m.side, 4.32, 1e-9);
    EXPECT_NEAR(m.travel, 3.84, 1e-9);
    // The same share as above, 0.13, would give 7.8 at height 60, so the lower limit of 10
    // applies.
    EXPECT_EQ(Keycap::metrics(60).caption, 10); // the caption stops shrinking
}

TEST_F(Tour, FilmWritesItsFramesAndLeavesTheStoredLookAsItWas) {
    // The flag comes last with no path after it, so there is no directory and no film.
    EXPECT_FALSE(TourFilm::directory({"--welcome", "--tour-film"}));
    EXPECT_EQ(TourFilm::turnName(2, 3, 285), "turn2-03-0285ms.jpg");
    prefs.applyLayout(LayoutStyle::list);
    // The raw stored values are compared as well as the layout in prefs, so a restore that changes
    // only one of them is caught.
    const QJsonValue layoutBefore = defaults.value("layout"), styleBefore = defaults.value("style");
    QTemporaryDir dir;
    OnboardingModel model(modelServices());
    QWidget window;
    window.resize(880, 620);
    bool quit = false;
    {
        TourFilm film(dir.path() + "/film", model, &defaults);
        // Replaces the quit action, so the end of the film sets a flag and the test program goes
        // on.
        film.quit = [&] { quit = true; };
        film.start(&window);
        // Allows 3 s to start, 4 turns of 16 × 0.09 + 1.6 = 3.04 s, 6 look pictures of 1.2 s and 1
        // s to spare: 23.36 s.
        clock.advance(3 + 4 * (16 * 0.09 + 1.6) + 6 * 1.2 + 1);
        EXPECT_TRUE(quit);
        EXPECT_EQ(model.step(), Step::look);
    }
    QStringList files = QDir(dir.path() + "/film").entryList({"*.jpg"});
    // Four turns of 16 frames make 64, plus one picture for each of the 6 looks.
    EXPECT_EQ(files.size(), 64 + 6);
    EXPECT_TRUE(files.contains("look-coverFlow.jpg"));
    EXPECT_TRUE(files.contains("turn1-00-0000ms.jpg"));
    EXPECT_EQ(QImage(dir.path() + "/film/look-tiles.jpg").size(), QSize(880, 620));
    EXPECT_EQ(prefs.layout(), LayoutStyle::list);
    EXPECT_EQ(defaults.value("layout"), layoutBefore);
    EXPECT_EQ(defaults.value("style"), styleBefore);
}

TEST_F(Tour, FilmStoppedHalfwayRestoresTheLook) {
    prefs.applyLayout(LayoutStyle::row);
    const QJsonValue styleBefore = defaults.value("style");
    QTemporaryDir dir;
    OnboardingModel model(modelServices());
    QWidget window;
    window.resize(880, 620);
    {
        TourFilm film(dir.path(), model, &defaults);
        film.quit = [] {};
        film.start(&window);
        // 3 + 12.16 + 1.2 + 0.1 = 16.46 s, when the turns are done but look pictures remain, so
        // the film has a changed layout to put back.
        clock.advance(3 + 4 * (16 * 0.09 + 1.6) + 1.2 + 0.1); // inside the look pictures
        EXPECT_NE(prefs.layout(), LayoutStyle::row);
    } // what a quit or a signal does on its way out
    // The film was destroyed at the end of the block without completing, so its destructor has to
    // restore the look.
    EXPECT_EQ(prefs.layout(), LayoutStyle::row);
    EXPECT_EQ(defaults.value("style"), styleBefore);
}

} // namespace
} // namespace bq
