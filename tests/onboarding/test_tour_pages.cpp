// The tour's pages on the sim desktop and a virtual clock: the icon
// carousel, the stages, the permission pages, practice, look and the
// settings miniature.
#include "onboarding/IconCarousel.h"
#include "onboarding/LookPage.h"
#include "onboarding/OnboardingView.h"
#include "onboarding/PermissionDemo.h"
#include "onboarding/PracticePage.h"
#include "onboarding/TourControls.h"
#include "onboarding/TourPalette.h"
#include "onboarding/TourStages.h"
#include "onboarding/WelcomePages.h"
#include "tests/onboarding/TourDesktop.h"
#include "tests/support/RecordingSurface.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace bq {
namespace {

using Step = OnboardingModel::Step;
using Event = OnboardingModel::PracticeEvent;

// Hues step by 30 degrees and wrap at 360, so the first twelve icons differ in colour and the
// thirteenth repeats the first. Names count from zero, so three apps end at "App 2".
std::vector<CoverArt::App> someApps(int n) {
    std::vector<CoverArt::App> apps;
    for (int i = 0; i < n; ++i) {
        QImage icon(64, 64, QImage::Format_ARGB32_Premultiplied);
        icon.fill(QColor::fromHsv(i * 30 % 360, 200, 220));
        apps.push_back({QStringLiteral("App %1").arg(i), icon});
    }
    return apps;
}

// Accessibility starts out untrusted, so each test grants it at the moment it needs the change to
// be seen.
class Pages : public TourDesktop {
protected:
    Pages() { desktop.accessibilityTrusted = false; }

    // The lambdas hold the fixture and read its members at each call, so a change to a member
    // after a model is built still reaches that model.
    OnboardingServices services() {
        OnboardingServices s = desktopServices();
        s.canCapture = [this] { return capture; };
        s.preview.cardCount = [this] { return int(previewCards.size()); };
        s.preview.cards = [this] { return previewCards; };
        return s;
    }
    // Counts by the presented opacity at the virtual time, so an icon still fading in is left out
    // until it is practically opaque.
    int visible(const IconCarousel& c) {
        int n = 0;
        for (const SceneNodePtr& h : c.holders())
            n += h->presented(clock.now()).opacity > 0.99;
        return n;
    }

