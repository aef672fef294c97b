// The app's own language override in its defaults domain.
#include "platform/sim/SimDefaults.h"
#include "preferences/L10n.h"

#include <QJsonArray>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace bq;

TEST(L10n, OffersTwentyTwoLanguagesEnglishFirst) {
    const auto& list = L10n::languages();
    ASSERT_EQ(list.size(), 22);
    EXPECT_EQ(list.first(), (L10n::Language{"en", "English"}));
    EXPECT_EQ(list[12], (L10n::Language{"pt-BR", QString::fromUtf8("Português (Brasil)")}));
    EXPECT_EQ(list.last(), (L10n::Language{"zh-HK", QString::fromUtf8("繁體中文（香港）")}));
    QStringList codes;
    for (const auto& l : list)
        codes << l.id();
    codes.removeDuplicates();
    EXPECT_EQ(codes.size(), 22);
}

TEST(L10n, OverrideIsWrittenAndRemoved) {
    sim::SimDefaults defaults;
    EXPECT_FALSE(L10n::overrideLanguage(defaults));
    L10n::setOverrideLanguage(QStringLiteral("pt-BR"), defaults);
    EXPECT_EQ(L10n::overrideLanguage(defaults), "pt-BR");
    EXPECT_EQ(defaults.stored.value("language"), QJsonValue("pt-BR"));
    L10n::setOverrideLanguage(std::nullopt, defaults);
    EXPECT_FALSE(defaults.stored.contains("language"));
    EXPECT_FALSE(L10n::overrideLanguage(defaults));
}

TEST(L10n, OnlyANonEmptyTextIsAnOverride) {
    struct Case {
        QJsonValue stored;
        std::optional<QString> expected;
    } cases[] = {
        {QJsonValue("de"), QString("de")},
        {QJsonValue(""), std::nullopt},
        {QJsonArray{"fr"}, std::nullopt},
        {QJsonValue(3), std::nullopt},
    };
    for (const Case& c : cases) {
        sim::SimDefaults defaults;
        defaults.setValue("language", c.stored);
        EXPECT_EQ(L10n::overrideLanguage(defaults), c.expected);
    }
}

// The choice earlier builds stored under their key is kept once, and that key goes.
TEST(L10n, TheEarlierKeyMovesOnceAndKeepsTheChoice) {
    struct Case {
        const char* what;
        QJsonValue earlier, current;
        std::optional<QString> expected;
    } cases[] = {
        {"first code of the array", QJsonArray{"fr", "de"}, QJsonValue::Undefined, QString("fr")},
        {"a newer choice wins", QJsonArray{"fr"}, QJsonValue("ja"), QString("ja")},
        {"not texts: dropped", QJsonArray{"fr", 3}, QJsonValue::Undefined, std::nullopt},
        {"empty: dropped", QJsonArray{}, QJsonValue::Undefined, std::nullopt},
        {"a single text, not an array: dropped", QJsonValue("de"), QJsonValue::Undefined, std::nullopt},
        {"nothing earlier", QJsonValue::Undefined, QJsonValue("uk"), QString("uk")},
    };
    for (const Case& c : cases) {
        sim::SimDefaults defaults;
        if (!c.earlier.isUndefined())
            defaults.setValue("AppleLanguages", c.earlier);
        if (!c.current.isUndefined())
            defaults.setValue("language", c.current);
        L10n::moveEarlierOverride(defaults);
        EXPECT_EQ(L10n::overrideLanguage(defaults), c.expected) << c.what;
        EXPECT_FALSE(defaults.stored.contains("AppleLanguages")) << c.what;
        // A second start finds nothing more to move.
        const QJsonObject after = defaults.stored;
        L10n::moveEarlierOverride(defaults);
        EXPECT_EQ(defaults.stored, after) << c.what;
    }
}

TEST(L10n, EveryOfferedLanguageHasATable) {
    QStringList codes;
    for (const auto& l : L10n::languages())
        codes << l.code;
    EXPECT_EQ(L10n::localizations(), codes);
    for (const QString& code : codes) {
        if (code == "en")
            continue;
        QTranslator table;
        EXPECT_TRUE(table.load(":/i18n/brisquander_" + QString(code).replace('-', '_')))
            << code.toStdString();
    }
}

TEST(L10n, TheOverrideElseTheSystemLanguagePicksTheTable) {
    struct Case {
        std::optional<QString> override;
        QStringList system; // the desktop's languages, most wanted first
        QString expected;
    } cases[] = {
        {QString("ja"), {"de"}, "ja"},         {std::nullopt, {"de-AT", "fr"}, "de"},
        {std::nullopt, {"eo", "fr-FR"}, "fr"}, {std::nullopt, {"zh-Hans-CN", "zh-CN"}, "zh-Hans"},
        {std::nullopt, {"zh-TW"}, "zh-Hant"},  {std::nullopt, {"zh-Hant-HK", "zh-HK"}, "zh-HK"},
        {std::nullopt, {"pt-PT"}, "pt-BR"},    {QString("fr-CA"), {"eo"}, "fr"},
        {std::nullopt, {"eo"}, "en"},
    };
    for (const Case& c : cases) {
        sim::SimDefaults defaults;
        if (c.override)
            L10n::setOverrideLanguage(c.override, defaults);
        EXPECT_EQ(L10n::currentLanguage(defaults, c.system), c.expected) << c.system.join(',').toStdString();
    }
}
