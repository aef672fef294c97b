// Browser and terminal tabs on the real desktop, read over the
// accessibility bus: an xfce4-terminal window with three tabs and a
// Chromium window with two local pages are listed tab by tab, choosing a
// terminal tab in a switch selects it (read back over the bus) and brings
// its window forward, and a private browser window is recognised and its
// picture concealed, and a program that freezes in the middle of a scan
// holds neither the scan nor the switcher's end.
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include "preferences/Preferences.h"
#include "surfaces/SurfaceFactory.h"
#include "windows/TabSource.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QElapsedTimer>

#include <csignal>
#include <memory>
#include <sys/syscall.h>
#include <unistd.h>

using namespace bq;
using namespace bq::xtest;

namespace {

// Signals the one process it was opened on, never a later one given the same
// number: other tests' desktops start processes all the while, and a number
// read before may name one of theirs by the time a signal is sent.
class ProcessHandle {
public:
    explicit ProcessHandle(pid_t pid) : fd_(pid > 0 ? int(syscall(SYS_pidfd_open, pid, 0)) : -1) {}
    ~ProcessHandle() {
        if (fd_ >= 0)
            close(fd_);
    }
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;
    bool signal(int sig) const {
        return fd_ >= 0 && syscall(SYS_pidfd_send_signal, fd_, sig, nullptr, 0) == 0;
    }

private:
    int fd_;
};

// Sends SIGCONT on the way out, however the test ends.
struct Resume {
    ProcessHandle& process;
    ~Resume() { process.signal(SIGCONT); }
};

// The desktop's accessibility, stopping a program (SIGSTOP) at the first
// read of a tab's state in one of its windows: a freeze in the middle of a
// scan, after the walk has reached the tab list.
class FreezeMidScan : public Accessibility {
public:
    explicit FreezeMidScan(Accessibility& inner) : inner_(inner) {}
    void arm(pid_t pid, uint64_t window) {
        target_ = std::make_shared<ProcessHandle>(pid);
        window_ = window;
        frozen = false;
        armed_ = true;
    }
    std::atomic<bool> frozen = false;