    bool capture = false;
    std::vector<SurfaceCard> previewCards;
};

TEST_F(Pages, CarouselWaitsForFiveAppsThenFliesIn) {
    IconCarousel c;
    c.update(someApps(4), 0, false);
    EXPECT_FALSE(c.built());
    EXPECT_TRUE(c.holders().empty());
    c.update(someApps(5), 0, false);
    EXPECT_TRUE(c.built());
    EXPECT_EQ(c.holders().size(), 5u);
    // Built does not mean on show: the five holders exist at once, but their opacity stays down
    // until the clock moves.
    EXPECT_EQ(visible(c), 0); // parked clear on the right
    // The wait comes to 1.85 s, with 0.06 s of it for each of the five icons.
    clock.advance(0.25 + 5 * 0.06 + 1.3);
    EXPECT_EQ(visible(c), 5);
}

TEST_F(Pages, CarouselStepsAndDeparture) {
    IconCarousel c;
    c.update(someApps(11), 0, false);
    clock.advance(3);
    EXPECT_EQ(visible(c), 9); // offsets -4 ... 4; the two at +-5 are clear
    // Each row gives icon, count, step and the signed offset expected. The offset is i - s wrapped
    // into the shorter way round: of 11, icon 6 gives 6 - 11 = -5, while of 12 icon 11 gives -1.
    // With an even count the icon exactly opposite stays positive, so 6 of 12 is +6.
    struct Offsets {
        int i, n, s, t;
    } table[] = {{0, 11, 0, 0},  {5, 11, 0, 5},   {6, 11, 0, -5},
                 {0, 11, 1, -1}, {11, 12, 0, -1}, {6, 12, 0, 6}};
    for (auto o : table)
        EXPECT_EQ(IconCarousel::offset(o.i, o.n, o.s), o.t) << o.i << " " << o.n << " " << o.s;

    // +1: everything slides, but the icon at -5 jumps to +5 unanimated.
    c.update(someApps(11), 1, false);
    // Icon 6 goes from 6 - 11 = -5 to 6 - 1 = 5. Both places are clear, so the jump is not seen,
    // whereas a slide between them would cross the whole visible row.
    const int jumper = 1 + 5; // was at -5 for step 0 ... now +5 for step 1
    ASSERT_EQ(IconCarousel::offset(jumper, 11, 1), 5);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(c.holders()[i]->isAnimating(clock.now()), i != jumper) << i;
    clock.advance(1.2);
    // Any other change re-poses at once.
    for (int step : {5, 4}) {
        // The steps go from 1 to 5 and then from 5 to 4, so a single step backwards is re-posed
        // too: the slide belongs to +1 alone.
        c.update(someApps(11), step, false);
        for (const SceneNodePtr& h : c.holders())
            EXPECT_FALSE(h->isAnimating(clock.now()));
        // The holder whose index equals the step has offset 0, and the centre place stands at z
        // 1.3.
        EXPECT_NEAR(c.holders()[step]->state().position.z, 1.3, 1e-9);
    }
    // The last argument asks the carousel to leave. Repeating it with the same step must not start
    // a second departure, since updates may come again while the icons are going.
    c.update(someApps(11), 4, true);
    c.update(someApps(11), 4, true);
    EXPECT_EQ(c.departures(), 1);
    clock.advance(1);
    EXPECT_EQ(visible(c), 0);
}

TEST_F(Pages, CarouselRimIsTheLightenedEdge) {
    QImage red(64, 64, QImage::Format_ARGB32_Premultiplied);
    red.fill(QColor(200, 0, 0));
    // Each channel moves 28% of the way to white: red goes from 0.784 to about 0.845 and green
    // from 0 to 0.28. The icon is one flat colour, so it does not matter which edge pixels are
    // sampled.
    QColor rim = IconCarousel::rimColor(red);
    EXPECT_NEAR(rim.redF(), 200 / 255.0 + (1 - 200 / 255.0) * 0.28, 0.01);
    EXPECT_NEAR(rim.greenF(), 0.28, 0.01);
    QImage white(64, 64, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    // White has no way left to go, so the lightening must leave it at 1 and not run past it.
    EXPECT_NEAR(IconCarousel::rimColor(white).redF(), 1, 0.01);
}

TEST_F(Pages, CoverStagePresentsOnANewSignatureAndSelectsOtherwise) {
    RecordingSurface* surface = nullptr;
    // The factory keeps a pointer to the surface it makes, so the test can read the calls that the
    // stage sends to it.
    CoverStage stage(nullptr, [&](QWidget* parent) { return surface = new RecordingSurface(parent); });
    std::vector<SurfaceCard> cards(5);
    for (int i = 0; i < 5; ++i)
        cards[i].title = QStringLiteral("W%1").arg(i);
    stage.update({}, "0-0", 0, true, windowsStageStyle());
    EXPECT_TRUE(surface->calls.isEmpty()); // no cards: nothing
    // A first signature with cards presents them and plays the entrance. Step 12 wraps onto the
    // five cards: 12 mod 5 = 2.
    stage.update(cards, "7-5", 12, true, windowsStageStyle());
    EXPECT_EQ(surface->selection, 2);
    EXPECT_TRUE(surface->calls.contains("animateEnter"));
    surface->calls.clear();
    // With the signature unchanged the stage just moves the selection. A negative step wraps as
    // well, so -1 of five is card 4.
    stage.update(cards, "7-5", -1, true, windowsStageStyle());
    EXPECT_EQ(surface->calls, QStringList({"select(4)", "setTitle(W4|,animated)"}));
    surface->calls.clear();
    // Step 4 is the card that -1 already chose, so there is nothing to send.
    stage.update(cards, "7-5", 4, true, windowsStageStyle());
    EXPECT_TRUE(surface->calls.isEmpty());
    // The step stays at 4 and the cards are the same, so the new signature alone causes the fresh
    // present, and it does so once.
    stage.update(cards, "7-6", 4, true, windowsStageStyle());
    EXPECT_EQ(surface->calls.filter("present").size(), 1);
    EXPECT_TRUE(surface->calls.contains("animateEnter"));
}

TEST_F(Pages, WindowCardsDropIconAndBadgeAndCountPictures) {
    // One card has a real picture, one has a placeholder and one has no content. The signature is
    // the card count and the picture count, hence "3-1": the placeholder is not counted.
    std::vector<SurfaceCard> preview(3);
    preview[0].content = CardContent{};
    preview[1].content = CardContent{};
    preview[1].content->isPlaceholder = true;
    preview[2].icon = QImage(4, 4, QImage::Format_ARGB32);
    preview[2].badge = CardBadge{};
    WindowCards w = WindowCards::of(preview);
    EXPECT_EQ(w.signature, "3-1");
    EXPECT_FALSE(w.cards[2].icon);
    EXPECT_FALSE(w.cards[2].badge);
    // The hero follows the step with the same wrapping, so -1 of three is the last app. With no
    // apps there is nothing to wrap onto and the name is empty.
    EXPECT_EQ(IconStage::heroName(someApps(3), -1), "App 2");
    EXPECT_EQ(IconStage::heroName({}, 4), "");
}

TEST_F(Pages, AccessPageContinuesOnlyAfterAFreshGrant) {
    OnboardingModel model(services());
    walkTo(model, Step::access, clock);
    {
        // The page is made while access is still missing, which is what lets it tell a fresh grant
        // from an old one.
        AccessPage page(model, nullptr);
        EXPECT_EQ(page.words().title, "Allow Accessibility");
        desktop.accessibilityTrusted = true;
        // The model has to read the permission again before the page syncs from it; the page's
        // words and its demo switch then follow.
        model.refreshPermissions();
        page.sync();
        EXPECT_EQ(page.words().title, "Accessibility is on.");
        EXPECT_TRUE(page.demo()->switchOn());
        // The two advances bracket the 1.4 s delay: at 1.39 s the tour still waits, at 1.41 s it
        // has moved on.
        clock.advance(1.39);
        EXPECT_EQ(model.step(), Step::access);
        clock.advance(0.02);
        EXPECT_EQ(model.step(), Step::pictures);
    }
    // Back inside the 1.4 s: no move on its own.
    model.back();
    clock.runPending();
    // The grant is withdrawn before the next page is made, as a page that starts out granted would
    // not count the later grant as fresh.
    desktop.accessibilityTrusted = false;
    model.refreshPermissions();
    {
        AccessPage page(model, nullptr);
        desktop.accessibilityTrusted = true;
        model.refreshPermissions();
        page.sync();
        clock.advance(0.5);
        model.back();
        // That makes 2.5 s since the grant, well past the delay, so a move still pending from the
        // old step would have shown by now.
        clock.advance(2);
        EXPECT_EQ(model.step(), Step::welcome);
    }
    // Arriving already granted does not move on.
    walkTo(model, Step::access, clock);
    AccessPage page(model, nullptr);
    // Trust is still on from the block above, so this sync sees no change from off to on and
    // starts no countdown.
    page.sync();
    clock.advance(3);
    EXPECT_EQ(model.step(), Step::access);
}

TEST_F(Pages, PermissionDemoLoop) {
    PermissionDemo demo("Accessibility", "x", Qt::blue, false, nullptr);
    demo.show();
    std::vector<std::pair<double, int>> phases;
    int last = demo.phase();
    // Samples the phase every 0.01 s for about six seconds and notes the time of each change,
    // which covers more than one full loop.
    for (int i = 0; i <= 600; ++i) {
        if (demo.phase() != last) {
            last = demo.phase();
            phases.push_back({std::round(clock.now() * 100) / 100, last});
        }
        clock.advance(0.01);
    }
    // The first change comes after 0.5 s, but later rounds stay in phase 0 for a full second (3.35
    // to 4.35). From then on a loop takes 3.85 s, as from 1.55 to 5.4.
    std::vector<std::pair<double, int>> expected = {{0.5, 1}, {1.55, 2}, {3.35, 0}, {4.35, 1}, {5.4, 2}};
    // Fatal, because the loop below indexes phases by the expected count.
    ASSERT_GE(phases.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // The tolerance is a little over one sampling step, so a change noticed one sample late
        // still passes.
        EXPECT_NEAR(phases[i].first, expected[i].first, 0.015) << i;
        EXPECT_EQ(phases[i].second, expected[i].second) << i;
    }
    demo.setGranted(true);
    // Five seconds is longer than a whole loop, so a loop that was still running would have come
    // round again.
    clock.advance(5);
    EXPECT_FALSE(demo.pointerVisible());
    EXPECT_TRUE(demo.switchOn());
    EXPECT_EQ(demo.accessibleName(), "Brisquander is turned on");

    PermissionDemo granted("Screen Recording", "x", Qt::blue, true, nullptr);
    granted.show();
    // Looks again at every tenth of a second, because a single look could fall in a part of the
    // loop where the pointer is hidden anyway.
    for (int i = 0; i < 50; ++i) {
        clock.advance(0.1);
        EXPECT_FALSE(granted.pointerVisible());
    }
}

TEST_F(Pages, PracticeStatusPrecedence) {
    OnboardingModel model(services());
    // The rows run in order on one model, so each inherits the state left by those before it and
    // they cannot be reordered. A move outranks a held modifier, a new begin clears the move, and
    // once a release has finished the practice, later events no longer change the line.
    struct Case {
        std::vector<Event> events;
        bool holdModifier;
        const char* text;
    } cases[] = {
        {{}, false, "Your turn."},
        {{}, true, "Keep holding and tap again to move along."},
        {{Event::began}, true, "Keep holding and tap again to move along."},
        {{Event::moved}, true, "Now let go to switch."},
        {{Event::cancelled}, false, "Now let go to switch."}, // moves keep their count
        {{Event::began}, false, "Keep holding and tap again to move along."},
        {{Event::released}, false, "That's all there is to it."},
        {{Event::began, Event::moved}, true, "That's all there is to it."},
    };
    model.startPractice();
    for (const Case& c : cases) {
        for (Event e : c.events)
            model.handlePractice(e);
        // The modifier is set after the row's events, so the text is judged with both in place.
        model.modifiersChanged(c.holdModifier ? EventFlag::option : 0);
        EXPECT_EQ(PracticePage::statusText(model), c.text);
    }
    clock.advance(1);
    model.handlePractice(Event::cancelled);
    model.modifiersChanged(0);
    EXPECT_EQ(PracticePage::statusText(model), "That's all there is to it.");
}

TEST_F(Pages, APracticeStatusChangeSpringsInFromTheOldLine) {
    OnboardingModel model(services());
    model.startPractice();
    PracticePage page(model, nullptr);
    StatusLine* line = page.statusLine();
    ASSERT_TRUE(line);
    page.show();
    // The first line simply stands there; a fade needs an earlier line to come from.
    EXPECT_TRUE(line->fadingText().isEmpty());
    model.modifiersChanged(EventFlag::option);
    // The model has changed already, but the page takes up the new status when it syncs. From then
    // on the new line is the shown one and the old line is what fades.
    page.sync();
    EXPECT_EQ(page.shownStatus(), "Keep holding and tap again to move along.");
    EXPECT_EQ(line->fadingText(), "Your turn.");
    clock.advance(0.1);
    EXPECT_EQ(line->fadingText(), "Your turn.") << "still crossing at 0.1 s";
    clock.advance(0.5);
    EXPECT_TRUE(line->fadingText().isEmpty()) << "settled well within 0.6 s";
}

TEST_F(Pages, LookPageRingsTheCurrentLayoutAndAppliesAClick) {
    OnboardingModel model(services());
    // The row layout has no card on this page, so no card may be ringed or running at first.
    prefs.applyLayout(LayoutStyle::row);
    LookPage page(model, nullptr);
    for (LookCard* card : page.cards()) {
        EXPECT_FALSE(card->selected());
        EXPECT_FALSE(card->running());
    }
    // Card 1 stands for tiles. The click goes through the preferences, and the ring and the
    // running state are checked after the pending work is done.
    page.cards()[1]->click();
    clock.runPending();
    EXPECT_EQ(prefs.layout(), LayoutStyle::tiles);
    EXPECT_TRUE(page.cards()[1]->selected());
    EXPECT_TRUE(page.cards()[1]->running());
    EXPECT_FALSE(page.cards()[0]->running());
    // Re-clicking the chosen card resets a customised style.
    StyleParameters custom = prefs.style();
    // Any spacing other than the default for tiles will do, so that the reset can be seen.
    custom.spacing = 1.7;
    prefs.setStyle(custom);
    page.cards()[1]->click();
    EXPECT_EQ(prefs.style().spacing, StyleParameters::defaults(LayoutStyle::tiles).spacing);
    EXPECT_EQ(lookStyle(LayoutStyle::tiles).angle, 40);
    EXPECT_EQ(lookZoom(LayoutStyle::apps), 0.96);
}

TEST_F(Pages, ALookCardStretchesTheDesktopPictureElseShadesInTheDesktopsLook) {
    // A wide picture: red, green, blue, each a third. Stretched, the thumbnail
    // shows all three; cropped to its shape it would be green from edge to edge.
    QImage wide(900, 150, QImage::Format_RGB32);
    for (int band = 0; band < 3; ++band) {
        // The painter lives for one band, so it has finished with the image before the next
        // painter opens on it.
        QPainter p(&wide);
        p.fillRect(band * 300, 0, 300, 150, QColor(band == 0 ? Qt::red : band == 1 ? Qt::green : Qt::blue));
    }
    // Samples are counted from 5 pixels inside the card, in both directions, so that they fall on
    // the thumbnail and not on the card's edge.
    const int mid = 5 + LookCard::thumbHeight / 2;
    {
        LookCard card(LayoutStyle::tiles, nullptr);
        card.setContent({}, false, wide);
        const QImage shot = card.grab().toImage();
        EXPECT_EQ(QColor(shot.pixel(5 + 12, mid)).red(), 255) << "the left third at the left edge";
        EXPECT_EQ(QColor(shot.pixel(5 + LookCard::thumbWidth - 12, mid)).blue(), 255)
            << "the right third at the right edge";
    }
    // The look is shared by reference across the whole program, so it is saved here and put back
    // at the end for the tests that follow.
    const bool wasDark = TourPalette::darkLook();
    for (bool dark : {false, true}) {
        // Set before the card is made and drawn, so that the shades are taken from this look.
        TourPalette::darkLook() = dark;
        LookCard card(LayoutStyle::tiles, nullptr);
        // A null picture is what makes the card fall back to its shades.
        card.setContent({}, false, QImage());
        const QImage shot = card.grab().toImage();
        const int top = qGray(shot.pixel(5 + LookCard::thumbWidth / 2, 5 + 10));
        const int bottom = qGray(shot.pixel(5 + LookCard::thumbWidth / 2, 5 + LookCard::thumbHeight - 10));
        // The larger of the two samples bounds both from above, and the smaller bounds both from
        // below, so one check covers the top and the bottom.
        if (dark)
            EXPECT_LT(std::max(top, bottom), 60) << "a dark desktop: dark shades";
        else
            EXPECT_GT(std::min(top, bottom), 180) << "a light desktop: light shades";
        EXPECT_GT(top, bottom) << "lighter at the top, " << (dark ? "dark" : "light");
    }
    TourPalette::darkLook() = wasDark;
}

TEST_F(Pages, TheViewHostsOnePageAStepAndItsWords) {
    OnboardingModel model(services());
    OnboardingView view(model, {});
    view.show();
    struct {
        Step step;
        const char* title;
    } expected[] = {{Step::welcome, "Every window, one shortcut away."},
                    {Step::access, "Allow Accessibility"},
                    {Step::pictures, "Allow Screen Recording"},
                    {Step::practice, "Hold Alt, tap Tab."},
                    {Step::look, "Choose your look."}};
    for (auto e : expected) {
        walkTo(model, e.step, clock);
        ASSERT_TRUE(view.page());
        EXPECT_EQ(view.pageTitle(), QString::fromUtf8(e.title));
        // The search covers hidden children too, so a count of one shows that the page before has
        // left the view and is not just out of sight.
        EXPECT_EQ(view.findChildren<TourPage*>().size(), 1);
    }
    EXPECT_TRUE(dynamic_cast<LookPage*>(view.page()));
    model.advance(); // the finale: no stage page
    EXPECT_FALSE(view.page());
}

TEST_F(Pages, AResumedTourSkipsTheIntro) {
    // Has to be in the defaults before the model is built, so that the model starts as a resumed
    // tour.
    defaults.setValue(OnboardingModel::resumeKey, 2);
    OnboardingModel resumed(services());
    OnboardingView later(resumed, {});
    EXPECT_TRUE(later.introPlayed());
    // Same defaults, and the test does not clear the key, yet this tour starts afresh: the saved
    // step serves one resume. Building the two in the other order would change the outcome.
    OnboardingModel fresh(services());
    OnboardingView first(fresh, {});
    EXPECT_FALSE(first.introPlayed());
    first.show(); // the intro starts with the first appearance
    EXPECT_TRUE(first.introPlayed());
}

TEST_F(Pages, FooterOffersSettingsAndRelaunchOnlyWhereTheyExist) {
    OnboardingModel model(services());
    walkTo(model, Step::pictures, clock);
    {
        OnboardingView bare(model, {}); // X11: no permission panes to open
        EXPECT_EQ(bare.primaryTitle(), "Continue");
        EXPECT_EQ(bare.secondaryTitle(), "Back");
    }
    // Both are captured by reference in the view's actions, so they are declared before the view
    // and outlive it.
    std::vector<int> opened;
    int relaunches = 0;
    OnboardingView view(model, {[&](int p) { opened.push_back(p); }, [&] { ++relaunches; }});
    // The same model and step as above: the actions passed in are what turn "Continue" and "Back"
    // into these titles.
    EXPECT_EQ(view.primaryTitle(), "Open System Settings");
    EXPECT_EQ(view.secondaryTitle(), "Not Now");
    // Opening the settings is remembered for this step, so the second button changes from "Not
    // Now" to "Relaunch" and the page's text changes with it.
    view.primaryButton()->click();
    EXPECT_EQ(opened, std::vector<int>{1});
    EXPECT_EQ(view.secondaryTitle(), "Relaunch");
    EXPECT_EQ(view.pageText(),
              "Turn it on for Brisquander, then relaunch from here if your desktop asks you to.");
    view.findChild<QuietButton*>()->click();
    EXPECT_EQ(relaunches, 1);
    // Relaunching also stores where to resume, with the same value from which the resumed-tour
    // test starts.
    EXPECT_EQ(defaults.value(OnboardingModel::resumeKey), QJsonValue(2));
    // A step change clears "opened settings" again.
    model.back();
    clock.runPending();
    model.advance();
    clock.runPending();
    EXPECT_EQ(view.secondaryTitle(), "Not Now");
}

} // namespace
} // namespace bq

