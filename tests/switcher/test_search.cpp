// Scores of the fuzzy matcher: each tier of the ranking with its exact value.
#include "switcher/FuzzyMatcher.h"

#include <gtest/gtest.h>

using bq::FuzzyMatcher;

namespace {

double tokenScore(const QString& token, const QString& field) {
    FuzzyMatcher m(token);
    EXPECT_EQ(m.tokens().size(), 1u);
    return FuzzyMatcher::score(m.tokens()[0], FuzzyMatcher::makeField(field, 1.0));
}

} // namespace

TEST(FuzzyMatcher, TokenScoreTable) {
    struct Case {
        const char* token;
        const char* field;
        double value;
    };
    const Case cases[] = {
        {"saf", "Safari", 132},           // whole-field prefix
        {"safari", "Safari", 174},        // whole field
        {"chr", "Google Chrome", 112},    // word prefix
        {"chrome", "Google Chrome", 139}, // whole word
        {"gc", "Google Chrome", 91},      // acronym
        {"gc", "my google chrome", 91},   // acronym in the middle
        {"ogle", "Google", 81.9},         // substring at 2
        {"safri", "Safari", 62.5},        // subsequence
        {"sfari", "Safari", 62.5},        // subsequence
        {"saafri", "Safari", 40},         // typo: transposition
        {"saftri", "Safari", 40},         // typo: substitution
        {"sefero", "Safari", 0},          // too far
        {"x", "Xcode", 124},              // one character, prefix
        {"q", "Xcode", 0},                // one character never fuzzy
        {"page", "Pages", 136},           // prefix of a longer field
        {"proj", "Pages \u2014 project plan", 116},
        {"cafe", "Caf\u00e9 Menu", 136},        // diacritics fold
        {"abc", "\uff21\uff22\uff23", 162},     // full-width forms fold
        {"cafe", "Cafe\u0301 Menu", 136},       // a combining accent folds away
        {"\ud55c", "\ud55c\uad6d\uc5b4", 124},  // Hangul syllables stay one character each
        {"safarii", "Safari", 2 * 7 + 40 - 12}, // typo, limit 2 from seven letters
    };
    for (const Case& c : cases)
        EXPECT_NEAR(tokenScore(c.token, c.field), c.value, 1e-9) << c.token << " / " << c.field;
}

TEST(FuzzyMatcher, RuleOrderSubstringBeforeAcronym) {
    // "cb" is the acronym of the last two words but also occurs inside the first.
    EXPECT_NEAR(tokenScore("cb", "xcb cat bat"), 3 * 2 + 70 - 0.05 * 1, 1e-9);
}

TEST(FuzzyMatcher, FieldsWeightsAndTokens) {
    // The primary field is weighted 1.15.
    EXPECT_NEAR(*FuzzyMatcher("saf").score({"Safari"}), 151.8, 1e-9);
    // Tokens match independently, in any order, and all must match.
    EXPECT_NEAR(*FuzzyMatcher("page proj").score({"Pages", "Pages \u2014 project plan"}), 272.4, 1e-9);
    EXPECT_NEAR(*FuzzyMatcher("proj page").score({"Pages", "Pages \u2014 project plan"}), 272.4, 1e-9);
    EXPECT_FALSE(FuzzyMatcher("page zzz").score({"Pages", "Pages \u2014 project plan"}).has_value());
    // Spaces only: no tokens, everything matches with 0.
    EXPECT_EQ(FuzzyMatcher("   ").tokens().size(), 0u);
    EXPECT_EQ(*FuzzyMatcher("  ").score({"Anything"}), 0.0);
    EXPECT_FALSE(FuzzyMatcher("a").score({}).has_value());
    // Empty fields are skipped.
    EXPECT_NEAR(*FuzzyMatcher("term").score({"", "Terminal"}), 136, 1e-9);
}

TEST(FuzzyMatcher, EditDistance) {
    auto t = [](const char* s) { return FuzzyMatcher::fold(s); };
    EXPECT_EQ(FuzzyMatcher::editDistance(t("ab"), t("ba"), 2), 1);  // transposition
    EXPECT_EQ(FuzzyMatcher::editDistance(t("ca"), t("abc"), 3), 3); // OSA, not Damerau
    EXPECT_EQ(FuzzyMatcher::editDistance(t("abcd"), t("a"), 1), 2); // length gap exit
    EXPECT_EQ(FuzzyMatcher::editDistance(t(""), t("abc"), 5), 3);
    EXPECT_EQ(FuzzyMatcher::editDistance(t("kitten"), t("sitting"), 5), 3);
    EXPECT_EQ(FuzzyMatcher::editDistance(t("kitten"), t("sitting"), 1), 2); // row minimum exit
}
