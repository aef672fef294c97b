// Fuzzy matching of a typed query against an item's texts (app name, window
// or tab title). Tolerant of case, accents, full-width forms, word order,
// abbreviations, gaps and small typos; higher scores are better matches.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace bq {

class FuzzyMatcher {
public:
    // One user-perceived character after folding. Single code points are
    // stored as themselves; longer grapheme clusters get an interned id above
    // the Unicode range, so characters compare as plain integers.
    using Char = std::uint32_t;
    using Text = std::vector<Char>;

    explicit FuzzyMatcher(const QString& query);

    // nil: no match. fields[0] is the primary field (weighted 1.15).
    std::optional<double> score(const std::vector<QString>& fields) const;

    const std::vector<Text>& tokens() const { return tokens_; }

    // Folds case, diacritics and width and splits into characters; `wordChar`
    // (when given) receives, per character, whether it is a letter or number.
    static Text fold(const QString& s, std::vector<bool>* wordChar = nullptr);

    // Optimal-string-alignment distance, giving up above `limit` (then limit + 1).
    static int editDistance(const Text& a, const Text& b, int limit);
    static int editDistance(const Char* a, int n, const Char* b, int m, int limit);

    struct Field {
        Text text;
        double weight = 1.0;
        std::vector<std::pair<int, int>> words; // (start, length)
        Text initials;                          // first character of each word
        std::vector<bool> wordStart;            // per character of text
    };
    static Field makeField(const QString& s, double weight);
    // The value of one token against one field (0: no match there).
    static double score(const Text& token, const Field& field);
    static std::optional<double> subsequenceScore(const Text& token, const Field& field);

private:
    std::vector<Text> tokens_;
};

} // namespace bq
