// Stored forms of the setting enums and records: what one version writes the
// next must read, and anything else must fail to decode.
#include "preferences/SettingEnums.h"
#include "preferences/SettingRecords.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace bq;

namespace {

QJsonValue json(const char* text) {
    // Wrapped so scalars parse too.
    QJsonDocument doc = QJsonDocument::fromJson(QByteArray("[") + text + "]");
    // Many tests expect decoding to fail. A typing error in their JSON would make them pass for
    // the wrong reason, so text that does not parse is reported here.
    EXPECT_TRUE(doc.isArray()) << text;
    return doc.array().at(0);
}

// A scalar cannot form a document by itself, so it is written inside an array and the outer
// brackets are cut off: 4 becomes "[4]" and then "4".
QByteArray text(const QJsonValue& v) {
    QByteArray t = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return t.mid(1, t.size() - 2);
}

// The strings must be listed in the order of allCases<E>(), as cases and strings are paired by
// index. An enum that gains a case fails on the size until its string is added to the list.
template <class E> void expectRoundTrips(const QStringList& raws) {
    QList<E> cases = allCases<E>();
    // ASSERT guards the indexing below. It leaves only this helper, so the enums that follow in
    // the calling test are still checked.
    ASSERT_EQ(cases.size(), raws.size());
    for (int i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(rawValue(cases[i]), raws[i]);
        EXPECT_EQ(fromRawValue<E>(raws[i]), cases[i]);
        EXPECT_EQ(text(toJson(cases[i])), ("\"" + raws[i] + "\"").toUtf8());
        EXPECT_EQ(fromJson<E>(toJson(cases[i])), cases[i]);
    }
}

} // namespace

TEST(SettingEnums, CaseOrderAndRawValuesRoundTrip) {
    // These strings are what the store holds, so renaming one makes values saved earlier
    // unreadable. They need to be unique only within their own enum: "apps" is both a scope and a
    // layout.
    expectRoundTrips<SwitchScope>(
        {"allWindows", "currentApp", "otherApps", "currentDesktop", "currentScreen", "apps"});
    expectRoundTrips<LayoutStyle>({"coverFlow", "shelf", "tiles", "row", "magneticGrid", "list", "apps"});
    expectRoundTrips<Theme>({"system", "light", "dark"});
    expectRoundTrips<BackgroundStyle>({"glass", "blur", "dark", "clear"});
    expectRoundTrips<Motion>({"relaxed", "standard", "snappy"});
    expectRoundTrips<SwipeSpeed>({"slower", "slow", "standard", "fast"});
    expectRoundTrips<WindowOrder>({"recent", "created", "alphabetical", "desktop"});
    expectRoundTrips<WindowPlacement>({"show", "end", "hide"});
    expectRoundTrips<PointerFollow>({"never", "always", "otherScreen"});
    expectRoundTrips<ScreenChoice>({"pointer", "activeWindow", "menuBar"});
    expectRoundTrips<TitleContent>({"both", "app", "window"});
    expectRoundTrips<TitleCut>({"start", "middle", "end"});
    expectRoundTrips<SwipeDirection>({"horizontal", "vertical"});
    expectRoundTrips<ModifierKey>({"option", "command", "control"});
    expectRoundTrips<ReleaseAction>({"switchWindow", "keepOpen"});
    expectRoundTrips<ScreenFilter>({"all", "mouse"});
    expectRoundTrips<ExtraItems>({"off", "search", "cards"});
    expectRoundTrips<PrivateWindows>({"show", "conceal", "hide"});
    expectRoundTrips<CapturePolicy>({"whileOpen", "ahead"});
    // For the actions only the order is checked here, not a stored string.
    EXPECT_EQ(allCases<ActionKeys::Action>(),
              (QList<ActionKeys::Action>{ActionKeys::Action::close, ActionKeys::Action::minimize,
                                         ActionKeys::Action::fullScreen, ActionKeys::Action::hide,
                                         ActionKeys::Action::quit}));
}

TEST(SettingEnums, ParsersAreExact) {
    // There is no trimming and no case folding. "Cover Flow" is the title shown to the user, and
    // it must not pass for the stored name either.
    for (const char* raw : {"CoverFlow", "coverflow", " coverFlow", "coverFlow ", "Cover Flow", ""})
        EXPECT_FALSE(fromRawValue<LayoutStyle>(QString::fromLatin1(raw))) << raw;
    // The list covers a wrong capital, the other JSON types, and the right name wrapped in an
    // array or used as a key.
    for (const char* stored : {"\"Row\"", "3", "null", "true", "[\"row\"]", "{\"row\":1}"})
        EXPECT_FALSE(fromJson<LayoutStyle>(json(stored))) << stored;
    // Shelf has to stay readable although it is no longer offered, because stores may still
    // contain it.
    EXPECT_EQ(fromRawValue<LayoutStyle>(u"shelf"), LayoutStyle::shelf);
}

