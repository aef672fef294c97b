// Global hot keys and the keyboard grab on the real X server, driven by
// xdotool. Run inside tools/xsession.sh (openbox with no key bindings); one
// test starts its own desktop with openbox's stock bindings, which hold
// Alt+Tab.
#include "platform/HotKeys.h"
#include "platform/Input.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11HotKeys.h"
#include "platform/x11/X11Input.h"
#include "platform/x11/X11KeyLayout.h"
#include "support/XDesktop.h"
#include "switcher/HotKeyCenter.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace bq;
using namespace bq::x11;

namespace {

// Whether another client holds Alt+Tab on the root: a grab of our own is
// refused. Openbox takes its bindings a moment after it takes the screen.
bool altTabHeldByAnother() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(c);
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, 0xff09 /* Tab */);
    bool held = false;
    if (codes && codes[0]) {
        xcb_generic_error_t* e =
            xcb_request_check(c, xcb_grab_key_checked(c, 1, root, XCB_MOD_MASK_1, codes[0],
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        held = e && e->error_code == XCB_ACCESS;
        free(e);
    }
    free(codes);
    xcb_key_symbols_free(symbols);
    xcb_disconnect(c); // lets go of a grab that was ours
    return held;
}

void run(const std::string& cmd) {
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

class X11Keyboard : public ::testing::Test {
protected:
    void SetUp() override {
        conn = X11Connection::open(nullptr);
        ASSERT_TRUE(conn);
        hotKeys = std::make_unique<X11HotKeys>(*conn);
        layout = std::make_unique<X11KeyLayout>(*conn);
        input = std::make_unique<X11Input>(*conn, hotKeys.get(), layout.get());
        center = std::make_unique<HotKeyCenter>(*hotKeys);
    }
    void TearDown() override {
        run("xdotool keyup alt keyup shift");
        if (input && (input->modifiers() & EventFlag::capsLock))
            run("xdotool key Caps_Lock");
    }
    // Everything the server did before now has reached the listeners.
    void settle() {
        conn->sync();
        conn->pump();
    }
    bool numLockOn() {
        auto* r =
            xcb_query_pointer_reply(conn->conn(), xcb_query_pointer(conn->conn(), conn->root()), nullptr);
        bool on = r && (r->mask & XCB_MOD_MASK_2);
        free(r);
        return on;
    }

    std::unique_ptr<X11Connection> conn;
    std::unique_ptr<X11HotKeys> hotKeys;
    std::unique_ptr<X11KeyLayout> layout;
    std::unique_ptr<X11Input> input;
    std::unique_ptr<HotKeyCenter> center;
};

TEST_F(X11Keyboard, AltTabFiresOncePerPressWhateverTheLockKeys) {
    int forward = 0, backward = 0;
    ASSERT_TRUE(center->registerHotKey(48, EventFlag::option, [&] { ++forward; }));
    ASSERT_TRUE(center->registerHotKey(48, EventFlag::option | EventFlag::shift, [&] { ++backward; }));

    struct Case {
        const char* name;
        const char* lockOn;  // key that switches the lock on before the press
        const char* lockOff; // and off again after
    } cases[] = {
        {"no locks", nullptr, nullptr},
        {"NumLock", "Num_Lock", "Num_Lock"},
        {"CapsLock", "Caps_Lock", "Caps_Lock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.lockOn)
            run(std::string("xdotool key ") + c.lockOn);
        if (c.lockOn && std::string(c.lockOn) == "Num_Lock") {
            settle();
            ASSERT_TRUE(numLockOn());
        }
        const int before = forward;
        run("xdotool key alt+Tab");
        settle();
        EXPECT_EQ(forward, before + 1);
        run("xdotool key alt+Tab alt+Tab");
        settle();
        EXPECT_EQ(forward, before + 3);
        if (c.lockOff)
            run(std::string("xdotool key ") + c.lockOff);
    }
    EXPECT_EQ(backward, 0);
    run("xdotool key alt+shift+Tab");
    settle();
    EXPECT_EQ(backward, 1);

    // Plain Tab and Control+Tab are left to the applications.
    const int before = forward;
    run("xdotool key Tab ctrl+Tab");
    settle();
    EXPECT_EQ(forward, before);

    // After unregisterAll, the key is free again: a new registration of it
    // gets a new id and only its action runs.
    center->unregisterAll();
    int fresh = 0;
    ASSERT_TRUE(center->registerHotKey(48, EventFlag::option, [&] { ++fresh; }));
    run("xdotool key alt+Tab");
    settle();
    EXPECT_EQ(fresh, 1);
    EXPECT_EQ(forward, before);
}

TEST_F(X11Keyboard, GrabDeliversPressesReleasesModifiersAndText) {
    std::vector<KeyEvent> events;
    // What modifiers() says while a modifier key's own event is handled:
    // a released modifier is no longer held, as the switch acts on a
    // release at once.
    std::vector<uint64_t> heldAtEvent;
    ASSERT_TRUE(input->grabKeyboard([&](const KeyEvent& e) {
        events.push_back(e);
        if (e.type == KeyEvent::Type::flagsChanged)
            heldAtEvent.push_back(input->modifiers() & EventFlag::deviceIndependent);
    }));
    run("xdotool keydown alt");
    settle();
    EXPECT_TRUE(input->modifiers() & EventFlag::option);
    run("xdotool key Tab");
    run("xdotool keyup alt");
    run("xdotool key a shift+b");
    settle();
    input->ungrabKeyboard();
    EXPECT_FALSE(input->modifiers() & EventFlag::option);

    using T = KeyEvent::Type;
    struct Want {
        T type;
        uint32_t code;
        uint64_t flags;
        const char* text;
    } want[] = {
        {T::flagsChanged, 58, EventFlag::option, ""},
        {T::keyDown, 48, EventFlag::option, "\t"},
        {T::keyUp, 48, EventFlag::option, ""},
        {T::flagsChanged, 58, 0, ""},
        {T::keyDown, 0, 0, "a"},
        {T::keyUp, 0, 0, ""},
        {T::flagsChanged, 56, EventFlag::shift, ""},
        {T::keyDown, 11, EventFlag::shift, "B"},
        {T::flagsChanged, 56, 0, ""}, // xdotool lets go of Shift first
        {T::keyUp, 11, 0, ""},
    };
    ASSERT_EQ(events.size(), std::size(want));
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].type, want[i].type);
        EXPECT_EQ(events[i].keyCode, want[i].code);
        EXPECT_EQ(events[i].flags & EventFlag::deviceIndependent, want[i].flags);
        EXPECT_EQ(events[i].text, QString::fromUtf8(want[i].text));
    }
    size_t modifierEvent = 0;
    for (const Want& w : want) {
        if (w.type != T::flagsChanged)
            continue;
        ASSERT_LT(modifierEvent, heldAtEvent.size());
        const uint64_t key = modifierFlagOfKey(w.code);
        if (!(w.flags & key)) {
            EXPECT_FALSE(heldAtEvent[modifierEvent] & key) << "the release of key " << w.code;
        }
        ++modifierEvent;
    }

    // Once ungrabbed, keys go back to the applications.
    run("xdotool key a");
    settle();
    EXPECT_EQ(events.size(), std::size(want));
}