TEST(PillButtonTitle, ANewTitleCrossFadesFromTheOldOne) {
    bq::PillButton button;
    button.setTitle("Continue");
    EXPECT_TRUE(button.fadingTitle().isEmpty()) << "hidden: at once";
    button.show();
    button.setTitle("Open System Settings");
    // The text is the new title at once; the old title lives on just for the drawing.
    EXPECT_EQ(button.text(), "Open System Settings");
    EXPECT_EQ(button.fadingTitle(), "Continue");
    EXPECT_FALSE(button.grab().isNull()) << "both titles drawn mid-fade";
    // The same title again changes nothing; a hidden button changes at once.
    button.setTitle("Open System Settings");
    // Had the repeated title started a new fade, the fading title would now be "Open System
    // Settings".
    EXPECT_EQ(button.fadingTitle(), "Continue");
    button.hide();
    button.setTitle("Relaunch");
    EXPECT_TRUE(button.fadingTitle().isEmpty());
}

TEST(TourSwitchLook, DrawsItsStateAsTheSettingsSwitchDoes) {
    bq::TourSwitch option("Open at login");
    // There is no layout here to give the switch its size, so it takes its own hint before it is
    // shown and grabbed.
    option.resize(option.sizeHint());
    option.show();
    option.setChecked(false);
    const QImage off = option.grab().toImage();
    option.click();
    EXPECT_TRUE(option.isChecked());
    // Grabbed straight after the click, so the new state has to show in the drawing at once.
    const QImage on = option.grab().toImage();
    const int y = option.height() / 2;
    // The knob sits at the left when off and at the right when on; the track fills with the accent.
    for (int x : {6, bq::TourSwitch::trackWidth - 7})
        EXPECT_NE(on.pixelColor(x, y), off.pixelColor(x, y)) << x;
    // Pixel 6 was under the knob when off. Now that the knob has moved right, the track shows
    // there, and its blue must stand clearly above its red.
    EXPECT_GT(on.pixelColor(6, y).blue(), on.pixelColor(6, y).red() + 60) << "accent track";
}
