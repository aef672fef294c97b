// The X11 backend's desktop events and app actions with real clients:
// launch, activation, hide / unhide and quit, the app's icon, and the
// window verbs.
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include "platform/x11/X11Backend.h"
#include "platform/x11/X11Compositing.h"
#include "platform/x11/X11Connection.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <functional>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

using namespace bq;
using namespace bq::xtest;

TEST(X11Backend, AnnouncesLaunchActivationHideAndQuitOfRealApps) {
    XDesktop desk;
    std::string error;
    // The handlers below are connected before the first client starts, so every launch this test
    // causes can be recorded.
    auto backend = x11::X11Backend::create(&error, nullptr, x11::X11Backend::Scope::windowModel);
    ASSERT_TRUE(backend) << error;
    backend->startEvents();
    Workspace& ws = *backend->workspace;

    // One entry is added per signal, so counting a pid tells how often its event was announced.
    std::vector<int32_t> launched, activated, hidden, unhidden, terminated;
    ws.didLaunchApplication.connect([&](const RunningApp& a) { launched.push_back(a.pid); });
    ws.didActivateApplication.connect([&](const RunningApp& a) { activated.push_back(a.pid); });
    ws.didHideApplication.connect([&](const RunningApp& a) { hidden.push_back(a.pid); });
    ws.didUnhideApplication.connect([&](const RunningApp& a) { unhidden.push_back(a.pid); });
    ws.didTerminateApplication.connect([&](const RunningApp& a) { terminated.push_back(a.pid); });
    int listChanges = 0;
    backend->windowServer->windowListChanged.connect([&] { ++listChanges; });

    // Two kinds of app: a terminal with one window, and one process with two windows, which shows
    // that hiding acts on the whole app.
    auto first = desk.startXterm("backend-first");
    auto windows = desk.startMultiWindow("backend-multi", 2);
    ASSERT_TRUE(first);
    ASSERT_EQ(windows.size(), 2u);
    int32_t term = int32_t(*desk.windowPID(*first));
    int32_t multi = int32_t(*desk.windowPID(windows[0]));

    // The two launches may be announced in either order, so the lists are searched rather than
    // compared.
    EXPECT_TRUE(spinUntil([&] {
        return std::count(launched.begin(), launched.end(), term) &&
               std::count(launched.begin(), launched.end(), multi);
    }));
    EXPECT_GT(listChanges, 0);
    auto app = ws.application(multi);
    ASSERT_TRUE(app);
    EXPECT_EQ(app->desktopID, QString("bq-multiwindow"));
    EXPECT_EQ(app->activationPolicy, ActivationPolicy::regular);

    // The null check comes first because a null image has no pixel to read. In a 32 pixel icon,
    // (16, 16) lies at the middle, away from any blended edge.
    QImage icon = ws.icon(multi, 32);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.width(), 32);
    EXPECT_EQ(QColor(icon.pixel(16, 16)), QColor(Qt::red));

    // Activation: the owner of the window brought forward.
    ASSERT_TRUE(ws.activate(term));
    // The last entry is what counts: windows that took the focus as they opened may have added
    // earlier ones.
    EXPECT_TRUE(spinUntil([&] { return !activated.empty() && activated.back() == term; }));
    EXPECT_EQ(ws.frontmostApplication()->pid, term);

    // Hide puts every window of the app away, and the whole desktop sees it.
    ASSERT_TRUE(ws.hide(multi));
    EXPECT_TRUE(spinUntil([&] { return std::count(hidden.begin(), hidden.end(), multi) > 0; }));
    EXPECT_TRUE(desk.isIconic(windows[0]) && desk.isIconic(windows[1]));
    EXPECT_TRUE(ws.isHidden(multi));
    // A separate run of the program reads the desktop for itself, so the hidden state can't be
    // just a note kept in this backend. The tabs and the newline tie the state to the whole title.
    Result list = runBrisquander({"list"});
    EXPECT_NE(list.out.find("\tHidden\tbackend-multi 1\n"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("\tHidden\tbackend-multi 2\n"), std::string::npos) << list.out;

    ASSERT_TRUE(ws.unhide(multi));
    EXPECT_TRUE(spinUntil([&] { return std::count(unhidden.begin(), unhidden.end(), multi) > 0; }));
    // The windows are awaited separately from the signal, since the announcement alone doesn't
    // show that both are back on the desktop.
    EXPECT_TRUE(spinUntil([&] { return !desk.isIconic(windows[0]) && !desk.isIconic(windows[1]); }));
    EXPECT_FALSE(ws.isHidden(multi));

    // Quit: noticed when the process has ended (pidfd), once.
    ASSERT_TRUE(ws.terminate(term));
    EXPECT_TRUE(spinUntil([&] { return std::count(terminated.begin(), terminated.end(), term) > 0; }));
    // The app is no longer listed, yet its pid is still reported as terminated: the two questions
    // have different answers after a quit.
    EXPECT_TRUE(ws.isTerminated(term));
    EXPECT_FALSE(ws.application(term));
    // The wait above accepts one or more signals; this check rejects a second one.
    EXPECT_EQ(std::count(terminated.begin(), terminated.end(), term), 1);
}