// Alt held before the input starts (a launch with the shortcut down) is
// held for the grab that follows, and let go once it is released.
TEST_F(X11Keyboard, ModifierHeldBeforeTheStartReadsAsHeld) {
    run("xdotool keydown alt");
    settle();
    input = std::make_unique<X11Input>(*conn, hotKeys.get(), layout.get());
    ASSERT_TRUE(input->grabKeyboard([](const KeyEvent&) {}));
    run("xdotool key Tab");
    settle();
    EXPECT_TRUE(input->modifiers() & EventFlag::option);
    run("xdotool keyup alt");
    settle();
    EXPECT_FALSE(input->modifiers() & EventFlag::option);
    input->ungrabKeyboard();
}

TEST_F(X11Keyboard, HotKeyPressDuringGrabActsOnce) {
    int presses = 0;
    ASSERT_TRUE(center->registerHotKey(48, EventFlag::option, [&] { ++presses; }));
    std::vector<KeyEvent> events;
    ASSERT_TRUE(input->grabKeyboard([&](const KeyEvent& e) { events.push_back(e); }));
    run("xdotool keydown alt key Tab keyup alt");
    settle();
    input->ungrabKeyboard();
    EXPECT_EQ(presses, 1);
    for (const KeyEvent& e : events)
        EXPECT_FALSE(e.type == KeyEvent::Type::keyDown && e.keyCode == 48);
}

// The body of the stock-bindings test, run inside its own desktop.
TEST_F(X11Keyboard, HelperUnderStockOpenbox) {
    if (!std::getenv("BQ_HOTKEYS_STOCK_CHILD"))
        GTEST_SKIP() << "runs only inside the stock-bindings desktop";
    ASSERT_TRUE(xtest::waitFor([] { return altTabHeldByAnother(); })) << "openbox never took Alt+Tab";
    int presses = 0;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(center->registerHotKey(48, EventFlag::option, [&] { ++presses; }));
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Brisquander: Alt+Tab could not be registered: another program holds it"),
              std::string::npos)
        << log;
    EXPECT_EQ(center->registrationCount(), 0u);
    EXPECT_EQ(center->nextID(), 2u);
    // The refused hot key holds nothing back: Option+grave is free there.
    EXPECT_TRUE(center->registerHotKey(50, EventFlag::option, [] {}));
}

TEST_F(X11Keyboard, AltTabIsTakenUnderStockOpenbox) {
    if (std::getenv("BQ_HOTKEYS_STOCK_CHILD"))
        GTEST_SKIP();
    const char* source = std::getenv("BQ_SOURCE_DIR");
    ASSERT_TRUE(source);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::string cmd = std::string("BQ_HOTKEYS_STOCK_CHILD=1 ") + source +
                      "/tools/xsession.sh --stock-openbox " + self +
                      " --gtest_filter=X11Keyboard.HelperUnderStockOpenbox 2>&1";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    char buf[512];
    while (fgets(buf, sizeof buf, p))
        out += buf;
    EXPECT_EQ(pclose(p), 0) << out;
    // It really ran there (a skip would pass too).
    EXPECT_NE(out.find("[       OK ] X11Keyboard.HelperUnderStockOpenbox"), std::string::npos) << out;
}

} // namespace
