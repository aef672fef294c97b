// Card actions (close, minimize, full screen, hide, quit, restore, unhide,
// close front) and the context menu of a card.
#include "switcher/SwitcherController.h"

#include "platform/WindowServer.h"
#include "platform/Workspace.h"
#include "preferences/Preferences.h"
#include "switcher/SwitcherPanel.h"
#include "switcher/SwitcherPresenter.h"
#include "windows/AppTracker.h"
#include "windows/WindowSource.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace bq {

namespace {

// After a refused close the app may still be asking to save; look again
// after this long, and put the window back when it is still there.
constexpr double kCloseCheckDelay = 0.8;
constexpr double kRefreshDelay = 0.6;

double fullScreenDelay(WindowInfo::Kind kind) {
    switch (kind) {
    case WindowInfo::Kind::visible:
        return 0.3;
    case WindowInfo::Kind::otherDesktop:
    case WindowInfo::Kind::fullScreen:
        return 0.8;
    case WindowInfo::Kind::minimized:
    case WindowInfo::Kind::hidden:
        return 0.6;
    }
    return 0.3;
}

} // namespace

void SwitcherController::perform(ItemAction action, std::optional<int> at) {
    if (!switch_)
        return;
    const int index = at.value_or(switch_->selection);
    if (index < 0 || index >= int(switch_->items.size()))
        return;
    const SwitchItem item = switch_->items[size_t(index)];
    if (!item.app) {
        beep();
        return;
    }
    // While the tour practises, the cards only pretend.
    if (practice)
        return;
    Workspace* ws = s_.platform.workspace;
    const int32_t pid = item.app->pid;
    const bool trusted = accessibilityTrusted();
    switch (action) {
    case ItemAction::hide:
        if (ws)
            ws->hide(pid);
        remove([pid](const SwitchItem& it) { return it.app && it.app->pid == pid; });
        return;
    case ItemAction::quit: {
        // A polite quit: every window of the app is asked to close, so the
        // app may ask to save; no process is killed.
        std::vector<SwitchItem> gone;
        std::set<uint32_t> asked;
        for (const SwitchItem& it : switch_->allItems)
            if (it.app && it.app->pid == pid && it.window && asked.insert(it.window->id).second) {
                closeWindowPolitely(*it.window, pid);
                gone.push_back(it);
            }
        if (s_.windows) {
            for (const WindowInfo& w : s_.windows->windows({pid}, true, {}))
                if (asked.insert(w.id).second)
                    closeWindowPolitely(w, pid);
        }
        remove([pid](const SwitchItem& it) { return it.app && it.app->pid == pid; });
        checkClosedLater(gone, pid);
        return;
    }
    case ItemAction::unhide: {
        if (ws)
            ws->unhide(pid);
        std::vector<uint32_t> ids;
        for (const SwitchItem& it : std::vector<SwitchItem>(switch_->allItems)) {
            if (it.window && it.window->pid == pid && it.window->kind == WindowInfo::Kind::hidden) {
                WindowInfo w = *it.window;
                w.kind = WindowInfo::Kind::visible;
                replaceWindow(w.id, w);
                ids.push_back(w.id);
            }
        }
        refreshWindowsLater(ids, pid);
        return;
    }
    case ItemAction::closeFront:
        if (s_.windows)
            s_.windows->closeWindow(pid);
        return;
    default:
        break;
    }
    if (!item.window) {
        if (action == ItemAction::fullScreen && trusted) {
            activateApp(*item.app, true);
            end(Ending::cancelled, EndReason::cardAction);
            WindowSource* source = s_.windows;
            Dispatch::afterDetached(0.45, life_.guard([source, pid](SwitcherController&) {
                if (source)
                    source->toggleFullScreen(pid);
            }));
            return;
        }
        beep();
        return;
    }
    // A tab item's window actions would close, minimize or enlarge the
    // window with every tab in it.
    if (!trusted || item.tab) {
        beep();
        return;
    }
    const WindowInfo w = *item.window;
    switch (action) {
    case ItemAction::close:
        if (w.kind == WindowInfo::Kind::otherDesktop || w.kind == WindowInfo::Kind::fullScreen) {
            beep();
            return;
        }
        closeWindowPolitely(w, pid);
        remove([id = w.id](const SwitchItem& it) { return it.window && it.window->id == id; });
        checkClosedLater({item}, pid);
        return;
    case ItemAction::minimize: {
        if (w.kind != WindowInfo::Kind::visible) {
            beep();
            return;
        }
        setMinimized(w, pid, true);
        if (settings_.minimizedWindows == WindowPlacement::hide) {
            remove([id = w.id](const SwitchItem& it) { return it.window && it.window->id == id; });
        } else {
            WindowInfo m = w;
            m.kind = WindowInfo::Kind::minimized;
            replaceWindow(w.id, m);
        }
        return;
    }
    case ItemAction::restore: {
        if (w.kind != WindowInfo::Kind::minimized) {
            beep();
            return;
        }
        setMinimized(w, pid, false);
        WindowInfo v = w;
        v.kind = WindowInfo::Kind::visible;
        replaceWindow(w.id, v);
        refreshWindowsLater({w.id}, pid);
        return;
    }
    case ItemAction::fullScreen: {
        focus(item);
        end(Ending::cancelled, EndReason::cardAction);
        Dispatch::afterDetached(fullScreenDelay(w.kind), life_.guard([w, pid](SwitcherController& c) {
            c.toggleWindowFullScreen(w, pid);
        }));
        return;
    }
    default:
        return;
    }
}

