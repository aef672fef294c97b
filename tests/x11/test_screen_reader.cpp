// The open switcher as a screen reader reads it: over the accessibility bus,
// from another process, as Orca does.
#include "support/AtSpi.h"
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <vector>

using namespace bq::xtest;

namespace {

// The result points into the tree passed in and is valid only as long as that tree. Lists without
// children are passed over, so a list that is still empty does not end the search.
const AccessibleRead* findList(const AccessibleRead& r) {
    return findAccessible(
        r, [](const AccessibleRead& n) { return n.role == QLatin1String("list") && !n.children.empty(); });
}

// The index of the one item both selected and focused; -1 for none or several.
int selectedItem(const AccessibleRead& list) {
    // With states (neither, both, neither) the result is 1. If two items carry both flags it is
    // -1, so a selection that has not fully moved on is never taken for the new one.
    int found = -1;
    for (size_t i = 0; i < list.children.size(); ++i) {
        const uint32_t s = list.children[i].state;
        if ((s & atspiSelected) && (s & atspiFocused)) {
            if (found >= 0)
                return -1;
            found = int(i);
        }
    }
    return found;
}

} // namespace

TEST(ScreenReader, ReadsTheOpenPanelAsAListOfTheWindowsAndFollowsTheSelection) {
    AtSpi atspi;
    // Without the bus nothing can be read, which says nothing about the switcher, so the test is
    // skipped and does not fail.
    if (!atspi.ok())
        GTEST_SKIP() << "no accessibility bus on this desktop";
    XDesktop desk;
    const QStringList titles = {"reader one", "reader two", "reader three"};
    // Each window is active before the next one starts, which fixes the recency order: "reader
    // three" is the most recent and "reader one" the oldest.
    for (const QString& t : titles) {
        auto w = desk.startXterm(t);
        ASSERT_TRUE(w);
        desk.activate(*w);
        ASSERT_TRUE(waitFor([&] { return desk.activeWindow() == *w; }));
    }
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Makes Qt serve its accessibility tree even when the desktop does not report a running screen
    // reader.
    env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(qEnvironmentVariable("BQ_BINARY"), {});
    ASSERT_TRUE(app.waitForStarted(30000));
    // The keys below would be lost if they were sent before the switcher is ready for them.
    ASSERT_TRUE(syncWithSwitcher()) << "awaited the switcher";

    std::optional<AccessibleRead> tree;
    const AccessibleRead* list = nullptr;
    // Every read replaces the tree, and the list points into it, so pointers from an earlier read
    // must not be used after this call.
    auto readList = [&] {
        tree = atspi.application(app.processId(), 6);
        list = tree ? findList(*tree) : nullptr;
        return list != nullptr;
    };
    ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab"}));
    // Index 1 is the second most recent window, "reader two", which is where a first Tab lands.
    const bool opened = waitFor([&] { return readList() && selectedItem(*list) == 1; });
    EXPECT_TRUE(opened) << "awaited a list with its second item selected; " << atspi.unanswered();
    if (!opened && tree)
        dumpAccessible(*tree); // what was read instead
    if (list) {
        dumpAccessible(*tree);
        // Most recently used first, each named after its window, then its app.
        ASSERT_EQ(list->children.size(), 3u);
        // The titles are in launch order and the list is in reverse: item 0 is matched with
        // titles[2], "reader three", and item 2 with titles[0], "reader one".
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(list->children[size_t(i)].role, "list item");
            EXPECT_TRUE(list->children[size_t(i)].name.startsWith(titles[2 - i] + QStringLiteral(" \u2014 ")))
                << list->children[size_t(i)].name.toStdString();
        }
        ASSERT_TRUE(xdotoolAsync({"key", "Tab"}));
        EXPECT_TRUE(waitFor([&] { return readList() && selectedItem(*list) == 2; }))
            << "awaited the third item selected after one more Tab";

        // A slash starts a search: the field is an editable text named by its prompt.
        ASSERT_TRUE(xdotoolAsync({"key", "slash", "type", "two"}));
        const AccessibleRead* field = nullptr;
        // Reads the tree anew, so the list found earlier is no longer valid from here on. The text
        // must equal the whole query, so a poll that catches the field at "t" or "tw" goes on
        // waiting.
        EXPECT_TRUE(waitFor([&] {
            tree = atspi.application(app.processId(), 6);
            field = tree ? findAccessible(*tree,
                                          [](const AccessibleRead& n) {
                                              return (n.state & atspiEditable) && n.text == "two";
                                          })
                         : nullptr;
            return field != nullptr;
        })) << "awaited an editable text holding the query";
        if (field) {
            dumpAccessible(*tree);
            EXPECT_FALSE(field->name.isEmpty()) << "the field is named by its prompt";
        }
    }
    ASSERT_TRUE(xdotoolAsync({"key", "Escape", "keyup", "alt"}));
    ::kill(pid_t(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(30000));
}
