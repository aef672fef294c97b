// Search and keys in a running switch: how typing starts, narrows and ranks,
// Escape steps back, and recently quit apps take part.
#include "SwitcherFixture.h"

#include <QTranslator>

using namespace bq;
using bq::test::SwitcherFixture;

using SearchTest = SwitcherFixture;

// Drives a whole switch through the fixture: a press opens it, keys or pointer events change query
// and selection, and a commit or cancel ends it. The three standard apps start in the order three,
// two, one, so index 1, the usual start selection, is "two". Results are read from the controller,
// from the simulated desktop and from the calls recorded on the surface. Preferences are read when
// a switch opens, so set them before pressHeld. Searching needs either a released modifier with
// the panel kept open, or Space while it is held.
TEST_F(SearchTest, TypingAfterTheReleaseSearchesAndEscapeStepsBack) {
    prefs.setReleaseAction(ReleaseAction::keepOpen);
    pressHeld();
    release();
    ASSERT_TRUE(ctl->isActive());
    key(31, "o");
    EXPECT_TRUE(ctl->searchActive());
    key(45, "n");
    EXPECT_EQ(ctl->query(), "on");
    EXPECT_EQ(itemNames(), (std::vector<QString>{"one"}));
    EXPECT_EQ(ctl->selection(), 0);
    key(KeyCode::Delete, "\x7f");
    EXPECT_EQ(ctl->query(), "o");
    key(44, "/"); // never typed into the query
    EXPECT_EQ(ctl->query(), "o");
    key(KeyCode::Escape, "\x1b");
    EXPECT_TRUE(ctl->query().isEmpty());
    EXPECT_EQ(ctl->items().size(), 3u);
    EXPECT_TRUE(ctl->searchActive());
    key(KeyCode::Escape, "\x1b");
    EXPECT_FALSE(ctl->searchActive());
    EXPECT_TRUE(ctl->isActive());
    key(KeyCode::Escape, "\x1b");
    EXPECT_FALSE(ctl->isActive());
}

TEST_F(SearchTest, ASearchThatMatchesNothingClearsTheTitle) {
    // With any other release action the switch might end at release(), before a letter could be
    // typed.
    prefs.setReleaseAction(ReleaseAction::keepOpen);
    pressHeld();
    release();
    ASSERT_TRUE(ctl->isActive());
    key(31, "o");
    const QString title = surface->titlePrimary;
    ASSERT_FALSE(title.isEmpty());
    // The query becomes "oxx", which matches nothing. A title left over from "o" would name a
    // window that is no longer listed.
    key(7, "x");
    key(7, "x");
    ASSERT_TRUE(ctl->items().empty());
    EXPECT_TRUE(surface->titlePrimary.isEmpty());
    EXPECT_FALSE(surface->titleDetail.has_value());
    // A match again brings its title back.
    key(KeyCode::Delete, "\x7f");
    key(KeyCode::Delete, "\x7f");
    EXPECT_EQ(surface->titlePrimary, title);
}

TEST_F(SearchTest, WhileHeldLettersAreCommandsAndSpaceSearches) {
    pressHeld();
    key(17, "t"); // no action on T: nothing
    EXPECT_FALSE(ctl->searchActive());
    key(49, " ");
    EXPECT_TRUE(ctl->searchActive());
    EXPECT_TRUE(ctl->isVisible()) << "search shows the panel at once";
    key(17, "t");
    EXPECT_EQ(ctl->query(), "t");
    // Both names begin with "t" and score the same, so "three" stays first as the more recent one.
    EXPECT_EQ(itemNames(), (std::vector<QString>{"three", "two"})) << "equal scores keep the list order";
    key(13, "w"); // typed, not the close action, while searching
    EXPECT_EQ(itemNames(), (std::vector<QString>{"two"}));
    // Releasing the modifier no longer ends a search.
    release();
    EXPECT_TRUE(ctl->isActive());
    key(KeyCode::Return, "\r");
    EXPECT_FALSE(ctl->isActive());
    // Window 102 belongs to "two", the one item left by "tw".
    EXPECT_EQ(desk.activeWindow, std::optional<uint32_t>(102)) << "the best match";
}