    PartResult<std::vector<Part>> frames(int32_t pid, double timeout) override {
        return inner_.frames(pid, timeout);
    }
    PartResult<std::vector<Part>> children(const Part& p) override { return inner_.children(p); }
    PartResult<Part> parent(const Part& p) override { return inner_.parent(p); }
    PartResult<QString> role(const Part& p) override { return inner_.role(p); }
    PartResult<QString> name(const Part& p) override { return inner_.name(p); }
    PartResult<QString> description(const Part& p) override { return inner_.description(p); }
    PartResult<bool> selected(const Part& p) override {
        if (p.window == window_ && !p.isFrame() && armed_.exchange(false)) {
            target_->signal(SIGSTOP);
            frozen = true;
        }
        return inner_.selected(p);
    }
    PartError press(const Part& p) override { return inner_.press(p); }
    PartError select(const Part& p) override { return inner_.select(p); }
    void setTreesWanted(bool wanted) override { inner_.setTreesWanted(wanted); }

private:
    Accessibility& inner_;
    std::shared_ptr<ProcessHandle> target_;
    uint64_t window_ = 0;
    std::atomic<bool> armed_ = false;
};

class Tabs : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs the private desktop (tools/xsession.sh)";
        if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty())
            GTEST_SKIP() << "chromium is not installed (tools/deps.sh)";
        session = std::make_unique<SwitchSession>();
        ASSERT_TRUE(session->ok());
        // A browser's whole tree takes a loaded machine longer than the
        // switcher's budget: these tests are about what a scan finds.
        ctl().setTabScanBudget(10);
        ax = session->backend->accessibility.get();
        // As the switcher does while the tab setting needs it.
        ax->setTreesWanted(true);
        desk = std::make_unique<XDesktop>();

        // No shell in the tabs: nothing retitles them.
        terminal =
            desk->start(QStringLiteral("xfce4-terminal"),
                        {"--disable-server", "-T", "alpha tab", "-e", "sleep 600", "--tab", "-T", "beta tab",
                         "-e", "sleep 600", "--tab", "-T", "gamma tab", "-e", "sleep 600"});
        ASSERT_TRUE(terminal);
        for (const char* name : {"first", "second"}) {
            QFile page(pages.filePath(QString(name) + ".html"));
            ASSERT_TRUE(page.open(QIODevice::WriteOnly));
            page.write(QStringLiteral("<title>%1 page</title><p>%1</p>").arg(name).toUtf8());
        }
        browser = startBrowser(
            {"file://" + pages.filePath("first.html"), "file://" + pages.filePath("second.html")});
        ASSERT_TRUE(browser);
        ASSERT_TRUE(terminalWindow = desk->waitForWindowOf(terminal));
        ASSERT_TRUE(browserWindow = desk->waitForWindowOf(browser, 30));
    }

    int64_t startBrowser(QStringList extra) {
        QStringList args = {"--user-data-dir=" + profile.path(),
                            "--force-renderer-accessibility",
                            "--no-first-run",
                            "--no-default-browser-check",
                            "--disable-gpu",
                            "--password-store=basic",
                            "--disable-features=Translate"};
        if (geteuid() == 0)
            args << "--no-sandbox"; // Chromium refuses to run as root with its sandbox
        return desk->start(QStringLiteral("chromium"), args + extra);
    }

    // The app key of the program with this desktop-file id.
    int32_t appKey(const QString& id) {
        for (const RunningApp& a : session->backend->workspace->runningApplications())
            if (a.desktopID == id)
                return a.pid;
        return 0;
    }

    // Scans until `done` holds for the result (the apps build their trees
    // after their windows appear).
    TabSource::Scan scanUntil(const std::function<bool(const TabSource::Scan&)>& done, double seconds = 30) {
        TabSource::Scan s;
        // What a whole tree holds, however long a loaded machine takes to read it.
        TabSource::ScanLimits roomy;
        roomy.seconds = 10;
        // The window list follows X events: the loop must run between scans.
        spinUntil(
            [&] {
                s = TabSource::scan(*ax, true, {appKey("xfce4-terminal"), appKey("chromium")},
                                    {.tabs = true, .privateWindows = true}, roomy);
                return done(s);
            },
            seconds);
        return s;
    }

    // What the apps publish, for a failure's message.
    std::string labels() {
        const auto apps = session->backend->workspace->runningApplications();
        QString ids;
        for (const RunningApp& a : apps)
            ids += QStringLiteral("app %1 %2 policy %3\n")
                       .arg(a.pid)
                       .arg(a.desktopID)
                       .arg(int(a.activationPolicy));
        return (ids + TabSource::tabReport(*ax, true, apps, {"--chrome-labels"})).toStdString();
    }

    static QStringList selectedTabs(const TabSource::Scan& s, uint32_t window) {
        QStringList out;
        if (auto it = s.tabs.find(window); it != s.tabs.end())
            for (const TabInfo& t : it->second)
                if (t.isSelected)
                    out << t.title;
        return out;
    }

    SwitcherController& ctl() { return *session->controller; }

    // Opens a switch with nothing held and waits for the tab scan's items.
    // The tracker hears of the apps started after it.
    bool trackerKnowsTheApps() {
        return spinUntil([&] {
            int known = 0;
            for (const RunningApp& a : session->tracker->appsByRecency())
                known += a.pid == appKey("xfce4-terminal") || a.pid == appKey("chromium");
            return known == 2;
        });
    }

    void openUntilTabsListed() {
        ASSERT_TRUE(trackerKnowsTheApps());
        ctl().showFromCommandLine();
        ASSERT_TRUE(spinUntil([&] { return ctl().isActive() && ctl().tabsByWindow().size() >= 2; }))
            << "active " << ctl().isActive() << " ended by " << endReasonName(ctl().lastEndReason())
            << " mode " << ctl().windowMode() << "\n"
            << ctl().itemDescriptions().join("\n").toStdString();
    }

    static QStringList titles(const TabSource::Scan& s, uint32_t window) {
        QStringList out;
        if (auto it = s.tabs.find(window); it != s.tabs.end())
            for (const TabInfo& t : it->second)
                out << t.title;
        return out;
    }

    // Before the desktop: the browser has gone when its profile is removed.
    QTemporaryDir pages, profile;
    std::unique_ptr<SwitchSession> session;
    Accessibility* ax = nullptr;
    std::unique_ptr<XDesktop> desk;
    int64_t terminal = 0, browser = 0;
    std::optional<xcb_window_t> terminalWindow, browserWindow;
};

} // namespace

