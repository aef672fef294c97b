// Window titles on the real desktop: _NET_WM_NAME, else WM_NAME, else none
// (never the window manager's own made-up name), and `list` keeps a title
// with line breaks and tabs on its own row.
#include "support/XDesktop.h"

#include "platform/TitleLimits.h"

#include <gtest/gtest.h>

#include <map>

using namespace bq::xtest;

namespace {

// Starts bq_xclient with `args` and returns its window.
std::optional<xcb_window_t> client(XDesktop& desk, const QStringList& args) {
    const int64_t pid = desk.start(QStringLiteral(BQ_XCLIENT), args);
    if (!pid)
        return std::nullopt;
    return desk.waitForWindowOf(pid);
}

} // namespace

TEST(Titles, NetNameThenWmNameThenNothingAndOneRowEach) {
    XDesktop desk;
    struct Case {
        QStringList args;
        std::string listed;
    } cases[] = {
        {{"--net-name", "net title", "--wm-name", "wm title"}, "net title"},
        {{"--wm-name", "only wm"}, "only wm"},
        {{"--no-name"}, ""},
        {{"--wm-name", "first\nsecond\tthird\rfourth"}, "first second third fourth"},
    };
    std::map<uint32_t, std::string> expected;
    for (const Case& c : cases) {
        auto w = client(desk, c.args);
        ASSERT_TRUE(w) << c.listed;
        expected[*w] = c.listed;
    }
    Result r = runBrisquander({"list"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::map<uint32_t, std::string> listed;
    for (const auto& row : table(r.out)) {
        ASSERT_EQ(row.size(), 4u) << "every row has four fields";
        if (row[0] != "ID")
            listed[uint32_t(std::stoul(row[0]))] = row[3];
    }
    for (const auto& [w, title] : expected) {
        ASSERT_TRUE(listed.count(w)) << title;
        EXPECT_EQ(listed[w], title);
    }
}

TEST(Titles, AHugeTitleIsReadOnlyAtItsEnds) {
    XDesktop desk;
    const std::string huge =
        std::string(60000, 'a') + "MIDDLE" + std::string(60000, 'z'); // one argument holds at most 128 KiB
    auto w = client(desk, {"--net-name", QString::fromStdString(huge)});
    ASSERT_TRUE(w);
    Result r = runBrisquander({"list"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string title;
    for (const auto& row : table(r.out))
        if (row.size() == 4 && row[0] == std::to_string(*w))
            title = row[3];
    EXPECT_EQ(title.rfind(std::string(1000, 'a'), 0), 0u) << "its head";
    EXPECT_EQ(title.find("MIDDLE"), std::string::npos) << "the middle is never read";
    EXPECT_NE(title.find("\u2026"), std::string::npos) << "the cut is marked";
    EXPECT_EQ(title.substr(title.size() - 1000), std::string(1000, 'z')) << "its tail";
    EXPECT_LE(title.size(), size_t(2 * bq::kTitleReadBytes + 8));
}
