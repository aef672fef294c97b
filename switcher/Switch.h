// One switch, from SwitcherController::open() to end(): the list it shows,
// where the selection and the search stand, what is held, and the work it
// started (its timers, its picture captures, its keyboard grab), which all
// end with it. Results that come back later (a tab scan, a picture) hold a
// weak handle to the switch that asked and change nothing once it has gone.
// Main thread only.
#pragma once

#include "platform/Dispatch.h"
#include "platform/Input.h"
#include "preferences/SettingEnums.h"
#include "preferences/SettingRecords.h"
#include "surfaces/SwitcherSurface.h"
#include "switcher/EndReason.h"
#include "switcher/ItemList.h"
#include "switcher/SwitchItem.h"
#include "windows/WindowCapture.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace bq {

// The keyboard held for one switch; given back when the switch goes.
class KeyboardGrab {
public:
    explicit KeyboardGrab(Input* input) : input_(input) {}
    ~KeyboardGrab() { release(); }
    KeyboardGrab(const KeyboardGrab&) = delete;
    KeyboardGrab& operator=(const KeyboardGrab&) = delete;

    // False without input or when another client holds the keyboard.
    bool take(Input::KeyHandler handler);
    void release();

private:
    Input* input_;
    bool held_ = false;
};

// The platform's reports of modifier changes for one switch, where it
// makes them: the monitor goes with the switch.
class ModifierWatch {
public:
    explicit ModifierWatch(Input* input) : input_(input) {}
    ~ModifierWatch() { stop(); }
    ModifierWatch(const ModifierWatch&) = delete;
    ModifierWatch& operator=(const ModifierWatch&) = delete;

    // False where changes are not reported (they are then to be polled).
    bool start(std::function<void()> changed);
    void stop();
    bool active() const { return id_ != 0; }

private:
    Input* input_;
    int id_ = 0;
};

struct Switch {
    Switch(SwitchScope scope, std::optional<uint64_t> holdFlag, Input* input);
    ~Switch();
    Switch(const Switch&) = delete;
    Switch& operator=(const Switch&) = delete;

    // The selected item, if the selection is on one, and its identity.
    const SwitchItem* selected() const;
    std::optional<QString> selectedKey() const;
    // A step of the opening, in milliseconds since the switch began.
    void mark(const QString& name);

    // What it lists: the apps, the windows read at opening (and kept up to
    // date), every item with tabs and quit apps, and those shown now.
    SwitchScope scope;
    SessionApps session;
    CardMode mode = CardMode::apps;
    std::vector<SwitchItem> windowList, allItems, items;
    std::vector<RecentApp> recentList;
    std::map<uint32_t, std::vector<TabInfo>> tabsByWindow;
    bool tabsScanned = false; // its own tab scan has come back
    std::map<int32_t, int> appWindowCounts;
    // The item in front when it opened, that app and the screen it opened on.
    std::optional<SwitchItem> origin;
    std::optional<int32_t> front;
    QRect screenFrame;

    // Where the user is.
    int selection = 0;
    QString query;
    bool searchActive = false;
    double scrollAccumulator = 0;

    // What holds it open.
    std::optional<uint64_t> holdFlag; // nothing held: a gesture, the command line, the demo
    bool released;
    bool openedByGesture = false;
    bool spaceChanged = false;
    std::optional<double> broughtForwardAt;
    KeyboardGrab keyboard;
    ModifierWatch modifierWatch;

    // The panel and the pictures.
    bool visible = false;
    // The window list changed while the panel was still to show.
    bool listChangedBeforeShow = false;
    bool picturesStarted = false;

    // Its timers and captures, cancelled when it goes.
    Cancellable showWork, pictureWork, pollTimer, releasePending;
    std::vector<Cancellable> later;
    std::vector<CaptureBatch> captures;

    double openedAt;
    std::vector<std::pair<QString, double>> timings;
};

// What stays on the controller from one switch to the next. The panel's
// look is set as a switch opens (and by the warm-up, which draws the next
// panel ahead in it between switches); the rest is what the last switch
// left when it ended, for the diagnostics and the warm-up's card size.
struct LastSwitch {
    double scale = 1; // the screen's pixels per point
    StyleParameters style;
    bool dark = true;
    int itemCount = 0;
    std::vector<std::pair<QString, double>> timings; // its opening steps
    EndReason endReason = EndReason::none;
    QString opening, handOff; // the self-test's lines: what it opened on, how the focus went
    double warmUpTime = 0;    // the last warm-up, milliseconds
};

} // namespace bq