TEST(X11Backend, WindowThatVanishesIsSkippedAndItsOwnerIsForgotten) {
    XDesktop desk;
    std::string error;
    auto backend = x11::X11Backend::create(&error, nullptr, x11::X11Backend::Scope::windowModel);
    ASSERT_TRUE(backend) << error;
    auto w = desk.startXterm("backend-vanish");
    ASSERT_TRUE(w);
    // The pid is read while the window exists, as it can't be asked for afterwards; it is needed
    // both to stop the terminal and to name the window's frame below.
    auto pid = desk.windowPID(*w);
    desk.stop(*pid);
    // The process ending and the server destroying its window are separate steps, so the test
    // waits until the window no longer answers.
    ASSERT_TRUE(waitFor([&] { return !desk.windowPID(*w); }));
    // The window is gone; asking about it gives nothing rather than failing.
    backend->clients->invalidate();
    EXPECT_FALSE(backend->clients->readClient(*w));
    EXPECT_TRUE(backend->windowServer->windowList(windowListIncludingWindow, *w).empty());
    // The error must be the one for a part that has gone, not just any failure.
    EXPECT_EQ(backend->accessibility->name(framePart(int32_t(*pid), *w)).error, PartError::gone);
    EXPECT_FALSE(backend->windowServer->closeWindow(*w)) << "no request about a window that has gone";
}

// Forcing a quit reaches only an app this backend watches, through its
// process handle: an unknown process id is refused, a known app ends.
TEST(X11Backend, ForcedQuitReachesOnlyAWatchedApp) {
    XDesktop desk;
    std::string error;
    auto backend = x11::X11Backend::create(&error, nullptr, x11::X11Backend::Scope::windowModel);
    ASSERT_TRUE(backend) << error;
    backend->startEvents();
    Workspace& ws = *backend->workspace;
    std::vector<int32_t> launched, terminated;
    ws.didLaunchApplication.connect([&](const RunningApp& a) { launched.push_back(a.pid); });
    ws.didTerminateApplication.connect([&](const RunningApp& a) { terminated.push_back(a.pid); });

    // Both processes exist, init and this test itself, so a refusal shows that a live pid is not
    // enough. Were the second call obeyed, the test would kill itself.
    EXPECT_FALSE(ws.forceTerminate(1));
    EXPECT_FALSE(ws.forceTerminate(int32_t(getpid())));

    auto w = desk.startXterm("forced-quit");
    ASSERT_TRUE(w);
    int32_t pid = int32_t(*desk.windowPID(*w));
    // The launch must be noticed first: until then the terminal is as unknown to the backend as
    // the two pids above, and the request would be refused.
    ASSERT_TRUE(spinUntil([&] { return std::count(launched.begin(), launched.end(), pid) > 0; }));
    EXPECT_TRUE(ws.forceTerminate(pid));
    EXPECT_TRUE(spinUntil([&] { return std::count(terminated.begin(), terminated.end(), pid) > 0; }));
}

