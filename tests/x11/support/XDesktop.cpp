/*
 * Runs programs as child processes and talks to the X server over one xcb connection, with waitFor
 * polling for results. Numeric properties are read through atom and cardinals, where a missing or
 * differently typed property becomes an empty list. Requests go through clientMessage and return
 * before the window manager has acted, so a caller has to wait on the matching read. Programs
 * enter started_ through start and are ended by stop or the destructor.
 */
#include "XDesktop.h"

#include "app/cli/CommandLine.h"
#include "app/cli/front/ResidentChannel.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bq::xtest {

// The condition is tested before the clock, so it runs at least once even with zero seconds, and a
// slow condition can overrun the limit. The sleep blocks the thread without processing Qt events;
// a condition that depends on those needs spinUntil instead.
bool waitFor(const std::function<bool()>& condition, double seconds) {
    QElapsedTimer clock;
    clock.start();
    while (true) {
        if (condition())
            return true;
        if (clock.elapsed() > qint64(seconds * 1000))
            return false;
        QThread::msleep(10);
    }
}

bool syncWithSwitcher(double seconds) {
    // Until its socket is up, asking fails at once.
    return waitFor(
        [seconds] {
            const std::optional<CommandReply> reply =
                askResident({CommandLine::syncWord}, int(seconds * 1000));
            return reply && reply->answered && reply->status == 0;
        },
        seconds);
}

Result runProgram(const QString& program, const QStringList& args, const QStringList& env, double seconds) {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : env) {
        // The first = separates name from value, so "OPTS=a=b" sets OPTS to "a=b". "OPTS=" sets it
        // to an empty value, while "OPTS" alone removes it.
        int eq = entry.indexOf(u'=');
        if (eq < 0)
            e.remove(entry);
        else
            e.insert(entry.left(eq), entry.mid(eq + 1));
    }
    p.setProcessEnvironment(e);
    p.start(program, args);
    Result r;
    if (!p.waitForStarted(30000))
        return r;
    // waitForFinished goes on reading both pipes, so a program with much output does not stall on
    // a full one. After a timeout the result keeps status -1 and carries no output.
    if (!p.waitForFinished(int(seconds * 1000))) {
        p.kill();
        p.waitForFinished(2000);
        return r;
    }
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    // A crashed program keeps status -1, but what it printed until then is still returned.
    if (p.exitStatus() == QProcess::NormalExit)
        r.status = p.exitCode();
    return r;
}

Result runBrisquander(const std::vector<std::string>& args, const QStringList& env) {
    const char* binary = std::getenv("BQ_BINARY");
    // A failed EXPECT_TRUE does not leave the function, so the call below still has to cope with a
    // null path.
    EXPECT_TRUE(binary) << "BQ_BINARY is not set";
    QStringList list;
    for (const std::string& a : args)
        list << QString::fromStdString(a);
    return runProgram(QString::fromLocal8Bit(binary ? binary : "brisquander"), list, env);
}

// Empty fields and empty lines are kept: "a\tb\n\nc" gives {a, b}, {""} and {c}. A final newline
// adds no row, and empty text gives none.
std::vector<std::vector<std::string>> table(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        std::vector<std::string> fields;
        size_t f = 0;
        while (true) {
            size_t tab = line.find('\t', f);
            fields.push_back(line.substr(f, tab == std::string::npos ? std::string::npos : tab - f));
            if (tab == std::string::npos)
                break;
            f = tab + 1;
        }
        rows.push_back(fields);
        start = end + 1;
    }
    return rows;
}

XDesktop::XDesktop() {
    int screen = 0;
    conn_ = xcb_connect(nullptr, &screen);
    // xcb_connect hands back a connection object even when it fails, so the error has to be asked
    // for. root_ then stays 0, and the destructor still releases the object.
    if (!conn_ || xcb_connection_has_error(conn_)) {
        ADD_FAILURE() << "no X display: run the test inside tools/xsession.sh";
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn_));
    // The screen number comes from the display name: for ":0.1" the iterator moves one step, to
    // the second root.
    for (int i = 0; i < screen && it.rem; ++i)
        xcb_screen_next(&it);
    root_ = it.data->root;
}

XDesktop::~XDesktop() {
    for (auto& p : started_) {
        if (p->state() == QProcess::NotRunning)
            continue;
        // Programs are ended one after another, and one that ignores terminate() costs 2 s before
        // it is killed.
        p->terminate();
        if (!p->waitForFinished(2000)) {
            p->kill();
            p->waitForFinished(2000);
        }
    }
    started_.clear();
    if (conn_)
        xcb_disconnect(conn_);
}

