// The windows the settings preview samples: private browsing windows are
// left out when asked, by their title and, for a tab-capable app, by the
// private markers its accessibility tree shows.
#include "settings/PreviewModel.h"

#include "platform/sim/SimDesktop.h"
#include "windows/DesktopSpaces.h"
#include "windows/WindowSource.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace bq;

namespace {

sim::SimPartNode node(const QString& role, const QString& name) {
    sim::SimPartNode n;
    n.role = role;
    n.name = name;
    return n;
}

std::vector<uint32_t> ids(const std::vector<WindowInfo>& windows) {
    std::vector<uint32_t> out;
    for (const WindowInfo& w : windows)
        out.push_back(w.id);
    std::sort(out.begin(), out.end());
    return out;
}

TEST(PreviewWindows, PrivateWindowsAreLeftOutByTitleAndByTheirMarkers) {
    sim::SimDesktop desk;
    desk.addApp(10, "Chromium", "chromium");
    desk.addApp(20, "Notes", "org.example.notes");
    desk.addWindow(1, 10, "Docs - Chromium");
    desk.addWindow(2, 10, "Mail - Chromium (Incognito)");
    desk.addWindow(3, 10, "News - Chromium");
    desk.addWindow(4, 20, "Incognito");
    desk.accessibility.setParts(3, {node("push button", "Incognito")});
    // Not tab-capable: its tree is never asked.
    desk.accessibility.setParts(4, {node("push button", "Incognito")});
    DesktopSpaces desktopSpaces(desk.windowServer);
    WindowSource source(desk.windowServer, desk.accessibility, desk.permissions, desktopSpaces);
    const std::vector<RunningApp> apps = desk.workspace.runningApplications();

    EXPECT_EQ(ids(previewWindows(source, apps, true, 10)), (std::vector<uint32_t>{1, 4}));
    EXPECT_EQ(ids(previewWindows(source, apps, false, 10)), (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(previewWindows(source, apps, true, 1).size(), 1u) << "the limit counts what is left";
}

} // namespace
