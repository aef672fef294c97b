// Apps are programs on the real desktop: six xterms (six processes) are one
// app, three windows of one xfce4-terminal process are another, and a
// program that names no process (xcalc) is listed, focused and drawn with an
// icon all the same.
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include "preferences/Preferences.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <map>
#include <set>

using namespace bq;
using namespace bq::xtest;

namespace {

// A screenshot of the whole screen, kept when BQ_SHOT_DIR is set.
void screenshot(const QString& name) {
    // The directory is removed when this function returns, so without BQ_SHOT_DIR the picture is
    // still taken and checked, then thrown away.
    QTemporaryDir tmp;
    const QString dir =
        qEnvironmentVariableIsSet("BQ_SHOT_DIR") ? qEnvironmentVariable("BQ_SHOT_DIR") : tmp.path();
    const QString shot = dir + u'/' + name;
    QProcess import;
    import.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), shot});
    // A program that could not be started also reads as NotRunning. In that case there is no file,
    // QFileInfo gives size 0, and the last check below fails.
    ASSERT_TRUE(spinUntil([&] { return import.state() == QProcess::NotRunning; }));
    EXPECT_EQ(import.exitCode(), 0);
    EXPECT_GT(QFileInfo(shot).size(), 0);
}

// How much of an icon is drawn: the share of pixels that are not clear.
double coverage(const QImage& image) {
    // A null image has no pixels, and the share at the end would divide by zero.
    if (image.isNull())
        return 0;
    // One known format with an alpha channel for every input. An image without alpha converts to
    // fully opaque pixels and so counts as wholly drawn.
    QImage img = image.convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            opaque += qAlpha(img.pixel(x, y)) > 0;
    // Any alpha above zero counts, so faint edges are included. For a 64 by 64 image, 205 drawn
    // pixels of 4096 give just over 0.05.
    return double(opaque) / (img.width() * img.height());
}

// Each test starts with six xterms and three terminal windows already open, xterms[0] in front and
// a terminal window as the next most recent. The tests rely on that order when they press Tab or
// grave.
class Programs : public ::testing::Test {
protected:
    void SetUp() override {
        desk = std::make_unique<XDesktop>();
        for (int i = 1; i <= 6; ++i) {
            auto w = desk->startXterm(QStringLiteral("xterm %1").arg(i));
            ASSERT_TRUE(w) << i;
            xterms.push_back(*w);
        }
        // One process, three windows (no server: the process is this test's own).
        terminalPID =
            desk->start(QStringLiteral("xfce4-terminal"), {"--disable-server", "-T", "term 1", "--window",
                                                           "-T", "term 2", "--window", "-T", "term 3"});
        ASSERT_TRUE(terminalPID);
        ASSERT_TRUE(waitFor([&] {
            // Emptied on each poll, as the whole client list is read again and a window found
            // earlier would otherwise be counted twice. A window that names no process never
            // equals the PID and is passed over.
            terminals.clear();
            for (xcb_window_t w : desk->clientList())
                if (desk->windowPID(w) == uint32_t(terminalPID))
                    terminals.push_back(w);
            return terminals.size() == 3;
        })) << "xfce4-terminal opened its three windows";
        session = std::make_unique<SwitchSession>();
        ASSERT_TRUE(session->ok());
        ASSERT_TRUE(session->registerShortcuts());
        // The terminal first and the xterm second, which leaves the XTerm app most recent and the
        // terminal app right behind it.
        activate(terminals[0]);
        activate(xterms[0]);
        // The tracker's list of apps has caught up with the launches.
        ASSERT_TRUE(spinUntil([&] {
            // Built anew on each poll from the tracker's current list. Both programs must be in
            // it, since a switch opened earlier could show fewer tiles than the tests expect.
            std::set<int32_t> apps;
            for (const RunningApp& app : session->tracker->switchableApps())
                apps.insert(app.pid);
            return apps.count(ownerOf(xterms[0])) && apps.count(ownerOf(terminals[0]));
        }));
    }
    void TearDown() override {
        // A test that stops at a failed assertion may leave Alt held down, and the next test on
        // this desktop would then start with it pressed.
        xdotoolAsync({"keyup", "alt"});
        // The session works with windows of this desktop, so it is taken down while the desktop
        // still exists.
        session.reset();
        desk.reset();
    }
    void activate(xcb_window_t w) {
        desk->activate(w);
        ASSERT_TRUE(spinUntil([&] { return desk->activeWindow() == w; })) << desk->title(w);
        // The window model has it in front, and the tracker's stamp that
        // follows an activation has been taken.
        ASSERT_TRUE(spinUntil([&] {
            // The list runs from front to back, so the first numbered entry on layer 0 decides the
            // answer. An entry without a layer counts as layer 0, and entries on other layers are
            // skipped, whatever lies in front.
            for (const WindowListEntry& e : session->backend->windowServer->windowList(
                     windowListOnScreenOnly | windowListExcludeDesktopElements))
                if (e.number && e.layer.value_or(0) == 0)
                    return *e.number == w;
            return false;
        }));
        // Twice the stamp's delay, so that this activation is recorded before a following one. Two
        // calls in a row then give two stamps in the order of the calls.
        ASSERT_TRUE(session->settleTimers(AppTracker::windowStampDelay * 2));
    }
    // The panel has played its entrance and every tile has its icon card.
    void settlePanel() {
        ASSERT_TRUE(session->settleTimers());
        ASSERT_TRUE(spinUntil([&] {
            // Covers are looked up by the app's key, so an item without an app has none to wait
            // for.
            for (const SwitchItem& it : ctl().items())
                if (it.app && !session->tracker->hasCover(it.app->pid))
                    return false;
            return true;
        }));
    }
    SwitcherController& ctl() { return *session->controller; }
    Workspace& workspace() { return *session->backend->workspace; }
    // The key of the app owning a window, as the window model sees it.
    int32_t ownerOf(xcb_window_t w) { return session->windows->ownerPID(w).value_or(0); }