// The program may ask to save first, or keep the window: checkClosedLater
// puts a window that stays back in the list.
void SwitcherController::closeWindowPolitely(const WindowInfo& w, int32_t) {
    if (s_.windows)
        s_.windows->server().closeWindow(w.id);
}

void SwitcherController::setMinimized(const WindowInfo& w, int32_t, bool minimized) {
    if (!s_.windows)
        return;
    if (minimized)
        s_.windows->server().minimizeWindow(w.id);
    else
        s_.windows->server().restoreWindow(w.id);
}

void SwitcherController::toggleWindowFullScreen(const WindowInfo& w, int32_t) {
    if (s_.windows)
        s_.windows->toggleFullScreenOf(w.id);
}

void SwitcherController::refreshWindowsLater(const std::vector<uint32_t>& ids, int32_t pid) {
    if (ids.empty())
        return;
    afterInSwitch(kRefreshDelay, life_.guard([ids, pid](SwitcherController& c) {
        if (!c.s_.windows)
            return;
        for (const WindowInfo& w : c.s_.windows->listWindows(WindowSource::onScreenOptions, {pid}))
            if (std::find(ids.begin(), ids.end(), w.id) != ids.end())
                c.replaceWindow(w.id, w);
    }));
}

// A close or quit the app refused (a save dialog, a window that ignores the
// request) must not leave a live window missing from the list.
void SwitcherController::checkClosedLater(const std::vector<SwitchItem>& gone, int32_t pid) {
    if (gone.empty())
        return;
    afterInSwitch(kCloseCheckDelay, life_.guard([gone, pid](SwitcherController& c) {
        if (!c.s_.windows)
            return;
        std::set<uint32_t> alive;
        for (const WindowInfo& w : c.s_.windows->windows({pid}, true, {}))
            alive.insert(w.id);
        if (c.s_.tracker)
            for (const WindowInfo& w : c.s_.tracker->offscreenWindows())
                if (w.pid == pid)
                    alive.insert(w.id);
        Switch& sw = *c.switch_;
        const std::optional<QString> key = sw.selectedKey();
        bool changed = false;
        for (const SwitchItem& it : gone) {
            if (!it.window || !alive.count(it.window->id))
                continue;
            const bool listed =
                std::any_of(sw.windowList.begin(), sw.windowList.end(),
                            [&](const SwitchItem& x) { return x.window && x.window->id == it.window->id; });
            if (listed)
                continue;
            sw.windowList.push_back(it);
            changed = true;
        }
        if (!changed)
            return;
        c.rebuildAllItems(sw);
        c.refilter(key);
    }));
}

// ---------------------------------------------------------------------------
// Context menu

void SwitcherController::showContextMenu(int index, const SurfaceMouseEvent& e) {
    if (!switch_ || index < 0 || index >= int(switch_->items.size()) || !presenter_->surface())
        return;
    const SwitchItem& item = switch_->items[size_t(index)];
    if (!item.app)
        return;
    const QString name = item.app->localizedName;
    // The window entries would act on every tab of a tab's window.
    const bool canControl = item.window && !item.tab && accessibilityTrusted();
    const QString key = item.identityKey();
    delete menu_;
    menu_ = new QMenu(presenter_->panel());
    auto add = [&](const QString& title, const QString& shortcut, ItemAction action, bool enabled) {
        QAction* a = menu_->addAction(title);
        a->setShortcut(QKeySequence(shortcut));
        a->setEnabled(enabled);
        QObject::connect(a, &QAction::triggered, life_.guard([action, key](SwitcherController& c, bool) {
            c.runMenuAction(action, key);
        }));
    };
    add(QCoreApplication::translate("SwitcherController", "Close Window"), QStringLiteral("W"),
        ItemAction::close, canControl);
    add(QCoreApplication::translate("SwitcherController", "Minimize"), QStringLiteral("M"),
        ItemAction::minimize, canControl);
    add(QCoreApplication::translate("SwitcherController", "Full Screen"), QStringLiteral("F"),
        ItemAction::fullScreen, canControl);
    menu_->addSeparator();
    add(QCoreApplication::translate("SwitcherController", "Hide %1").arg(name), QStringLiteral("H"),
        ItemAction::hide, true);
    add(QCoreApplication::translate("SwitcherController", "Quit %1").arg(name), QStringLiteral("Q"),
        ItemAction::quit, true);
    // The menu needs the keyboard while it is open; the switch takes it back
    // when the menu closes.
    releaseKeyboard();
    QObject::connect(menu_, &QMenu::aboutToHide, life_.guard([](SwitcherController& c) {
        // Taken back on the next turn, after the menu has let go of its own grab.
        Dispatch::onMain(c.life_.guard([](SwitcherController& c) {
            if (!c.passive)
                c.takeKeyboard();
        }));
    }));
    menu_->popup(e.globalPosition);
}

void SwitcherController::runMenuAction(ItemAction action, const QString& key) {
    if (!switch_)
        return;
    for (size_t i = 0; i < switch_->items.size(); ++i) {
        if (switch_->items[i].identityKey() == key) {
            perform(action, int(i));
            return;
        }
    }
}

} // namespace bq
