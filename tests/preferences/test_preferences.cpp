// Loading, saving, migrating and resetting the settings, on an in-memory store.
#include "platform/DesktopLook.h"
#include "platform/sim/SimDefaults.h"
#include "platform/sim/SimDesktopLook.h"
#include "platform/sim/SimTrackpadSettings.h"
#include "preferences/Preferences.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace bq;
using sim::SimDefaults;
using sim::SimTrackpadSettings;
using Use = TrackpadSettings::SystemUse;

namespace {

// The brackets let a bare scalar such as 1 or "row" parse as a one-element array, whose element is
// handed back. Text that does not parse leaves an empty array, and at(0) then gives an undefined
// value instead of an error.
QJsonValue json(const char* text) {
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

// Each value is JSON source text, so a stored string needs its own quotes: "\"shelf\"" stores
// shelf, while plain "shelf" does not parse and insert() then leaves the key out.
QJsonObject store(std::initializer_list<std::pair<const char*, const char*>> entries) {
    QJsonObject o;
    for (auto [key, value] : entries)
        o.insert(QLatin1String(key), json(value));
    return o;
}

// A desktop whose three-finger sideways swipe moves desktops and whose
// four-finger one is free (the finger rule then picks four).
void threeFingersTaken(SimTrackpadSettings& t) {
    t.set(3, false, Use::desktops);
}

// The six doubles are positional and run dim, reflection, angle, spacing, depth, size. Swapping
// two of them still compiles, so check the order when adding a case.
StyleParameters style(BackgroundStyle b, double dim, double refl, double angle, double spacing, double depth,
                      double size, Motion motion, bool titles) {
    return StyleParameters{b, dim, refl, angle, spacing, depth, size, motion, titles};
}

// The test framework builds a new fixture for each test, so a swipe marked as taken in one test
// does not reach the next. The aliases below give this one setup three suite names.
struct Fixture : ::testing::Test {
    SimTrackpadSettings trackpad; // nothing set: no system gestures own the swipe
};

using PreferencesLoad = Fixture;
using PreferencesWrite = Fixture;
using PreferencesReset = Fixture;

} // namespace

TEST_F(PreferencesLoad, EmptyStoreGivesEveryDefaultAndWritesNothing) {
    SimDefaults defaults;
    Preferences p(defaults, trackpad);
    // The log is checked right after construction: loading must not save the defaults it falls
    // back to, or an untouched setting could no longer be told from a chosen one.
    EXPECT_TRUE(defaults.log.isEmpty());
    EXPECT_EQ(p.shortcuts(), Preferences::defaultShortcuts());
    // ASSERT stops the test here on a wrong size, because the next lines index entries 0 and 1.
    ASSERT_EQ(p.shortcuts().size(), 2);
    EXPECT_EQ(p.shortcuts()[0].modifiers, QList<ModifierKey>{ModifierKey::option});
    // 48 and 50 are also the codes that the old key names "tab" and "grave" decode to.
    EXPECT_EQ(p.shortcuts()[0].keyCode, 48u);
    EXPECT_EQ(p.shortcuts()[0].scope, SwitchScope::allWindows);
    EXPECT_EQ(p.shortcuts()[1].keyCode, 50u);
    EXPECT_EQ(p.shortcuts()[1].scope, SwitchScope::currentApp);
    EXPECT_EQ(p.layout(), LayoutStyle::row);
    // The values are spelled out instead of taken from StyleParameters::defaults, so a change to
    // the default of the row layout shows up here too.
    EXPECT_EQ(p.style(), style(BackgroundStyle::clear, 0, 0, 0, 1, 1, 1, Motion::standard, true));
    EXPECT_EQ(p.theme(), Theme::system);
    EXPECT_FALSE(p.showAppIcons());
    EXPECT_FALSE(p.showBadges());
    EXPECT_EQ(p.releaseAction(), ReleaseAction::switchWindow);
    EXPECT_EQ(p.showDelay(), 0.06);
    EXPECT_FALSE(p.trackpadGestures());
    // Three is the answer of the finger rule for a trackpad with nothing set, not a fixed default;
    // FingerRuleAsksTheSystem covers the other answers.
    EXPECT_EQ(p.gestureFingers(), GestureFingers::three);
    EXPECT_EQ(p.swipeSpeed(), SwipeSpeed::standard);
    EXPECT_TRUE(p.haptics());
    EXPECT_TRUE(p.allSpaces());
    EXPECT_EQ(p.minimizedWindows(), WindowPlacement::show);
    EXPECT_EQ(p.hiddenWindows(), WindowPlacement::show);
    EXPECT_EQ(p.fullScreenWindows(), WindowPlacement::show);
    EXPECT_EQ(p.windowOrder(), WindowOrder::recent);
    EXPECT_TRUE(p.windowlessApps());
    EXPECT_FALSE(p.selectOnHover());
    EXPECT_EQ(p.pointerFollows(), PointerFollow::never);
    EXPECT_EQ(p.screenChoice(), ScreenChoice::pointer);
    EXPECT_EQ(p.actionKeys(), (ActionKeys{13, 46, 3, 4, 12}));
    EXPECT_FALSE(p.vimKeys());
    EXPECT_TRUE(p.dockBadges());
    EXPECT_EQ(p.titleContent(), TitleContent::both);
    EXPECT_EQ(p.titleCut(), TitleCut::middle);
    EXPECT_TRUE(p.animations());
    EXPECT_EQ(p.swipeDirection(), SwipeDirection::horizontal);
    EXPECT_EQ(p.screenFilter(), ScreenFilter::all);
    EXPECT_TRUE(p.excludedApps().isEmpty());
    EXPECT_TRUE(p.passthroughApps().isEmpty());
    EXPECT_TRUE(p.hoverButtons());
    EXPECT_TRUE(p.highlightWindow());
    EXPECT_EQ(p.tabs(), ExtraItems::search);
    EXPECT_EQ(p.recentApps(), ExtraItems::search);
    EXPECT_FALSE(p.showLastUsed());
    EXPECT_TRUE(p.livePreview());
    EXPECT_EQ(p.capturePolicy(), CapturePolicy::whileOpen);
    EXPECT_EQ(p.privateWindows(), PrivateWindows::conceal);
    EXPECT_TRUE(p.showMenuBarIcon());
}

TEST_F(PreferencesLoad, EverySettingWrittenIsReadByTheNextStart) {
    SimDefaults defaults;
    {
        // Every value set in this block differs from the default checked in the previous test. A
        // setting that is not saved, or not read back, therefore turns up as its default below and
        // fails. Keep this up when adding a setting.
        Preferences p(defaults, trackpad);
        ShortcutConfig s{QUuid::createUuid(), {ModifierKey::control}, 53, SwitchScope::currentScreen};
        p.setShortcuts({s});
        p.setLayout(LayoutStyle::magneticGrid);
        p.setTheme(Theme::dark);
        // All nine fields differ from the defaults of both row and magneticGrid, so losing a
        // single field cannot go unnoticed.
        p.setStyle(style(BackgroundStyle::glass, 0.5, 0.25, 33, 1.5, 0.5, 0.75, Motion::relaxed, false));
        p.setShowAppIcons(true);
        p.setShowBadges(true);
        p.setReleaseAction(ReleaseAction::keepOpen);
        p.setShowDelay(0.25);
        p.setTrackpadGestures(true);
        p.setGestureFingers(GestureFingers::four);
        p.setSwipeSpeed(SwipeSpeed::fast);
        p.setHaptics(false);
        p.setAllSpaces(false);
        // Settings of the same type get different values where they could be mixed up: end here
        // against hide for hidden windows, and cards for tabs against off for recent apps.
        p.setMinimizedWindows(WindowPlacement::end);
        p.setHiddenWindows(WindowPlacement::hide);
        p.setFullScreenWindows(WindowPlacement::end);
        p.setWindowOrder(WindowOrder::alphabetical);
        p.setWindowlessApps(false);
        p.setSelectOnHover(true);
        p.setPointerFollows(PointerFollow::otherScreen);
        p.setScreenChoice(ScreenChoice::menuBar);
        p.setActionKeys(ActionKeys{1, 2, 3, 5, 8});
        p.setVimKeys(true);
        p.setDockBadges(false);
        p.setTitleContent(TitleContent::window);
        p.setTitleCut(TitleCut::start);
        p.setAnimations(false);
        p.setSwipeDirection(SwipeDirection::vertical);
        p.setScreenFilter(ScreenFilter::mouse);
        p.setExcludedApps({"org.gnome.Calculator"});
        p.setPassthroughApps({"org.remmina.Remmina", "xterm"});
        p.setHoverButtons(false);
        p.setHighlightWindow(false);
        p.setTabs(ExtraItems::cards);
        p.setRecentApps(ExtraItems::off);
        p.setShowLastUsed(true);
        p.setLivePreview(false);
        p.setCapturePolicy(CapturePolicy::ahead);
        p.setPrivateWindows(PrivateWindows::hide);
        p.setShowMenuBarIcon(false);
    }
    // Every managed key holds data, and only those.
    QStringList stored = defaults.stored.keys(), managed = Preferences::keys();
    // Sorting both lists makes the comparison one of membership only: a managed key that was not
    // stored and a stray key that was both fail.
    stored.sort(), managed.sort();
    EXPECT_EQ(stored, managed);
    // A new setting has to raise this number and the one in the reset test, and needs a setter
    // call above and a check below.
    EXPECT_EQ(managed.size(), 40);

    // The second store is seeded with the contents of the first, so nothing but the stored values
    // can carry a setting over to the new object.
    SimDefaults again("app.brisquander", defaults.stored);
    Preferences p(again, trackpad);
    EXPECT_EQ(p.shortcuts().size(), 1);
    // Only the key code is compared here; the trip of the other shortcut fields through JSON is
    // tested with ShortcutConfig itself.
    EXPECT_EQ(p.shortcuts()[0].keyCode, 53u);
    EXPECT_EQ(p.layout(), LayoutStyle::magneticGrid);
    EXPECT_EQ(p.theme(), Theme::dark);
    EXPECT_EQ(p.style(),
              style(BackgroundStyle::glass, 0.5, 0.25, 33, 1.5, 0.5, 0.75, Motion::relaxed, false));
    EXPECT_TRUE(p.showAppIcons());
    EXPECT_TRUE(p.showBadges());
    EXPECT_EQ(p.releaseAction(), ReleaseAction::keepOpen);
    // 0.25 has an exact binary form, so plain equality needs no tolerance.
    EXPECT_EQ(p.showDelay(), 0.25);
    EXPECT_TRUE(p.trackpadGestures());
    EXPECT_EQ(p.gestureFingers(), GestureFingers::four);
    EXPECT_EQ(p.swipeSpeed(), SwipeSpeed::fast);
    EXPECT_FALSE(p.haptics());
    EXPECT_FALSE(p.allSpaces());
    EXPECT_EQ(p.minimizedWindows(), WindowPlacement::end);
    EXPECT_EQ(p.hiddenWindows(), WindowPlacement::hide);
    EXPECT_EQ(p.fullScreenWindows(), WindowPlacement::end);
    EXPECT_EQ(p.windowOrder(), WindowOrder::alphabetical);
    EXPECT_FALSE(p.windowlessApps());
    EXPECT_TRUE(p.selectOnHover());
    EXPECT_EQ(p.pointerFollows(), PointerFollow::otherScreen);
    EXPECT_EQ(p.screenChoice(), ScreenChoice::menuBar);
    EXPECT_EQ(p.actionKeys(), (ActionKeys{1, 2, 3, 5, 8}));
    EXPECT_TRUE(p.vimKeys());
    EXPECT_FALSE(p.dockBadges());
    EXPECT_EQ(p.titleContent(), TitleContent::window);
    EXPECT_EQ(p.titleCut(), TitleCut::start);
    EXPECT_FALSE(p.animations());
    EXPECT_EQ(p.swipeDirection(), SwipeDirection::vertical);
    EXPECT_EQ(p.screenFilter(), ScreenFilter::mouse);
    EXPECT_EQ(p.excludedApps(), QStringList{"org.gnome.Calculator"});
    EXPECT_EQ(p.passthroughApps(), (QStringList{"org.remmina.Remmina", "xterm"}));
    EXPECT_FALSE(p.hoverButtons());
    EXPECT_FALSE(p.highlightWindow());
    EXPECT_EQ(p.tabs(), ExtraItems::cards);
    EXPECT_EQ(p.recentApps(), ExtraItems::off);
    EXPECT_TRUE(p.showLastUsed());
    EXPECT_FALSE(p.livePreview());
    EXPECT_EQ(p.capturePolicy(), CapturePolicy::ahead);
    EXPECT_EQ(p.privateWindows(), PrivateWindows::hide);
    EXPECT_FALSE(p.showMenuBarIcon());
}

TEST_F(PreferencesLoad, StoredFormIsPlainJsonPerKey) {
    SimDefaults defaults;
    Preferences p(defaults, trackpad);
    // Row is already the current value, yet it must end up in the store: setting a default
    // explicitly still writes it.
    p.setLayout(LayoutStyle::row);
    p.setGestureFingers(GestureFingers::four);
    p.setShowDelay(0.5);
    p.setVimKeys(true);
    p.setExcludedApps({"a.b"});
    EXPECT_EQ(defaults.stored.value("layout"), QJsonValue("row"));
    // The finger count is stored as a number, unlike the layout above, which is stored by name.
    EXPECT_EQ(defaults.stored.value("gestureFingers"), QJsonValue(4));
    EXPECT_EQ(defaults.stored.value("showDelay"), QJsonValue(0.5));
    // Booleans must be stored as JSON booleans, since loading refuses a 0 or 1 in their place.
    EXPECT_EQ(defaults.stored.value("vimKeys"), QJsonValue(true));
    EXPECT_EQ(defaults.stored.value("excludedApps"), QJsonValue(QJsonArray{"a.b"}));
}

TEST_F(PreferencesLoad, UnreadableValuesFallBackAloneAndStayStored) {
    // The bad entries sit beside two readable ones whose values differ from the defaults. That
    // shows that a value which fails to decode costs only its own key and does not stop the rest
    // of the load.
    QJsonObject bad = store({
        {"layout", "\"Tiles\""},                   // unknown raw value
        {"theme", "1"},                            // wrong type
        {"showDelay", "\"0.3\""},                  // wrong type
        {"gestureFingers", "5"},                   // not 3 or 4
        {"haptics", "0"},                          // a number is not a Bool
        {"excludedApps", "[\"a\",1]"},             // one bad element
        {"actionKeys", "{\"close\":1}"},           // fields missing
        {"style", "{\"background\":\"frosted\"}"}, // unknown case and missing fields
        {"animations", "false"},                   // readable: kept
        {"windowOrder", "\"desktop\""},            // readable: kept
    });
    SimDefaults defaults("app.brisquander", bad);
    Preferences p(defaults, trackpad);
    EXPECT_EQ(p.layout(), LayoutStyle::row);
    EXPECT_EQ(p.theme(), Theme::system);
    EXPECT_EQ(p.showDelay(), 0.06);
    // The unreadable 5 leaves the choice to the finger rule, which gives three because no swipe is
    // taken.
    EXPECT_EQ(p.gestureFingers(), GestureFingers::three);
    EXPECT_TRUE(p.haptics());
    // The good element "a" is not rescued: a list with one bad element counts as unreadable as a
    // whole.
    EXPECT_TRUE(p.excludedApps().isEmpty());
    EXPECT_EQ(p.actionKeys(), ActionKeys{});
    // The fallback style belongs to the layout in use. The stored layout was unreadable too and
    // became row, so the row defaults are expected.
    EXPECT_EQ(p.style(), StyleParameters::defaults(LayoutStyle::row));
    EXPECT_FALSE(p.animations());
    EXPECT_EQ(p.windowOrder(), WindowOrder::desktop);
    // The whole object is compared. A load that wrote its fallbacks back would destroy values that
    // another version of the program may be able to read.
    EXPECT_EQ(defaults.stored, bad); // nothing rewritten
}

TEST_F(PreferencesLoad, StoredShelfLoadsAsCoverFlowUntilTheLayoutIsSet) {
    // Only the layout is stored, so the style has to be derived from it during the load.
    SimDefaults defaults("app.brisquander", store({{"layout", "\"shelf\""}}));
    Preferences p(defaults, trackpad);
    EXPECT_EQ(p.layout(), LayoutStyle::coverFlow);
    // The angle tells the two apart: the default is 50 for coverFlow and 55 for shelf. The style
    // must therefore be chosen after shelf has been turned into coverFlow.
    EXPECT_EQ(p.style(), StyleParameters::defaults(LayoutStyle::coverFlow));
    // The replacement happens in memory only, so the same mapping has to work again at the next
    // start.
    EXPECT_EQ(defaults.stored.value("layout"), QJsonValue("shelf"));
    p.applyLayout(LayoutStyle::shelf); // still accepted when set
    EXPECT_EQ(defaults.stored.value("layout"), QJsonValue("shelf"));
    // A new object on the same store loads coverFlow again, although shelf was set explicitly just
    // before.
    EXPECT_EQ(Preferences(defaults, trackpad).layout(), LayoutStyle::coverFlow);
}

TEST_F(PreferencesLoad, LegacyVisibilityKeysShapeOnlyTheDefaults) {
    // Both strings are JSON source and are applied to the minimized and the hidden pair alike, as
    // the two pairs follow the same rule.
    struct Case {
        const char* legacy;    // "showMinimized" / "showHidden", or null
        const char* placement; // "minimizedWindows" / "hiddenWindows", or null
        WindowPlacement expected;
    } cases[] = {
        {nullptr, nullptr, WindowPlacement::show},
        {"false", nullptr, WindowPlacement::hide},
        {"true", nullptr, WindowPlacement::show},
        {"\"no\"", nullptr, WindowPlacement::show}, // unreadable legacy counts as true
        {"false", "\"end\"", WindowPlacement::end},
        {"true", "\"hide\"", WindowPlacement::hide},
        {"false", "\"sideways\"", WindowPlacement::hide}, // unreadable new key: the legacy key decides
    };
    for (const Case& c : cases) {
        QJsonObject o;
        // Null leaves the keys out altogether, which is a different input from a stored JSON null.
        if (c.legacy)
            o.insert("showMinimized", json(c.legacy)), o.insert("showHidden", json(c.legacy));
        if (c.placement)
            o.insert("minimizedWindows", json(c.placement)), o.insert("hiddenWindows", json(c.placement));
        SimDefaults defaults("app.brisquander", o);
        Preferences p(defaults, trackpad);
        // The legacy value sets only the fallback. With legacy false and placement "end" the
        // readable placement wins and gives end; with legacy false and "sideways" the placement
        // cannot be read, and the fallback gives hide.
        EXPECT_EQ(p.minimizedWindows(), c.expected)
            << (c.legacy ? c.legacy : "-") << " " << (c.placement ? c.placement : "-");
        EXPECT_EQ(p.hiddenWindows(), c.expected)
            << (c.legacy ? c.legacy : "-") << " " << (c.placement ? c.placement : "-");
    }
}

TEST_F(PreferencesLoad, RetiredDefaultStylesFollowTheCurrentDefault) {
    // This style is replaced only when it is stored under coverFlow; the last rows of the table
    // load the same numbers unchanged under tiles and row.
    const StyleParameters retired =
        style(BackgroundStyle::glass, 0, 0.35, 50, 1.0, 1.0, 0.85, Motion::standard, false);
    // Replacing a retired style keeps the choice about titles. The retired style has them off, so
    // the result is the current coverFlow default with titles still off.
    StyleParameters coverFlowHidden = StyleParameters::defaults(LayoutStyle::coverFlow);
    coverFlowHidden.showTitles = false;
    // Each copy is one field away from the retired style: spacing 1.2 instead of 1.0, or snappy
    // instead of standard. Such a style counts as the user's own and must load untouched, so a
    // near match is not enough.
    StyleParameters wider = retired, snappy = retired;
    wider.spacing = 1.2;
    snappy.motion = Motion::snappy;
    StyleParameters tilesRetired =
        style(BackgroundStyle::blur, 0.3, 0.4, 40, 1, 1, 1, Motion::standard, true);

    // In the first row, glass with angle 50 and size 0.85 loads as the blur default of coverFlow.
    // The table also holds two more retired coverFlow styles with titles on, which must load as
    // the plain default.
    struct Case {
        const char* layout;
        StyleParameters stored;
        StyleParameters loaded;
    } cases[] = {
        {"\"coverFlow\"", retired, coverFlowHidden},
        {"\"coverFlow\"", style(BackgroundStyle::dark, 0.92, 0.75, 50, 1, 1, 1, Motion::standard, true),
         StyleParameters::defaults(LayoutStyle::coverFlow)},
        {"\"coverFlow\"", style(BackgroundStyle::glass, 0, 0, 50, 1, 1, 0.85, Motion::standard, true),
         StyleParameters::defaults(LayoutStyle::coverFlow)},
        {"\"shelf\"", style(BackgroundStyle::blur, 0.25, 0.45, 50, 1, 1, 1, Motion::standard, true),
         StyleParameters::defaults(LayoutStyle::coverFlow)}, // shelf is read as coverFlow first
        {"\"coverFlow\"", wider, wider},
        {"\"coverFlow\"", snappy, snappy},
        {"\"tiles\"", tilesRetired, StyleParameters::defaults(LayoutStyle::tiles)},
        {"\"tiles\"", retired, retired}, // another layout's entry does not count
        {"\"row\"", retired, retired},
    };
    for (const Case& c : cases) {
        // The style goes through toJson, so the store holds the same form that a save would have
        // produced.
        QJsonObject o{{"layout", json(c.layout)}, {"style", toJson(c.stored)}};
        SimDefaults defaults("app.brisquander", o);
        Preferences p(defaults, trackpad);
        EXPECT_EQ(p.style(), c.loaded)
            << c.layout << " " << QJsonDocument(toJson(c.stored).toObject()).toJson().constData();
        // Because the old style stays stored, the replacement has to be repeatable: the next load
        // meets the same input again.
        EXPECT_EQ(defaults.stored, o); // migrated in memory only
    }
}

TEST_F(PreferencesLoad, ShortcutListsDecodeWholeOrNotAtAll) {
    // An empty list is a readable value meaning no shortcuts. It must not be mistaken for a
    // missing key, which would bring the defaults back.
    SimDefaults empty("app.brisquander", store({{"shortcuts", "[]"}}));
    EXPECT_TRUE(Preferences(empty, trackpad).shortcuts().isEmpty());
    // The first entry is a readable old-form shortcut and the second names an unknown modifier.
    // Keeping just the first would silently drop a shortcut, so the defaults replace the whole
    // list.
    SimDefaults oneBad("app.brisquander",
                       store({{"shortcuts", "[{\"modifier\":\"option\",\"key\":\"grave\",\"scope\":\"apps\"},"
                                            "{\"modifier\":\"hyper\",\"scope\":\"apps\"}]"}}));
    // Shortcut equality includes the identifier, so this holds only if defaultShortcuts() gives
    // the same identifiers on each call.
    EXPECT_EQ(Preferences(oneBad, trackpad).shortcuts(), Preferences::defaultShortcuts());
    SimDefaults legacy(
        "app.brisquander",
        store({{"shortcuts", "[{\"modifier\":\"command\",\"key\":\"grave\",\"scope\":\"currentApp\"}]"}}));
    // The list is copied by auto, so it outlives the temporary Preferences.
    auto list = Preferences(legacy, trackpad).shortcuts();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].modifiers, QList<ModifierKey>{ModifierKey::command});
    EXPECT_EQ(list[0].keyCode, 50u);
}