    std::unique_ptr<XDesktop> desk;
    std::unique_ptr<SwitchSession> session;
    // The xterms are in launch order, so xterms[3] is titled "xterm 4". The terminals come in
    // client list order, and terminals[0] need not be "term 1".
    std::vector<xcb_window_t> xterms, terminals;
    int64_t terminalPID = 0;
};

TEST_F(Programs, OneAppPerProgramAcrossProcesses) {
    const int32_t xterm = ownerOf(xterms[0]);
    const int32_t terminal = ownerOf(terminals[0]);
    // ownerOf gives 0 for a window without an owner. Without this check, nine unowned windows
    // would pass the loops below as if they shared an app.
    ASSERT_NE(xterm, 0);
    ASSERT_NE(xterm, terminal);
    for (xcb_window_t w : xterms)
        EXPECT_EQ(ownerOf(w), xterm) << "every xterm belongs to the one XTerm app";
    for (xcb_window_t w : terminals)
        EXPECT_EQ(ownerOf(w), terminal);

    std::map<QString, RunningApp> apps;
    for (const RunningApp& app : workspace().runningApplications())
        if (app.pid == xterm || app.pid == terminal)
            apps[app.desktopID] = app;
    ASSERT_EQ(apps.size(), 2u);
    // Asserted before the lookups below, because operator[] on a map would quietly insert an empty
    // app for a missing id.
    ASSERT_TRUE(apps.count("debian-xterm")) << "the id of the desktop file naming StartupWMClass=XTerm";
    ASSERT_TRUE(apps.count("xfce4-terminal")) << "the desktop file named after the class";
    // Each xterm was started as its own process, yet all six gather under one app, while the three
    // terminal windows share the single process started in SetUp.
    EXPECT_EQ(apps["debian-xterm"].processes.size(), 6u);
    EXPECT_EQ(apps["xfce4-terminal"].processes, (std::vector<int32_t>{int32_t(terminalPID)}));
    EXPECT_EQ(apps["xfce4-terminal"].localizedName, "Xfce Terminal");
}

TEST_F(Programs, AppsLayoutShowsOneTilePerProgramWithItsWindowCount) {
    session->prefs->setLayout(LayoutStyle::apps);
    session->prefs->setTheme(Theme::light);
    // Alt stays down after the Tab, which keeps the panel open while its tiles are read and the
    // screenshot is taken.
    ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab"}));
    ASSERT_TRUE(spinUntil([&] { return ctl().isVisible(); }));
    settlePanel();
    std::map<QString, int> counts;
    for (const SwitchItem& it : ctl().items()) {
        ASSERT_TRUE(it.app);
        EXPECT_FALSE(it.window) << "app tiles, not windows";
        // A card without a count reads as 0, which fails the comparison below instead of being
        // passed over.
        counts[it.app->desktopID] = makeCard(it, QSizeF(128, 128), ctl().cardContext()).count.value_or(0);
        EXPECT_FALSE(makeCard(it, QSizeF(128, 128), ctl().cardContext()).iconForDrawing().isNull())
            << "the tile has an icon";
    }
    EXPECT_EQ(counts, (std::map<QString, int>{{"debian-xterm", 6}, {"xfce4-terminal", 3}}));
    screenshot(QStringLiteral("apps-layout-programs-light.png"));
    // Escape comes before Alt goes up: releasing Alt during a switch would take the selected app
    // and change the recency order for the second round.
    ASSERT_TRUE(xdotoolAsync({"key", "Escape", "keyup", "alt"}));
    // The first switch has to be over before the next one opens, or the wait for a visible panel
    // below could be met by the old one.
    ASSERT_TRUE(spinUntil([&] { return !ctl().isActive(); }));

    session->prefs->setTheme(Theme::dark);
    ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab"}));
    ASSERT_TRUE(spinUntil([&] { return ctl().isVisible(); }));
    settlePanel();
    EXPECT_EQ(ctl().items().size(), 2u);
    screenshot(QStringLiteral("apps-layout-programs-dark.png"));
    ASSERT_TRUE(xdotoolAsync({"key", "Escape", "keyup", "alt"}));
}

