// The small enumerations every stored choice is made of: their case order
// (pickers list them in it), their stored raw values (the case names, written
// into the settings store) and their user-visible titles.
//
// Each enum has an EnumTraits specialization listing its cases; the generic
// helpers below (allCases, rawValue, fromRawValue, title, toJson, fromJson)
// work from it. GestureFingers is the one enum stored as a number (3 or 4).
#pragma once

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>

namespace bq {

// ---------------------------------------------------------------------------
// JSON values: every stored type has a JsonCodec. encode() gives an undefined
// QJsonValue when the value cannot be written (a non-finite number); decode()
// gives no value for anything that is not exactly the type's JSON form.

template <class T> struct JsonCodec;

template <class T> QJsonValue toJson(const T& value) {
    return JsonCodec<T>::encode(value);
}
template <class T> std::optional<T> fromJson(const QJsonValue& json) {
    return JsonCodec<T>::decode(json);
}

template <> struct JsonCodec<bool> {
    static QJsonValue encode(bool v) { return QJsonValue(v); }
    static std::optional<bool> decode(const QJsonValue& j) {
        if (!j.isBool())
            return std::nullopt;
        return j.toBool();
    }
};

template <> struct JsonCodec<double> {
    static QJsonValue encode(double v) {
        if (!std::isfinite(v))
            return QJsonValue(QJsonValue::Undefined);
        return QJsonValue(v);
    }
    static std::optional<double> decode(const QJsonValue& j) {
        if (!j.isDouble())
            return std::nullopt;
        return j.toDouble();
    }
};

template <> struct JsonCodec<QString> {
    static QJsonValue encode(const QString& v) { return QJsonValue(v); }
    static std::optional<QString> decode(const QJsonValue& j) {
        if (!j.isString())
            return std::nullopt;
        return j.toString();
    }
};

// A list is an array of its elements; one bad element fails the whole list.
template <class T> struct JsonCodec<QList<T>> {
    static QJsonValue encode(const QList<T>& v) {
        QJsonArray out;
        for (const T& e : v) {
            QJsonValue j = JsonCodec<T>::encode(e);
            if (j.isUndefined())
                return j;
            out.append(j);
        }
        return out;
    }
    static std::optional<QList<T>> decode(const QJsonValue& j) {
        if (!j.isArray())
            return std::nullopt;
        QList<T> out;
        for (const QJsonValue& e : j.toArray()) {
            std::optional<T> d = JsonCodec<T>::decode(e);
            if (!d)
                return std::nullopt;
            out.append(*d);
        }
        return out;
    }
};

// A whole number in the range of a 32-bit unsigned key code.
std::optional<uint32_t> decodeKeyCode(const QJsonValue& j);

// ---------------------------------------------------------------------------
// The enums. Cases are spelled as their stored raw values.

enum class SwitchScope { allWindows, currentApp, otherApps, currentDesktop, currentScreen, apps };
enum class LayoutStyle { coverFlow, shelf, tiles, row, magneticGrid, list, apps };
enum class Theme { system, light, dark };
enum class BackgroundStyle { glass, blur, dark, clear };
enum class Motion { relaxed, standard, snappy };
enum class GestureFingers { three = 3, four = 4 };
enum class SwipeSpeed { slower, slow, standard, fast };
enum class WindowOrder { recent, created, alphabetical, desktop };
enum class WindowPlacement { show, end, hide };
enum class PointerFollow { never, always, otherScreen };
enum class ScreenChoice { pointer, activeWindow, menuBar };
enum class TitleContent { both, app, window };
enum class TitleCut { start, middle, end };
enum class SwipeDirection { horizontal, vertical };

// Without titles of their own: the settings that show them carry their labels.
enum class ModifierKey { option, command, control };
enum class ReleaseAction { switchWindow, keepOpen };
enum class ScreenFilter { all, mouse };
enum class ExtraItems { off, search, cards };
enum class PrivateWindows { show, conceal, hide };
enum class CapturePolicy { whileOpen, ahead };

template <class E> struct EnumCase {
    E value;
    const char* raw;
    const char* title; // English title, the key of the string table; null when untitled
};

// Specialized per enum: `context` (the string-table context of the titles)
// and `cases` (every case in order).
template <class E> struct EnumTraits;

template <class E>
concept SettingEnum = requires {
    EnumTraits<E>::cases;
};

#define BQ_ENUM_TRAITS(Enum, ...)                                                                            \
    template <> struct EnumTraits<Enum> {                                                                    \
        static constexpr const char* context = #Enum;                                                        \
        static constexpr std::array cases = {__VA_ARGS__};                                                   \
    }

BQ_ENUM_TRAITS(SwitchScope,
               EnumCase<SwitchScope>{SwitchScope::allWindows, "allWindows",
                                     QT_TRANSLATE_NOOP("SwitchScope", "All windows")},
               EnumCase<SwitchScope>{SwitchScope::currentApp, "currentApp",
                                     QT_TRANSLATE_NOOP("SwitchScope", "Current app")},
               EnumCase<SwitchScope>{SwitchScope::otherApps, "otherApps",
                                     QT_TRANSLATE_NOOP("SwitchScope", "Other apps")},
               EnumCase<SwitchScope>{SwitchScope::currentDesktop, "currentDesktop",
                                     QT_TRANSLATE_NOOP("SwitchScope", "This desktop")},
               EnumCase<SwitchScope>{SwitchScope::currentScreen, "currentScreen",
                                     QT_TRANSLATE_NOOP("SwitchScope", "This screen")},
               EnumCase<SwitchScope>{SwitchScope::apps, "apps",
                                     QT_TRANSLATE_NOOP("SwitchScope", "Apps only")});
BQ_ENUM_TRAITS(LayoutStyle,
               EnumCase<LayoutStyle>{LayoutStyle::coverFlow, "coverFlow",
                                     QT_TRANSLATE_NOOP("LayoutStyle", "Cover Flow")},
               EnumCase<LayoutStyle>{LayoutStyle::shelf, "shelf", QT_TRANSLATE_NOOP("LayoutStyle", "Shelf")},
               EnumCase<LayoutStyle>{LayoutStyle::tiles, "tiles", QT_TRANSLATE_NOOP("LayoutStyle", "Tiles")},
               EnumCase<LayoutStyle>{LayoutStyle::row, "row", QT_TRANSLATE_NOOP("LayoutStyle", "Row")},
               EnumCase<LayoutStyle>{LayoutStyle::magneticGrid, "magneticGrid",
                                     QT_TRANSLATE_NOOP("LayoutStyle", "Grid")},
               EnumCase<LayoutStyle>{LayoutStyle::list, "list", QT_TRANSLATE_NOOP("LayoutStyle", "List")},
               EnumCase<LayoutStyle>{LayoutStyle::apps, "apps", QT_TRANSLATE_NOOP("LayoutStyle", "Apps")});
BQ_ENUM_TRAITS(Theme, EnumCase<Theme>{Theme::system, "system", QT_TRANSLATE_NOOP("Theme", "Auto")},
               EnumCase<Theme>{Theme::light, "light", QT_TRANSLATE_NOOP("Theme", "Light")},
               EnumCase<Theme>{Theme::dark, "dark", QT_TRANSLATE_NOOP("Theme", "Dark")});
BQ_ENUM_TRAITS(
    BackgroundStyle,
    EnumCase<BackgroundStyle>{BackgroundStyle::glass, "glass", QT_TRANSLATE_NOOP("BackgroundStyle", "Glass")},
    EnumCase<BackgroundStyle>{BackgroundStyle::blur, "blur", QT_TRANSLATE_NOOP("BackgroundStyle", "Blur")},
    EnumCase<BackgroundStyle>{BackgroundStyle::dark, "dark", QT_TRANSLATE_NOOP("BackgroundStyle", "Black")},
    EnumCase<BackgroundStyle>{BackgroundStyle::clear, "clear",
                              QT_TRANSLATE_NOOP("BackgroundStyle", "Desktop")});
BQ_ENUM_TRAITS(Motion, EnumCase<Motion>{Motion::relaxed, "relaxed", QT_TRANSLATE_NOOP("Motion", "Slow")},
               EnumCase<Motion>{Motion::standard, "standard", QT_TRANSLATE_NOOP("Motion", "Normal")},
               EnumCase<Motion>{Motion::snappy, "snappy", QT_TRANSLATE_NOOP("Motion", "Fast")});
BQ_ENUM_TRAITS(GestureFingers,
               EnumCase<GestureFingers>{GestureFingers::three, "three",
                                        QT_TRANSLATE_NOOP("GestureFingers", "Three fingers")},
               EnumCase<GestureFingers>{GestureFingers::four, "four",
                                        QT_TRANSLATE_NOOP("GestureFingers", "Four fingers")});
BQ_ENUM_TRAITS(SwipeSpeed,
               EnumCase<SwipeSpeed>{SwipeSpeed::slower, "slower",
                                    QT_TRANSLATE_NOOP("SwipeSpeed", "Very long")},
               EnumCase<SwipeSpeed>{SwipeSpeed::slow, "slow", QT_TRANSLATE_NOOP("SwipeSpeed", "Long")},
               EnumCase<SwipeSpeed>{SwipeSpeed::standard, "standard",
                                    QT_TRANSLATE_NOOP("SwipeSpeed", "Standard")},
               EnumCase<SwipeSpeed>{SwipeSpeed::fast, "fast", QT_TRANSLATE_NOOP("SwipeSpeed", "Short")});
BQ_ENUM_TRAITS(
    WindowOrder,
    EnumCase<WindowOrder>{WindowOrder::recent, "recent", QT_TRANSLATE_NOOP("WindowOrder", "Recent")},
    EnumCase<WindowOrder>{WindowOrder::created, "created", QT_TRANSLATE_NOOP("WindowOrder", "Newest")},
    EnumCase<WindowOrder>{WindowOrder::alphabetical, "alphabetical",
                          QT_TRANSLATE_NOOP("WindowOrder", "A\u2013Z")},
    EnumCase<WindowOrder>{WindowOrder::desktop, "desktop", QT_TRANSLATE_NOOP("WindowOrder", "Desktop")});
BQ_ENUM_TRAITS(
    WindowPlacement,
    EnumCase<WindowPlacement>{WindowPlacement::show, "show", QT_TRANSLATE_NOOP("WindowPlacement", "Show")},
    EnumCase<WindowPlacement>{WindowPlacement::end, "end", QT_TRANSLATE_NOOP("WindowPlacement", "Last")},
    EnumCase<WindowPlacement>{WindowPlacement::hide, "hide", QT_TRANSLATE_NOOP("WindowPlacement", "Hide")});
BQ_ENUM_TRAITS(PointerFollow,
               EnumCase<PointerFollow>{PointerFollow::never, "never",
                                       QT_TRANSLATE_NOOP("PointerFollow", "Never")},
               EnumCase<PointerFollow>{PointerFollow::always, "always",
                                       QT_TRANSLATE_NOOP("PointerFollow", "Always")},
               EnumCase<PointerFollow>{PointerFollow::otherScreen, "otherScreen",
                                       QT_TRANSLATE_NOOP("PointerFollow", "Other display")});
BQ_ENUM_TRAITS(ScreenChoice,
               EnumCase<ScreenChoice>{ScreenChoice::pointer, "pointer",
                                      QT_TRANSLATE_NOOP("ScreenChoice", "Pointer")},
               EnumCase<ScreenChoice>{ScreenChoice::activeWindow, "activeWindow",
                                      QT_TRANSLATE_NOOP("ScreenChoice", "Active window")},
               EnumCase<ScreenChoice>{ScreenChoice::menuBar, "menuBar",
                                      QT_TRANSLATE_NOOP("ScreenChoice", "Primary display")});
BQ_ENUM_TRAITS(TitleContent,
               EnumCase<TitleContent>{TitleContent::both, "both",
                                      QT_TRANSLATE_NOOP("TitleContent", "App & title")},
               EnumCase<TitleContent>{TitleContent::app, "app", QT_TRANSLATE_NOOP("TitleContent", "App")},
               EnumCase<TitleContent>{TitleContent::window, "window",
                                      QT_TRANSLATE_NOOP("TitleContent", "Title")});
BQ_ENUM_TRAITS(TitleCut,
               EnumCase<TitleCut>{TitleCut::start, "start", QT_TRANSLATE_NOOP("TitleCut", "At the start")},
               EnumCase<TitleCut>{TitleCut::middle, "middle", QT_TRANSLATE_NOOP("TitleCut", "In the middle")},
               EnumCase<TitleCut>{TitleCut::end, "end", QT_TRANSLATE_NOOP("TitleCut", "At the end")});
BQ_ENUM_TRAITS(SwipeDirection,
               EnumCase<SwipeDirection>{SwipeDirection::horizontal, "horizontal",
                                        QT_TRANSLATE_NOOP("SwipeDirection", "Sideways")},
               EnumCase<SwipeDirection>{SwipeDirection::vertical, "vertical",
                                        QT_TRANSLATE_NOOP("SwipeDirection", "Up and down")});
BQ_ENUM_TRAITS(ModifierKey, EnumCase<ModifierKey>{ModifierKey::option, "option", nullptr},
               EnumCase<ModifierKey>{ModifierKey::command, "command", nullptr},
               EnumCase<ModifierKey>{ModifierKey::control, "control", nullptr});
BQ_ENUM_TRAITS(ReleaseAction, EnumCase<ReleaseAction>{ReleaseAction::switchWindow, "switchWindow", nullptr},
               EnumCase<ReleaseAction>{ReleaseAction::keepOpen, "keepOpen", nullptr});
BQ_ENUM_TRAITS(ScreenFilter, EnumCase<ScreenFilter>{ScreenFilter::all, "all", nullptr},
               EnumCase<ScreenFilter>{ScreenFilter::mouse, "mouse", nullptr});
BQ_ENUM_TRAITS(ExtraItems, EnumCase<ExtraItems>{ExtraItems::off, "off", nullptr},
               EnumCase<ExtraItems>{ExtraItems::search, "search", nullptr},
               EnumCase<ExtraItems>{ExtraItems::cards, "cards", nullptr});
BQ_ENUM_TRAITS(PrivateWindows, EnumCase<PrivateWindows>{PrivateWindows::show, "show", nullptr},
               EnumCase<PrivateWindows>{PrivateWindows::conceal, "conceal", nullptr},
               EnumCase<PrivateWindows>{PrivateWindows::hide, "hide", nullptr});
BQ_ENUM_TRAITS(CapturePolicy, EnumCase<CapturePolicy>{CapturePolicy::whileOpen, "whileOpen", nullptr},
               EnumCase<CapturePolicy>{CapturePolicy::ahead, "ahead", nullptr});

// Every case, in declaration (= picker) order.
template <SettingEnum E> QList<E> allCases() {
    QList<E> out;
    for (const auto& c : EnumTraits<E>::cases)
        out.append(c.value);
    return out;
}

// The stored raw value: the case name (GestureFingers: see below).
template <SettingEnum E> QString rawValue(E value) {
    for (const auto& c : EnumTraits<E>::cases)
        if (c.value == value)
            return QString::fromLatin1(c.raw);
    return {};
}

// Exact, case-sensitive match of the whole string; no trimming, no titles.
template <SettingEnum E> std::optional<E> fromRawValue(QStringView raw) {
    for (const auto& c : EnumTraits<E>::cases)
        if (raw == QLatin1String(c.raw))
            return c.value;
    return std::nullopt;
}

// The display text, from the string table with the English text as key and
// fallback. Only enums with titles have one.
template <SettingEnum E> QString title(E value) {
    for (const auto& c : EnumTraits<E>::cases)
        if (c.value == value && c.title)
            return QCoreApplication::translate(EnumTraits<E>::context, c.title);
    return {};
}
// "Cover Flow" is a name and is never translated.
template <> QString title<LayoutStyle>(LayoutStyle value);

// GestureFingers' raw value is its number; this overload wins over the template.
inline int rawValue(GestureFingers f) {
    return static_cast<int>(f);
}
// 3 gives three, 4 gives four, anything else nothing.
std::optional<GestureFingers> gestureFingersFromRawValue(int raw);

template <SettingEnum E> struct JsonCodec<E> {
    static QJsonValue encode(E v) { return QJsonValue(rawValue(v)); }
    static std::optional<E> decode(const QJsonValue& j) {
        if (!j.isString())
            return std::nullopt;
        return fromRawValue<E>(j.toString());
    }
};
// Stored as the JSON number 3 or 4.
template <> struct JsonCodec<GestureFingers> {
    static QJsonValue encode(GestureFingers v) { return QJsonValue(rawValue(v)); }
    static std::optional<GestureFingers> decode(const QJsonValue& j);
};

// ---------------------------------------------------------------------------
// Modifier keys: the name a PC keyboard prints (Alt, Super, Ctrl), and the
// event flag bit the shortcut code speaks in (Option 0x80000, Command
// 0x100000, Control 0x40000).

QString modifierName(ModifierKey key);
uint64_t modifierFlag(ModifierKey key);
// Option, Command and Control of the given flags, normalised (control, option,
// command). Every other bit is ignored.
QList<ModifierKey> modifierKeysFromFlags(uint64_t flags);

// ---------------------------------------------------------------------------
// Layout predicates.

bool is3D(LayoutStyle layout);            // coverFlow, shelf, tiles
bool usesPerspective(LayoutStyle layout); // shows the Motion choice
bool hasAngle(LayoutStyle layout);
bool hasDepth(LayoutStyle layout);
bool hasSpacing(LayoutStyle layout);
bool hasReflection(LayoutStyle layout);
bool isTileGrid(LayoutStyle layout); // one card per app: tiles, apps
// The layouts the user can choose: every case but shelf, in case order.
const QList<LayoutStyle>& offeredLayouts();

} // namespace bq