TEST_F(PreferencesLoad, FingerRuleAsksTheSystem) {
    // Four is expected only where three is taken and four is free. With pages on three and
    // desktops on four, neither is free and the answer falls back to three.
    struct Case {
        Use three, four; // what the desktop uses each sideways swipe for
        GestureFingers expected;
    } cases[] = {
        {Use::none, Use::none, GestureFingers::three},         // the desktop uses neither
        {Use::desktops, Use::none, GestureFingers::four},      // three moves desktops, four is free
        {Use::desktops, Use::desktops, GestureFingers::three}, // both taken
        {Use::pages, Use::desktops, GestureFingers::three},
        {Use::drag, Use::none, GestureFingers::four}, // three-finger drag owns three fingers
    };
    for (const Case& c : cases) {
        // A new trackpad in each round keeps the uses set by the previous case out of this one.
        SimTrackpadSettings t;
        t.set(3, false, c.three);
        t.set(4, false, c.four);
        SimDefaults defaults;
        EXPECT_EQ(Preferences(defaults, t).gestureFingers(), c.expected)
            << int(c.three) << " " << int(c.four);
    }
    // The four-finger swipe is asked about only when the three-finger one is taken.
    SimTrackpadSettings free;
    SimDefaults defaults;
    Preferences p(defaults, free);
    // Three is free here, so one question settles the rule; a load that always asked about both
    // swipes would count 2.
    EXPECT_EQ(free.queries, 1);
}

