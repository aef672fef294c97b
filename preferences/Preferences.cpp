/*
 * Holds the user's settings in memory and keeps them in step with the store. The constructor fills
 * the fields through load(), which reads each key with stored() and falls back to a default,
 * emitting no signals and writing nothing. Later changes go through the setters made by BQ_SETTER,
 * which announce the new value, hold it and save it under the field's own name. applyLayout() and
 * resetToDefaults() are built on those setters, so listeners and store follow them too. Style
 * depends on layout throughout: its defaults are looked up per layout, so the layout has to be
 * settled first.
 */
#include "preferences/Preferences.h"

#include "platform/Defaults.h"
#include "platform/DesktopLook.h"
#include "platform/TrackpadSettings.h"

#include <QGuiApplication>
#include <QPalette>

namespace bq {

namespace {

// Looks that were once the default of a layout: a style still equal to one of
// them (background, dim, reflection, angle, size; spacing and depth 1, motion
// standard) was never chosen by the user and follows the current default.
struct RetiredLook {
    // The layout is part of the match: a look that was the default of one layout counts as the
    // user's choice in another.
    LayoutStyle layout;
    BackgroundStyle background;
    double dim, reflection, angle, size;
};
// The numbers are compared exactly with what the store holds, so a row has to keep the values as
// they once were. When a layout's default changes, the old one needs a row here, or users who
// never touched the style stay on it. Two coverFlow rows differ in reflection alone (0.35 and 0),
// since both were defaults.
constexpr RetiredLook retiredStyleDefaults[] = {
    {LayoutStyle::coverFlow, BackgroundStyle::dark, 0.92, 0.75, 50, 1.0},
    {LayoutStyle::coverFlow, BackgroundStyle::blur, 0.25, 0.45, 50, 1.0},
    {LayoutStyle::coverFlow, BackgroundStyle::glass, 0, 0.35, 50, 0.85},
    {LayoutStyle::coverFlow, BackgroundStyle::glass, 0, 0, 50, 0.85},
    {LayoutStyle::tiles, BackgroundStyle::dark, 0.92, 0.6, 55, 1.0},
    {LayoutStyle::tiles, BackgroundStyle::blur, 0.3, 0.4, 40, 1.0},
    {LayoutStyle::tiles, BackgroundStyle::glass, 0, 0.3, 40, 1.0},
};

// Swaps a retired default for the current one and returns any other style unchanged. For tiles, a
// stored blur with dim 0.3, reflection 0.4, angle 40 and size 1.0 becomes
// StyleParameters::defaults(tiles); the same numbers with dim 0.31 stay. load() does not write the
// result back, so the swap is worked out anew at each start until a style is saved.
StyleParameters migratedStyle(const StyleParameters& s, LayoutStyle layout) {
    // These three had the same values in all the retired looks, so they are tested once here and
    // have no column in the table. One of them changed is enough to show that the user has edited
    // the style.
    if (s.spacing != 1.0 || s.depth != 1.0 || s.motion != Motion::standard)
        return s;
    for (const RetiredLook& r : retiredStyleDefaults) {
        if (r.layout == layout && r.background == s.background && r.dim == s.dim &&
            r.reflection == s.reflection && r.angle == s.angle && r.size == s.size) {
            StyleParameters fresh = StyleParameters::defaults(layout);
            // showTitles takes no part in the match, so it may well be the user's own choice and
            // is carried over.
            fresh.showTitles = s.showTitles;
            return fresh;
        }
    }
    return s;
}

} // namespace

Preferences::Preferences(Defaults& defaults, TrackpadSettings& trackpad, QObject* parent)
    : QObject(parent), defaults_(defaults), trackpad_(trackpad) {
    // Runs last because it uses both members: stored() reads defaults_ and fingerRule() asks
    // trackpad_.
    load();
}

// The identifiers are random but made once per process, so load() and resetToDefaults() hand out
// the same ones. Until the shortcuts are saved, the next start makes new ones; an identifier kept
// elsewhere would then match nothing.
const QList<ShortcutConfig>& Preferences::defaultShortcuts() {
    static const QList<ShortcutConfig> list = {
        ShortcutConfig{QUuid::createUuid(), {ModifierKey::option}, 48, SwitchScope::allWindows},
        ShortcutConfig{QUuid::createUuid(), {ModifierKey::option}, 50, SwitchScope::currentApp},
    };
    return list;
}

// The names under which the setters save. A name has to be spelled alike here, in load() and as
// the field's name in BQ_SETTER, which turns that name into the key. The older showMinimized and
// showHidden, which are read but not written, are left out.
const QStringList& Preferences::keys() {
    static const QStringList list = {QStringLiteral("shortcuts"),
                                     QStringLiteral("layout"),
                                     QStringLiteral("theme"),
                                     QStringLiteral("style"),
                                     QStringLiteral("showAppIcons"),
                                     QStringLiteral("showBadges"),
                                     QStringLiteral("releaseAction"),
                                     QStringLiteral("showDelay"),
                                     QStringLiteral("trackpadGestures"),
                                     QStringLiteral("gestureFingers"),
                                     QStringLiteral("swipeSpeed"),
                                     QStringLiteral("haptics"),
                                     QStringLiteral("allSpaces"),
                                     QStringLiteral("minimizedWindows"),
                                     QStringLiteral("hiddenWindows"),
                                     QStringLiteral("fullScreenWindows"),
                                     QStringLiteral("windowOrder"),
                                     QStringLiteral("windowlessApps"),
                                     QStringLiteral("selectOnHover"),
                                     QStringLiteral("pointerFollows"),
                                     QStringLiteral("screenChoice"),
                                     QStringLiteral("actionKeys"),
                                     QStringLiteral("vimKeys"),
                                     QStringLiteral("dockBadges"),
                                     QStringLiteral("titleContent"),
                                     QStringLiteral("titleCut"),
                                     QStringLiteral("animations"),
                                     QStringLiteral("swipeDirection"),
                                     QStringLiteral("screenFilter"),
                                     QStringLiteral("excludedApps"),
                                     QStringLiteral("passthroughApps"),
                                     QStringLiteral("hoverButtons"),
                                     QStringLiteral("highlightWindow"),
                                     QStringLiteral("tabs"),
                                     QStringLiteral("recentApps"),
                                     QStringLiteral("showLastUsed"),
                                     QStringLiteral("livePreview"),
                                     QStringLiteral("capturePolicy"),
                                     QStringLiteral("privateWindows"),
                                     QStringLiteral("showMenuBarIcon")};
    return list;
}

// An empty result means "use the default" to the callers in load(), which pair it with value_or().
// A stored false or empty list is a value like any other and does not bring the default back.
template <class T> std::optional<T> Preferences::stored(const QString& key) const {
    QJsonValue json = defaults_.value(key);
    if (json.isUndefined())
        return std::nullopt;
    return fromJson<T>(json);
}

// If the system leaves three fingers free the answer is three, whatever it does with four. If it
// uses three but not four, the answer is four. If it uses both, no choice avoids a clash and three
// is kept.
GestureFingers Preferences::fingerRule() const {
    // Four fingers only when the system owns the three-finger swipe and not
    // the four-finger one.
    if (trackpad_.systemUse(3, false) == TrackpadSettings::SystemUse::none)
        return GestureFingers::three;
    if (trackpad_.systemUse(4, false) == TrackpadSettings::SystemUse::none)
        return GestureFingers::four;
    return GestureFingers::three;
}

// Every setting in declaration order; an absent or unreadable value gives the
// default and leaves the store as it is.
void Preferences::load() {
    // value_or() works out its argument even when a value is stored, so the defaults used here
    // must be free of side effects.
    shortcuts_ = stored<QList<ShortcutConfig>>(QStringLiteral("shortcuts")).value_or(defaultShortcuts());
    // The layout comes before the style, whose default and migration both look at layout_. It must
    // also be past the shelf replacement below, or the style would be matched against shelf
    // instead of coverFlow.
    layout_ = stored<LayoutStyle>(QStringLiteral("layout")).value_or(LayoutStyle::row);
    // shelf is no longer offered; the store keeps it until the layout is next set.
    if (layout_ == LayoutStyle::shelf)
        layout_ = LayoutStyle::coverFlow;
    theme_ = stored<Theme>(QStringLiteral("theme")).value_or(Theme::system);
    // With no stored style this is the layout's current default. A stored one first passes
    // migratedStyle(), so a retired default is replaced in memory while the store keeps the old
    // numbers.
    style_ = migratedStyle(
        stored<StyleParameters>(QStringLiteral("style")).value_or(StyleParameters::defaults(layout_)),
        layout_);
    showAppIcons_ = stored<bool>(QStringLiteral("showAppIcons")).value_or(false);
    showBadges_ = stored<bool>(QStringLiteral("showBadges")).value_or(false);
    releaseAction_ =
        stored<ReleaseAction>(QStringLiteral("releaseAction")).value_or(ReleaseAction::switchWindow);
    showDelay_ = stored<double>(QStringLiteral("showDelay")).value_or(0.06);
    trackpadGestures_ = stored<bool>(QStringLiteral("trackpadGestures")).value_or(false);
    // Without a stored choice the count follows the system's trackpad settings as they are at this
    // start. Once a choice is saved, those settings no longer matter.
    gestureFingers_ = stored<GestureFingers>(QStringLiteral("gestureFingers")).value_or(fingerRule());
    swipeSpeed_ = stored<SwipeSpeed>(QStringLiteral("swipeSpeed")).value_or(SwipeSpeed::standard);
    haptics_ = stored<bool>(QStringLiteral("haptics")).value_or(true);
    allSpaces_ = stored<bool>(QStringLiteral("allSpaces")).value_or(true);
    // The older Bool keys only shape the defaults; they are never written.
    const bool showMinimized = stored<bool>(QStringLiteral("showMinimized")).value_or(true);
    // The newer key wins whenever it can be read. With showMinimized false and no minimizedWindows
    // the result is hide; with minimizedWindows stored as show, the older false has no effect.
    // Hidden windows below follow the same pattern.
    minimizedWindows_ = stored<WindowPlacement>(QStringLiteral("minimizedWindows"))
                            .value_or(showMinimized ? WindowPlacement::show : WindowPlacement::hide);
    const bool showHidden = stored<bool>(QStringLiteral("showHidden")).value_or(true);
    hiddenWindows_ = stored<WindowPlacement>(QStringLiteral("hiddenWindows"))
                         .value_or(showHidden ? WindowPlacement::show : WindowPlacement::hide);
    fullScreenWindows_ =
        stored<WindowPlacement>(QStringLiteral("fullScreenWindows")).value_or(WindowPlacement::show);
    windowOrder_ = stored<WindowOrder>(QStringLiteral("windowOrder")).value_or(WindowOrder::recent);
    windowlessApps_ = stored<bool>(QStringLiteral("windowlessApps")).value_or(true);
    selectOnHover_ = stored<bool>(QStringLiteral("selectOnHover")).value_or(false);
    pointerFollows_ = stored<PointerFollow>(QStringLiteral("pointerFollows")).value_or(PointerFollow::never);
    screenChoice_ = stored<ScreenChoice>(QStringLiteral("screenChoice")).value_or(ScreenChoice::pointer);
    // The default comes from the type's own initial values, here and in resetToDefaults(), so a
    // changed default key belongs in ActionKeys.
    actionKeys_ = stored<ActionKeys>(QStringLiteral("actionKeys")).value_or(ActionKeys{});
    vimKeys_ = stored<bool>(QStringLiteral("vimKeys")).value_or(false);
    dockBadges_ = stored<bool>(QStringLiteral("dockBadges")).value_or(true);
    titleContent_ = stored<TitleContent>(QStringLiteral("titleContent")).value_or(TitleContent::both);
    titleCut_ = stored<TitleCut>(QStringLiteral("titleCut")).value_or(TitleCut::middle);
    animations_ = stored<bool>(QStringLiteral("animations")).value_or(true);
    swipeDirection_ =
        stored<SwipeDirection>(QStringLiteral("swipeDirection")).value_or(SwipeDirection::horizontal);
    screenFilter_ = stored<ScreenFilter>(QStringLiteral("screenFilter")).value_or(ScreenFilter::all);
    // An absent list and a stored empty one come out the same: no application is named.
    excludedApps_ = stored<QStringList>(QStringLiteral("excludedApps")).value_or(QStringList{});
    passthroughApps_ = stored<QStringList>(QStringLiteral("passthroughApps")).value_or(QStringList{});
    hoverButtons_ = stored<bool>(QStringLiteral("hoverButtons")).value_or(true);
    highlightWindow_ = stored<bool>(QStringLiteral("highlightWindow")).value_or(true);
    tabs_ = stored<ExtraItems>(QStringLiteral("tabs")).value_or(ExtraItems::search);
    recentApps_ = stored<ExtraItems>(QStringLiteral("recentApps")).value_or(ExtraItems::search);
    showLastUsed_ = stored<bool>(QStringLiteral("showLastUsed")).value_or(false);
    livePreview_ = stored<bool>(QStringLiteral("livePreview")).value_or(true);
    capturePolicy_ =
        stored<CapturePolicy>(QStringLiteral("capturePolicy")).value_or(CapturePolicy::whileOpen);
    privateWindows_ =
        stored<PrivateWindows>(QStringLiteral("privateWindows")).value_or(PrivateWindows::conceal);
    showMenuBarIcon_ = stored<bool>(QStringLiteral("showMenuBarIcon")).value_or(true);
}

// Publish, hold, save. The value is copied first: a slot may assign the same
// setting again, and `value` may refer to the old one.
#define BQ_SETTER(Type, Arg, name, setter)                                                                   \
    void Preferences::setter(Arg value) {                                                                    \
        Type v = value;                                                                                      \
        emit objectWillChange();                                                                             \
        emit name##Changed(v);                                                                               \
        name##_ = v;                                                                                         \
        save(name##_, QStringLiteral(#name));                                                                \
    }

// Since the signals come before the assignment, a slot that reads the setting from this object
// still sees the old value and has to use the signal's argument. If a slot calls the same setter
// with another value, the inner call holds and saves first, then the outer one overwrites it.
// Equal values are not filtered out: setting the current value signals and saves again, so a slot
// that sets its own setting needs a condition to stop. Renaming a field here also renames its key
// and leaves the stored value behind.
BQ_SETTER(QList<ShortcutConfig>, const QList<ShortcutConfig>&, shortcuts, setShortcuts)
BQ_SETTER(LayoutStyle, LayoutStyle, layout, setLayout)
BQ_SETTER(Theme, Theme, theme, setTheme)
BQ_SETTER(StyleParameters, const StyleParameters&, style, setStyle)
BQ_SETTER(bool, bool, showAppIcons, setShowAppIcons)
BQ_SETTER(bool, bool, showBadges, setShowBadges)
BQ_SETTER(ReleaseAction, ReleaseAction, releaseAction, setReleaseAction)
BQ_SETTER(double, double, showDelay, setShowDelay)
BQ_SETTER(bool, bool, trackpadGestures, setTrackpadGestures)
BQ_SETTER(GestureFingers, GestureFingers, gestureFingers, setGestureFingers)
BQ_SETTER(SwipeSpeed, SwipeSpeed, swipeSpeed, setSwipeSpeed)
BQ_SETTER(bool, bool, haptics, setHaptics)
BQ_SETTER(bool, bool, allSpaces, setAllSpaces)
BQ_SETTER(WindowPlacement, WindowPlacement, minimizedWindows, setMinimizedWindows)
BQ_SETTER(WindowPlacement, WindowPlacement, hiddenWindows, setHiddenWindows)
BQ_SETTER(WindowPlacement, WindowPlacement, fullScreenWindows, setFullScreenWindows)
BQ_SETTER(WindowOrder, WindowOrder, windowOrder, setWindowOrder)
BQ_SETTER(bool, bool, windowlessApps, setWindowlessApps)
BQ_SETTER(bool, bool, selectOnHover, setSelectOnHover)
BQ_SETTER(PointerFollow, PointerFollow, pointerFollows, setPointerFollows)
BQ_SETTER(ScreenChoice, ScreenChoice, screenChoice, setScreenChoice)
BQ_SETTER(ActionKeys, const ActionKeys&, actionKeys, setActionKeys)
BQ_SETTER(bool, bool, vimKeys, setVimKeys)
BQ_SETTER(bool, bool, dockBadges, setDockBadges)
BQ_SETTER(TitleContent, TitleContent, titleContent, setTitleContent)
BQ_SETTER(TitleCut, TitleCut, titleCut, setTitleCut)
BQ_SETTER(bool, bool, animations, setAnimations)
BQ_SETTER(SwipeDirection, SwipeDirection, swipeDirection, setSwipeDirection)
BQ_SETTER(ScreenFilter, ScreenFilter, screenFilter, setScreenFilter)
BQ_SETTER(QStringList, const QStringList&, excludedApps, setExcludedApps)
BQ_SETTER(QStringList, const QStringList&, passthroughApps, setPassthroughApps)
BQ_SETTER(bool, bool, hoverButtons, setHoverButtons)
BQ_SETTER(bool, bool, highlightWindow, setHighlightWindow)
BQ_SETTER(ExtraItems, ExtraItems, tabs, setTabs)
BQ_SETTER(ExtraItems, ExtraItems, recentApps, setRecentApps)
BQ_SETTER(bool, bool, showLastUsed, setShowLastUsed)
BQ_SETTER(bool, bool, livePreview, setLivePreview)
BQ_SETTER(CapturePolicy, CapturePolicy, capturePolicy, setCapturePolicy)
BQ_SETTER(PrivateWindows, PrivateWindows, privateWindows, setPrivateWindows)
BQ_SETTER(bool, bool, showMenuBarIcon, setShowMenuBarIcon)

#undef BQ_SETTER

void Preferences::applyLayout(LayoutStyle layout) {
    // Taken before setLayout(), whose signals may lead a slot to change the style. While those
    // signals run, style_ still belongs to the previous layout; it is replaced by setStyle()
    // below. Code that wants the layout without touching the style calls setLayout() instead.
    const bool showTitles = style_.showTitles;
    setLayout(layout);
    StyleParameters fresh = StyleParameters::defaults(layout);
    fresh.showTitles = showTitles;
    setStyle(fresh);
}

// Works through the setters rather than clearing the store, so listeners hear of each setting in
// turn and see a mix of old and new values until the end. Afterwards the defaults are stored as
// explicit values; a default changed in a later build does not reach them through load()'s
// fallbacks.
void Preferences::resetToDefaults() {
    setShortcuts(defaultShortcuts());
    setTheme(Theme::system);
    applyLayout(LayoutStyle::coverFlow);
    // applyLayout() has just carried the user's showTitles over, so a reset has to turn it on
    // separately. The change is made on a copy: altering style_ itself would skip the signals and
    // the save.
    StyleParameters shown = style_;
    shown.showTitles = true;
    setStyle(shown);
    // From here on the values repeat the fallbacks in load(), apart from the older window keys. A
    // default changed in one place has to be changed in the other, or a reset and a first start
    // would differ.
    setShowAppIcons(false);
    setShowBadges(false);
    setReleaseAction(ReleaseAction::switchWindow);
    setShowDelay(0.06);
    setTrackpadGestures(false);
    // Worked out from the trackpad settings of this moment and then saved, so later changes to the
    // system's gestures no longer move it.
    setGestureFingers(fingerRule());
    setSwipeSpeed(SwipeSpeed::standard);
    setHaptics(true);
    setAllSpaces(true);
    // The older keys are not consulted here: a reset shows everything.
    setMinimizedWindows(WindowPlacement::show);
    setHiddenWindows(WindowPlacement::show);
    setFullScreenWindows(WindowPlacement::show);
    setWindowOrder(WindowOrder::recent);
    setWindowlessApps(true);
    setSelectOnHover(false);
    setPointerFollows(PointerFollow::never);
    setScreenChoice(ScreenChoice::pointer);
    setActionKeys(ActionKeys{});
    setVimKeys(false);
    setDockBadges(true);
    setTitleContent(TitleContent::both);
    setTitleCut(TitleCut::middle);
    setAnimations(true);
    setSwipeDirection(SwipeDirection::horizontal);
    setScreenFilter(ScreenFilter::all);
    // Both lists are emptied, so the applications the user had named are gone from the store as
    // well.
    setExcludedApps({});
    setPassthroughApps({});
    setHoverButtons(true);
    setHighlightWindow(true);
    setTabs(ExtraItems::search);
    setRecentApps(ExtraItems::search);
    setShowLastUsed(false);
    setLivePreview(true);
    setCapturePolicy(CapturePolicy::whileOpen);
    setPrivateWindows(PrivateWindows::conceal);
    setShowMenuBarIcon(true);
}

// Compares with the default of the current layout and leaves showTitles out, as applyLayout()
// does. After applyLayout() the answer is therefore false, and switching titles on or off keeps it
// so; a changed angle makes it true.
bool Preferences::styleIsModified() const {
    StyleParameters reference = StyleParameters::defaults(layout_);
    reference.showTitles = style_.showTitles;
    return style_ != reference;
}

bool Preferences::prefersDark() const {
    // There is no default branch, so a compiler that checks enum switches can point here when a
    // theme is added.
    switch (theme_) {
    case Theme::dark:
        return true;
    case Theme::light:
        return false;
    case Theme::system:
        break;
    }
    // Reached for Theme::system. The desktop is asked at each call and the answer is not kept
    // here, so a caller that needs to follow a change has to ask again.
    return DesktopLook::prefersDark();
}

} // namespace bq
