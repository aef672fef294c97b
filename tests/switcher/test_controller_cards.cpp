// Cards and captions: which picture, texts and badge each item gets, the
// private-window rules, app mode, and the diagnostic summaries.
#include "SwitcherFixture.h"

#include "platform/TitleLimits.h"

using namespace bq;
using bq::test::SwitcherFixture;

namespace {

// Checks what a switch hands to its view. The fixture's tests set up the simulated desktop and the
// settings, open a switch, then read the cards and title from surface, or the items and summaries
// from ctl. A changed setting is tested by cancelling the open switch and opening another, so the
// order is set, open, check, cancel. Indices follow the item order, which starts out as three,
// two, one, with index 1 selected. A separate test without the fixture covers the wording of
// relative times.
struct CardsTest : SwitcherFixture {
    void SetUp() override {
        SwitcherFixture::SetUp();
        QImage icon(64, 64, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::red);
        for (sim::SimApp& a : desk.apps)
            a.icon = icon;
    }
    // Opens a switch with nothing held and shows it.
    void openShown(SwitchScope scope = SwitchScope::allWindows) {
        ctl->open(SwitchDirection::forward, scope, std::nullopt);
        // Advancing by zero runs only what is already due; the visibility check below depends on
        // it.
        clock.advance(0);
        // A fatal failure here returns from this helper only: the calling test carries on and
        // reads its cards.
        ASSERT_TRUE(ctl->isVisible());
    }
    // at() is bounds checked, so a card that was not made throws instead of reading past the end.
    const SurfaceCard& card(int i) const { return surface->cards.at(size_t(i)); }
};

} // namespace

TEST_F(CardsTest, WindowCardsBeforeAndAfterTheirPictures) {
    openShown();
    ASSERT_EQ(surface->cards.size(), 3u);
    // No capture facility here: every window shows its app's placeholder.
    ASSERT_TRUE(card(1).content.has_value());
    EXPECT_TRUE(card(1).content->isPlaceholder);
    EXPECT_EQ(card(1).title, "two");
    EXPECT_EQ(card(1).detail, std::optional<QString>("two"));
    EXPECT_FALSE(card(1).badge.has_value());
    EXPECT_TRUE(card(1).canControl);
    EXPECT_FALSE(card(1).count.has_value());
    EXPECT_FALSE(card(1).icon.has_value()) << "showAppIcons is off";
    EXPECT_TRUE(card(1).appIcon.has_value());
    EXPECT_EQ(surface->titlePrimary, "two");
    ctl->cancel(EndReason::requested);
}

TEST_F(CardsTest, PrivateWindowsAreConcealed) {
    // The title counts as private despite its trailing space, and the show case below expects it
    // back with that space, so nothing may trim it.
    desk.window(102)->title = QStringLiteral("Secret plans \u2014 Private Browsing ");
    // Asks for window titles, so finding the app name in the title below proves that concealment
    // overrides this setting.
    prefs.setTitleContent(TitleContent::window);
    openShown();
    ASSERT_EQ(ctl->selection(), 1);
    EXPECT_TRUE(card(1).content->isPlaceholder);
    ASSERT_TRUE(card(1).badge.has_value());
    EXPECT_EQ(card(1).badge->kind, CardBadge::Kind::privateWindow) << "even with showBadges off";
    EXPECT_EQ(card(1).detail, std::optional<QString>("Private window"));
    EXPECT_EQ(surface->titlePrimary, "two") << "the app name, not the title";
    // Found by "private", not by words of its title.
    ctl->typeQuery("secret");
    EXPECT_TRUE(ctl->items().empty());
    // A query replaces the one before it: appended to "secret", this text would match nothing.
    ctl->typeQuery("private");
    ASSERT_EQ(ctl->items().size(), 1u);
    EXPECT_EQ(ctl->items()[0].window->id, 102u);
    ctl->cancel(EndReason::requested);

    prefs.setPrivateWindows(PrivateWindows::show);
    openShown();
    EXPECT_FALSE(card(1).badge.has_value());
    EXPECT_EQ(surface->titlePrimary, "Secret plans \u2014 Private Browsing ");
    ctl->cancel(EndReason::requested);

    prefs.setPrivateWindows(PrivateWindows::hide);
    openShown();
    // Hiding drops window 102 from the list and leaves the order of the other two as it was.
    EXPECT_EQ(itemNames(), (std::vector<QString>{"three", "one"}));
    ctl->cancel(EndReason::requested);
}