TEST(SettingEnums, GestureFingersIsStoredAsItsNumber) {
    EXPECT_EQ(rawValue(GestureFingers::four), 4);
    EXPECT_EQ(text(toJson(GestureFingers::four)), "4");
    EXPECT_EQ(text(toJson(GestureFingers::three)), "3");
    EXPECT_EQ(gestureFingersFromRawValue(3), GestureFingers::three);
    // A number outside the enum gives an empty result and not the nearest case.
    EXPECT_FALSE(gestureFingersFromRawValue(5));
    EXPECT_EQ(fromJson<GestureFingers>(json("4")), GestureFingers::four);
    // 3.5 must not be cut down to 3, and the string "4" must not be converted to a number.
    for (const char* stored : {"5", "0", "3.5", "\"four\"", "\"4\"", "null"})
        EXPECT_FALSE(fromJson<GestureFingers>(json(stored))) << stored;
}

TEST(SettingEnums, OfferedLayoutsLeaveOutShelfAndPredicatesSplitTheLayouts) {
    // The offered list keeps the order of the enum and skips only shelf.
    EXPECT_EQ(offeredLayouts(),
              (QList<LayoutStyle>{LayoutStyle::coverFlow, LayoutStyle::tiles, LayoutStyle::row,
                                  LayoutStyle::magneticGrid, LayoutStyle::list, LayoutStyle::apps}));
    for (LayoutStyle l : allCases<LayoutStyle>()) {
        // The expected set is written out by hand, so a newly added layout is expected to be flat
        // until it is named here.
        bool threeD = l == LayoutStyle::coverFlow || l == LayoutStyle::shelf || l == LayoutStyle::tiles;
        EXPECT_EQ(is3D(l), threeD) << rawValue(l).toStdString();
        EXPECT_EQ(usesPerspective(l), threeD);
        EXPECT_EQ(hasAngle(l), threeD);
        EXPECT_EQ(hasDepth(l), threeD);
        EXPECT_EQ(hasSpacing(l), threeD);
        EXPECT_EQ(hasReflection(l), threeD);
        // Being a grid is independent of being 3D: tiles is both, while apps is a flat grid.
        EXPECT_EQ(isTileGrid(l), l == LayoutStyle::tiles || l == LayoutStyle::apps);
    }
}

namespace {
// A string table that has an entry for every text.
class MarkingTranslator : public QTranslator {
public:
    // A QTranslator without a loaded file reports itself as empty, and Qt counts installing an
    // empty one as a failure.
    bool isEmpty() const override { return false; }
    // Any text that is looked up comes back in angle brackets, whatever its context, so a title
    // without them cannot have gone through the table.
    QString translate(const char*, const char* source, const char*, int) const override {
        return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
    }
};
} // namespace

TEST(SettingEnums, TitlesComeFromTheStringTableExceptCoverFlow) {
    // These checks run before a table is installed and so see the source texts. A title need not
    // resemble the name of its case: clear is shown as "Desktop" and slower as "Very long".
    EXPECT_EQ(title(WindowOrder::alphabetical), QString::fromUtf8("A\u2013Z"));
    EXPECT_EQ(title(TitleContent::both), "App & title");
    EXPECT_EQ(title(ActionKeys::Action::minimize), "Minimize or bring back");
    EXPECT_EQ(title(GestureFingers::four), "Four fingers");
    EXPECT_EQ(title(BackgroundStyle::clear), "Desktop");
    EXPECT_EQ(title(SwipeSpeed::slower), "Very long");

    MarkingTranslator table;
    QCoreApplication::installTranslator(&table);
    // This title must stay the same in every language, so the table has no effect on it.
    EXPECT_EQ(title(LayoutStyle::coverFlow), "Cover Flow");
    EXPECT_EQ(title(LayoutStyle::magneticGrid), "<Grid>");
    EXPECT_EQ(title(Theme::system), "<Auto>");
    EXPECT_EQ(title(SwitchScope::currentDesktop), "<This desktop>");
    // The application outlives this test, so the table is taken out again; otherwise later tests
    // would get marked titles.
    QCoreApplication::removeTranslator(&table);
}