TEST_F(Tabs, ScanListsEveryTabWithItsTitle) {
    // A background tab is named by its file until its page has loaded.
    const auto s = scanUntil([&](const TabSource::Scan& s) {
        return titles(s, *terminalWindow).size() == 3 &&
               titles(s, *browserWindow) == QStringList{"first page", "second page"};
    });
    EXPECT_EQ(titles(s, *terminalWindow), (QStringList{"alpha tab", "beta tab", "gamma tab"})) << labels();
    EXPECT_EQ(titles(s, *browserWindow), (QStringList{"first page", "second page"}));
    EXPECT_TRUE(s.privateWindows.empty());
    // The showing tab is known: the last one opened in the terminal, the first page in the browser.
    EXPECT_EQ(selectedTabs(s, *terminalWindow), QStringList{"gamma tab"});
    EXPECT_EQ(selectedTabs(s, *browserWindow), QStringList{"first page"});
}

TEST_F(Tabs, ASwitchListsTabsAndChoosingOneSelectsItInItsWindow) {
    session->prefs->setTabs(ExtraItems::cards);
    scanUntil([&](const TabSource::Scan& s) { return titles(s, *terminalWindow).size() == 3; });
    openUntilTabsListed();
    // Each window's showing tab is the window's own item; the others follow it.
    QStringList listed;
    int beta = -1;
    for (size_t i = 0; i < ctl().items().size(); ++i) {
        const SwitchItem& it = ctl().items()[i];
        if (!it.tab)
            continue;
        listed << it.tab->title;
        if (it.tab->title == "beta tab")
            beta = int(i);
    }
    EXPECT_TRUE(listed.contains("alpha tab")) << ctl().itemDescriptions().join("\n").toStdString();
    EXPECT_FALSE(listed.contains("gamma tab")) << "the terminal shows its last tab";
    ASSERT_GE(beta, 0) << listed.join(", ").toStdString();

    // Searching finds the tab by its title.
    ctl().typeQuery(QStringLiteral("beta"));
    ASSERT_FALSE(ctl().items().empty());
    EXPECT_TRUE(ctl().items().front().tab && ctl().items().front().tab->title == "beta tab");

    ctl().commit();
    ASSERT_TRUE(spinUntil([&] { return desk->activeWindow() == *terminalWindow; }));
    const auto s = scanUntil([&](const TabSource::Scan& s) {
        auto it = s.tabs.find(*terminalWindow);
        return it != s.tabs.end() && it->second.size() == 3 && it->second[1].isSelected;
    });
    ASSERT_EQ(titles(s, *terminalWindow).size(), 3);
    EXPECT_TRUE(s.tabs.at(*terminalWindow)[1].isSelected) << "beta tab is the one showing";
    EXPECT_FALSE(s.tabs.at(*terminalWindow)[2].isSelected);
}

TEST_F(Tabs, APrivateBrowserWindowIsRecognisedAndItsPictureConcealed) {
    session->prefs->setPrivateWindows(PrivateWindows::conceal);
    // The running browser opens the private window in its own process.
    ASSERT_TRUE(startBrowser({"--incognito", "file://" + pages.filePath("second.html")}));
    std::optional<xcb_window_t> privateWindow;
    ASSERT_TRUE(spinUntil(
        [&] {
            for (const WindowInfo& w : session->windows->windows({appKey("chromium")}, false, {}))
                if (w.id != *browserWindow)
                    privateWindow = w.id;
            return privateWindow.has_value();
        },
        30));
    const auto s =
        scanUntil([&](const TabSource::Scan& s) { return s.privateWindows.count(*privateWindow) > 0; });
    EXPECT_EQ(s.privateWindows, std::set<uint32_t>{*privateWindow}) << labels();

    openUntilTabsListed();
    ASSERT_TRUE(spinUntil([&] { return ctl().privacyChecked().count(*privateWindow) > 0; }));
    bool listed = false;
    for (const SwitchItem& it : ctl().items()) {
        if (!it.window || it.window->id != *privateWindow)
            continue;
        listed = true;
        EXPECT_FALSE(ctl().mayShowPicture(it));
    }
    EXPECT_TRUE(listed) << "concealed, not left out";
    EXPECT_FALSE(ctl().thumbnails().count(*privateWindow));
    ctl().cancel(EndReason::requested);
}

