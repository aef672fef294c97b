// Key names: the text a user sees for a key code, as a word ("Tab", "F5"),
// a glyph ("⇥") or the character the key types on the user's layout.
// Shared by the shortcut status file, the recorders, the settings, the tour
// and the self-tests.
#pragma once

#include "platform/KeyCodes.h"
#include "preferences/SettingRecords.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace bq {

// The display name of a key; never empty. Named keys first, then the
// layout's character, else "Key <code>".
QString keyName(uint32_t keyCode);
// The glyph of Tab, Space, Return, Enter, Delete, Home, End, Page Up and
// Page Down; the name of every other key.
QString keySymbol(uint32_t keyCode);
// A shortcut as Linux desktops write it: "Alt+Tab", "Ctrl+Super+K",
// "Alt+Shift+`" (Shift from the flags; the key by keyName).
QString shortcutLabel(const ShortcutConfig& shortcut);
QString shortcutLabel(uint64_t flags, uint32_t keyCode);
// What the key types on the ASCII-capable layout, else on the current one,
// trimmed and uppercased; nullopt when neither types something visible.
std::optional<QString> layoutKeyName(uint32_t keyCode);

} // namespace bq
