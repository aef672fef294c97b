// What one key press means while the switcher is open. Pure: the controller
// gathers the state, this decides, the controller carries it out.
#pragma once

#include "platform/KeyCodes.h"

#include <QString>

#include <cstdint>

namespace bq {

struct KeyPress {
    std::uint32_t keyCode = 0;
    bool shift = false;
    QString text; // the typed characters, ignoring modifiers
};

struct KeyContext {
    bool searchActive = false;
    bool queryEmpty = true;
    // The switch has hold modifiers, is not searching and they are all still down.
    bool held = false;
    bool vimKeys = false;
    int rowStep = 1;
    // The cards read from the right: Left steps to the next, Right back.
    bool rightToLeft = false;
};

struct KeyCommand {
    enum Kind {
        Nothing,     // consumed, no effect
        Commit,      // choose the selection
        Move,        // step by `step`, wrapping when `wrap`
        DeleteChar,  // remove the last query character
        ClearQuery,  // Escape with text: empty the query
        LeaveSearch, // Escape on an empty query
        Cancel,      // Escape outside search
        BeginSearch, // enter search mode
        ActionKey,   // a held letter that may be a card action (`keyCode`)
        AppendText,  // append `text` to the query, entering search first when not searching
    };
    Kind kind = Nothing;
    int step = 0;
    bool wrap = false;
    std::uint32_t keyCode = 0;
    QString text;

    bool operator==(const KeyCommand&) const = default;
};

KeyCommand decodeKey(const KeyPress& key, const KeyContext& ctx);

} // namespace bq