TEST_F(Programs, CurrentAppFromAnXtermListsAllSix) {
    // Now xterms[3] is the most recent and xterms[0], activated last in SetUp, comes next.
    activate(xterms[3]);
    ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "grave"}));
    ASSERT_TRUE(spinUntil([&] { return ctl().isVisible(); }));
    std::set<uint32_t> listed;
    for (const SwitchItem& it : ctl().items()) {
        ASSERT_TRUE(it.window.has_value());
        listed.insert(it.window->id);
    }
    // Compared as sets: the order is left open, but a terminal window in the list or a missing
    // xterm fails.
    EXPECT_EQ(listed, std::set<uint32_t>(xterms.begin(), xterms.end()));
    ASSERT_TRUE(xdotoolAsync({"keyup", "alt"}));
    // A quick look further: the next most recent xterm, not a terminal window.
    EXPECT_TRUE(spinUntil([&] {
        auto a = desk->activeWindow();
        return a && *a != xterms[3] && std::count(xterms.begin(), xterms.end(), *a);
    }));
    ASSERT_TRUE(session->settleTimers()); // the raise that follows a focus runs before the session goes
}

TEST_F(Programs, QuitClosesEveryWindowOfTheProgram) {
    // Collects every quit that is announced, so that a second notice for the same program would
    // show up as a second entry.
    std::vector<RunningApp> ended;
    int connection =
        workspace().didTerminateApplication.connect([&](const RunningApp& a) { ended.push_back(a); });
    const int32_t xterm = ownerOf(xterms[0]);
    ASSERT_TRUE(workspace().terminate(xterm));
    EXPECT_TRUE(spinUntil([&] {
        auto list = desk->clientList();
        // Every poll searches a fresh client list, and one xterm still in it is enough to keep
        // waiting.
        return std::none_of(xterms.begin(), xterms.end(),
                            [&](xcb_window_t w) { return std::count(list.begin(), list.end(), w); });
    })) << "all six xterms closed";
    EXPECT_TRUE(spinUntil([&] { return !ended.empty(); })) << "the program has quit";
    ASSERT_EQ(ended.size(), 1u) << "one quit for the program, not one per process";
    EXPECT_EQ(ended[0].desktopID, "debian-xterm");
    EXPECT_EQ(ownerOf(terminals[0]), ownerOf(terminals[1])) << "the other program stays";
    EXPECT_FALSE(workspace().isTerminated(ownerOf(terminals[0])));
    // The handler holds a reference to the local vector above, so it is taken off before that
    // vector goes away.
    workspace().didTerminateApplication.disconnect(connection);
}

TEST_F(Programs, AClientOfAnotherMachineIsItsOwnAppWithoutAProcess) {
    // What a client over ssh -X says of itself; its _NET_WM_PID is that
    // machine's and must never be signalled here.
    Result set =
        XDesktop::xprop({QStringLiteral("-id"), QString::number(xterms[5]), QStringLiteral("-f"),
                         QStringLiteral("WM_CLIENT_MACHINE"), QStringLiteral("8s"), QStringLiteral("-set"),
                         QStringLiteral("WM_CLIENT_MACHINE"), QStringLiteral("far.example.org")});
    ASSERT_EQ(set.status, 0) << set.err;
    // Read from an xterm whose properties are untouched, so it stays the key of the local app
    // while xterms[5] moves away from it.
    const int32_t local = ownerOf(xterms[0]);
    ASSERT_TRUE(spinUntil([&] { return ownerOf(xterms[5]) != local; }))
        << "the remote xterm leaves the local app";
    const int32_t remote = ownerOf(xterms[5]);
    auto app = workspace().application(remote);
    ASSERT_TRUE(app);
    EXPECT_EQ(app->desktopID, "debian-xterm") << "still the same program";
    // The app keeps its desktop id, which comes from the window's class, but holds no PID. That is
    // what makes forceTerminate return false: there is nothing on this machine to signal.
    EXPECT_TRUE(app->processes.empty());
    EXPECT_FALSE(workspace().forceTerminate(remote)) << "no local process to end";
    Result list = runBrisquander({"list"});
    EXPECT_NE(list.out.find(std::to_string(xterms[5])), std::string::npos) << "listed all the same";
}

