// The value records stored among the settings and passed around the program:
// one switcher shortcut, the look of a layout, and the keys of the card
// actions. Each has a JsonCodec with its stored JSON form.
#pragma once

#include "preferences/SettingEnums.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QUuid>

#include <cstdint>
#include <optional>

namespace bq {

// One hot key that opens the switcher.
struct ShortcutConfig {
    QUuid id;
    QList<ModifierKey> modifiers; // kept normalised: control, option, command
    uint32_t keyCode = 48;        // virtual key code: 48 Tab, 50 grave accent
    SwitchScope scope = SwitchScope::allWindows;

    // The identifier takes part: same keys with another id are not equal.
    bool operator==(const ShortcutConfig&) const = default;

    // The modifiers that occur in `mods`, in the order control, option,
    // command, without repeats.
    static QList<ModifierKey> normalizedModifiers(const QList<ModifierKey>& mods);
    // The modifiers as a PC keyboard prints them, joined by "+" ("Ctrl+Alt";
    // "" for none).
    QString modifierLabel() const;
};

// JSON: {"id": UUID text, "modifiers": [names], "keyCode": n, "scope": name}.
// Also reads the older {"modifier": name, "key": "grave"|..., "scope": name}.
template <> struct JsonCodec<ShortcutConfig> {
    static QJsonValue encode(const ShortcutConfig& v);
    static std::optional<ShortcutConfig> decode(const QJsonValue& j);
};

// The look of a layout.
struct StyleParameters {
    BackgroundStyle background = BackgroundStyle::clear;
    double dim = 0;
    double reflection = 0;
    double angle = 0; // degrees
    double spacing = 1.0;
    double depth = 1.0;
    double size = 1.0;
    Motion motion = Motion::standard;
    bool showTitles = true;

    // Every field, doubles compared exactly.
    bool operator==(const StyleParameters&) const = default;

    // The default look of each layout.
    static StyleParameters defaults(LayoutStyle layout);
};

// JSON: an object with all nine fields by name; every one is required.
template <> struct JsonCodec<StyleParameters> {
    static QJsonValue encode(const StyleParameters& v);
    static std::optional<StyleParameters> decode(const QJsonValue& j);
};

// The single keys of the card actions while the switcher is open.
struct ActionKeys {
    enum class Action { close, minimize, fullScreen, hide, quit };

    uint32_t close = 13;     // W
    uint32_t minimize = 46;  // M
    uint32_t fullScreen = 3; // F
    uint32_t hide = 4;       // H
    uint32_t quit = 12;      // Q

    bool operator==(const ActionKeys&) const = default;

    // The first of close, minimize, fullScreen, hide, quit bound to keyCode.
    std::optional<Action> action(uint32_t keyCode) const;
};

BQ_ENUM_TRAITS(ActionKeys::Action,
               EnumCase<ActionKeys::Action>{ActionKeys::Action::close, "close",
                                            QT_TRANSLATE_NOOP("ActionKeys::Action", "Close window")},
               EnumCase<ActionKeys::Action>{
                   ActionKeys::Action::minimize, "minimize",
                   QT_TRANSLATE_NOOP("ActionKeys::Action", "Minimize or bring back")},
               EnumCase<ActionKeys::Action>{ActionKeys::Action::fullScreen, "fullScreen",
                                            QT_TRANSLATE_NOOP("ActionKeys::Action", "Full screen on or off")},
               EnumCase<ActionKeys::Action>{ActionKeys::Action::hide, "hide",
                                            QT_TRANSLATE_NOOP("ActionKeys::Action", "Hide or show app")},
               EnumCase<ActionKeys::Action>{ActionKeys::Action::quit, "quit",
                                            QT_TRANSLATE_NOOP("ActionKeys::Action", "Quit app")});

// JSON: {"close": n, "minimize": n, "fullScreen": n, "hide": n, "quit": n}, all required.
template <> struct JsonCodec<ActionKeys> {
    static QJsonValue encode(const ActionKeys& v);
    static std::optional<ActionKeys> decode(const QJsonValue& j);
};

// Key code → selection step while H J K L navigation is on: H -1, L +1,
// K -2, J +2 (a step of 2 stands for one row).
const QMap<uint32_t, int>& vimKeySteps();

} // namespace bq