TEST_F(PreferencesWrite, PublishesBeforeHoldingThenSaves) {
    SimDefaults defaults;
    Preferences p(defaults, trackpad);
    QStringList events;
    QObject::connect(&p, &Preferences::objectWillChange, [&] { events << "willChange"; });
    // The handler notes the value it was handed, the value the object still holds and whether the
    // store has the key, which fixes the exact moment of the signal.
    QObject::connect(&p, &Preferences::layoutChanged, [&](LayoutStyle handed) {
        events << "changed " + rawValue(handed) + " holding " + rawValue(p.layout()) + " stored " +
                      (defaults.contains("layout") ? "yes" : "no");
    });
    p.setLayout(LayoutStyle::list);
    // A listener has to use the value it is handed: asking p.layout() inside the handler still
    // gives row, and the store has not been written yet.
    EXPECT_EQ(events, (QStringList{"willChange", "changed list holding row stored no"}));
    EXPECT_EQ(p.layout(), LayoutStyle::list);
    EXPECT_EQ(defaults.stored.value("layout"), QJsonValue("list"));

    // The same value again publishes and saves again.
    events.clear();
    // Clearing the log leaves only the writes of the second call to be counted.
    defaults.log.clear();
    p.setLayout(LayoutStyle::list);
    // The two events are one objectWillChange and one layoutChanged. The setter does not compare
    // with the current value, so listeners must cope with a change that changes nothing.
    EXPECT_EQ(events.size(), 2);
    EXPECT_EQ(defaults.log, QStringList{"set layout"});
}