TEST_F(SearchTest, RecentlyQuitAppsAreFoundAndRankBelowRunningOnes) {
    desk.addApp(14, "twofold", "app.twofold").bundlePath =
        QStringLiteral("/usr/share/applications/twofold.desktop");
    desk.addWindow(105, 14, "twofold");
    // The app has to be launched and then quit to count as recently quit.
    desk.launchApp(14);
    clock.advance(0.5);
    desk.quitApp(14);
    clock.advance(0.5);
    ctl->open(SwitchDirection::forward, SwitchScope::allWindows, std::nullopt);
    clock.advance(0);
    // Three windows plus the quit app.
    ASSERT_EQ(ctl->allItems().size(), 4u);
    EXPECT_EQ(ctl->items().size(), 3u) << "search-only until typed";
    ctl->typeQuery("two");
    // "two" matches the whole name, while "twofold" merely begins with the query.
    EXPECT_EQ(itemNames(), (std::vector<QString>{"two", "twofold"}));
    ASSERT_TRUE(ctl->items()[1].recent.has_value());
    ctl->select(1);
    // Clearing the query hides the quit app again. Index 1 is still inside the three cards that
    // remain, so the selection stays valid.
    ctl->typeQuery("");
    EXPECT_EQ(ctl->items().size(), 3u);
    EXPECT_EQ(ctl->selection(), 1) << "clamped to the shown list";
    ctl->cancel(EndReason::requested);
}

TEST_F(SearchTest, ArrowsAndRows) {
    // Five more apps make eight cards, with indexes 0 to 7, enough for rows of four.
    for (int i = 0; i < 5; ++i) {
        addApp(30 + i, "more", 300 + uint32_t(i));
        desk.launchApp(30 + i);
    }
    // Brings "three" back to the front after the launches.
    activate(103);
    prefs.setVimKeys(true); // the arrows move as before
    pressHeld();
    clock.advance(0.1);
    surface->rowStepValue = 4;
    ASSERT_EQ(ctl->selection(), 1);
    key(KeyCode::Down);
    // One row down: 1 + 4 = 5. The next would be 9 and is held at 7, and Right does not wrap from
    // there either.
    EXPECT_EQ(ctl->selection(), 5);
    key(KeyCode::Down);
    EXPECT_EQ(ctl->selection(), 7) << "stops at the end";
    key(KeyCode::Right);
    EXPECT_EQ(ctl->selection(), 7);
    key(KeyCode::Up);
    // Back a row from 7 to 3; Left then gives 2, J adds a row to make 6, and H steps back to 5.
    EXPECT_EQ(ctl->selection(), 3);
    key(KeyCode::Left);
    EXPECT_EQ(ctl->selection(), 2);
    key(KeyCode::J, "j");
    EXPECT_EQ(ctl->selection(), 6);
    key(KeyCode::H, "h"); // moves, never hides while vim keys are on
    EXPECT_EQ(ctl->selection(), 5);
    EXPECT_FALSE(calledPrefix("hide"));
    ctl->cancel(EndReason::requested);
}

// Cards that read from the right: Left goes on in reading order, Right back.
TEST_F(SearchTest, ArrowsFollowTheReadingOrderRightToLeft) {
    pressHeld();
    clock.advance(0.1);
    surface->setLayoutDirection(Qt::RightToLeft);
    ASSERT_EQ(ctl->selection(), 1);
    key(KeyCode::Left);
    EXPECT_EQ(ctl->selection(), 2);
    // Two steps back from index 2 reach 0; Tab then advances to 1 whatever the direction.
    key(KeyCode::Right);
    key(KeyCode::Right);
    EXPECT_EQ(ctl->selection(), 0);
    key(KeyCode::Tab, "\t");
    EXPECT_EQ(ctl->selection(), 1) << "Tab keeps going on";
    ctl->cancel(EndReason::requested);
}

