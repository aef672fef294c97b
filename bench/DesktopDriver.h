// What the switch benchmarks share: a client of the X server that types
// through XTest and watches the root for maps, unmaps and the active window,
// and readings of a process's CPU time and memory from /proc.
#pragma once

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <X11/keysym.h>

#include <dirent.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace bench {

inline double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline void pause(double s) {
    std::this_thread::sleep_for(std::chrono::duration<double>(s));
}

struct Watcher {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t activeAtom = 0, clientListAtom = 0;
    xcb_key_symbols_t* syms = nullptr;

    ~Watcher() {
        if (syms)
            xcb_key_symbols_free(syms);
        if (c)
            xcb_disconnect(c);
    }

    bool open() {
        c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c))
            return false;
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        activeAtom = atom("_NET_ACTIVE_WINDOW");
        clientListAtom = atom("_NET_CLIENT_LIST");
        syms = xcb_key_symbols_alloc(c);
        xcb_flush(c);
        return true;
    }
    xcb_atom_t atom(const char* name) {
        auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
        xcb_atom_t a = r ? r->atom : 0;
        free(r);
        return a;
    }
    std::vector<uint32_t> windows(xcb_atom_t prop) {
        auto* r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, root, prop, XCB_ATOM_WINDOW, 0, 1024), nullptr);
        std::vector<uint32_t> out;
        if (r) {
            auto* v = static_cast<uint32_t*>(xcb_get_property_value(r));
            out.assign(v, v + xcb_get_property_value_length(r) / 4);
        }
        free(r);
        return out;
    }
    uint32_t activeWindow() {
        auto v = windows(activeAtom);
        return v.empty() ? 0 : v[0];
    }
    size_t clients() { return windows(clientListAtom).size(); }

    void key(xcb_keysym_t sym, bool press) {
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(syms, sym);
        if (!codes)
            return;
        xcb_test_fake_input(c, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, codes[0], XCB_CURRENT_TIME, XCB_NONE,
                            0, 0, 0);
        free(codes);
        xcb_flush(c);
    }
    void drain() {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c))
            free(e);
    }
    // Waits for an event that `match` accepts; its arrival time, or nothing.
    template <class Match> std::optional<double> waitFor(Match match, double seconds) {
        const double end = now() + seconds;
        while (now() < end) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
                const bool hit = match(e);
                free(e);
                if (hit)
                    return now();
            }
            pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
            ::poll(&p, 1, 5);
        }
        return std::nullopt;
    }
    // A top-level window being mapped (override-redirect ones only when
    // asked); `window` receives its id.
    std::optional<double> waitForMap(double seconds, bool overrideOnly, xcb_window_t* window = nullptr) {
        return waitFor(
            [&](xcb_generic_event_t* e) {
                if ((e->response_type & 0x7f) != XCB_MAP_NOTIFY)
                    return false;
                auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (overrideOnly && !m->override_redirect)
                    return false;
                if (window)
                    *window = m->window;
                return true;
            },
            seconds);
    }
    std::optional<double> waitForUnmap(xcb_window_t window, double seconds) {
        return waitFor(
            [&](xcb_generic_event_t* e) {
                return (e->response_type & 0x7f) == XCB_UNMAP_NOTIFY &&
                       reinterpret_cast<xcb_unmap_notify_event_t*>(e)->window == window;
            },
            seconds);
    }
    std::optional<double> waitForActiveChange(uint32_t from, double seconds) {
        return waitFor(
            [&](xcb_generic_event_t* e) {
                if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                    return false;
                auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
                return p->atom == activeAtom && activeWindow() != from;
            },
            seconds);
    }
    bool waitForClients(size_t count, double seconds) {
        const double end = now() + seconds;
        while (clients() < count && now() < end)
            pause(0.05);
        return clients() >= count;
    }
};

// Holds Alt and presses Tab: the time from the press to a switcher window
// being mapped (in ms; nothing within `timeout` seconds), then cancels with
// Escape and lets go.
inline std::optional<double> heldTabToMap(Watcher& w, double timeout) {
    w.drain();
    w.key(XK_Alt_L, true);
    pause(0.02);
    const double t0 = now();
    w.key(XK_Tab, true);
    std::optional<double> ms;
    if (auto t1 = w.waitForMap(timeout, true))
        ms = (*t1 - t0) * 1000;
    w.key(XK_Tab, false);
    pause(0.05);
    w.key(XK_Escape, true);
    w.key(XK_Escape, false);
    w.key(XK_Alt_L, false);
    pause(0.4);
    return ms;
}

// --- /proc readings ----------------------------------------------------------

// User + system CPU time of a process and its threads, dead ones included, in ms.
inline double cpuMs(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const size_t close = s.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream rest(s.substr(close + 2));
    std::string field;
    // Fields after the name start at 3 (state); utime is 14, stime 15.
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14)
            utime = std::strtoull(field.c_str(), nullptr, 10);
        if (i == 15)
            stime = std::strtoull(field.c_str(), nullptr, 10);
    }
    return double(utime + stime) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// A "Name: value" line of /proc/PID/status as a number (kB for sizes).
inline long statusField(pid_t pid, const char* name) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string key = std::string(name) + ":";
    while (std::getline(f, line))
        if (line.rfind(key, 0) == 0)
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return -1;
}

inline pid_t parentOf(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const size_t close = s.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream rest(s.substr(close + 2));
    std::string state;
    long ppid = 0;
    rest >> state >> ppid;
    return pid_t(ppid);
}

inline std::string commOf(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/comm");
    std::string s;
    std::getline(f, s);
    return s;
}

// The X server of the private desktop: the Xvfb started by one of this
// process's ancestors (tools/xsession.sh); 0 when none is found.
inline pid_t privateXServer() {
    std::vector<pid_t> ancestors;
    for (pid_t p = getppid(); p > 1 && ancestors.size() < 8; p = parentOf(p))
        ancestors.push_back(p);
    DIR* d = opendir("/proc");
    if (!d)
        return 0;
    pid_t found = 0;
    while (dirent* e = readdir(d)) {
        const pid_t pid = pid_t(std::atoi(e->d_name));
        if (pid <= 0 || commOf(pid) != "Xvfb")
            continue;
        if (std::find(ancestors.begin(), ancestors.end(), parentOf(pid)) != ancestors.end()) {
            found = pid;
            break;
        }
    }
    closedir(d);
    return found;
}

} // namespace bench