// The window verbs asked of openbox for real xterms: each leaves the window
// as asked, read back from what the window manager publishes.
TEST(X11Backend, WindowVerbsReachTheWindowManager) {
    XDesktop desk;
    std::string error;
    auto backend = x11::X11Backend::create(&error, nullptr, x11::X11Backend::Scope::windowModel);
    ASSERT_TRUE(backend) << error;
    auto a = desk.startXterm("verbs-a");
    auto b = desk.startXterm("verbs-b");
    ASSERT_TRUE(a && b);
    WindowServer& server = *backend->windowServer;
    // The topmost managed window, from the manager's stacking list.
    auto top = [&]() -> xcb_window_t {
        // The property lists windows from bottom to top, so the last id is the topmost: "0x400003,
        // 0x600003" gives 0x600003. With no id in the text the result is 0, which is no window.
        const Result r = XDesktop::xprop({"-root", "_NET_CLIENT_LIST_STACKING"});
        const size_t last = r.out.rfind("0x");
        return last == std::string::npos ? 0 : xcb_window_t(std::stoul(r.out.substr(last), nullptr, 16));
    };
    // "ask" sends the request and returns whether it went out; "done" reads the outcome through
    // the desktop helper, not through the backend under test.
    struct Case {
        const char* what;
        std::function<bool()> ask, done;
    };
    // The order matters. Restore needs the minimized window and leaving full screen needs the full
    // screen one, while raise needs the second window to be above the first. Closing that second
    // window therefore comes last.
    const Case cases[] = {
        {"activate", [&] { return server.activateWindow(*a); }, [&] { return desk.activeWindow() == *a; }},
        {"minimize", [&] { return server.minimizeWindow(*a); }, [&] { return desk.isIconic(*a); }},
        {"restore", [&] { return server.restoreWindow(*a); }, [&] { return !desk.isIconic(*a); }},
        {"full screen", [&] { return server.setFullScreen(*a, true); },
         [&] { return desk.isFullScreen(*a); }},
        {"not full screen", [&] { return server.setFullScreen(*a, false); },
         [&] { return !desk.isFullScreen(*a); }},
        {"raise",
         [&] {
             // Lowered first, and seen to be lowered, because a window already on top would pass
             // the check without being raised.
             desk.lower(*a);
             return waitFor([&] { return top() != *a; }) && server.raiseWindow(*a);
         },
         [&] { return top() == *a; }},
        {"close", [&] { return server.closeWindow(*b); },
         [&] {
             // Closed means gone from the manager's list of clients.
             const std::vector<xcb_window_t> list = desk.clientList();
             return std::find(list.begin(), list.end(), *b) == list.end();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend->clients->invalidate(); // this test reads the desktop by its own connection
        EXPECT_TRUE(c.ask()) << "the request was sent";
        EXPECT_TRUE(waitFor(c.done)) << "awaited: the window " << c.what << " as asked";
    }
    backend->clients->invalidate();
    // These five verbs share one signature, a window in and a bool out, so one loop can call them
    // through member pointers; setFullScreen takes a second argument and doesn't fit. The window
    // closed above serves as the one that has gone.
    for (auto verb : {&WindowServer::minimizeWindow, &WindowServer::restoreWindow, &WindowServer::closeWindow,
                      &WindowServer::raiseWindow, &WindowServer::activateWindow})
        EXPECT_FALSE((server.*verb)(*b)) << "nothing is asked about a window that has gone";
}

TEST(X11Backend, ACompositorIsSeenWhenItStartsAndWhenItGoes) {
    XDesktop desk;
    // The shell's lookup returns a non-zero status when there is no picom, and the test is then
    // skipped rather than failed.
    if (QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("command -v picom")}) !=
        0)
        GTEST_SKIP() << "picom is not installed (tools/deps.sh installs it)";
    std::string error;
    auto connection = x11::X11Connection::open(nullptr, &error);
    ASSERT_TRUE(connection) << error;
    // Declared after the connection it uses, so it is destroyed first.
    x11::X11Compositing compositing(*connection);
    // Asked first with no compositor (its selection's name perhaps not yet
    // known to the server), then while one runs, then after it has gone.
    EXPECT_FALSE(compositing.composited());
    const int64_t picom =
        desk.start(QStringLiteral("picom"), {QStringLiteral("--backend"), QStringLiteral("xrender"),
                                             QStringLiteral("--no-fading-openclose")});
    ASSERT_TRUE(picom);
    // The same object is asked all through the test, so its first answer of "no" must not stick.
    EXPECT_TRUE(spinUntil([&] { return compositing.composited(); }))
        << "awaited: picom seen as the compositor";
    // The X server drops a selection when the client owning it disconnects, so even a compositor
    // that ends without tidying up is seen to go.
    desk.stop(picom);
    EXPECT_TRUE(spinUntil([&] { return !compositing.composited(); }))
        << "awaited: no compositor after picom quit";
}