TEST_F(PreferencesWrite, AValueThatCannotBeEncodedKeepsTheStoredOne) {
    SimDefaults defaults;
    Preferences p(defaults, trackpad);
    p.setShowDelay(0.2);
    // JSON has no infinity, so there is nothing to store and the earlier 0.2 must survive. The
    // check covers the store only, not what showDelay() returns afterwards.
    p.setShowDelay(qInf());
    EXPECT_EQ(defaults.stored.value("showDelay"), QJsonValue(0.2));
}

TEST_F(PreferencesWrite, FailingStoreKeepsTheSessionGoing) {
    SimDefaults defaults;
    // Writes fail from before the object exists, so the new theme can only come from memory. A
    // setter must take its value over even when saving it fails.
    defaults.failWrites = true;
    Preferences p(defaults, trackpad);
    p.setTheme(Theme::light);
    EXPECT_EQ(p.theme(), Theme::light);
    EXPECT_TRUE(defaults.stored.isEmpty());
}

TEST_F(PreferencesWrite, ApplyLayoutKeepsTitlesAndStyleIsModifiedIgnoresThem) {
    SimDefaults defaults;
    Preferences p(defaults, trackpad);
    // Starting from the current style leaves showTitles as the only difference from the defaults.
    StyleParameters hidden = p.style();
    hidden.showTitles = false;
    p.setStyle(hidden);
    EXPECT_FALSE(p.styleIsModified()); // showTitles alone never counts

    QStringList order;
    QObject::connect(&p, &Preferences::layoutChanged, [&] { order << "layout"; });
    QObject::connect(&p, &Preferences::styleChanged, [&] { order << "style"; });
    p.applyLayout(LayoutStyle::tiles);
    // One call announces two settings, the layout first and then the style that belongs to it.
    EXPECT_EQ(order, (QStringList{"layout", "style"}));
    StyleParameters expected = StyleParameters::defaults(LayoutStyle::tiles);
    // The tiles default shows titles. They were hidden before the switch, so that choice is
    // carried over while the other fields take the new defaults.
    expected.showTitles = false;
    EXPECT_EQ(p.style(), expected);
    EXPECT_EQ(fromJson<StyleParameters>(defaults.stored.value("style")), expected);

    StyleParameters tilted = p.style();
    // The tiles default angle is 40, so 41 is the smallest whole step away from it and must
    // already count as modified.
    tilted.angle = 41;
    p.setStyle(tilted);
    EXPECT_TRUE(p.styleIsModified());
}