TEST_F(Tabs, AStoppedProgramCostsOneTimeoutAndBlocksNoSwitch) {
    // Both pages loaded: a busy browser names a tab after its file first.
    scanUntil([&](const TabSource::Scan& s) {
        return titles(s, *browserWindow) == QStringList{"first page", "second page"};
    });
    ASSERT_TRUE(trackerKnowsTheApps());
    ProcessHandle stopped{pid_t(terminal)};
    ASSERT_TRUE(stopped.signal(SIGSTOP));
    Resume resume{stopped};

    QElapsedTimer clock;
    clock.start();
    // What the stopped program costs, not the scan's budget, on a loaded machine.
    TabSource::ScanLimits roomy;
    roomy.seconds = 10;
    const auto s = TabSource::scan(*ax, true, {appKey("xfce4-terminal"), appKey("chromium")},
                                   {.tabs = true, .privateWindows = true}, roomy);
    // A bound for a loaded machine: a hang would be forever, one timeout is a fifth of a second.
    EXPECT_LT(clock.elapsed(), loadedDeadline * 1000);
    EXPECT_TRUE(titles(s, *terminalWindow).isEmpty());
    EXPECT_EQ(titles(s, *browserWindow), (QStringList{"first page", "second page"}))
        << "the others still answer";

    // The switch opens at once and ends cleanly while the scan waits on the stopped program.
    ctl().showFromCommandLine();
    EXPECT_TRUE(ctl().isActive());
    ctl().cancel(EndReason::requested);
    EXPECT_FALSE(ctl().isActive());
    ctl().waitForTabScans();
}

TEST_F(Tabs, AProgramFrozenMidScanHoldsNeitherTheScanNorTheEnd) {
    // A terminal of many tabs, each of which would cost a timeout.
    QStringList args = {"--disable-server", "-T", "tab 0", "-e", "sleep 600"};
    for (int i = 1; i < 40; ++i)
        args << "--tab"
             << "-T" << QStringLiteral("tab %1").arg(i) << "-e"
             << "sleep 600";
    const int64_t many = desk->start(QStringLiteral("xfce4-terminal"), args);
    ASSERT_TRUE(many);
    const std::optional<xcb_window_t> manyWindow = desk->waitForWindowOf(many, 15);
    ASSERT_TRUE(manyWindow);
    ProcessHandle frozenTerminal{pid_t(many)};
    Resume resume{frozenTerminal};
    auto answering = [&] {
        scanUntil([&](const TabSource::Scan& s) {
            return titles(s, *manyWindow).size() == 40 &&
                   titles(s, *browserWindow) == QStringList{"first page", "second page"};
        });
    };
    answering();
    ASSERT_TRUE(trackerKnowsTheApps());

    FreezeMidScan freezing(*ax);
    freezing.arm(pid_t(many), *manyWindow);
    QElapsedTimer clock;
    clock.start();
    std::vector<int32_t> keys; // the terminals may be one app or two
    for (const RunningApp& a : session->backend->workspace->runningApplications())
        if (a.desktopID == "xfce4-terminal")
            keys.push_back(a.pid);
    keys.push_back(appKey("chromium"));
    TabSource::ScanLimits roomy; // what the freeze costs, not the budget
    roomy.seconds = 10;
    const auto s = TabSource::scan(freezing, true, keys, {.tabs = true, .privateWindows = true}, roomy);
    const qint64 scanMs = clock.elapsed();
    ASSERT_TRUE(freezing.frozen) << "the scan reached the tab list";
    // Generous: forty timeouts would be twelve seconds.
    EXPECT_LT(scanMs, 3000);
    EXPECT_TRUE(titles(s, *manyWindow).isEmpty());
    EXPECT_FALSE(s.checked.count(*manyWindow)) << "its privacy is not decided";
    EXPECT_EQ(titles(s, *browserWindow), (QStringList{"first page", "second page"}))
        << "the others still answer";
    EXPECT_TRUE(s.checked.count(*browserWindow));

    // A switcher whose scan is held by the frozen program ends at once.
    frozenTerminal.signal(SIGCONT);
    answering();
    SwitcherController::Services services;
    services.platform = session->backend->platform();
    services.platform.accessibility = &freezing;
    services.input = session->backend->input.get();
    services.windows = session->windows.get();
    services.desktopSpaces = session->desktopSpaces.get();
    services.tracker = session->tracker.get();
    services.prefs = session->prefs.get();
    services.capture = session->capture.get();
    services.makeSurface = [](LayoutStyle layout, QWidget* parent) { return makeSurface(layout, parent); };
    auto held = std::make_unique<SwitcherController>(std::move(services));
    freezing.arm(pid_t(many), *manyWindow);
    held->showFromCommandLine();
    ASSERT_TRUE(spinUntil([&] { return freezing.frozen.load(); }, 20))
        << "the switch's scan reached the tab list";
    clock.restart();
    held.reset();
    EXPECT_LT(clock.elapsed(), 2000) << "the end waited for the scan";
}
