// A small X client for the desktop tests: maps many windows at once, or
// windows with titles set just so, then waits to be ended.
//
//   bq_xclient --count 300 --prefix storm     300 windows "storm 1".."storm 300"
//   bq_xclient --wm-name $'two\nlines'        one window with only WM_NAME
//   bq_xclient --net-name a --wm-name b       both names
//   bq_xclient --no-name                      one window with no name at all
//   bq_xclient --wm-name-type COMPOUND_TEXT --wm-name-hex 1b2547...   WM_NAME's bytes, of that type
//   bq_xclient --churn 100 300                opens a window "churn N", closes
//                                             it, opens the next, each step
//                                             100 to 300 ms, until ended
//   bq_xclient --await-alt-tab-taken          waits (30 s at most) until
//                                             another client holds Alt+Tab
//
// It prints the window ids, one a line, once every window is mapped.
#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

void setText(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type,
             const std::string& text) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, type, 8, uint32_t(text.size()), text.data());
}

// Windows come and go while the switcher runs: a window opens (and the
// window manager focuses it), stays 100 to 300 ms, closes (the focus goes
// back), and the next opens as long after; until ended.
int churn(xcb_connection_t* c, xcb_screen_t* screen, int minMs, int maxMs,
          const std::function<void(xcb_window_t, int)>& name) {
    std::mt19937 random{uint32_t(getpid())};
    std::uniform_int_distribution<int> interval(minMs, std::max(minMs, maxMs));
    // Waits out a step, reading (and dropping) events meanwhile.
    auto pause = [&] {
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&fd, 1, interval(random));
        while (xcb_generic_event_t* ev = xcb_poll_for_event(c))
            free(ev);
        return !xcb_connection_has_error(c);
    };
    for (int n = 1;; ++n) {
        xcb_window_t w = xcb_generate_id(c);
        const uint32_t values[] = {screen->white_pixel};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, int16_t(40 + n % 20 * 15),
                          int16_t(40 + n % 15 * 15), 240, 160, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_BACK_PIXEL, values);
        name(w, n);
        xcb_map_window(c, w);
        xcb_flush(c);
        if (n == 1) {
            std::printf("%u\n", w);
            std::fflush(stdout);
        }
        if (!pause())
            return 0;
        xcb_destroy_window(c, w);
        xcb_flush(c);
        if (!pause())
            return 0;
    }
}

} // namespace

// Whether another client holds Alt+Tab on the root: a grab of it is refused.
bool altTabTaken(xcb_connection_t* c, xcb_screen_t* screen) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int first = setup->min_keycode, n = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(n)), nullptr);
    if (!map)
        return false;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    const int per = map->keysyms_per_keycode, total = xcb_get_keyboard_mapping_keysyms_length(map);
    xcb_keycode_t tab = 0;
    for (int i = 0; i < total && !tab; ++i)
        if (syms[i] == 0xff09 /* Tab */)
            tab = xcb_keycode_t(first + i / per);
    free(map);
    if (!tab)
        return false;
    xcb_generic_error_t* e =
        xcb_request_check(c, xcb_grab_key_checked(c, 1, screen->root, XCB_MOD_MASK_1, tab,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    const bool taken = e && e->error_code == 10 /* BadAccess */;
    free(e);
    if (!taken)
        xcb_ungrab_key(c, tab, screen->root, XCB_MOD_MASK_1);
    xcb_flush(c);
    return taken;
}

int main(int argc, char** argv) {
    int count = 1;
    std::string prefix = "xclient";
    const char* netName = nullptr;
    const char* wmName = nullptr;
    std::string wmNameBytes;
    bool noName = false;
    const char* wmNameType = "STRING";
    int churnMin = 0, churnMax = 0;
    bool awaitAltTab = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--count" && i + 1 < argc)
            count = std::atoi(argv[++i]);
        else if (a == "--prefix" && i + 1 < argc)
            prefix = argv[++i];
        else if (a == "--net-name" && i + 1 < argc)
            netName = argv[++i];
        else if (a == "--wm-name" && i + 1 < argc)
            wmName = argv[++i];
        else if (a == "--wm-name-hex" && i + 1 < argc) {
            const std::string hex = argv[++i];
            for (size_t at = 0; at + 1 < hex.size(); at += 2)
                wmNameBytes += char(std::stoi(hex.substr(at, 2), nullptr, 16));
            wmName = wmNameBytes.c_str();
        } else if (a == "--wm-name-type" && i + 1 < argc)
            wmNameType = argv[++i];
        else if (a == "--await-alt-tab-taken")
            awaitAltTab = true;
        else if (a == "--no-name")
            noName = true;
        else if (a == "--churn" && i + 2 < argc) {
            churnMin = std::atoi(argv[++i]);
            churnMax = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "bq_xclient: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "bq_xclient: no display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (awaitAltTab) {
        for (int tries = 0; tries < 600; ++tries) {
            if (altTabTaken(c, screen))
                return 0;
            usleep(50 * 1000);
        }
        std::fprintf(stderr, "bq_xclient: nobody took Alt+Tab\n");
        return 1;
    }
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    const xcb_atom_t netWmName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t netWmPid = atom(c, "_NET_WM_PID");
    const xcb_atom_t wmNameAtom = atom(c, wmNameType);
    const uint32_t pid = uint32_t(getpid());
    const std::string wmClass = std::string("xclient") + '\0' + "XClient" + '\0';
    auto identify = [&](xcb_window_t w) {
        setText(c, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, wmClass);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, netWmPid, XCB_ATOM_CARDINAL, 32, 1, &pid);
    };
    if (churnMin > 0)
        return churn(c, screen, churnMin, churnMax, [&](xcb_window_t w, int n) {
            setText(c, w, netWmName, utf8, prefix + " " + std::to_string(n));
            identify(w);
        });

    std::vector<xcb_window_t> windows;
    for (int i = 0; i < count; ++i) {
        xcb_window_t w = xcb_generate_id(c);
        const uint32_t values[] = {screen->white_pixel};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, int16_t(20 + i % 40 * 10),
                          int16_t(20 + i % 30 * 10), 240, 160, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_BACK_PIXEL, values);
        if (!noName) {
            if (netName)
                setText(c, w, netWmName, utf8, netName);
            if (wmName)
                setText(c, w, XCB_ATOM_WM_NAME, wmNameAtom, wmName);
            if (!netName && !wmName)
                setText(c, w, netWmName, utf8, prefix + " " + std::to_string(i + 1));
        }
        identify(w);
        windows.push_back(w);
    }
    // All at once: the storm the switcher must take.
    for (xcb_window_t w : windows)
        xcb_map_window(c, w);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    for (xcb_window_t w : windows)
        std::printf("%u\n", w);
    std::fflush(stdout);
    // Until ended; the connection going away takes every window with it.
    while (xcb_generic_event_t* ev = xcb_wait_for_event(c))
        free(ev);
    xcb_disconnect(c);
    return 0;
}