TEST_F(PreferencesWrite, PrefersDarkFollowsTheTheme) {
    SimDefaults defaults;
    Preferences p(defaults, trackpad);
    p.setTheme(Theme::dark);
    EXPECT_TRUE(p.prefersDark());
    p.setTheme(Theme::light);
    EXPECT_FALSE(p.prefersDark());
    p.setTheme(Theme::system); // the offscreen test platform has a light palette
    EXPECT_FALSE(p.prefersDark());
}

TEST_F(PreferencesWrite, TheSystemThemeIsTheDesktopsLook) {
    SimDefaults defaults;
    Preferences p(defaults, trackpad);
    sim::SimDesktopLook look;
    // The test keeps a pointer to a local object installed for all code that asks for the
    // desktop's look. The checks use EXPECT because a failed ASSERT would return early and skip
    // the call that takes the pointer out again.
    DesktopLook::use(&look);
    p.setTheme(Theme::system);
    look.dark = true;
    EXPECT_TRUE(p.prefersDark()) << "a dark desktop";
    // Nothing is announced between the change and the question, so prefersDark() has to ask the
    // desktop each time and not remember the first answer.
    look.dark = false;
    EXPECT_FALSE(p.prefersDark()) << "the desktop turned light, read afresh";
    look.dark = true;
    p.setTheme(Theme::light);
    EXPECT_FALSE(p.prefersDark()) << "a chosen theme wins over the desktop";
    // Without this, the installed pointer would outlive look and later tests would read a
    // destroyed object.
    DesktopLook::use(nullptr);
}