TEST_F(CardsTest, BadgesAndPlaceLabels) {
    prefs.setShowBadges(true);
    // Window 101 is moved to desktop 3 next, so the display needs that many desktops first.
    desk.displays[0].desktops = 3;
    desk.window(101)->desktop = 3;
    // Minimizing also costs the window its place: "two" normally comes before "one" but is listed
    // last here.
    desk.setMinimized(102, true);
    tracker.scanOffscreenWindows();
    // Gives the scan's findings time to arrive before the switch builds its list.
    clock.advance(0.5);
    openShown();
    // three (visible), one (desktop 3), two (minimized).
    ASSERT_EQ(itemNames(), (std::vector<QString>{"three", "one", "two"}));
    EXPECT_FALSE(card(0).badge.has_value());
    EXPECT_EQ(card(1).badge, CardBadge::onDesktop(3));
    EXPECT_EQ(card(1).detail, std::optional<QString>("one  \u00b7  Desktop 3"));
    EXPECT_EQ(card(2).badge, CardBadge::of(CardBadge::Kind::minimized));
    // Visible windows can be controlled from their card, as the first test checks; a minimized one
    // cannot.
    EXPECT_FALSE(card(2).canControl);
    ctl->cancel(EndReason::requested);
}

TEST_F(CardsTest, LastUsedCaption) {
    prefs.setShowLastUsed(true);
    activate(102);
    activate(103);
    clock.advance(59);
    openShown();
    EXPECT_EQ(card(1).detail, std::optional<QString>("two")) << "59 s: too recent to say";
    ctl->cancel(EndReason::requested);
    // Keeps 103 the latest window, so 102 is still card 1 and its own last use stays where it was.
    activate(103);
    // Window 102 was last used 59 + 3 = 62 s ago by now, so the caption must start somewhere after
    // 59 s and no later than 62 s.
    clock.advance(3);
    openShown();
    ASSERT_TRUE(card(1).detail.has_value());
    EXPECT_TRUE(card(1).detail->startsWith(QStringLiteral("two  \u00b7  used ")))
        << card(1).detail->toStdString();
    ctl->cancel(EndReason::requested);
}

TEST_F(CardsTest, AppModeAndWindowlessApps) {
    desk.addApp(14, "idle", "app.idle");
    // This app was added after SetUp handed out the icons, so it needs its own.
    desk.app(14)->icon = desk.apps[0].icon;
    desk.launchApp(14);
    clock.advance(0.5);
    openShown();
    // A windowless app joins window mode with its placeholder and a caption.
    ASSERT_EQ(ctl->items().size(), 4u);
    // The windowless app comes after the three windows, and its item carries no window, so code
    // reading items must test for one first.
    EXPECT_FALSE(ctl->items()[3].window.has_value());
    EXPECT_EQ(card(3).detail, std::optional<QString>("No open windows"));
    EXPECT_TRUE(card(3).content->isPlaceholder);
    ctl->cancel(EndReason::requested);

    prefs.setLayout(LayoutStyle::apps);
    openShown();
    EXPECT_FALSE(ctl->windowMode());
    ASSERT_EQ(surface->cards.size(), 4u);
    // The count is the app's number of windows. An app without windows gets no count at all rather
    // than a zero, as the next check shows.
    EXPECT_EQ(card(0).count, std::optional<int>(1));
    EXPECT_FALSE(card(3).count.has_value()) << "no windows counted";
    EXPECT_EQ(card(0).content->size, surface->cardSizeValue) << "the icon card carries the card size";
    EXPECT_FALSE(card(0).detail.has_value());
    ctl->cancel(EndReason::requested);
}

