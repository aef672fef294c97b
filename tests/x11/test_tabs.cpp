// Browser and terminal tabs on the real desktop, read over the
// accessibility bus: an xfce4-terminal window with three tabs and a
// Chromium window with two local pages are listed tab by tab, choosing a
// terminal tab in a switch selects it (read back over the bus) and brings
// its window forward, and a private browser window is recognised and its
// picture concealed.
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include "preferences/Preferences.h"
#include "windows/TabSource.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

using namespace bq;
using namespace bq::xtest;

namespace {

class Tabs : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs the private desktop (tools/xsession.sh)";
        if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty())
            GTEST_SKIP() << "chromium is not installed (tools/deps.sh)";
        session = std::make_unique<SwitchSession>();
        ASSERT_TRUE(session->ok());
        ax = session->backend->accessibility.get();
        // As the switcher does while the tab setting needs it.
        ax->setTreesWanted(true);
        desk = std::make_unique<XDesktop>();

        // No shell in the tabs: nothing retitles them.
        terminal = desk->start(QStringLiteral("xfce4-terminal"),
                               {"--disable-server", "-T", "alpha tab", "-e", "sleep 600", "--tab", "-T", "beta tab",
                                "-e", "sleep 600", "--tab", "-T", "gamma tab", "-e", "sleep 600"});
        ASSERT_TRUE(terminal);
        for (const char* name : {"first", "second"}) {
            QFile page(pages.filePath(QString(name) + ".html"));
            ASSERT_TRUE(page.open(QIODevice::WriteOnly));
            page.write(QStringLiteral("<title>%1 page</title><p>%1</p>").arg(name).toUtf8());
        }
        browser = startBrowser({"file://" + pages.filePath("first.html"), "file://" + pages.filePath("second.html")});
        ASSERT_TRUE(browser);
        ASSERT_TRUE(terminalWindow = desk->waitForWindowOf(terminal, 15));
        ASSERT_TRUE(browserWindow = desk->waitForWindowOf(browser, 30));
    }

    int64_t startBrowser(QStringList extra) {
        QStringList args = {"--user-data-dir=" + profile.path(), "--force-renderer-accessibility", "--no-first-run",
                            "--no-default-browser-check", "--disable-gpu", "--password-store=basic",
                            "--disable-features=Translate"};
        if (geteuid() == 0)
            args << "--no-sandbox"; // Chromium refuses to run as root with its sandbox
        return desk->start(QStringLiteral("chromium"), args + extra);
    }

    // The app key of the program with this desktop-file id.
    int32_t appKey(const QString& id) {
        for (const RunningApp& a : session->backend->workspace->runningApplications())
            if (a.bundleIdentifier == id)
                return a.pid;
        return 0;
    }

    // Scans until `done` holds for the result (the apps build their trees
    // after their windows appear).
    TabSource::Scan scanUntil(const std::function<bool(const TabSource::Scan&)>& done, double seconds = 30) {
        TabSource::Scan s;
        // The window list follows X events: the loop must run between scans.
        spinUntil(
            [&] {
                s = TabSource::scan(*ax, true, {appKey("xfce4-terminal"), appKey("chromium")}, true, true);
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
            ids += QStringLiteral("app %1 %2 policy %3\n").arg(a.pid).arg(a.bundleIdentifier).arg(int(a.activationPolicy));
        return (ids + TabSource::tabReport(*ax, true, apps, {"--chrome-labels"})).toStdString();
    }

    static QStringList titles(const TabSource::Scan& s, uint32_t window) {
        QStringList out;
        if (auto it = s.tabs.find(window); it != s.tabs.end())
            for (const TabInfo& t : it->second)
                out << t.title;
        return out;
    }

    std::unique_ptr<SwitchSession> session;
    Accessibility* ax = nullptr;
    std::unique_ptr<XDesktop> desk;
    QTemporaryDir pages, profile;
    int64_t terminal = 0, browser = 0;
    std::optional<xcb_window_t> terminalWindow, browserWindow;
};

} // namespace

TEST_F(Tabs, ScanListsEveryTabWithItsTitle) {
    const auto s = scanUntil([&](const TabSource::Scan& s) {
        return titles(s, *terminalWindow).size() == 3 && titles(s, *browserWindow).size() == 2;
    });
    EXPECT_EQ(titles(s, *terminalWindow), (QStringList{"alpha tab", "beta tab", "gamma tab"})) << labels();
    EXPECT_EQ(titles(s, *browserWindow), (QStringList{"first page", "second page"}));
    EXPECT_TRUE(s.privateWindows.empty());
}