TEST(SettingEnums, ModifiersFromEventFlagsAreNormalised) {
    // The rows together fix the bits: 0x40000 is control, 0x80000 option and 0x100000 command.
    // Other bits are ignored, and the result comes in the order control, option, command, which is
    // not the order of the enum.
    struct Case {
        uint64_t flags;
        QList<ModifierKey> mods;
    } cases[] = {
        {0x80000 | 0x100000 | 0x20000, {ModifierKey::option, ModifierKey::command}}, // Shift ignored
        {0x40000 | 0x100000, {ModifierKey::control, ModifierKey::command}},
        {0x40000 | 0x80000 | 0x100000, {ModifierKey::control, ModifierKey::option, ModifierKey::command}},
        {0x10000 | 0x800000, {}}, // Caps Lock, Function
    };
    for (const Case& c : cases)
        EXPECT_EQ(modifierKeysFromFlags(c.flags), c.mods) << std::hex << c.flags;
}

TEST(ShortcutConfig, LabelJoinsKeyNamesInOrder) {
    ShortcutConfig s;
    // The modifiers go in as option, control and come out as control, option, which gives
    // "Ctrl+Alt". The label follows the order of the list, so sorting has to happen before.
    s.modifiers = ShortcutConfig::normalizedModifiers({ModifierKey::option, ModifierKey::control});
    EXPECT_EQ(s.modifierLabel(), "Ctrl+Alt");
    s.modifiers = {};
    EXPECT_EQ(s.modifierLabel(), "");
    // The second command is dropped and the rest sorted: four entries become three.
    EXPECT_EQ(ShortcutConfig::normalizedModifiers(
                  {ModifierKey::command, ModifierKey::option, ModifierKey::command, ModifierKey::control}),
              (QList<ModifierKey>{ModifierKey::control, ModifierKey::option, ModifierKey::command}));
}

TEST(ShortcutConfig, WritesTheNewFormAndReadsItBack) {
    // The modifiers are already in normal order. Decoding normalises them, so another order would
    // come back changed and break the equality check below.
    ShortcutConfig s{
        QUuid::createUuid(), {ModifierKey::control, ModifierKey::command}, 50, SwitchScope::otherApps};
    QJsonObject o = toJson(s).toObject();
    // QJsonObject returns its keys sorted, hence the alphabetical list. It also shows that the old
    // names "modifier" and "key" are no longer written.
    EXPECT_EQ(o.keys(), (QStringList{"id", "keyCode", "modifiers", "scope"}));
    // 32 hex digits and 4 hyphens make 36; the default text form of QUuid adds braces and would
    // give 38.
    EXPECT_EQ(o.value("id").toString().size(), 36);
    EXPECT_EQ(o.value("scope").toString(), "otherApps");
    EXPECT_EQ(text(o.value("modifiers")), "[\"control\",\"command\"]");
    EXPECT_EQ(fromJson<ShortcutConfig>(o), s);

    ShortcutConfig other = s;
    other.id = QUuid::createUuid();
    EXPECT_NE(other, s); // the identifier takes part in equality
}