TEST_F(SearchTest, KeysOutsideASwitchAreNotConsumed) {
    KeyEvent e;
    e.keyCode = KeyCode::Tab;
    // False lets the key go on to whatever would normally receive it.
    EXPECT_FALSE(ctl->handleKey(e));
}

TEST_F(SearchTest, PointerHoverAndScroll) {
    pressHeld();
    clock.advance(0.1);
    ASSERT_EQ(ctl->selection(), 1);
    // The surface will report card 2 under the pointer, whatever point is asked for.
    surface->hover = CardHover{2, QRectF(0, 0, 10, 10)};
    ctl->hoverSelect({5, 5});
    EXPECT_EQ(ctl->selection(), 1) << "selectOnHover is off";
    // A setting changed during a switch applies from the next one.
    prefs.setSelectOnHover(true);
    ctl->hoverSelect({5, 5});
    EXPECT_EQ(ctl->selection(), 1);
    ctl->cancel(EndReason::requested);
    pressHeld();
    clock.advance(0.1);
    ctl->hoverSelect({5, 5});
    EXPECT_EQ(ctl->selection(), 2);
    // A wheel notch moves one card, never wrapping.
    ctl->scrolled(SurfaceScrollEvent{{0, 10}, false});
    EXPECT_EQ(ctl->selection(), 1);
    ctl->scrolled(SurfaceScrollEvent{{0, 10}, false});
    ctl->scrolled(SurfaceScrollEvent{{0, 10}, false});
    EXPECT_EQ(ctl->selection(), 0);
    // A trackpad moves one card per 36 points and forgets the rest at the end.
    ctl->scrolled(SurfaceScrollEvent{{0, -30}, true});
    EXPECT_EQ(ctl->selection(), 0);
    // The distances add up: 30 is short of 36, but 40 is enough for one card.
    ctl->scrolled(SurfaceScrollEvent{{0, -10}, true});
    EXPECT_EQ(ctl->selection(), 1);
    // The second argument ends the gesture. At most 34 points have gathered by then, so no card is
    // passed; if they were kept, the next 10 would move the selection.
    ctl->scrolled(SurfaceScrollEvent{{0, -30}, true}, true);
    ctl->scrolled(SurfaceScrollEvent{{0, -10}, true});
    EXPECT_EQ(ctl->selection(), 1) << "the rest was forgotten";
    ctl->cancel(EndReason::requested);
}

TEST_F(SearchTest, ClicksSelectOrCommitByLayout) {
    pressHeld();
    clock.advance(0.1);
    surface->clickCommitsValue = false; // the carousel: the first click only selects
    // Index 2 is "one". The first click selects it, and the second, on the card already selected,
    // commits.
    ctl->cardClicked(2);
    EXPECT_TRUE(ctl->isActive());
    EXPECT_EQ(selectedName(), "one");
    ctl->cardClicked(2);
    EXPECT_FALSE(ctl->isActive());
    EXPECT_EQ(desk.activeWindow, std::optional<uint32_t>(101));

    pressHeld();
    clock.advance(0.1);
    surface->clickCommitsValue = true;
    // After the first commit the order is one, three, two, so this brings "two" to the front,
    // which the last part relies on.
    ctl->cardClicked(2);
    EXPECT_FALSE(ctl->isActive()) << "one click commits";

    pressHeld();
    clock.advance(0.1);
    // Drops the activations of the earlier commits, so the one found below comes from the
    // background click.
    desk.calls.clear();
    ctl->backgroundClicked();
    EXPECT_EQ(ctl->lastEndReason(), EndReason::backgroundClick);
    EXPECT_TRUE(called("activate 12")) << "back to the app in front when it opened (two)";
}

