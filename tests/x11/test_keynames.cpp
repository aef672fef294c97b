// Key names in real keyboard layouts (setxkbmap), read through xkbcommon.
#include "platform/KeyLayout.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11KeyLayout.h"
#include "switcher/Keys.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

using namespace bq;
using namespace bq::x11;

namespace {

class X11KeyNames : public ::testing::Test {
protected:
    void SetUp() override {
        conn = X11Connection::open(nullptr);
        ASSERT_TRUE(conn);
        layout = std::make_unique<X11KeyLayout>(*conn);
        ASSERT_TRUE(layout->available());
        KeyLayout::install(layout.get());
    }
    void TearDown() override {
        KeyLayout::install(nullptr);
        std::system("setxkbmap -layout us");
    }
    // Switches the server's layouts; the change reaches us as MappingNotify.
    void use(const std::string& layouts) {
        ASSERT_EQ(std::system(("setxkbmap -layout " + layouts).c_str()), 0);
        conn->sync();
        conn->pump();
    }

    std::unique_ptr<X11Connection> conn;
    std::unique_ptr<X11KeyLayout> layout;
};

TEST_F(X11KeyNames, LettersFollowTheLayoutLatinFirst) {
    struct Case {
        const char* layouts;
        uint32_t code;
        const char* name;
    } cases[] = {
        {"us", 13, "W"},
        {"us", 0, "A"},
        {"us", 50, "`"},
        {"us", 18, "1"},
        {"us", 41, ";"},
        {"us", 48, "Tab"},
        {"us", 53, "Esc"},
        {"us", 103, "F11"},
        {"us", 71, "Key 71"},
        {"us", 63, "Key 63"},
        // German: Y and Z change places, the grave-accent key is a dead circumflex.
        {"de", 6, "Y"},
        {"de", 16, "Z"},
        {"de", 41, "Ö"},
        {"de", 50, "^"},
        {"de", 27, "SS"},
        // Russian alone: its own letters; with a US layout installed too, the US ones.
        {"ru", 13, "Ц"},
        {"ru", 50, "Ё"},
        {"ru,us", 13, "W"},
        {"ru,us", 50, "`"},
        {"ru,us", 123, "←"},
    };
    std::string current;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layouts) + " " + std::to_string(c.code));
        if (current != c.layouts)
            use(current = c.layouts);
        EXPECT_EQ(keyName(c.code), QString::fromUtf8(c.name));
    }
    use("us");
    EXPECT_EQ(keySymbol(0), "A");
    EXPECT_EQ(keySymbol(48), QString::fromUtf8("⇥"));
}

TEST_F(X11KeyNames, TypedTextFollowsTheActiveLayout) {
    use("us");
    auto w = [] { return xcb_keycode_t(17 + 8); }; // the W key
    EXPECT_EQ(layout->typedText(w(), 0), "w");
    EXPECT_EQ(layout->typedText(w(), XCB_MOD_MASK_SHIFT), "W");
    // Under a Control shortcut keys still type themselves, for search.
    const xcb_keycode_t slash = 53 + 8, space = 57 + 8;
    EXPECT_EQ(layout->typedText(slash, XCB_MOD_MASK_CONTROL), "/");
    EXPECT_EQ(layout->typedText(space, XCB_MOD_MASK_CONTROL), " ");
    use("ru,us");
    // Group bits 13-14 of the event state pick the layout.
    EXPECT_EQ(layout->typedText(w(), 0), QString::fromUtf8("ц"));
    EXPECT_EQ(layout->typedText(w(), 1 << 13), "w");
}

} // namespace
