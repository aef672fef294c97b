// The meaning of each key while the switcher is open, in every state.
#include "switcher/KeyCommands.h"

#include <gtest/gtest.h>

using namespace bq;

namespace {

// Checks decodeKey, which turns one key press and the state of the switcher into a command. The
// context helper builds that state from a short name, cmd builds the expected command, and a
// single table pairs them. Nothing carries over from one row to the next, so rows can be added or
// moved freely. The same key appears in several rows because its meaning depends on whether the
// modifier is held, a search is on or the query has text.
KeyCommand cmd(KeyCommand::Kind kind, int step = 0, bool wrap = false, std::uint32_t code = 0,
               QString text = {}) {
    KeyCommand c;
    c.kind = kind;
    c.step = step;
    c.wrap = wrap;
    c.keyCode = code;
    c.text = text;
    return c;
}

// Released means the modifier is up and no search has begun; both search states count as not held.
enum State { Held, Released, Searching, SearchingWithText };

KeyContext context(State s, bool vim = false, bool rightToLeft = false) {
    KeyContext c;
    c.rightToLeft = rightToLeft;
    c.held = s == Held;
    c.searchActive = s == Searching || s == SearchingWithText;
    // The query is empty in the other three states too, so Escape while held finds nothing to
    // clear and cancels.
    c.queryEmpty = s != SearchingWithText;
    c.vimKeys = vim;
    // A row of four cards, which is where the steps of 4 and -4 for Up, Down, J and K come from.
    c.rowStep = 4;
    return c;
}

} // namespace

TEST(KeyCommands, Table) {
    struct Case {
        const char* what;
        // Key code, Shift and typed text. Shift turns Tab's step from 1 to -1.
        KeyPress key;
        KeyContext ctx;
        KeyCommand expected;
    };
    using K = KeyCommand;
    // Tab and Grave wrap, the arrows and vim letters do not. Right-to-left swaps the sideways keys
    // but leaves Tab and the row steps alone. Escape undoes one stage at a time: text, then
    // search, then the switch. While the modifier is held a letter is an action carrying its key
    // code, or a vim move if enabled; once released it is typed, even with vim keys on. Space
    // begins a search, commits or types depending on the state, whereas slash asks for search even
    // during one. Hyphen and full stop do nothing, and an accented letter is typed by its text.
    const Case cases[] = {
        {"return", {KeyCode::Return, false, "\r"}, context(Held), cmd(K::Commit)},
        {"enter searching", {KeyCode::KeypadEnter, false, "\x03"}, context(Searching), cmd(K::Commit)},
        {"tab", {KeyCode::Tab, false, "\t"}, context(Held), cmd(K::Move, 1, true)},
        {"shift tab", {KeyCode::Tab, true, "\t"}, context(Held), cmd(K::Move, -1, true)},
        {"grave", {KeyCode::Grave, false, "`"}, context(Released), cmd(K::Move, 1, true)},
        {"left", {KeyCode::Left, false, {}}, context(Held), cmd(K::Move, -1, false)},
        {"right", {KeyCode::Right, false, {}}, context(Searching), cmd(K::Move, 1, false)},
        // Cards that read from the right: Left goes on to the next, Tab still does.
        {"left, right to left",
         {KeyCode::Left, false, {}},
         context(Held, false, true),
         cmd(K::Move, 1, false)},
        {"right, right to left", {KeyCode::Right, false, {}}, context(Held, false, true), cmd(K::Move, -1)},
        {"tab, right to left",
         {KeyCode::Tab, false, "\t"},
         context(Held, false, true),
         cmd(K::Move, 1, true)},
        {"H with vim, right to left", {KeyCode::H, false, "h"}, context(Held, true, true), cmd(K::Move, 1)},
        {"J with vim, right to left", {KeyCode::J, false, "j"}, context(Held, true, true), cmd(K::Move, 4)},
        {"down is a row", {KeyCode::Down, false, {}}, context(Held), cmd(K::Move, 4, false)},
        {"up is a row", {KeyCode::Up, false, {}}, context(Released), cmd(K::Move, -4, false)},
        {"delete outside search", {KeyCode::Delete, false, "\x7f"}, context(Released), cmd(K::Nothing)},
        {"delete in search",
         {KeyCode::Delete, false, "\x7f"},
         context(SearchingWithText),
         cmd(K::DeleteChar)},
        {"escape", {KeyCode::Escape, false, "\x1b"}, context(Held), cmd(K::Cancel)},
        {"escape with text",
         {KeyCode::Escape, false, "\x1b"},
         context(SearchingWithText),
         cmd(K::ClearQuery)},
        {"escape empty search", {KeyCode::Escape, false, "\x1b"}, context(Searching), cmd(K::LeaveSearch)},
        {"slash held", {44, false, "/"}, context(Held), cmd(K::BeginSearch)},
        {"slash searching", {44, false, "/"}, context(SearchingWithText), cmd(K::BeginSearch)},
        {"space held", {49, false, " "}, context(Held), cmd(K::BeginSearch)},
        {"space released commits", {49, false, " "}, context(Released), cmd(K::Commit)},
        {"space searching types", {49, false, " "}, context(Searching), cmd(K::AppendText, 0, false, 0, " ")},
        {"W held is an action", {13, false, "w"}, context(Held), cmd(K::ActionKey, 0, false, 13)},
        {"W released searches", {13, false, "w"}, context(Released), cmd(K::AppendText, 0, false, 0, "w")},
        {"digit released", {18, false, "1"}, context(Released), cmd(K::AppendText, 0, false, 0, "1")},
        {"H held without vim", {KeyCode::H, false, "h"}, context(Held), cmd(K::ActionKey, 0, false, 4)},
        {"H held with vim", {KeyCode::H, false, "h"}, context(Held, true), cmd(K::Move, -1, false)},
        {"L held with vim", {KeyCode::L, false, "l"}, context(Held, true), cmd(K::Move, 1, false)},
        {"J held with vim", {KeyCode::J, false, "j"}, context(Held, true), cmd(K::Move, 4, false)},
        {"K held with vim", {KeyCode::K, false, "k"}, context(Held, true), cmd(K::Move, -4, false)},
        {"J released with vim types",
         {KeyCode::J, false, "j"},
         context(Released, true),
         cmd(K::AppendText, 0, false, 0, "j")},
        {"hyphen released", {27, false, "-"}, context(Released), cmd(K::Nothing)},
        {"full stop searching", {47, false, "."}, context(Searching), cmd(K::Nothing)},
        {"no text", {122, false, {}}, context(Released), cmd(K::Nothing)},
        {"accented letter",
         {0, false, "\u00e9"},
         context(Released),
         cmd(K::AppendText, 0, false, 0, "\u00e9")},
    };
    // The row's description is printed on failure, since the loop gives no other hint which one
    // broke.
    for (const Case& c : cases)
        EXPECT_EQ(decodeKey(c.key, c.ctx), c.expected) << c.what;
}
