// A switcher controller over the simulated desktop, on a virtual clock, with
// a recording surface: three apps "one", "two", "three" with one window each,
// activated in that order (so "three" is in front).
#pragma once

#include "platform/Dispatch.h"
#include "platform/sim/SimDefaults.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimInput.h"
#include "platform/sim/SimTrackpadSettings.h"
#include "preferences/Preferences.h"
#include "switcher/SwitcherController.h"
#include "switcher/SwitcherPanel.h"
#include "tests/support/RecordingSurface.h"
#include "windows/AppTracker.h"
#include "windows/DesktopSpaces.h"
#include "windows/ScreenRecordingPermission.h"
#include "windows/WindowCapture.h"
#include "windows/WindowSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace bq::test {

// Wires the simulated platform to a real SwitcherController and gives tests short calls to drive
// it. SetUp brings the three windows to the front in turn before it builds the controller, so the
// first list already has a known order. Tests move the clock themselves, since delayed work waits
// for it, and read results from the controller's items, the desktop's record of calls and the beep
// count. The order of the fields matters: later ones are built from earlier ones and destroyed
// before them.
struct SwitcherFixture : ::testing::Test {
    VirtualDispatch clock;
    ScopedDispatch scoped{clock};
    sim::SimDesktop desk;
    sim::SimInput input;
    sim::SimDefaults defaults;
    sim::SimTrackpadSettings trackpad;
    Preferences prefs{defaults, trackpad};
    DesktopSpaces desktopSpaces{desk.windowServer};
    WindowSource windows{desk.windowServer, desk.accessibility, desk.permissions, desktopSpaces};
    ScreenRecordingPermission permission{desk.permissions};
    AppTracker tracker{desk.workspace, windows, desk.permissions};
    std::unique_ptr<SwitcherController> ctl;
    // Written by the makeSurface callback, so it is null until the controller first asks for a
    // surface. The fixture doesn't delete it.
    RecordingSurface* surface = nullptr;
    int beeps = 0;
    ScreenCapture* screenCapture = nullptr; // set before makeController() for screen pictures
    WindowCapture* windowCapture = nullptr; // set before makeController() for card pictures
    std::vector<SwitcherController::PracticeEvent> practiced;

    static constexpr uint64_t option = EventFlag::option;

    void SetUp() override {
        ScreenRecordingPermission::setShared(&permission);
        addApp(11, "one", 101);
        addApp(12, "two", 102);
        addApp(13, "three", 103);
        tracker.start();
        activate(101);
        activate(102);
        activate(103);
        makeController();
    }
    // The controller goes first, while the services it points to still exist. The shared pointer
    // is cleared because it would otherwise outlive the permission member it refers to.
    void TearDown() override {
        ctl.reset();
        ScreenRecordingPermission::setShared(nullptr);
    }

    // Reads the fields as they stand now. SetUp has already called it once, so a test that sets a
    // capture field must call it again; the new controller is built before the assignment destroys
    // the old one.
    void makeController() {
        SwitcherController::Services s;
        s.platform = desk.platform();
        if (screenCapture)
            s.platform.screenCapture = screenCapture;
        s.capture = windowCapture;
        s.input = &input;
        s.windows = &windows;
        s.desktopSpaces = &desktopSpaces;
        s.tracker = &tracker;
        s.prefs = &prefs;
        s.makeSurface = [this](LayoutStyle, QWidget* parent) {
            surface = new RecordingSurface(parent);
            return surface;
        };
        s.beep = [this] { ++beeps; };
        ctl = std::make_unique<SwitcherController>(std::move(s));
    }

    void addApp(int32_t pid, const char* name, uint32_t window) {
        desk.addApp(pid, QString::fromLatin1(name), QStringLiteral("app.") + QString::fromLatin1(name));
        desk.addWindow(window, pid, QString::fromLatin1(name));
    }
    void activate(uint32_t window) {
        desk.raiseWindow(window);
        clock.advance(0.5); // the tracker's stamp and list refresh
    }

    // Holds Option, taps the shortcut.
    void pressHeld(bool forward = true, SwitchScope scope = SwitchScope::allWindows) {
        input.setModifiers(option);
        ctl->open(forward ? SwitchDirection::forward : SwitchDirection::backward, scope, option);
    }
    // Sends no key event: the modifiers just read as 0, and two poll intervals give the controller
    // time to notice.
    void release() {
        input.setModifiers(0);
        clock.advance(SwitcherController::modifierPollInterval * 2);
    }
    // Goes straight to handleKey and adds the modifiers held at the moment, so after pressHeld() a
    // plain key carries Option.
    void key(uint32_t code, QString text = {}, uint64_t flags = 0) {
        KeyEvent e;
        e.type = KeyEvent::Type::keyDown;
        e.keyCode = code;
        e.text = std::move(text);
        e.flags = flags | input.modifiers();
        ctl->handleKey(e);
    }
    bool called(const std::string& line) const {
        return std::find(desk.calls.begin(), desk.calls.end(), line) != desk.calls.end();
    }
    bool calledPrefix(const std::string& prefix) const {
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a prefix test.
        return std::any_of(desk.calls.begin(), desk.calls.end(),
                           [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    }
    std::vector<QString> itemNames() const {
        std::vector<QString> out;
        for (const SwitchItem& it : ctl->items())
            out.push_back(it.appName());
        return out;
    }
    // An empty string stands for a selection outside the list, as with an empty list.
    QString selectedName() const {
        const auto& items = ctl->items();
        const int s = ctl->selection();
        return s >= 0 && s < int(items.size()) ? items[size_t(s)].appName() : QString();
    }
};

} // namespace bq::test
