// Key names and glyphs over fixed keyboard layouts.
#include "platform/sim/SimKeyLayout.h"
#include "switcher/Keys.h"

#include <gtest/gtest.h>

using namespace bq;
using sim::SimKeyLayout;

namespace {

// Checks how key codes become names, symbols and shortcut labels under keyboard layouts chosen by
// the test. The fixture installs a simulated layout for the whole process, and the naming
// functions read it from there instead of taking it as an argument. Named keys such as Tab have
// fixed texts, letters and digits come from the layout, and a code that no layout can name is
// shown as a number.
class KeyNames : public ::testing::Test {
protected:
    void SetUp() override { KeyLayout::install(&layout); }
    // The installed pointer refers to a member of this fixture, so it has to be withdrawn before
    // the fixture is destroyed.
    void TearDown() override { KeyLayout::install(nullptr); }
    SimKeyLayout layout;
};

TEST_F(KeyNames, NamesAndSymbolsOnAUSLayout) {
    struct Case {
        uint32_t code;
        const char* name;
        const char* symbol;
    } cases[] = {
        {48, "Tab", "\u21E5"},
        {49, "Space", "\u2423"},
        {36, "Return", "\u21A9"},
        {76, "Enter", "\u2324"},
        {51, "Delete", "\u232B"},
        {115, "Home", "\u2196"},
        {119, "End", "\u2198"},
        {116, "Page Up", "\u21DE"},
        {121, "Page Down", "\u21DF"},
        {53, "Esc", "Esc"},
        {117, "Del", "Del"},
        {123, "\u2190", "\u2190"},
        {124, "\u2192", "\u2192"},
        {125, "\u2193", "\u2193"},
        {126, "\u2191", "\u2191"},
        {122, "F1", "F1"},
        {103, "F11", "F11"},
        {90, "F20", "F20"},
        {13, "W", "W"},
        {0, "A", "A"},
        {18, "1", "1"},
        // No layout types anything there.
        {10, "Key 10", "Key 10"},
        {70000, "Key 70000", "Key 70000"},
    };
    // Codes nobody types with, such as 10 and even 70000, must still give a readable "Key" text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(keyName(c.code), QString::fromUtf8(c.name));
        EXPECT_EQ(keySymbol(c.code), QString::fromUtf8(c.symbol));
    }
}

TEST_F(KeyNames, ShortcutsAreWrittenAsOnAPCKeyboard) {
    auto config = [](QList<ModifierKey> mods, uint32_t key) {
        ShortcutConfig s;
        // Puts the modifiers in a fixed order: command and control, given in that order, are
        // written "Ctrl+Super".
        s.modifiers = ShortcutConfig::normalizedModifiers(mods);
        s.keyCode = key;
        return s;
    };
    struct Case {
        ShortcutConfig shortcut;
        const char* label;
    } cases[] = {
        {config({ModifierKey::option}, KeyCode::Tab), "Alt+Tab"},
        {config({ModifierKey::option}, 0), "Alt+A"},
        {config({ModifierKey::command, ModifierKey::control}, 13), "Ctrl+Super+W"},
        {config({ModifierKey::command, ModifierKey::option, ModifierKey::control}, 49),
         "Ctrl+Alt+Super+Space"},
        {config({}, KeyCode::Tab), "Tab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shortcutLabel(c.shortcut), QString::fromUtf8(c.label));
    // Shift comes from the flags of a pressed combination.
    EXPECT_EQ(shortcutLabel(EventFlag::option | EventFlag::shift, KeyCode::Tab), "Alt+Shift+Tab");
    // Flags carry no order of their own, and the label lists them as the stored shortcut does.
    EXPECT_EQ(shortcutLabel(EventFlag::control | EventFlag::command, 13), "Ctrl+Super+W");
}

TEST_F(KeyNames, LatinLayoutComesFirst) {
    // Russian in use, US installed: the US letter.
    layout.setLayouts(SimKeyLayout::us(), SimKeyLayout::russian());
    EXPECT_EQ(keyName(13), "W");
    // Only Russian: its letter, uppercased.
    layout.setLayouts(std::nullopt, SimKeyLayout::russian());
    EXPECT_EQ(keyName(13), QString::fromUtf8("Ц"));
    // A key that types only white space falls through to the next layout,
    // then to the code.
    layout.setLayouts(SimKeyLayout::Layout{{10, " \n"}}, SimKeyLayout::Layout{{10, QString::fromUtf8("§")}});
    EXPECT_EQ(keyName(10), QString::fromUtf8("§"));
    layout.setLayouts(SimKeyLayout::Layout{{10, " "}}, std::nullopt);
    EXPECT_EQ(keyName(10), "Key 10");
    // The layout lookup reports that it found nothing; the "Key 10" text is added by keyName.
    EXPECT_EQ(layoutKeyName(10), std::nullopt);
    // No layouts at all: letters are named by their code.
    KeyLayout::install(nullptr);
    EXPECT_EQ(keyName(13), "Key 13");
    // Tab keeps its name because it does not depend on a layout.
    EXPECT_EQ(keyName(48), "Tab");
}

TEST(KeyCodes, TheTenModifierKeys) {
    // Codes 54 to 63 make ten. The loop also covers both neighbours, 53 (Escape) and 64.
    for (uint32_t code = 0; code < 128; ++code)
        EXPECT_EQ(isModifierKeyCode(code), code >= 54 && code <= 63) << code;
}

} // namespace
