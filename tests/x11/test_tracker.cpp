// The app tracker on the real desktop: three terminal apps (each with its own
// desktop file) started in a known order; activating them reorders the
// tracker, and closing one puts it among the recently quit apps.
#include "platform/x11/X11Backend.h"
#include "support/SwitchSession.h"
#include "support/XDesktop.h"
#include "windows/AppTracker.h"
#include "windows/DesktopSpaces.h"
#include "windows/WindowSource.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

using namespace bq;
using namespace bq::x11;
using bq::xtest::XDesktop;

namespace {

// Desktop files make each terminal an app of its own, as installed apps are.
void writeDesktopFile(const QString& cls) {
    // The path has no fallback: XDG_DATA_HOME must be set, or the file would go to /applications.
    QString dir = qEnvironmentVariable("XDG_DATA_HOME") + "/applications";
    QDir().mkpath(dir);
    // The file name is the class in lower case, so BqBeta gives bqbeta.desktop, the id the quit
    // test expects; StartupWMClass keeps the case passed to xterm with -class.
    QFile f(dir + "/" + cls.toLower() + ".desktop");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=%1 Terminal\nExec=xterm -class %1\n"
                           "StartupWMClass=%1\n")
                .arg(cls)
                .toUtf8());
}

class X11Tracker : public ::testing::Test {
protected:
    void SetUp() override {
        // The desktop files are in place before a terminal or the backend starts, so a lookup by
        // class can find them from the beginning.
        for (const char* cls : {"BqAlpha", "BqBeta", "BqGamma"})
            writeDesktopFile(cls);
        // Waiting for each window before starting the next fixes the running order: index 0 is
        // BqAlpha, 1 BqBeta and 2 BqGamma, in both pids and windows.
        for (const char* cls : {"BqAlpha", "BqBeta", "BqGamma"}) {
            int64_t pid = desk.start("xterm", {"-T", cls, "-class", cls, "-e", "sleep", "600"});
            auto w = desk.waitForWindowOf(pid);
            ASSERT_TRUE(w) << cls;
            pids.push_back(int32_t(pid));
            windows.push_back(*w);
        }
        // The backend comes after the terminals, so the tracker has to pick them up as apps
        // already running.
        std::string error;
        backend = X11Backend::create(&error);
        ASSERT_TRUE(backend) << error;
        backend->startEvents();
        api = std::make_unique<DesktopSpaces>(*backend->windowServer);
        source = std::make_unique<WindowSource>(*backend->windowServer, *backend->accessibility,
                                                *backend->permissions, *api);
        tracker = std::make_unique<AppTracker>(*backend->workspace, *source, *backend->permissions);
        tracker->start();
    }
    void TearDown() override {
        // Taken down in reverse: the tracker was built on the source, and the source on api. The
        // backend and then the desktop follow when the members are destroyed, in reverse order of
        // declaration.
        tracker.reset();
        source.reset();
        api.reset();
    }
    // The tracker's order restricted to our three terminals.
    std::vector<int32_t> order() {
        std::vector<int32_t> out;
        for (auto& a : tracker->appsByRecency())
            if (std::find(pids.begin(), pids.end(), a.pid) != pids.end())
                out.push_back(a.pid);
        return out;
    }

    XDesktop desk;
    std::vector<int32_t> pids;
    std::vector<xcb_window_t> windows;
    std::unique_ptr<X11Backend> backend;
    std::unique_ptr<DesktopSpaces> api;
    std::unique_ptr<WindowSource> source;
    std::unique_ptr<AppTracker> tracker;
};

TEST_F(X11Tracker, ActivatingAppsReordersThemAndStampsTheirWindows) {
    // The last one started has the focus; the others follow in running order.
    ASSERT_EQ(order(), (std::vector<int32_t>{pids[2], pids[0], pids[1]}));

    // Activation is noticed later, hence the wait. mru() may still be empty here, and front() on
    // an empty list is undefined; the second wait can rely on this one.
    desk.activate(windows[0]);
    ASSERT_TRUE(
        bq::xtest::spinUntil([&] { return !tracker->mru().empty() && tracker->mru().front() == pids[0]; }));
    desk.activate(windows[1]);
    ASSERT_TRUE(bq::xtest::spinUntil([&] { return tracker->mru().front() == pids[1]; }));
    // From Gamma, Alpha, Beta, activating Alpha gives Alpha, Gamma, Beta, and activating Beta then
    // gives Beta, Alpha, Gamma.
    EXPECT_EQ(order(), (std::vector<int32_t>{pids[1], pids[0], pids[2]}));
    EXPECT_TRUE(tracker->appLastUsed().count(pids[0]));

    // The window's stamp is awaited apart from the app's place in the order. Both counts are
    // checked first because at() throws for a missing key.
    ASSERT_TRUE(bq::xtest::spinUntil([&] { return tracker->windowRecency().count(windows[1]) == 1; }));
    ASSERT_TRUE(tracker->windowRecency().count(windows[0]));
    EXPECT_GT(tracker->windowRecency().at(windows[1]), tracker->windowRecency().at(windows[0]));
}

TEST_F(X11Tracker, ClosingATerminalPutsItAmongTheRecentlyQuitApps) {
    std::vector<int32_t> ended;
    // Connected before the terminal is stopped, so its exit can't be missed.
    tracker->onTerminate.connect([&](int32_t pid) { ended.push_back(pid); });
    desk.stop(pids[1]);
    ASSERT_TRUE(bq::xtest::spinUntil([&] { return !ended.empty(); })) << "the process exit is noticed";
    EXPECT_EQ(ended, (std::vector<int32_t>{pids[1]}));
    EXPECT_EQ(std::count(tracker->mru().begin(), tracker->mru().end(), pids[1]), 0);

    auto quit = tracker->recentlyQuitApps();
    ASSERT_EQ(quit.size(), 1u);
    // The id and name come from the desktop file, and must still be known after the process has
    // ended.
    EXPECT_EQ(quit[0].bundleID, "bqbeta");
    EXPECT_EQ(quit[0].name, "BqBeta Terminal");
    EXPECT_TRUE(quit[0].bundleURL.endsWith("bqbeta.desktop"));
    ASSERT_TRUE(bq::xtest::spinUntil([&] { return order().size() == 2; })) << "gone from the switchable apps";
}

} // namespace
