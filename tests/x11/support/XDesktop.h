// Helpers for tests that run on the real private desktop (Xvfb + openbox,
// started by tools/xsession.sh).
//
//   XDesktop desk;                         // one per test; ends what it started
//   auto w = desk.startXterm("notes");     // waits until openbox manages it
//   desk.setDesktop(*w, 1);                // EWMH requests, like a pager
//   ASSERT_TRUE(waitFor([&] { return desk.windowDesktop(*w) == 1; }));
//   Result r = runBrisquander({"list"});   // build/brisquander, captured
//
// Every wait is a bounded poll (never a fixed sleep): it returns as soon as
// the condition holds and gives up after the timeout. Reads go straight to
// the X server over the helper's own xcb connection, so they see what the
// window manager has done, not a cached copy.
#pragma once

#include <xcb/xcb.h>

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QProcess;

namespace bq::xtest {

// How long a wait gives the state it waits for: long, because the machine
// may be loaded (a wait ends as soon as its state holds, so only a failing
// test pays for it). Give a wait a shorter time only where it checks that
// something does NOT happen.
inline constexpr double loadedDeadline = 30.0;

// Polls `condition` every 10 ms until it holds (true) or `seconds` pass (false).
bool waitFor(const std::function<bool()>& condition, double seconds = loadedDeadline);

// Waits until the switcher of this display answers `sync` on its command
// socket: it is up and has handled everything sent to it before (X events,
// the work they queued). False when none answered within `seconds`.
bool syncWithSwitcher(double seconds = loadedDeadline);

// The outcome of a finished program.
struct Result {
    int status = -1; // exit status; -1 when it crashed or did not finish in time
    std::string out, err;
};

// Runs a program to its end (at most `seconds`), capturing both streams.
// `env` entries ("NAME=value") are added to the test's environment; an entry
// "NAME" alone removes NAME.
Result runProgram(const QString& program, const QStringList& args, const QStringList& env = {},
                  double seconds = 2 * loadedDeadline);
// Runs build/brisquander (path from $BQ_BINARY) with these arguments.
Result runBrisquander(const std::vector<std::string>& args, const QStringList& env = {});
// Splits `text` into lines, and each line into tab-separated fields.
std::vector<std::vector<std::string>> table(const std::string& text);

// The desktop under test, and the programs a test starts on it.
class XDesktop {
public:
    XDesktop();  // connects to $DISPLAY; fails the test when it cannot
    ~XDesktop(); // ends every program it started, and waits for them

    xcb_connection_t* conn() const { return conn_; }
    xcb_window_t root() const { return root_; }

    // Starts a program and returns its process id (0 when it did not start).
    int64_t start(const QString& program, const QStringList& args);
    // Starts `xterm -T title -class cls` and returns its window once the
    // window manager manages it (listed in _NET_CLIENT_LIST), nothing on timeout.
    std::optional<xcb_window_t> startXterm(const QString& title, const QString& cls = QStringLiteral("XTerm"),
                                           const QStringList& extra = {});
    // Starts the multi-window Qt helper with `count` windows titled
    // "<title> 1".."<title> count" and returns them (empty on timeout).
    std::vector<xcb_window_t> startMultiWindow(const QString& title, int count);
    // The first managed window of a process, waiting for it.
    std::optional<xcb_window_t> waitForWindowOf(int64_t pid, double seconds = loadedDeadline);
    // Ends one started program (SIGTERM, then SIGKILL) and waits for it.
    void stop(int64_t pid);

    // --- reads (each a fresh round trip).
    std::vector<xcb_window_t> clientList();
    std::optional<xcb_window_t> activeWindow();
    std::optional<uint32_t> currentDesktop();
    std::optional<uint32_t> windowDesktop(xcb_window_t w);
    std::optional<uint32_t> windowPID(xcb_window_t w);
    std::string title(xcb_window_t w);
    bool isIconic(xcb_window_t w); // minimized: _NET_WM_STATE_HIDDEN (openbox marks
                                   // windows of other desktops WM_STATE Iconic too)
    bool isFullScreen(xcb_window_t w);

    // --- requests, sent as a pager would (source 2), then flushed.
    void setCurrentDesktop(uint32_t desktop);
    void setDesktop(xcb_window_t w, uint32_t desktop);
    void minimize(xcb_window_t w);
    void setFullScreen(xcb_window_t w, bool on);
    void activate(xcb_window_t w);
    // Lowers `w` below every other window without activating it, as a pager
    // would (_NET_RESTACK_WINDOW; this xdotool has no windowlower).
    void lower(xcb_window_t w);

    // Runs xprop / xdotool with these arguments (their stdout on success).
    static Result xprop(const QStringList& args);
    static Result xdotool(const QStringList& args);

private:
    xcb_atom_t atom(const char* name);
    std::vector<uint32_t> cardinals(xcb_window_t w, xcb_atom_t property, xcb_atom_t type);
    void clientMessage(xcb_window_t w, xcb_atom_t type, std::array<uint32_t, 5> data);

    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = 0;
    std::vector<std::unique_ptr<QProcess>> started_;
};

} // namespace bq::xtest
