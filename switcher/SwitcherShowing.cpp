// The controller's side of showing a switch: when the panel shows and hides,
// what goes on it (cards, caption, search bar, hint), the warm-up, and the
// list changing under an open switch.
#include "switcher/SwitcherController.h"

#include "platform/Workspace.h"
#include "surfaces/CardTitles.h"
#include "switcher/CardButtonsBinding.h"
#include "switcher/SwitchLog.h"
#include "switcher/SwitchPictures.h"
#include "switcher/SwitcherPresenter.h"
#include "switcher/WindowSpotlight.h"
#include "windows/AppTracker.h"
#include "windows/TabSource.h"
#include "windows/WindowSource.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <malloc.h>

#include <algorithm>

namespace bq {

namespace {

// Counted from the latest cancelled switch: scheduling again cancels the pending work, so a run of
// quick cancels ends in one trim.
constexpr double kMemoryReliefDelay = 2.0;

} // namespace

// The free function needs its namespace spelled out here; the bare name would find this member
// instead.
bool SwitcherController::isPrivateWindow(const WindowInfo& w) const {
    return bq::isPrivateWindow(w, settings_.privateWindows, privateWindowIDs_);
}

// Two gates: the shared rule for private windows first, then a wait for the tab scan. A window
// passes the second once tabsArrived has put its id into privacyChecked_.
bool SwitcherController::mayShowPicture(const SwitchItem& item) const {
    if (!bq::mayShowPicture(item, settings_.privateWindows, privateWindowIDs_))
        return false;
    // Where private windows are shown openly there is nothing to wait for, and without a window or
    // an app there is nothing a scan could look into.
    if (settings_.privateWindows == PrivateWindows::show || !item.window || !item.app)
        return true;
    // A browser's private window may carry a title like any other: until
    // the tab scan has looked inside a tab-capable app's window, it shows
    // no picture.
    using Kind = WindowInfo::Kind;
    const Kind kind = item.window->kind;
    // Other kinds do not wait. startTabScan passes over otherDesktop items when it gathers the
    // apps to scan, so a wait for such a window might not end.
    const bool scanned = kind == Kind::visible || kind == Kind::minimized || kind == Kind::hidden;
    // These conditions mirror those of startTabScan. If the scan cannot run at all, for want of
    // trust or of the accessibility service, waiting for its verdict would withhold the picture
    // for good.
    if (scanned && s_.platform.accessibility && accessibilityTrusted() &&
        TabSource::supportsTabs(item.app->desktopID))
        return privacyChecked_.count(item.window->id) > 0;
    return true;
}

// The context mostly holds pointers into this controller and the current switch, so it is made
// afresh for each use and must not be kept past a change of either.
CardContext SwitcherController::cardContext() const {
    const Switch& sw = current();
    CardContext c;
    c.tracker = s_.tracker;
    c.settings = &settings_;
    c.mode = sw.mode;
    c.scale = last_.scale;
    c.thumbnails = &pictures_->thumbnails();
    c.privateWindows = &privateWindowIDs_;
    c.tabShots = &tabShots_;
    c.tabsByWindow = &sw.tabsByWindow;
    c.dockBadges = &badges_;
    c.windowCounts = &sw.appWindowCounts;
    c.trusted = accessibilityTrusted();
    c.now = s_.tracker ? s_.tracker->now() : QDateTime::currentDateTime();
    return c;
}

// ---------------------------------------------------------------------------
// Cards and caption

void SwitcherController::refreshSurface() {
    // Remakes all cards and their spoken counterparts from the current items. While the panel is
    // hidden this returns at once, so code that changes the list may call it at any time;
    // showPanel draws the final state.
    SwitcherSurface* surface = presenter_->surface();
    if (!isVisible() || !surface)
        return;
    const Switch& sw = *switch_;
    const QSizeF size = surface->cardSize(sw.mode, last_.style, int(sw.items.size()));
    const CardContext context = cardContext();
    std::vector<SurfaceCard> cards;
    cards.reserve(sw.items.size());
    for (const SwitchItem& item : sw.items)
        cards.push_back(makeCard(item, size, context));
    presenter_->present(cards, sw.selection, sw.mode, look());
    // Built in the same order as the cards, so that one selection index fits both lists.
    std::vector<SpokenCard> spoken;
    spoken.reserve(sw.items.size());
    for (const SwitchItem& item : sw.items)
        spoken.push_back(spokenCard(item, context));
    surface->describeCards(std::move(spoken), sw.selection);
    updateTitle(false);
    pictures_->updateLivePreview();
    cardButtons_->refilled();
    spotlight_->update();
}

void SwitcherController::updateTitle(bool animated) {
    SwitcherSurface* surface = presenter_->surface();
    if (!surface)
        return;
    // Nothing selected (a search that matches nothing): no card's title stays.
    const SwitchItem* selected = current().selected();
    if (!selected) {
        surface->setTitle(QString(), std::nullopt, animated);
        // There is no item to point at, so -1 goes out instead of an index.
        surface->describeSelection(-1);
        return;
    }
    const CardContext context = cardContext();
    const SwitchItem& item = *selected;
    const auto [primary, detail] = titleLine(item, context);
    surface->setTitle(primary, detail, animated);
    // A screen reader hears the caption with the newly selected item.
    const bool reader = s_.platform.workspace && s_.platform.workspace->screenReaderRunning();
    // The selection is passed on either way; only the work of composing the text is saved when no
    // screen reader runs.
    surface->describeSelection(current().selection, reader ? announcement(item, context) : QString());
}

// ---------------------------------------------------------------------------
// Showing and hiding

void SwitcherController::refreshListForShow() {
    Switch& sw = *switch_;
    // Cleared before the early returns, so that each of them also settles the pending change.
    sw.listChangedBeforeShow = false;
    // A search has its own list; and only windows come and go this fast.
    if (sw.searchActive || sw.mode != CardMode::windows)
        return;
    const DesktopSnapshot desktop = readDesktop(sw.session, true, listsOtherDesktops(settings_, sw.scope));
    ListedItems listed = listedItems(desktop, sw.session, settings_, sw.scope, sw.mode, sw.front,
                                     sw.screenFrame, privateWindowIDs_);
    // Nothing left to list: the cards read at opening stay (the release
    // still commits, and a window gone by then is simply not found).
    if (listed.failure != ListedItems::Failure::none || listed.mode != sw.mode || listed.windowList.empty()) {
        qCDebug(switchLog)
            << "the window list changed before the panel showed; kept the list read at opening";
        return;
    }
    // Ids are only added: those learned from titles or from earlier tab scans must stay marked.
    privateWindowIDs_.insert(listed.privateWindows.begin(), listed.privateWindows.end());
    // Taken before the rebuild, because the selection is an index into the old items and means
    // nothing in the new ones.
    const std::optional<QString> key = sw.selectedKey();
    sw.windowList = std::move(listed.windowList);
    rebuildAllItems(sw);
    sw.items = shownItems(sw.allItems);
    // The chosen item stays chosen; one that has gone leaves its place to the next.
    int found = -1;
    for (size_t i = 0; key && i < sw.items.size(); ++i)
        if (sw.items[i].identityKey() == *key)
            found = int(i);
    // With selection 3 of five items and that item gone, index 3 now names the one that followed
    // it. With selection 4, the last, the clamp gives 3. The inner max keeps the upper bound at 0
    // for an empty list, since std::clamp requires that it not lie below the lower one.
    sw.selection = found >= 0 ? found : std::clamp(sw.selection, 0, std::max(0, int(sw.items.size()) - 1));
    // If no pictures were started yet, showPanel's call to startPictures comes right after this
    // and works from the new list.
    if (sw.picturesStarted)
        sw.captures.push_back(pictures_->startCaptures(sw.allItems, true, switch_));
}

// Does nothing without a switch or when the panel already shows, so every path that wants the
// panel may call it. The order matters: the list is settled first, then the pictures, the cards
// and the extras, and only then does the panel come to the front.
void SwitcherController::showPanel() {
    if (!switch_ || switch_->visible)
        return;
    Switch& sw = *switch_;
    if (sw.listChangedBeforeShow)
        refreshListForShow();
    startPictures(); // shown early (a search, a release that keeps it open)
    sw.mark(QStringLiteral("show"));
    // Set before the calls below, because refreshSurface and updateSearchBar look at visibility
    // and would otherwise leave out the cards or treat the search as inactive.
    sw.visible = true;
    presenter_->showBackdrops(look());
    refreshSurface();
    sw.mark(QStringLiteral("cards"));
    updateSearchBar();
    updatePermissionHint();
    sw.mark(QStringLiteral("extras"));
    sw.mark(QStringLiteral("key"));
    // Comes after the cards and extras are in place, so the panel does not appear with what the
    // last switch or the warm-up left on it.
    presenter_->orderFront(passive);
    // Told again now that the panel is there to be read.
    if (SwitcherSurface* surface = presenter_->surface())
        surface->describeSelection(surface->spokenSelection(), surface->announcement());
    sw.mark(QStringLiteral("ordered"));
    if (settings_.animations && presenter_->surface())
        presenter_->surface()->animateEnter();
    sw.mark(QStringLiteral("on screen"));
}

void SwitcherController::hidePanel(Ending ending, bool wasVisible) {
    cardButtons_->panelHidden();
    spotlight_->hide(ending == Ending::committed || !settings_.animations);
    // Needed even if the panel never showed: the screen read starts when the switch opens and may
    // still be pending after a quick release.
    presenter_->hideExtras();
    if (!wasVisible)
        return;
    presenter_->hide(settings_.animations);
    if (ending == Ending::cancelled && settings_.animations)
        scheduleMemoryRelief();
    // The presenter is this controller's own: it asks only while both live.
    presenter_->scheduleParking([this] { return !switch_; });
}

void SwitcherController::scheduleMemoryRelief() {
    // Static, and the work captures nothing, so it is shared by the process and may run after this
    // controller is gone.
    static Cancellable pending;
    pending.cancel();
    pending = Dispatch::after(kMemoryReliefDelay, [] {
        // Handing free heap memory back to the system can take a while, so it runs on its own
        // queue instead of holding up the main thread. The queue is made on first use and then
        // kept.
        static SerialQueue relief("brisquander.relief");
        relief.async([] { malloc_trim(0); });
    });
}

void SwitcherController::updateSearchBar() {
    const Switch& sw = current();
    // The prompt names what search finds: tabs only among windows.
    const QString prompt =
        sw.mode == CardMode::windows && settings_.tabs != ExtraItems::off
            ? QCoreApplication::translate("SwitcherController", "Search windows, tabs and apps")
            : QCoreApplication::translate("SwitcherController", "Search windows and apps");
    // The match count is that of the filtered items. The bar counts as active only while the panel
    // is visible, which is why showPanel calls this again after setting the flag.
    presenter_->updateSearchBar(sw.query, prompt, int(sw.items.size()), sw.searchActive && sw.visible,
                                look());
}

void SwitcherController::updatePermissionHint() {
    std::optional<QString> message;
    // At most one hint shows: Accessibility is asked for only once Screen Recording is allowed. A
    // switch between apps needs neither hint, so the message stays empty and goes out as such.
    if (current().scope != SwitchScope::apps) {
        if (!screenRecordingAllowed())
            message = QCoreApplication::translate("SwitcherController",
                                                  "Allow Screen Recording to see window previews");
        else if (!accessibilityTrusted())
            message = QCoreApplication::translate("SwitcherController",
                                                  "Allow Accessibility to switch to exact windows");
    }
    presenter_->updatePermissionHint(message, last_.scale);
}

// ---------------------------------------------------------------------------
// Warm-up

void SwitcherController::schedulePrewarm(std::optional<std::set<int32_t>> pids, double after) {
    // The pictures belong to this controller and run these only while it lives.
    SwitchPictures::WarmUp warmUp;
    // Asked when the warm-up is due, not when it is scheduled. It is more than a question: past
    // the first check it reloads the settings, and before a yes it attaches the view. The check
    // for a running switch must stay first, or the settings would change under that switch.
    warmUp.allowed = [this] {
        if (switch_)
            return false;
        // Idle: the settings of the next switch.
        settings_ = SwitchSettings::read(*s_.prefs);
        last_.style = settings_.style;
        if (settings_.capturePolicy != CapturePolicy::ahead || !screenRecordingAllowed() ||
            isTileGrid(settings_.layout))
            return false;
        attachSurface();
        return true;
    };
    warmUp.apps = [this] {
        std::set<int32_t> set;
        if (s_.tracker)
            for (const RunningApp& a : s_.tracker->appsByRecency())
                set.insert(a.pid);
        return set;
    };
    // Read when the warm-up asks, so it reflects the latest switch rather than the time of
    // scheduling.
    warmUp.itemCount = [this] { return last_.itemCount; };
    pictures_->scheduleWarmUp(std::move(pids), after, std::move(warmUp));
}

// Goes through the steps of a first showing without a switch: settings, view, screen, cards, then
// the native window. It leaves at once if a switch runs, since it overwrites the settings, the
// scale and the presented cards.
void SwitcherController::prewarm() {
    if (switch_)
        return;
    const double start = Dispatch::time();
    settings_ = SwitchSettings::read(*s_.prefs);
    attachSurface();
    SwitcherSurface* surface = presenter_->surface();
    if (!surface)
        return;
    // Qt may report no primary screen; the first of the list then serves, and with no screen at
    // all the last known scale stays in use.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen && !QGuiApplication::screens().isEmpty())
        screen = QGuiApplication::screens().first();
    if (screen) {
        // Must precede cardContext(), which takes its scale from here.
        last_.scale = screen->devicePixelRatio();
        presenter_->setScreen(screen->geometry());
    }
    std::vector<RunningApp> apps = s_.tracker ? s_.tracker->appsByRecency() : std::vector<RunningApp>{};
    std::set<int32_t> pids;
    for (const RunningApp& a : apps)
        pids.insert(a.pid);
    // Between switches the cards are made as app cards (current() lists apps).
    const StyleParameters style = settings_.style;
    const std::vector<SwitchItem> list = appItems(apps, pids, std::nullopt);
    const QSizeF size = surface->cardSize(CardMode::apps, style, int(list.size()));
    const CardContext context = cardContext();
    std::vector<SurfaceCard> cards;
    for (const SwitchItem& it : list)
        cards.push_back(makeCard(it, size, context));
    SwitcherPresenter::Look l = look();
    // Set by hand from the settings just read, because this path does not write last_.style.
    l.style = style;
    l.appearance = settings_.prefersDark ? Appearance::dark : Appearance::light;
    presenter_->present(cards, 0, CardMode::apps, l);
    surface->rest();
    const LayoutStyle layout = settings_.layout;
    if (layout != LayoutStyle::tiles && layout != LayoutStyle::apps && s_.tracker) {
        const QSizeF windowCard = surface->cardSize(CardMode::windows, style, int(list.size()));
        // The return value is not used; the call is made for its effect at the card size and scale
        // a window switch would use. The tiles and apps layouts are left out.
        for (const RunningApp& a : apps)
            s_.tracker->placeholderCover(a, windowCard.width(), windowCard.height(), last_.scale);
    }
    // Creating the native window and its backing store now keeps them off
    // the first switch.
    presenter_->park();
    // The list itself is dropped here too, so only the effect of reading it ahead of the first
    // switch counts.
    if (screenRecordingAllowed() && s_.windows)
        s_.windows->windows(pids, settings_.allSpaces,
                            s_.tracker ? s_.tracker->windowRecency() : std::unordered_map<uint32_t, int>{});
    // The time difference is scaled by 1000, so 0.25 is stored as 250.
    last_.warmUpTime = (Dispatch::time() - start) * 1000.0;
}

// ---------------------------------------------------------------------------
// List changes while open

void SwitcherController::remove(const std::function<bool(const SwitchItem&)>& where) {
    if (!switch_)
        return;
    Switch& sw = *switch_;
    const std::optional<QString> key = sw.selectedKey();
    // The source list goes first: allItems is rebuilt from it, and an item left there would come
    // back with the next rebuild.
    std::erase_if(sw.windowList, where);
    rebuildAllItems(sw);
    // Counts the doomed items ahead of the selection. This has to happen while sw.items still
    // contains them.
    int before = 0;
    for (int i = 0; i < sw.selection && i < int(sw.items.size()); ++i)
        before += where(sw.items[size_t(i)]) ? 1 : 0;
    const size_t oldCount = sw.items.size();
    std::erase_if(sw.items, where);
    // allItems is rebuilt without the search filter; keep a running search's view.
    if (sw.items.size() == oldCount && !sw.allItems.empty())
        return;
    // An empty windowList ends the switch even if allItems still has entries. An empty sw.items
    // alone does not: a search may simply match nothing that is left.
    if (!sw.allItems.empty() && !sw.windowList.empty()) {
        bool found = false;
        if (key) {
            for (size_t i = 0; i < sw.items.size(); ++i) {
                if (sw.items[i].identityKey() == *key) {
                    sw.selection = int(i);
                    found = true;
                    break;
                }
            }
        }
        // The chosen item itself is gone, so its place passes to the next. Take A B C D E with D
        // chosen, index 3, and A and D removed: one went before it, 3 - 1 = 2, and index 2 of B C
        // E is E. If D and E go instead, the clamp falls back to C.
        if (!found)
            sw.selection =
                sw.items.empty() ? 0 : std::clamp(sw.selection - before, 0, int(sw.items.size()) - 1);
        refreshSurface();
        updateSearchBar();
        return;
    }
    end(Ending::cancelled, EndReason::listEmptied);
}

// A private title is noted even when no switch runs, so that the next one already knows the
// window.
void SwitcherController::replaceWindow(uint32_t id, const WindowInfo& with) {
    if (TabSource::isPrivateTitle(with.title))
        privateWindowIDs_.insert(id);
    if (!switch_)
        return;
    // Each list has its own copy of the item, so all three are patched; otherwise a later rebuild
    // or filter would bring back the old window data. Order and count stay as they are, and so
    // does the selection.
    for (auto* list : {&switch_->windowList, &switch_->allItems, &switch_->items})
        for (SwitchItem& it : *list)
            if (it.window && it.window->id == id) {
                it.window = with;
                // The new data carries the full title, so it is cut again to match the other
                // items.
                it.window->title = shownTitle(with.title, settings_.titleCut);
            }
    refreshSurface();
}

// Matches by process, so all windows of the app and its entry without a window leave together. If
// nothing else was listed, this ends the switch.
void SwitcherController::appTerminated(int32_t pid) {
    remove([pid](const SwitchItem& it) { return it.app && it.app->pid == pid; });
}

// Replaces the minimized and hidden windows of an open window switch with the tracker's present
// ones and leaves the other windows listed. Afterwards the list is ordered again and the selection
// is handed to refilter by key.
void SwitcherController::offscreenWindowsChanged() {
    if (!switch_ || switch_->mode != CardMode::windows || switch_->scope == SwitchScope::currentScreen)
        return;
    Switch& sw = *switch_;
    const std::optional<QString> key = sw.selectedKey();
    std::vector<SwitchItem> appOnly;
    std::vector<SwitchItem> kept;
    for (SwitchItem& it : sw.windowList) {
        // Held aside, because whether an app still needs an entry without a window is known only
        // once the new window list is complete.
        if (!it.window) {
            appOnly.push_back(std::move(it));
            continue;
        }
        // Dropped here because the current set is read from the tracker below; one that is no
        // longer offscreen must not linger.
        if (it.window->kind == WindowInfo::Kind::minimized || it.window->kind == WindowInfo::Kind::hidden)
            continue;
        // Moving leaves emptied items behind in windowList, which must not be read until it is
        // assigned anew below.
        kept.push_back(std::move(it));
    }
    std::set<uint32_t> listed;
    for (const SwitchItem& it : kept)
        listed.insert(it.window->id);
    DesktopSnapshot desktop;
    if (s_.tracker) {
        desktop.offscreen = s_.tracker->offscreenWindows();
        desktop.recency = s_.tracker->windowRecency();
    }
    std::vector<SwitchItem> added = offscreenItems(desktop, sw.session, settings_, listed);
    // Looks at the titles before boundTitles shortens them, since a cut could remove the part that
    // marks a window as private.
    for (const SwitchItem& it : added)
        if (TabSource::isPrivateTitle(it.window->title))
            privateWindowIDs_.insert(it.window->id);
    boundTitles(added, settings_.titleCut);
    for (SwitchItem& it : added)
        if (it.app)
            kept.push_back(std::move(it));
    sw.windowList = orderedItems(kept, itemOrder(settings_));
    // An app entry returns only if none of the app's windows is listed. If its first listed window
    // is one just minimized, the window stands for the app and the entry goes. Those that stay are
    // appended after the ordered windows.
    for (SwitchItem& a : appOnly) {
        const bool hasWindow =
            std::any_of(sw.windowList.begin(), sw.windowList.end(), [&](const SwitchItem& it) {
                return it.window && it.app && it.app->pid == a.app->pid;
            });
        if (!hasWindow)
            sw.windowList.push_back(std::move(a));
    }
    rebuildAllItems(sw);
    refilter(key);
    // Comes after the rebuild, so that the newly added windows are covered too.
    sw.captures.push_back(pictures_->startCaptures(sw.allItems, true, switch_));
}

} // namespace bq
