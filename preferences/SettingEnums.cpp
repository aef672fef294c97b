/*
 * Decodes numeric settings from JSON, names modifier keys, maps them to event flag bits and back,
 * and sorts layouts into groups. The decoders return nothing rather than round or clamp, so a
 * caller can tell a bad stored value from a real one.
 */
#include "preferences/SettingEnums.h"

#include "platform/KeyCodes.h"

namespace bq {

std::optional<uint32_t> decodeKeyCode(const QJsonValue& j) {
    if (!j.isDouble())
        return std::nullopt;
    double d = j.toDouble();
    // The negated range test also refuses NaN, which fails both comparisons. It must precede the
    // cast, because converting an out-of-range double is undefined: 48 passes, 48.5 and -1 do not.
    if (!(d >= 0 && d <= 4294967295.0) || std::floor(d) != d)
        return std::nullopt;
    return static_cast<uint32_t>(d);
}

template <> QString title<LayoutStyle>(LayoutStyle value) {
    // The traits table still lists this title as translatable, so only this early return keeps a
    // translation from replacing it.
    if (value == LayoutStyle::coverFlow)
        return QStringLiteral("Cover Flow");
    for (const auto& c : EnumTraits<LayoutStyle>::cases)
        if (c.value == value)
            return QCoreApplication::translate(EnumTraits<LayoutStyle>::context, c.title);
    return {};
}

std::optional<GestureFingers> gestureFingersFromRawValue(int raw) {
    if (raw == 3)
        return GestureFingers::three;
    if (raw == 4)
        return GestureFingers::four;
    return std::nullopt;
}

std::optional<GestureFingers> JsonCodec<GestureFingers>::decode(const QJsonValue& j) {
    if (!j.isDouble())
        return std::nullopt;
    double d = j.toDouble();
    // Compared before the cast, which would truncate 3.5 to 3 and accept it.
    if (d != 3.0 && d != 4.0)
        return std::nullopt;
    return gestureFingersFromRawValue(static_cast<int>(d));
}

// The names printed on the keys of a PC keyboard.
QString modifierName(ModifierKey key) {
    switch (key) {
    case ModifierKey::option:
        return QStringLiteral("Alt");
    case ModifierKey::command:
        return QStringLiteral("Super");
    case ModifierKey::control:
        return QStringLiteral("Ctrl");
    }
    return {};
}

uint64_t modifierFlag(ModifierKey key) {
    switch (key) {
    case ModifierKey::option:
        return EventFlag::option;
    case ModifierKey::command:
        return EventFlag::command;
    case ModifierKey::control:
        return EventFlag::control;
    }
    return 0;
}

QList<ModifierKey> modifierKeysFromFlags(uint64_t flags) {
    // Already in the normalised order.
    QList<ModifierKey> out;
    // This list sets the result's order, not the bits or the enum: 0x140000 gives control, then
    // command.
    for (ModifierKey k : {ModifierKey::control, ModifierKey::option, ModifierKey::command})
        if (flags & modifierFlag(k))
            out.append(k);
    return out;
}

// Shared by the six predicates below, so a change here moves them all together.
static bool isPerspectiveLayout(LayoutStyle layout) {
    return layout == LayoutStyle::coverFlow || layout == LayoutStyle::shelf || layout == LayoutStyle::tiles;
}

bool is3D(LayoutStyle layout) {
    return isPerspectiveLayout(layout);
}
bool usesPerspective(LayoutStyle layout) {
    return isPerspectiveLayout(layout);
}
bool hasAngle(LayoutStyle layout) {
    return isPerspectiveLayout(layout);
}
bool hasDepth(LayoutStyle layout) {
    return isPerspectiveLayout(layout);
}
bool hasSpacing(LayoutStyle layout) {
    return isPerspectiveLayout(layout);
}
bool hasReflection(LayoutStyle layout) {
    return isPerspectiveLayout(layout);
}
// Overlaps the perspective group: tiles is in both.
bool isTileGrid(LayoutStyle layout) {
    return layout == LayoutStyle::tiles || layout == LayoutStyle::apps;
}

const QList<LayoutStyle>& offeredLayouts() {
    // Static, so the returned reference stays valid. Shelf remains an enum case, so a stored
    // "shelf" still decodes.
    static const QList<LayoutStyle> offered = [] {
        QList<LayoutStyle> out = allCases<LayoutStyle>();
        out.removeAll(LayoutStyle::shelf);
        return out;
    }();
    return offered;
}

} // namespace bq
