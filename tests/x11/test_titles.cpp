// Window titles on the real desktop: _NET_WM_NAME, else WM_NAME, else none
// (never the window manager's own made-up name), decoded as the property's
// type says, and `list` keeps a title with line breaks and tabs on its own row.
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

namespace {

// The title `list` shows for window `w`.
std::string listedTitle(uint32_t w) {
    Result r = runBrisquander({"list"});
    EXPECT_EQ(r.status, 0) << r.err;
    for (const auto& row : table(r.out))
        if (row.size() == 4 && row[0] == std::to_string(w))
            return row[3];
    return "(not listed)";
}

QString hex(const std::string& bytes) {
    return QString::fromLatin1(QByteArray::fromStdString(bytes).toHex());
}

} // namespace

TEST(Titles, DecodedAsTheirTypeSays) {
    XDesktop desk;
    const std::string utf8 = "build \u2014 make \u65e5\u672c \U0001F642";
    // COMPOUND_TEXT as Xlib writes that title: the dash and the emoji in
    // UTF-8 segments, the CJK in JIS X 0208.
    const std::string compound =
        "build \x1b%G\xe2\x80\x94\x1b%@ make \x1b$(BF|K\\\x1b(B \x1b%G\xf0\x9f\x99\x82\x1b%@";
    // Hex doubles the argument, which holds at most 128 KiB.
    const std::string longCompound =
        "\x1b%G" + std::string(25000, 'a') + "MIDDLE" + std::string(25000, 'z') + "\xe2\x80\x94\x1b%@!";
    struct Case {
        const char* type;
        std::string bytes, listed;
    } cases[] = {
        {"STRING", "caf\xe9 \xbd", "caf\u00e9 \u00bd"},
        {"UTF8_STRING", utf8, utf8},
        {"COMPOUND_TEXT", compound, utf8},
        {"COMPOUND_TEXT",
         "Gr\xfc\xdf"
         "e",
         "Gr\u00fc\u00dfe"},
        // Nothing raw reaches a terminal: escape codes and broken bytes.
        {"STRING", "red\x1b[31m\x9b", "red\ufffd[31m\ufffd"},
        {"UTF8_STRING", "ok \xff\xc3 \x1b]0;x\x07", "ok \ufffd\ufffd \ufffd]0;x\ufffd"},
        {"COMPOUND_TEXT", "a\x1b[31mb", "a\ufffd[31mb"},
    };
    std::vector<std::pair<uint32_t, std::string>> expected;
    for (const Case& c : cases) {
        auto w = client(desk, {"--wm-name-type", c.type, "--wm-name-hex", hex(c.bytes)});
        ASSERT_TRUE(w) << c.listed;
        expected.push_back({*w, c.listed});
    }
    for (const auto& [w, title] : expected)
        EXPECT_EQ(listedTitle(w), title);

    auto huge = client(desk, {"--wm-name-type", "COMPOUND_TEXT", "--wm-name-hex", hex(longCompound)});
    ASSERT_TRUE(huge);
    const std::string title = listedTitle(*huge);
    EXPECT_EQ(title.rfind(std::string(1000, 'a'), 0), 0u) << "its head";
    EXPECT_EQ(title.find("MIDDLE"), std::string::npos) << "the middle is never read";
    EXPECT_NE(title.find("\u2026"), std::string::npos) << "the cut is marked";
    EXPECT_EQ(title.substr(title.size() - 1004), std::string(1000, 'z') + "\u2014!") << "its tail";
}

// xterm in a UTF-8 locale stores its title as COMPOUND_TEXT in WM_NAME only.
TEST(Titles, AnXtermTitleReadsAsTyped) {
    XDesktop desk;
    const std::string title = "build \u2014 make \u65e5\u672c \U0001F642";
    const QByteArray lang = qgetenv("LANG");
    qputenv("LANG", "C.UTF-8");
    auto w = desk.startXterm(QString::fromStdString(title));
    qputenv("LANG", lang);
    ASSERT_TRUE(w);
    EXPECT_EQ(listedTitle(*w), title);
}