int64_t XDesktop::start(const QString& program, const QStringList& args) {
    auto p = std::make_unique<QProcess>();
    // Errors show up in the test's own stderr. Standard output is discarded, since nobody reads it
    // here and a full pipe could block the program.
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->setStandardOutputFile(QProcess::nullDevice());
    p->start(program, args);
    if (!p->waitForStarted(30000))
        return 0;
    int64_t pid = p->processId();
    // started_ owns the process from here on; one that failed to start was already destroyed on
    // the return above.
    started_.push_back(std::move(p));
    return pid;
}

void XDesktop::stop(int64_t pid) {
    for (auto& p : started_)
        if (p->processId() == pid) {
            p->terminate();
            if (!p->waitForFinished(2000)) {
                p->kill();
                p->waitForFinished(2000);
            }
        }
}

std::optional<xcb_window_t> XDesktop::waitForWindowOf(int64_t pid, double seconds) {
    std::optional<xcb_window_t> found;
    waitFor(
        [&] {
            // A window without a process id gives an empty optional, which compares unequal to the
            // pid and is passed over.
            for (xcb_window_t w : clientList())
                if (windowPID(w) == uint32_t(pid)) {
                    found = w;
                    return true;
                }
            return false;
        },
        seconds);
    if (!found) {
        // Say what was seen, so that a miss on a loaded machine can be told
        // from a program that never started or left early (a caller may
        // expect no window: only the caller fails).
        std::string seen;
        for (const auto& p : started_)
            if (p->processId() == pid && p->state() == QProcess::NotRunning)
                seen = " (the program ended with status " + std::to_string(p->exitCode()) + ")";
        const std::vector<xcb_window_t> listed = clientList();
        std::fprintf(
            stderr, "no window of process %lld in the client list after %g s%s; the list holds %zu windows\n",
            static_cast<long long>(pid), seconds, seen.c_str(), listed.size());
    }
    return found;
}

std::optional<xcb_window_t> XDesktop::startXterm(const QString& title, const QString& cls,
                                                 const QStringList& extra) {
    // xterm sets _NET_WM_PID itself; -e keeps it from starting a shell.
    QStringList args{QStringLiteral("-T"),        title,
                     QStringLiteral("-class"),    cls,
                     QStringLiteral("-geometry"), QStringLiteral("80x24")};
    // xterm takes everything after -e as the command to run, so `extra` has to come before it. The
    // sleep keeps the window open for ten minutes unless it is ended sooner.
    args << extra << QStringLiteral("-e") << QStringLiteral("sleep") << QStringLiteral("600");
    int64_t pid = start(QStringLiteral("xterm"), args);
    if (!pid)
        return std::nullopt;
    return waitForWindowOf(pid);
}

std::vector<xcb_window_t> XDesktop::startMultiWindow(const QString& title, int count) {
    const char* helper = std::getenv("BQ_MULTIWINDOW");
    EXPECT_TRUE(helper) << "BQ_MULTIWINDOW is not set";
    int64_t pid =
        start(QString::fromLocal8Bit(helper ? helper : "bq_multiwindow"),
              {QStringLiteral("--prefix"), title, QStringLiteral("--count"), QString::number(count)});
    std::vector<xcb_window_t> windows;
    if (!pid)
        return windows;
    waitFor([&] {
        // Each poll counts afresh; without the clear, windows seen in an earlier poll would be
        // counted twice.
        windows.clear();
        for (xcb_window_t w : clientList())
            if (windowPID(w) == uint32_t(pid))
                windows.push_back(w);
        return int(windows.size()) == count;
    });
    // The number must match exactly: with 3 wanted, 2 or 4 windows both end as an empty list, so a
    // caller never gets a partial set.
    if (int(windows.size()) != count)
        windows.clear();
    return windows;
}

// The 0 is only_if_exists, so an unknown name is created rather than refused. Nothing is cached:
// each call costs a round trip, and a failed one gives XCB_ATOM_NONE.
xcb_atom_t XDesktop::atom(const char* name) {
    auto* r = xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 0, uint16_t(strlen(name)), name), nullptr);
    xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

std::vector<uint32_t> XDesktop::cardinals(xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
    // The length limit counts 32-bit units, so at most 4096 values are read. The reply's value
    // length is in bytes, hence the division: 12 bytes are 3 values.
    auto* r = xcb_get_property_reply(conn_, xcb_get_property(conn_, 0, w, property, type, 0, 4096), nullptr);
    std::vector<uint32_t> out;
    if (r && r->format == 32) {
        auto* v = static_cast<uint32_t*>(xcb_get_property_value(r));
        out.assign(v, v + xcb_get_property_value_length(r) / 4);
    }
    free(r);
    return out;
}