TEST_F(Programs, ProgramsWithoutAProcessIdAreListedFocusedAndHaveIcons) {
    int64_t calcPID = desk->start(QStringLiteral("xcalc"), {});
    int64_t clockPID = desk->start(QStringLiteral("xclock"), {});
    ASSERT_TRUE(calcPID && clockPID);
    std::optional<xcb_window_t> calc, clock;
    ASSERT_TRUE(waitFor([&] {
        for (xcb_window_t w : desk->clientList()) {
            if (desk->title(w) == "Calculator")
                calc = w;
            else if (desk->title(w) == "xclock")
                clock = w;
        }
        return calc && clock;
    }));
    // The premise of the whole test: if xcalc did name its process, the checks below would no
    // longer cover a window without one.
    ASSERT_FALSE(desk->windowPID(*calc)) << "xcalc sets no _NET_WM_PID";

    // Every window the window manager manages is listed.
    Result wm = runProgram(QStringLiteral("wmctrl"), {QStringLiteral("-l")});
    ASSERT_EQ(wm.status, 0);
    Result list = runBrisquander({"list"});
    ASSERT_EQ(list.status, 0) << list.err;
    std::set<uint32_t> listed;
    // The heading row starts with "ID", on which std::stoul would throw.
    for (const auto& row : table(list.out))
        if (!row.empty() && row[0] != "ID")
            listed.insert(uint32_t(std::stoul(row[0])));
    for (const auto& row : table(wm.out)) {
        ASSERT_FALSE(row.empty());
        // wmctrl prints ids in hexadecimal and brisquander in decimal, so both are compared as
        // numbers: "0x00a00007" becomes 10485767. Only the text up to the first space is parsed.
        const uint32_t id = uint32_t(std::stoul(row[0].substr(0, row[0].find(' ')), nullptr, 16));
        EXPECT_TRUE(listed.count(id)) << "wmctrl lists " << row[0] << ", brisquander list does too";
    }

    Result focus = runBrisquander({"focus", std::to_string(*calc)});
    EXPECT_EQ(focus.status, 0) << focus.err;
    // The command's success and the actual focus are checked apart, since the window manager may
    // change the active window after the command has ended.
    EXPECT_TRUE(spinUntil([&] { return desk->activeWindow() == *calc; })) << "xcalc is focused";

    // Neither has _NET_WM_ICON: the icons are their WM_HINTS pixmaps (xclock's
    // with a mask). None is blank.
    for (xcb_window_t w : {*calc, *clock}) {
        const int32_t key = ownerOf(w);
        ASSERT_NE(key, 0);
        auto app = workspace().application(key);
        ASSERT_TRUE(app) << desk->title(w);
        // xcalc's process comes from the X-Resource extension.
        EXPECT_EQ(app->processes, (std::vector<int32_t>{int32_t(w == *calc ? calcPID : clockPID)}));
        QImage icon = workspace().icon(key, 64);
        EXPECT_GT(coverage(icon), 0.05) << desk->title(w);
        auto card = session->tracker->cover(*app);
        ASSERT_TRUE(card) << desk->title(w);
        // The card keeps a margin of about a tenth around the icon.
        QImage picture = card->image.convertToFormat(QImage::Format_ARGB32);
        // Half of that margin: on a card 200 pixels wide the icon starts near 20 and the samples
        // lie at 10. They are taken at the middle of the left and top sides, because the corners
        // of a round icon would be clear even without a margin.
        const int edge = picture.width() / 20;
        EXPECT_EQ(qAlpha(picture.pixel(edge, picture.height() / 2)), 0);
        EXPECT_EQ(qAlpha(picture.pixel(picture.width() / 2, edge)), 0);
    }
    // Only saves the cards for looking at. The loop above has already asserted that both apps and
    // both covers exist, so they are dereferenced here without another check.
    if (qEnvironmentVariableIsSet("BQ_SHOT_DIR"))
        for (auto [w, name] : {std::pair{*calc, "xcalc"}, std::pair{*clock, "xclock"}})
            session->tracker->cover(*workspace().application(ownerOf(w)))
                ->image.save(qEnvironmentVariable("BQ_SHOT_DIR") + QStringLiteral("/%1-card.png").arg(name));
}

} // namespace