TEST_F(PreferencesReset, EverySettingBackToDefaultOtherKeysUntouched) {
    // With three fingers taken, the rule gives four. The stored value below is 3, so a reset that
    // kept it, or that skipped the rule and used plain three, is caught.
    threeFingersTaken(trackpad);
    // The store mixes managed settings away from their defaults, the two old visibility keys and
    // keys that Preferences does not manage at all.
    QJsonObject start = store({
        {"layout", "\"list\""},
        {"theme", "\"dark\""},
        {"style", "{\"background\":\"dark\",\"dim\":0.9,\"reflection\":0.1,\"angle\":3,\"spacing\":2,"
                  "\"depth\":2,\"size\":2,\"motion\":\"snappy\",\"showTitles\":false}"},
        {"gestureFingers", "3"},
        {"vimKeys", "true"},
        {"excludedApps", "[\"x\"]"},
        {"showMinimized", "false"},
        {"showHidden", "false"},
        {"onboardingDone", "true"},
        {"onboardingResumeStep", "2"},
        {"language", "\"de\""},
    });
    SimDefaults defaults("app.brisquander", start);
    Preferences p(defaults, trackpad);
    // Before the reset, the old key still decides because no placement is stored. The same getter
    // must give show afterwards.
    EXPECT_EQ(p.minimizedWindows(), WindowPlacement::hide);
    p.resetToDefaults();

    // Managed keys all hold data, in the order of the reset.
    QStringList setKeys;
    // Log entries read "set layout", so dropping the first four characters leaves the key.
    for (const QString& entry : defaults.log)
        setKeys << entry.mid(4);
    // Only the first write of each key is kept, so the list gives the order of first writes even
    // if the reset stores a key twice.
    setKeys.removeDuplicates();
    EXPECT_EQ(setKeys.size(), 40);
    EXPECT_EQ(setKeys.mid(0, 4), (QStringList{"shortcuts", "theme", "layout", "style"}));
    // The old visibility keys stay false in the store. They lose their effect because the reset
    // stores explicit placements, which win over them at the next start.
    for (const char* untouched :
         {"showMinimized", "showHidden", "onboardingDone", "onboardingResumeStep", "language"})
        EXPECT_EQ(defaults.stored.value(untouched), start.value(untouched)) << untouched;

    // A reset leads to coverFlow, while a start on an empty store gives row. These are two
    // separate defaults and must not be merged.
    EXPECT_EQ(p.layout(), LayoutStyle::coverFlow);
    EXPECT_EQ(p.style(), StyleParameters::defaults(LayoutStyle::coverFlow));
    EXPECT_EQ(p.theme(), Theme::system);
    EXPECT_EQ(p.gestureFingers(), GestureFingers::four); // finger rule asked again
    EXPECT_EQ(p.minimizedWindows(), WindowPlacement::show);
    EXPECT_EQ(p.hiddenWindows(), WindowPlacement::show);

    // Against a first start on an empty store (same system): only the layout
    // and its style differ, and the settings the legacy keys had hidden.
    SimDefaults fresh;
    // It uses the same trackpad, so the finger rule gives both objects the same answer. Resetting
    // this one as well makes it store every managed key, which allows a comparison in stored form.
    Preferences first(fresh, trackpad);
    first.resetToDefaults();
    SimDefaults emptyStore;
    Preferences untouchedStart(emptyStore, trackpad);
    QJsonObject afterReset = defaults.stored, onEmpty;
    for (const QString& key : Preferences::keys()) {
        if (key == "layout" || key == "style")
            continue;
        EXPECT_EQ(afterReset.value(key), fresh.stored.value(key)) << key.toStdString();
    }
    // This object was never reset, so it shows the layout of a plain first start.
    EXPECT_EQ(untouchedStart.layout(), LayoutStyle::row);
    EXPECT_EQ(fromJson<LayoutStyle>(afterReset.value("layout")), LayoutStyle::coverFlow);

    // Reloaded, the reset values come back.
    SimDefaults reloaded("app.brisquander", defaults.stored);
    Preferences next(reloaded, trackpad);
    EXPECT_EQ(next.style(), StyleParameters::defaults(LayoutStyle::coverFlow));
    EXPECT_FALSE(next.vimKeys());
    EXPECT_TRUE(next.excludedApps().isEmpty());
}

TEST_F(PreferencesReset, ResetsStoreTheSameShortcutIdsEveryTime) {
    SimDefaults defaults;
    Preferences p(defaults, trackpad);
    // Emptying the list first makes sure that the stored shortcuts come from the reset and not
    // from an earlier state.
    p.setShortcuts({});
    p.resetToDefaults();
    QJsonValue first = defaults.stored.value("shortcuts");
    p.setShortcuts({});
    p.resetToDefaults();
    // The stored JSON includes the identifiers. If the reset made random ones, the two values
    // would differ here although the shortcuts look the same.
    EXPECT_EQ(defaults.stored.value("shortcuts"), first);
    EXPECT_EQ(fromJson<QList<ShortcutConfig>>(first), Preferences::defaultShortcuts());
}