std::vector<xcb_window_t> XDesktop::clientList() {
    auto v = cardinals(root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    return std::vector<xcb_window_t>(v.begin(), v.end());
}

std::optional<xcb_window_t> XDesktop::activeWindow() {
    auto v = cardinals(root_, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    // The window manager may write window 0 when nothing is active, which counts as no window.
    if (v.empty() || v[0] == 0)
        return std::nullopt;
    return v[0];
}

std::optional<uint32_t> XDesktop::currentDesktop() {
    auto v = cardinals(root_, atom("_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL);
    if (v.empty())
        return std::nullopt;
    return v[0];
}

// A window shown on all desktops carries 0xFFFFFFFF under EWMH, and that value is returned as it
// stands.
std::optional<uint32_t> XDesktop::windowDesktop(xcb_window_t w) {
    auto v = cardinals(w, atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL);
    if (v.empty())
        return std::nullopt;
    return v[0];
}

std::optional<uint32_t> XDesktop::windowPID(xcb_window_t w) {
    auto v = cardinals(w, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
    if (v.empty())
        return std::nullopt;
    return v[0];
}

std::string XDesktop::title(xcb_window_t w) {
    // The UTF-8 name is preferred; the older WM_NAME serves when the first is missing or empty.
    for (const char* name : {"_NET_WM_NAME", "WM_NAME"}) {
        auto* r = xcb_get_property_reply(
            conn_, xcb_get_property(conn_, 0, w, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr);
        std::string s;
        if (r && r->format == 8)
            s.assign(static_cast<const char*>(xcb_get_property_value(r)),
                     size_t(xcb_get_property_value_length(r)));
        free(r);
        if (!s.empty())
            return s;
    }
    return {};
}

bool XDesktop::isIconic(xcb_window_t w) {
    xcb_atom_t hidden = atom("_NET_WM_STATE_HIDDEN");
    for (uint32_t a : cardinals(w, atom("_NET_WM_STATE"), XCB_ATOM_ATOM))
        if (a == hidden)
            return true;
    return false;
}

bool XDesktop::isFullScreen(xcb_window_t w) {
    xcb_atom_t full = atom("_NET_WM_STATE_FULLSCREEN");
    for (uint32_t a : cardinals(w, atom("_NET_WM_STATE"), XCB_ATOM_ATOM))
        if (a == full)
            return true;
    return false;
}

void XDesktop::clientMessage(xcb_window_t w, xcb_atom_t type, std::array<uint32_t, 5> data) {
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = w;
    m.type = type;
    for (int i = 0; i < 5; ++i)
        m.data.data32[i] = data[size_t(i)];
    // The event goes to the root window with the substructure masks because the window manager
    // listens there; `w` is named inside the message. The flush matters because xcb would
    // otherwise hold the request in its buffer.
    xcb_send_event(conn_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(conn_);
}

void XDesktop::setCurrentDesktop(uint32_t desktop) {
    clientMessage(root_, atom("_NET_CURRENT_DESKTOP"), {desktop, XCB_CURRENT_TIME, 0, 0, 0});
}

void XDesktop::setDesktop(xcb_window_t w, uint32_t desktop) {
    clientMessage(w, atom("_NET_WM_DESKTOP"), {desktop, 2, 0, 0, 0});
}

void XDesktop::minimize(xcb_window_t w) {
    // 3 is IconicState in ICCCM.
    clientMessage(w, atom("WM_CHANGE_STATE"), {3, 0, 0, 0, 0});
}

void XDesktop::setFullScreen(xcb_window_t w, bool on) {
    // The first value adds (1) or removes (0) the state, the third is an unused second state, and
    // the fourth names a pager as the source.
    clientMessage(w, atom("_NET_WM_STATE"), {on ? 1u : 0u, atom("_NET_WM_STATE_FULLSCREEN"), 0, 2, 0});
}

void XDesktop::lower(xcb_window_t w) {
    // With no sibling given, BELOW means the bottom of the whole stack.
    clientMessage(w, atom("_NET_RESTACK_WINDOW"), {2, XCB_NONE, XCB_STACK_MODE_BELOW, 0, 0});
}

void XDesktop::activate(xcb_window_t w) {
    clientMessage(w, atom("_NET_ACTIVE_WINDOW"), {2, XCB_CURRENT_TIME, 0, 0, 0});
}

Result XDesktop::xprop(const QStringList& args) {
    return runProgram(QStringLiteral("xprop"), args);
}
// Blocks the thread for up to 60 s without running the Qt event loop; xdotoolAsync is the variant
// for when this process must handle the input itself.
Result XDesktop::xdotool(const QStringList& args) {
    return runProgram(QStringLiteral("xdotool"), args);
}

} // namespace bq::xtest