TEST(ShortcutConfig, DecodingRules) {
    const char* id = "\"id\":\"6F1C7E2A-3B4D-4E5F-8A9B-0C1D2E3F4A5B\",";
    // Rows that must fail carry an empty list and 0 only to fill the fields; the loop never
    // compares them. The new form needs both "modifiers" and "keyCode", and without both the old
    // "modifier" is required.
    struct Case {
        QByteArray stored;
        bool reads;
        QList<ModifierKey> mods;
        uint32_t keyCode;
    } cases[] = {
        // New form, modifiers normalised.
        {QByteArray("{") + id +
             "\"modifiers\":[\"command\",\"option\",\"option\"],\"keyCode\":48,\"scope\":"
             "\"allWindows\"}",
         true,
         {ModifierKey::option, ModifierKey::command},
         48},
        // Legacy form: "grave" gives 50, any other key name or none gives 48.
        {"{\"modifier\":\"command\",\"key\":\"grave\",\"scope\":\"currentApp\"}",
         true,
         {ModifierKey::command},
         50},
        {"{\"modifier\":\"command\",\"key\":\"tab\",\"scope\":\"currentApp\"}",
         true,
         {ModifierKey::command},
         48},
        {"{\"modifier\":\"command\",\"scope\":\"currentApp\"}", true, {ModifierKey::command}, 48},
        // A key code beside an incomplete new form is ignored.
        {"{\"modifier\":\"option\",\"keyCode\":50,\"key\":\"x\",\"scope\":\"apps\"}",
         true,
         {ModifierKey::option},
         48},
        // Failures.
        {"{\"modifiers\":[\"option\"],\"scope\":\"apps\"}", false, {}, 0}, // no keyCode, no modifier
        {"{\"modifier\":\"option\",\"key\":\"grave\"}", false, {}, 0},     // no scope
        {"{\"modifiers\":[\"option\"],\"keyCode\":48}", false, {}, 0},     // no scope
        {"{\"modifiers\":[\"super\"],\"keyCode\":48,\"scope\":\"apps\"}", false, {}, 0},
        {"{\"modifiers\":[\"option\"],\"keyCode\":\"48\",\"scope\":\"apps\"}", false, {}, 0},
        {"{\"modifiers\":[\"option\"],\"keyCode\":-1,\"scope\":\"apps\"}", false, {}, 0},
        {"{\"modifiers\":[\"option\"],\"keyCode\":48.5,\"scope\":\"apps\"}", false, {}, 0},
        {"{\"modifiers\":[\"option\"],\"keyCode\":48,\"scope\":\"everything\"}", false, {}, 0},
        {"{\"id\":\"not-a-uuid\",\"modifiers\":[\"option\"],\"keyCode\":48,\"scope\":\"apps\"}",
         false,
         {},
         0},
        {"{\"modifier\":\"option\",\"key\":7,\"scope\":\"apps\"}", false, {}, 0},
        {"[\"option\",48]", false, {}, 0},
    };
    for (const Case& c : cases) {
        auto s = fromJson<ShortcutConfig>(json(c.stored.constData()));
        // Comparing with the expectation first means that an empty result past this point belongs
        // to a row that was meant to fail.
        ASSERT_EQ(s.has_value(), c.reads) << c.stored.constData();
        if (!s)
            continue;
        EXPECT_EQ(s->modifiers, c.mods) << c.stored.constData();
        // For the row with "keyCode" 50 beside "modifier" and key "x", the old form applies: "x"
        // is not "grave", so the code is 48 and the 50 plays no part.
        EXPECT_EQ(s->keyCode, c.keyCode) << c.stored.constData();
    }
}

TEST(ShortcutConfig, MissingIdIsFreshOnEveryRead) {
    QJsonValue stored = json("{\"modifiers\":[\"option\"],\"keyCode\":48,\"scope\":\"allWindows\"}");
    auto a = fromJson<ShortcutConfig>(stored), b = fromJson<ShortcutConfig>(stored);
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->id.isNull());
    // Two reads of the same stored text are therefore unequal as shortcuts, because equality
    // includes the identifier.
    EXPECT_NE(a->id, b->id);
    QJsonValue withId = json("{\"id\":\"6f1c7e2a-3b4d-4e5f-8a9b-0c1d2e3f4a5b\",\"modifiers\":[\"option\"],"
                             "\"keyCode\":48,\"scope\":\"allWindows\"}");
    // The stored text is in lower case and the expected one in upper case; hex digits of either
    // case name the same identifier.
    EXPECT_EQ(fromJson<ShortcutConfig>(withId)->id,
              QUuid::fromString(u"6F1C7E2A-3B4D-4E5F-8A9B-0C1D2E3F4A5B"));
}

TEST(StyleParameters, DefaultsPerLayout) {
    // Spacing, depth and size of 1.0, standard motion and visible titles are common to all rows,
    // so the table lists only the fields that vary.
    struct Case {
        LayoutStyle layout;
        BackgroundStyle background;
        double dim, reflection, angle;
    } cases[] = {
        {LayoutStyle::coverFlow, BackgroundStyle::blur, 0.22, 0.4, 50},
        {LayoutStyle::shelf, BackgroundStyle::blur, 0.22, 0.4, 55},
        {LayoutStyle::tiles, BackgroundStyle::glass, 0, 0, 40},
        {LayoutStyle::row, BackgroundStyle::clear, 0, 0, 0},
        {LayoutStyle::magneticGrid, BackgroundStyle::blur, 0.3, 0, 0},
        {LayoutStyle::list, BackgroundStyle::clear, 0.12, 0, 0},
        {LayoutStyle::apps, BackgroundStyle::clear, 0, 0, 0},
    };
    // The loop runs over the table and not over the enum, so a new layout is covered only once it
    // has a row.
    for (const Case& c : cases) {
        StyleParameters s = StyleParameters::defaults(c.layout);
        EXPECT_EQ(s, (StyleParameters{c.background, c.dim, c.reflection, c.angle, 1.0, 1.0, 1.0,
                                      Motion::standard, true}))
            << rawValue(c.layout).toStdString();
    }
}