TEST_F(SearchTest, AGermanStartPromptsInGerman) {
    QTranslator german;
    ASSERT_TRUE(german.load(":/i18n/brisquander_de"));
    // Installed for the whole application, so it must be removed again before other cases compare
    // English prompts.
    QCoreApplication::installTranslator(&german);
    prefs.setTabs(ExtraItems::cards);
    pressHeld();
    surface->searchInline = true;
    // Forgets the calls made while opening, so the filter below finds those of the search.
    surface->clear();
    key(49, " ");
    ASSERT_TRUE(ctl->searchActive());
    const QStringList shown = surface->calls.filter("showSearch(");
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains("Fenster, Tabs und Apps suchen")) << shown.last().toStdString();
    QCoreApplication::removeTranslator(&german);
}

TEST_F(SearchTest, ThePromptNamesTabsOnlyAmongWindowsWithTabsOn) {
    const QString withTabs = "Search windows, tabs and apps", without = "Search windows and apps";
    struct Case {
        SwitchScope scope;
        LayoutStyle layout;
        ExtraItems tabs;
        bool pictures;
        QString prompt;
    };
    // Tabs are named when four things hold: the scope is windows rather than apps, the layout is
    // the row, tabs are not off, and pictures are permitted. The first three rows meet them all,
    // with tabs as cards, tabs in search and the current app's windows. Each of the other six
    // breaks one condition.
    const Case cases[] = {
        {SwitchScope::allWindows, LayoutStyle::row, ExtraItems::cards, true, withTabs},
        {SwitchScope::allWindows, LayoutStyle::row, ExtraItems::search, true, withTabs},
        {SwitchScope::currentApp, LayoutStyle::row, ExtraItems::cards, true, withTabs},
        {SwitchScope::allWindows, LayoutStyle::row, ExtraItems::off, true, without},
        {SwitchScope::apps, LayoutStyle::row, ExtraItems::cards, true, without},
        {SwitchScope::apps, LayoutStyle::row, ExtraItems::search, true, without},
        {SwitchScope::allWindows, LayoutStyle::apps, ExtraItems::cards, true, without},
        {SwitchScope::allWindows, LayoutStyle::tiles, ExtraItems::cards, true, without},
        {SwitchScope::allWindows, LayoutStyle::row, ExtraItems::cards, false, without},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.scope) << " layout " << int(c.layout) << " tabs "
                                        << int(c.tabs) << " pictures " << c.pictures);
        prefs.setTabs(c.tabs);
        prefs.setLayout(c.layout);
        desk.screenRecordingGranted = c.pictures;
        clock.advance(4); // the permission cache is re-read
        pressHeld(true, c.scope);
        surface->searchInline = true;
        surface->clear();
        key(49, " ");
        ASSERT_TRUE(ctl->searchActive());
        const QStringList shown = surface->calls.filter("showSearch(");
        ASSERT_FALSE(shown.isEmpty());
        // The query before the bar is empty because Space opened the search without typing; after
        // it come the prompt and the number of items.
        EXPECT_EQ(shown.last(),
                  QStringLiteral("showSearch(|%1,%2,active)").arg(c.prompt).arg(ctl->items().size()));
        // Ends this switch, so the next row opens a new one with its own preferences.
        ctl->cancel(EndReason::requested);
    }
}

TEST_F(SearchTest, TheCountFollowsTheOnlyMatchClosedDuringTheSearch) {
    prefs.setReleaseAction(ReleaseAction::keepOpen);
    pressHeld();
    release();
    surface->searchInline = true;
    ctl->typeQuery("two");
    ASSERT_EQ(ctl->items().size(), 1u);
    // Drops the count shown while typing, so what follows must come from the close.
    surface->clear();
    ctl->perform(SwitcherController::ItemAction::close, 0);
    ASSERT_TRUE(ctl->items().empty());
    const QStringList shown = surface->calls.filter("showSearch(");
    ASSERT_FALSE(shown.isEmpty());
    // The query stays although its only match is gone; the count drops from 1 to 0.
    EXPECT_TRUE(shown.last().startsWith("showSearch(two|")) << shown.last().toStdString();
    EXPECT_TRUE(shown.last().endsWith(",0,active)")) << shown.last().toStdString();
    ctl->cancel(EndReason::requested);
}
