/*
 * Turns the setting records into JSON and back, and answers small lookups on them such as default
 * looks and key bindings. Each decoder fills a local record and returns nullopt at the first field
 * it can't accept, so a caller gets a whole record or none. Key names are spelled out separately
 * in encoder and decoder, so a rename has to change both.
 */
#include "preferences/SettingRecords.h"

#include <QJsonObject>

namespace bq {

namespace {

// A key that is absent or null counts as missing, as for any optional field.
bool present(const QJsonObject& o, const char* key) {
    auto it = o.constFind(QLatin1String(key));
    // The end test comes first because the end iterator must not be dereferenced. A value of the
    // wrong type still counts as present.
    return it != o.constEnd() && !it->isNull() && !it->isUndefined();
}

// The standard 36-character form; anything else is not an identifier.
std::optional<QUuid> decodeUuid(const QJsonValue& j) {
    if (!j.isString())
        return std::nullopt;
    QString s = j.toString();
    // QUuid::fromString also takes the 38-character form in braces, which this length test keeps
    // out.
    if (s.size() != 36)
        return std::nullopt;
    QUuid id = QUuid::fromString(s);
    // A failed parse yields the null UUID too, so the text has to be compared to tell a genuine
    // null UUID from garbage.
    if (id.isNull() && s != QLatin1String("00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    return id;
}

} // namespace

QList<ModifierKey> ShortcutConfig::normalizedModifiers(const QList<ModifierKey>& mods) {
    QList<ModifierKey> out;
    // Walking the fixed list instead of the input gives order and uniqueness: command, control,
    // control becomes control, command. The defaulted operator== compares lists in order, so equal
    // sets must be stored alike.
    for (ModifierKey k : {ModifierKey::control, ModifierKey::option, ModifierKey::command})
        if (mods.contains(k))
            out.append(k);
    return out;
}

QString ShortcutConfig::modifierLabel() const {
    QStringList names;
    for (ModifierKey k : modifiers)
        names.append(modifierName(k));
    return names.join(QLatin1Char('+'));
}

QJsonValue JsonCodec<ShortcutConfig>::encode(const ShortcutConfig& v) {
    QJsonObject o;
    // Braces would make the text 38 characters long, and decodeUuid would refuse it on the next
    // load.
    o.insert(QStringLiteral("id"), v.id.toString(QUuid::WithoutBraces).toUpper());
    o.insert(QStringLiteral("modifiers"), toJson(v.modifiers));
    o.insert(QStringLiteral("keyCode"), static_cast<double>(v.keyCode));
    o.insert(QStringLiteral("scope"), toJson(v.scope));
    return o;
}

std::optional<ShortcutConfig> JsonCodec<ShortcutConfig>::decode(const QJsonValue& j) {
    if (!j.isObject())
        return std::nullopt;
    const QJsonObject o = j.toObject();
    ShortcutConfig out;

    // Only a missing or null id is replaced; a malformed one fails the record. Since ids take part
    // in equality, decoding the same text without an id twice gives two unequal records.
    if (present(o, "id")) {
        auto id = decodeUuid(o.value(QLatin1String("id")));
        if (!id)
            return std::nullopt;
        out.id = *id;
    } else {
        out.id = QUuid::createUuid();
    }

    auto scope = fromJson<SwitchScope>(o.value(QLatin1String("scope")));
    if (!scope)
        return std::nullopt;
    out.scope = *scope;

    std::optional<QList<ModifierKey>> mods;
    // Unreadable modifiers fail the record even beside valid older fields. Readable ones without a
    // keyCode fall through to the older form and are then not used.
    if (present(o, "modifiers")) {
        mods = fromJson<QList<ModifierKey>>(o.value(QLatin1String("modifiers")));
        if (!mods)
            return std::nullopt;
        if (present(o, "keyCode")) {
            auto code = decodeKeyCode(o.value(QLatin1String("keyCode")));
            if (!code)
                return std::nullopt;
            out.modifiers = ShortcutConfig::normalizedModifiers(*mods);
            out.keyCode = *code;
            return out;
        }
    }

    // The older form: one modifier and the key by name. A "keyCode" beside an
    // incomplete new form is ignored.
    auto mod = fromJson<ModifierKey>(o.value(QLatin1String("modifier")));
    if (!mod)
        return std::nullopt;
    out.modifiers = {*mod};
    // Tab also stands for any string other than "grave"; a key that is not a string fails the
    // record.
    out.keyCode = 48;
    if (present(o, "key")) {
        QJsonValue key = o.value(QLatin1String("key"));
        if (!key.isString())
            return std::nullopt;
        if (key.toString() == QLatin1String("grave"))
            out.keyCode = 50;
    }
    return out;
}

StyleParameters StyleParameters::defaults(LayoutStyle layout) {
    // Spacing, depth and size 1, motion standard and titles shown everywhere.
    auto look = [](BackgroundStyle background, double dim, double reflection, double angle) {
        StyleParameters s;
        s.background = background;
        s.dim = dim;
        s.reflection = reflection;
        s.angle = angle;
        return s;
    };
    // Without a default label, compilers can warn when a new layout has no case. A value outside
    // the listed ones leaves the switch and gets the plain field defaults.
    switch (layout) {
    case LayoutStyle::coverFlow:
        return look(BackgroundStyle::blur, 0.22, 0.4, 50);
    case LayoutStyle::shelf:
        return look(BackgroundStyle::blur, 0.22, 0.4, 55);
    case LayoutStyle::tiles:
        return look(BackgroundStyle::glass, 0, 0, 40);
    case LayoutStyle::row:
        return look(BackgroundStyle::clear, 0, 0, 0);
    case LayoutStyle::magneticGrid:
        return look(BackgroundStyle::blur, 0.3, 0, 0);
    case LayoutStyle::list:
        return look(BackgroundStyle::clear, 0.12, 0, 0);
    case LayoutStyle::apps:
        return look(BackgroundStyle::clear, 0, 0, 0);
    }
    return {};
}

QJsonValue JsonCodec<StyleParameters>::encode(const StyleParameters& v) {
    QJsonObject o;
    const std::pair<const char*, double> numbers[] = {{"dim", v.dim},     {"reflection", v.reflection},
                                                      {"angle", v.angle}, {"spacing", v.spacing},
                                                      {"depth", v.depth}, {"size", v.size}};
    for (auto [key, value] : numbers) {
        QJsonValue j = toJson(value);
        // Inserting an undefined value into a QJsonObject removes the key, and decode would later
        // refuse the record for the missing number. So the whole result becomes undefined instead.
        if (j.isUndefined())
            return j;
        o.insert(QLatin1String(key), j);
    }
    o.insert(QStringLiteral("background"), toJson(v.background));
    o.insert(QStringLiteral("motion"), toJson(v.motion));
    o.insert(QStringLiteral("showTitles"), v.showTitles);
    return o;
}

std::optional<StyleParameters> JsonCodec<StyleParameters>::decode(const QJsonValue& j) {
    if (!j.isObject())
        return std::nullopt;
    const QJsonObject o = j.toObject();
    StyleParameters s;
    auto background = fromJson<BackgroundStyle>(o.value(QLatin1String("background")));
    auto motion = fromJson<Motion>(o.value(QLatin1String("motion")));
    auto showTitles = fromJson<bool>(o.value(QLatin1String("showTitles")));
    if (!background || !motion || !showTitles)
        return std::nullopt;
    s.background = *background;
    s.motion = *motion;
    s.showTitles = *showTitles;
    // Values are written through the pointers as they are read, but s is local, so a failure
    // halfway leaves nothing behind.
    const std::pair<const char*, double*> numbers[] = {{"dim", &s.dim},     {"reflection", &s.reflection},
                                                       {"angle", &s.angle}, {"spacing", &s.spacing},
                                                       {"depth", &s.depth}, {"size", &s.size}};
    for (auto [key, field] : numbers) {
        auto d = fromJson<double>(o.value(QLatin1String(key)));
        if (!d)
            return std::nullopt;
        *field = *d;
    }
    return s;
}

std::optional<ActionKeys::Action> ActionKeys::action(uint32_t keyCode) const {
    // The order of the tests settles shared keys: with hide and quit both on 4, the answer is hide
    // and quit can't be reached.
    if (keyCode == close)
        return Action::close;
    if (keyCode == minimize)
        return Action::minimize;
    if (keyCode == fullScreen)
        return Action::fullScreen;
    if (keyCode == hide)
        return Action::hide;
    if (keyCode == quit)
        return Action::quit;
    return std::nullopt;
}

QJsonValue JsonCodec<ActionKeys>::encode(const ActionKeys& v) {
    QJsonObject o;
    o.insert(QStringLiteral("close"), static_cast<double>(v.close));
    o.insert(QStringLiteral("minimize"), static_cast<double>(v.minimize));
    o.insert(QStringLiteral("fullScreen"), static_cast<double>(v.fullScreen));
    o.insert(QStringLiteral("hide"), static_cast<double>(v.hide));
    o.insert(QStringLiteral("quit"), static_cast<double>(v.quit));
    return o;
}

std::optional<ActionKeys> JsonCodec<ActionKeys>::decode(const QJsonValue& j) {
    if (!j.isObject())
        return std::nullopt;
    const QJsonObject o = j.toObject();
    ActionKeys k;
    const std::pair<const char*, uint32_t*> fields[] = {{"close", &k.close},
                                                        {"minimize", &k.minimize},
                                                        {"fullScreen", &k.fullScreen},
                                                        {"hide", &k.hide},
                                                        {"quit", &k.quit}};
    for (auto [key, field] : fields) {
        auto code = decodeKeyCode(o.value(QLatin1String(key)));
        if (!code)
            return std::nullopt;
        *field = *code;
    }
    return k;
}

const QMap<uint32_t, int>& vimKeySteps() {
    // Code 4 is also the default hide key in ActionKeys, so code that consults both has to decide
    // which goes first. The map is built on the first call and lives until the program ends, so
    // the returned reference stays valid.
    static const QMap<uint32_t, int> steps = {{4, -1}, {37, +1}, {40, -2}, {38, +2}};
    return steps;
}

} // namespace bq