TEST(StyleParameters, RoundTripsAndNeedsEveryField) {
    StyleParameters s{BackgroundStyle::dark, 0.85, 0.35, 47.5, 1.2, 0.8, 0.9, Motion::snappy, false};
    QJsonObject o = toJson(s).toObject();
    EXPECT_EQ(o.size(), 9);
    EXPECT_EQ(o.value("background").toString(), "dark");
    EXPECT_EQ(o.value("motion").toString(), "snappy");
    EXPECT_EQ(fromJson<StyleParameters>(o), s);

    // Each field is removed and mistyped in turn, always starting from a complete object, so every
    // failure can be put down to one field.
    for (const QString& key : o.keys()) {
        QJsonObject missing = o;
        missing.remove(key);
        EXPECT_FALSE(fromJson<StyleParameters>(missing)) << "without " << key.toStdString();
        QJsonObject mistyped = o;
        // The value true is the wrong type for the names and the numbers alike. The one boolean
        // field gets 1 instead, which must not be taken for true.
        mistyped.insert(key, key == "showTitles" ? QJsonValue(1) : QJsonValue(true));
        EXPECT_FALSE(fromJson<StyleParameters>(mistyped)) << "mistyped " << key.toStdString();
    }
    QJsonObject unknown = o;
    unknown.insert("background", "frosted");
    EXPECT_FALSE(fromJson<StyleParameters>(unknown));

    s.dim = qQNaN(); // cannot be written as JSON: nothing is produced
    // Qt would write a NaN as null, which could not be read back as a number. An undefined result
    // lets the caller see that there is nothing to save.
    EXPECT_TRUE(toJson(s).isUndefined());
}

TEST(ActionKeys, LookUpAndStoredForm) {
    ActionKeys keys;
    EXPECT_EQ(keys.action(13), ActionKeys::Action::close);
    EXPECT_EQ(keys.action(46), ActionKeys::Action::minimize);
    EXPECT_EQ(keys.action(3), ActionKeys::Action::fullScreen);
    EXPECT_EQ(keys.action(4), ActionKeys::Action::hide);
    EXPECT_EQ(keys.action(12), ActionKeys::Action::quit);
    // A key without an action gives an empty result, and code 0 has no special meaning.
    EXPECT_FALSE(keys.action(0));
    // Code 12 is given to both close and quit, so the lookup has to choose between them.
    ActionKeys same{12, 46, 3, 4, 12};
    EXPECT_EQ(same.action(12), ActionKeys::Action::close); // the earlier action wins

    // The names come out sorted because QJsonObject orders its keys, not in the order of the
    // fields.
    EXPECT_EQ(text(toJson(keys)), "{\"close\":13,\"fullScreen\":3,\"hide\":4,\"minimize\":46,\"quit\":12}");
    // The five codes are all different, so two fields swapped on the way out or in would be
    // noticed.
    ActionKeys custom{1, 2, 3, 5, 8};
    EXPECT_EQ(fromJson<ActionKeys>(toJson(custom)), custom);
    EXPECT_FALSE(fromJson<ActionKeys>(json("{\"close\":13,\"fullScreen\":3,\"hide\":4,\"minimize\":46}")));
    EXPECT_FALSE(fromJson<ActionKeys>(
        json("{\"close\":\"W\",\"fullScreen\":3,\"hide\":4,\"minimize\":46,\"quit\":12}")));
}

TEST(ActionKeys, VimStepsCoverHJKL) {
    // The steps come in opposite pairs, -1 with +1 and -2 with +2. Code 4 is also the default key
    // for the hide action, so with default actions the same key has two meanings once vim keys are
    // on.
    EXPECT_EQ(vimKeySteps(), (QMap<uint32_t, int>{{4, -1}, {38, +2}, {40, -2}, {37, +1}}));
}

TEST(SettingLists, OneBadElementFailsTheList) {
    EXPECT_EQ(fromJson<QStringList>(json("[\"org.a\",\"org.b\"]")), (QStringList{"org.a", "org.b"}));
    // An empty list is a valid result and must stay distinct from a failed read.
    EXPECT_EQ(fromJson<QStringList>(json("[]")), QStringList{});
    EXPECT_FALSE(fromJson<QStringList>(json("[\"org.a\",3]")));
    // A single string is not accepted as a list of one.
    EXPECT_FALSE(fromJson<QStringList>(json("\"org.a\"")));
    // The second shortcut has a scope but no modifiers in either form, so the readable first one
    // is lost with it.
    EXPECT_FALSE(fromJson<QList<ShortcutConfig>>(
        json("[{\"modifiers\":[\"option\"],\"keyCode\":48,\"scope\":\"apps\"},{\"scope\":\"apps\"}]")));
}
