// The app's own language override in its defaults domain.
#include "platform/sim/SimDefaults.h"
#include "preferences/L10n.h"

#include <QJsonArray>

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
    EXPECT_EQ(defaults.stored.value("AppleLanguages"), QJsonValue(QJsonArray{"pt-BR"}));
    L10n::setOverrideLanguage(std::nullopt, defaults);
    EXPECT_FALSE(defaults.stored.contains("AppleLanguages"));
    EXPECT_FALSE(L10n::overrideLanguage(defaults));
}

TEST(L10n, OnlyANonEmptyArrayOfTextsIsAnOverride) {
    struct Case {
        QJsonValue stored;
        std::optional<QString> expected;
    } cases[] = {
        {QJsonValue("de"), std::nullopt}, // a single text, not an array
        {QJsonArray{}, std::nullopt},
        {QJsonArray{"fr", 3}, std::nullopt},
        {QJsonArray{"fr", "de"}, QString("fr")},
    };
    for (const Case& c : cases) {
        sim::SimDefaults defaults;
        defaults.setValue("AppleLanguages", c.stored);
        EXPECT_EQ(L10n::overrideLanguage(defaults), c.expected);
    }
}

TEST(L10n, EnglishIsTheLanguageInUse) {
    // English is the only string table; any override or system language that
    // has none falls back to it.
    EXPECT_EQ(L10n::localizations(), QStringList{"en"});
    sim::SimDefaults defaults;
    EXPECT_EQ(L10n::currentLanguage(defaults), "en");
    L10n::setOverrideLanguage(QStringLiteral("ja"), defaults);
    EXPECT_EQ(L10n::currentLanguage(defaults), "en");
}
