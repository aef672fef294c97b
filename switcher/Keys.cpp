#include "switcher/Keys.h"

#include "platform/KeyLayout.h"

#include <QCoreApplication>

namespace bq {

namespace {

struct NamedKey {
    uint32_t code;
    const char* name; // UTF-8
    bool localized;
    const char* symbol; // nullptr: the name is the symbol
};

// Ordered as shown in the settings' key lists.
constexpr NamedKey keyTable[] = {
    {48, "Tab", true, "\u21E5"},     {49, "Space", true, "\u2423"},    {36, "Return", true, "\u21A9"},
    {76, "Enter", true, "\u2324"},   {53, "Esc", false, nullptr},      {51, "Delete", true, "\u232B"},
    {117, "Del", false, nullptr},    {123, "\u2190", false, nullptr},  {124, "\u2192", false, nullptr},
    {126, "\u2191", false, nullptr}, {125, "\u2193", false, nullptr},  {115, "Home", true, "\u2196"},
    {119, "End", true, "\u2198"},    {116, "Page Up", true, "\u21DE"}, {121, "Page Down", true, "\u21DF"},
    {122, "F1", false, nullptr},     {120, "F2", false, nullptr},      {99, "F3", false, nullptr},
    {118, "F4", false, nullptr},     {96, "F5", false, nullptr},       {97, "F6", false, nullptr},
    {98, "F7", false, nullptr},      {100, "F8", false, nullptr},      {101, "F9", false, nullptr},
    {109, "F10", false, nullptr},    {103, "F11", false, nullptr},     {111, "F12", false, nullptr},
    {105, "F13", false, nullptr},    {107, "F14", false, nullptr},     {113, "F15", false, nullptr},
    {106, "F16", false, nullptr},    {64, "F17", false, nullptr},      {79, "F18", false, nullptr},
    {80, "F19", false, nullptr},     {90, "F20", false, nullptr},
};

const NamedKey* namedKey(uint32_t code) {
    for (const NamedKey& k : keyTable)
        if (k.code == code)
            return &k;
    return nullptr;
}

QString nameOf(const NamedKey& k) {
    return k.localized ? QCoreApplication::translate("Keys", k.name) : QString::fromUtf8(k.name);
}

} // namespace

QString keyName(uint32_t keyCode) {
    if (const NamedKey* k = namedKey(keyCode))
        return nameOf(*k);
    if (auto name = layoutKeyName(keyCode))
        return *name;
    return QCoreApplication::translate("Keys", "Key %d")
        .replace(QLatin1String("%d"), QString::number(keyCode));
}

QString keySymbol(uint32_t keyCode) {
    if (const NamedKey* k = namedKey(keyCode); k && k->symbol)
        return QString::fromUtf8(k->symbol);
    return keyName(keyCode);
}

QString shortcutLabel(const ShortcutConfig& shortcut) {
    const QString modifiers = shortcut.modifierLabel();
    return modifiers.isEmpty() ? keyName(shortcut.keyCode)
                               : modifiers + QLatin1Char('+') + keyName(shortcut.keyCode);
}

QString shortcutLabel(uint64_t flags, uint32_t keyCode) {
    QStringList parts;
    for (ModifierKey k : modifierKeysFromFlags(flags))
        parts << modifierName(k);
    if (flags & EventFlag::shift)
        parts << QStringLiteral("Shift");
    parts << keyName(keyCode);
    return parts.join(QLatin1Char('+'));
}

std::optional<QString> layoutKeyName(uint32_t keyCode) {
    KeyLayout* layout = KeyLayout::current();
    if (!layout || keyCode > 0xFFFF)
        return std::nullopt;
    // Latin first: a user typing on a Cyrillic layout still sees "W".
    for (auto source : {KeyLayout::Source::asciiCapable, KeyLayout::Source::current}) {
        std::optional<QString> text = layout->translate(keyCode, source);
        if (!text)
            continue;
        QString trimmed = text->trimmed();
        if (!trimmed.isEmpty())
            return trimmed.toUpper();
    }
    return std::nullopt;
}

} // namespace bq