TEST_F(CardsTest, DiagnosticSummaries) {
    // The empty "ended=" in the state below proves that this early cancel recorded nothing; after
    // a real cancel the same field reads "requested".
    ctl->cancel(EndReason::requested); // no switch: no effect, no reason
    openShown();
    // Compared as a whole, so adding, renaming or reordering a field in the summary means changing
    // this text too.
    EXPECT_EQ(ctl->selfTestState(), "visible=true shown[window=3] all=3 tabWindows=0 selected=1:window "
                                    "live=-/0f/raw0 thumbs=0 selKind=visible query=0ch ended=");
    EXPECT_EQ(ctl->settingsSummary(), "dockBadges=0 windowless=0 order=recent");
    EXPECT_EQ(ctl->itemDescriptions().at(1),
              "  two visible thumb=false mayPicture=true checked=false size=800x600 inList=true");
    EXPECT_EQ(ctl->cardIndex({5000, 5000}), "none");
    EXPECT_FALSE(ctl->groupPointerPoint()) << "no hover buttons shown";
    // Applied while the switch is open: the cards already on the surface must take up the new
    // badges without being reopened.
    ctl->applyFakeDockBadges();
    EXPECT_EQ(ctl->settingsSummary(), "dockBadges=3 windowless=0 order=recent");
    EXPECT_EQ(card(0).dockBadge, std::optional<QString>("3"));
    EXPECT_EQ(card(1).dockBadge, std::optional<QString>("128"));
    ctl->cancel(EndReason::requested);
    EXPECT_TRUE(ctl->selfTestState().endsWith("ch ended=requested"));
    ctl->typeQuery("x"); // outside a switch: nothing
    EXPECT_TRUE(ctl->query().isEmpty());
}

// Each age is rounded down to whole units of the largest unit that fits: 90 s is 1 min., 20 days
// are 2 weeks (20 / 7 = 2.86), and 200 days are 6 months, not 7. The last row uses 366-day years
// so that leap days cannot leave it just short of three.
TEST(CardTexts, RelativeTimesReadAsAPersonWouldWriteThem) {
    // A fixed present keeps the results independent of the day the test runs.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000);
    const struct {
        qint64 secondsAgo;
        const char* text;
    } cases[] = {
        {5, "5 sec. ago"},
        {90, "1 min. ago"},
        {2 * 3600, "2 hr. ago"},
        {25 * 3600, "1 day ago"},
        {3 * 86400, "3 days ago"},
        {8 * 86400, "1 week ago"},
        {20 * 86400, "2 weeks ago"},
        {45 * 86400, "1 month ago"},
        {200 * 86400, "6 months ago"},
        {400 * 86400, "1 year ago"},
        {3 * 366 * 86400, "3 years ago"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(relativeTime(now.addSecs(-c.secondsAgo), now), QString::fromLatin1(c.text)) << c.secondsAgo;
}

// A client may set a title of a megabyte: what reaches the view is cut to
// what a card can show, keeping the head and the tail a middle cut shows.
TEST_F(CardsTest, HugeTitleIsCutBeforeItReachesTheView) {
    // 5 + 1,048,576 + 5 characters, with distinct words at both ends to show which parts survive
    // the cut.
    const QString huge =
        QStringLiteral("head ") + QString(1 << 20, QLatin1Char('x')) + QStringLiteral(" tail");
    desk.window(102)->title = huge;
    prefs.setTitleContent(TitleContent::window);
    openShown();
    ASSERT_EQ(ctl->selection(), 1);
    ASSERT_TRUE(card(1).detail.has_value());
    EXPECT_LE(card(1).detail->size(), kLongestShownTitle);
    EXPECT_TRUE(card(1).detail->startsWith(QStringLiteral("head ")));
    EXPECT_TRUE(card(1).detail->endsWith(QStringLiteral(" tail")));
    EXPECT_LE(surface->titlePrimary.size(), kLongestShownTitle);
    EXPECT_TRUE(surface->titlePrimary.endsWith(QStringLiteral(" tail")));
    // Search sees the same cut title.
    ctl->typeQuery("tail");
    // A single match shows that the tail is still searchable after the cut.
    ASSERT_EQ(ctl->items().size(), 1u);
    EXPECT_EQ(ctl->items()[0].window->id, 102u);
    ctl->cancel(EndReason::requested);
}

// Cut at its end, a huge private title loses the words that mark it, but
// the window stays private.
TEST_F(CardsTest, HugePrivateTitleStaysPrivateWhenCutAtItsEnd) {
    desk.window(102)->title = QString(1 << 20, QLatin1Char('x')) + QStringLiteral(" — Private Browsing");
    // An end cut removes exactly the part holding the private marker, which a middle cut would
    // have kept.
    prefs.setTitleCut(TitleCut::end);
    openShown();
    ASSERT_EQ(ctl->selection(), 1);
    EXPECT_EQ(card(1).detail, std::optional<QString>("Private window"));
    // The item's own title is cut too, not just its caption. Privacy therefore has to be settled
    // from the full title; testing this shortened one would miss the marker.
    EXPECT_LE(ctl->items()[1].window->title.size(), kLongestShownTitle);
    ctl->cancel(EndReason::requested);
}
