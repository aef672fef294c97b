/*
 * Scores how well a typed query fits a list of strings. Query and fields pass through the same
 * fold(), which drops case and diacritics and yields one number per character; the constructor
 * splits the folded query into tokens, and makeField() notes a field's words and initials. score()
 * then demands a match for every token in some field, trying strict rules before loose ones, down
 * to subsequences and small typos.
 */
#include "switcher/FuzzyMatcher.h"

#include <QHash>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <mutex>

namespace bq {

namespace {

// Applies to the first field passed to score(): a match worth 132 there counts 151.8.
constexpr double kPrimaryWeight = 1.15;

// Ids for grapheme clusters of more than one code point (emoji sequences,
// spacing marks): they only need to compare equal to themselves.
FuzzyMatcher::Char internCluster(const QString& cluster) {
    // The map is shared by all matchers, hence the lock. Ids start just above U+10FFFF, the last
    // Unicode code point, so they cannot equal a real character; entries are not removed, so an id
    // keeps its meaning.
    static std::mutex lock;
    static QHash<QString, FuzzyMatcher::Char> ids;
    std::lock_guard<std::mutex> guard(lock);
    auto it = ids.constFind(cluster);
    if (it != ids.constEnd())
        return *it;
    const FuzzyMatcher::Char id = 0x110000u + FuzzyMatcher::Char(ids.size());
    ids.insert(cluster, id);
    return id;
}

// Gives one entry per grapheme cluster; wordChar, if given, gets one flag per entry and stays
// index-parallel with the result.
FuzzyMatcher::Text foldFull(const QString& s, std::vector<bool>* wordChar) {
    using Char = FuzzyMatcher::Char;
    using Text = FuzzyMatcher::Text;
    Text out;
    out.reserve(s.size());
    if (wordChar) {
        wordChar->clear();
        wordChar->reserve(s.size());
    }
    // Width and compatibility forms fold through NFKD; dropping the nonspacing
    // marks removes the diacritics; NFC puts syllables (Hangul) back together.
    const QString decomposed = s.normalized(QString::NormalizationForm_KD);
    QString stripped;
    stripped.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const QChar c = decomposed.at(i);
        // A mark outside the basic plane is a surrogate pair, so its category is only known from
        // the joined code point.
        if (c.isHighSurrogate() && i + 1 < decomposed.size()) {
            const char32_t cp = QChar::surrogateToUcs4(c, decomposed.at(i + 1));
            if (QChar::category(cp) != QChar::Mark_NonSpacing) {
                stripped.append(c);
                stripped.append(decomposed.at(i + 1));
            }
            ++i;
            continue;
        }
        if (c.category() != QChar::Mark_NonSpacing)
            stripped.append(c);
    }
    const QString folded = stripped.normalized(QString::NormalizationForm_C).toLower();

    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, folded);
    qsizetype start = 0;
    while (start < folded.size()) {
        qsizetype end = finder.toNextBoundary();
        // toNextBoundary() returns -1 when there is no further boundary; the rest then becomes one
        // cluster and the loop still advances.
        if (end <= start)
            end = folded.size();
        const QStringView cluster = QStringView(folded).mid(start, end - start);
        char32_t first = cluster.at(0).unicode();
        qsizetype firstLen = 1;
        if (cluster.at(0).isHighSurrogate() && cluster.size() > 1) {
            first = QChar::surrogateToUcs4(cluster.at(0), cluster.at(1));
            firstLen = 2;
        }
        // A lone code point stands for itself, a longer cluster for its interned id; the first
        // code point decides whether it belongs to a word.
        out.push_back(cluster.size() == firstLen ? Char(first) : internCluster(cluster.toString()));
        if (wordChar)
            wordChar->push_back(QChar::isLetterOrNumber(first));
        start = end;
    }
    return out;
}

// Folding of one code unit of the scripts whose characters are each a
// grapheme of their own (Latin, Greek, Cyrillic, Armenian, punctuation):
// 0 = no single-character folding (a ligature...), take the full path.
constexpr char16_t kSimpleEnd = 0x0590;

// Built once, on first use. U+00E9 (e with acute) maps to e, while U+00BD (one half) decomposes
// into three characters and so maps to 0.
const std::array<char16_t, kSimpleEnd>& simpleFolds() {
    static const std::array<char16_t, kSimpleEnd> table = [] {
        std::array<char16_t, kSimpleEnd> t{};
        for (char16_t c = 0; c < kSimpleEnd; ++c) {
            const QString one(QChar{c});
            const QString folded = [&] {
                const QString d = one.normalized(QString::NormalizationForm_KD);
                QString kept;
                for (QChar x : d)
                    if (x.category() != QChar::Mark_NonSpacing)
                        kept.append(x);
                return kept.normalized(QString::NormalizationForm_C).toLower();
            }();
            t[c] = folded.size() == 1 && !folded.at(0).isSurrogate() ? folded.at(0).unicode() : 0;
        }
        return t;
    }();
    return table;
}

// The fast path for text made only of such characters, combining marks and
// full-width ASCII forms; false when the text needs the full path.
bool foldSimple(const QString& s, FuzzyMatcher::Text& out, std::vector<bool>* wordChar) {
    const auto& table = simpleFolds();
    for (QChar qc : s) {
        char16_t c = qc.unicode();
        if (c == '\r')
            return false; // CR LF is one character
        if (c >= 0xFF01 && c <= 0xFF5E)
            c = char16_t(c - 0xFEE0); // full-width ASCII
        if (c >= 0x0300 && c <= 0x036F)
            continue; // combining diacritics fold away
        char16_t f = 0;
        if (c < kSimpleEnd)
            f = table[c];
        else if (c >= 0x2010 && c <= 0x206F && c != 0x2028 && c != 0x2029 && c != 0x2060)
            f = c; // general punctuation stands for itself
        if (!f)
            return false;
        out.push_back(f);
        if (wordChar)
            wordChar->push_back(QChar::isLetterOrNumber(char32_t(f)));
    }
    return true;
}

} // namespace

FuzzyMatcher::Text FuzzyMatcher::fold(const QString& s, std::vector<bool>* wordChar) {
    Text out;
    out.reserve(size_t(s.size()));
    if (wordChar) {
        wordChar->clear();
        wordChar->reserve(size_t(s.size()));
    }
    if (foldSimple(s, out, wordChar))
        return out;
    // foldSimple() may have written entries before it gave up.
    out.clear();
    if (wordChar)
        wordChar->clear();
    return foldFull(s, wordChar);
}

FuzzyMatcher::FuzzyMatcher(const QString& query) {
    const Text folded = fold(query);
    Text piece;
    for (Char c : folded) {
        // Runs of spaces yield no empty tokens. A no-break space splits too, since it folds to a
        // plain space.
        if (c == ' ') {
            if (!piece.empty())
                tokens_.push_back(std::move(piece));
            piece.clear();
        } else {
            piece.push_back(c);
        }
    }
    if (!piece.empty())
        tokens_.push_back(std::move(piece));
}

// For "Foo bar-2" the words are (0, 3), (4, 3) and (8, 1) as start and length, and the initials
// are fb2. Other characters separate words but stay in the text.
FuzzyMatcher::Field FuzzyMatcher::makeField(const QString& s, double weight) {
    Field f;
    std::vector<bool> wordChar;
    f.text = fold(s, &wordChar);
    f.weight = weight;
    int i = 0;
    const int n = int(f.text.size());
    f.wordStart.assign(f.text.size(), false);
    while (i < n) {
        if (!wordChar[i]) {
            ++i;
            continue;
        }
        int j = i;
        while (j < n && wordChar[j])
            ++j;
        f.wordStart[size_t(i)] = true;
        f.words.emplace_back(i, j - i);
        f.initials.push_back(f.text[size_t(i)]);
        i = j;
    }
    return f;
}

// Each token takes its best weighted field, so two tokens may match in different fields, but one
// token without a match rejects the whole. An empty query accepts everything with 0, which differs
// from nullopt.
std::optional<double> FuzzyMatcher::score(const std::vector<QString>& fields) const {
    if (tokens_.empty())
        return 0.0;
    if (fields.empty())
        return std::nullopt;
    std::vector<Field> built;
    built.reserve(fields.size());
    for (size_t i = 0; i < fields.size(); ++i)
        built.push_back(makeField(fields[i], i == 0 ? kPrimaryWeight : 1.0));
    double total = 0;
    for (const Text& token : tokens_) {
        double best = 0;
        for (const Field& f : built) {
            if (f.text.empty())
                continue;
            best = std::max(best, f.weight * score(token, f));
        }
        if (!(best > 0))
            return std::nullopt;
        total += best;
    }
    return total;
}

namespace {

bool equalAt(const FuzzyMatcher::Text& text, size_t at, const FuzzyMatcher::Text& token) {
    if (at + token.size() > text.size())
        return false;
    return std::equal(token.begin(), token.end(), text.begin() + at);
}

} // namespace

// The first rule that matches decides, so the order matters: a token reaches the loose rules only
// after the stricter ones failed. 0 means no match. "saf" in "safari" gives 4 x 3 + 120 = 132.
double FuzzyMatcher::score(const Text& token, const Field& field) {
    const int n = int(token.size());
    const int L = int(field.text.size());
    if (n == 0 || L == 0)
        return 0;
    // Whole-field prefix.
    if (equalAt(field.text, 0, token))
        return 4.0 * n + 120 + (n == L ? 30 : 0);
    // Word prefix: the first word long enough that starts with the token.
    for (const auto& [start, length] : field.words) {
        if (length >= n && equalAt(field.text, size_t(start), token))
            return 4.0 * n + 100 + (n == length ? 15 : 0);
    }
    // Contiguous run anywhere.
    auto hit = std::search(field.text.begin(), field.text.end(), token.begin(), token.end());
    if (hit != field.text.end()) {
        const double p = double(hit - field.text.begin());
        return 3.0 * n + 70 - 0.05 * p;
    }
    // Acronym of the words' first characters, also in the middle.
    if (n >= 2 && int(field.words.size()) >= n) {
        // "vsc" finds the initials of "visual studio code" and scores 3 x 3 + 85 = 94.
        const Text& initials = field.initials;
        if (std::search(initials.begin(), initials.end(), token.begin(), token.end()) != initials.end())
            return 3.0 * n + 85;
    }
    if (auto sub = subsequenceScore(token, field))
        return *sub;
    // Up to three characters there is no typo tolerance: one edit would already change a third of
    // the token or more.
    if (n <= 3 || field.words.empty())
        return 0;
    // A small typo: against each whole word and each word's first n characters.
    const int k = n <= 6 ? 1 : 2;
    int e = k + 1;
    for (const auto& [start, length] : field.words) {
        const Char* word = field.text.data() + start;
        e = std::min(e, editDistance(token.data(), n, word, length, k));
        // Lets an unfinished word contain a typo: "firfe" is two characters shorter than "firefox"
        // but one swap away from its start, "firef".
        if (length > n)
            e = std::min(e, editDistance(token.data(), n, word, n, k));
        // Distance 0 would have matched as a word prefix already, so 1 cannot be beaten.
        if (e <= 1)
            break;
    }
    // "chrmoe" against "chrome" is one swap: 2 x 6 + 40 - 12 = 40.
    return e <= k ? 2.0 * n + 40 - 12.0 * e : 0;
}

// Takes the leftmost place left for each character in turn. "ffx" in "firefox" hits 0, 4 and 6 for
// 11 + 4 + 4 = 19 points; three characters over a span of 7 give 19 x 3 / 7 + 25, about 33.1.
std::optional<double> FuzzyMatcher::subsequenceScore(const Text& token, const Field& field) {
    const int n = int(token.size());
    if (n < 2)
        return std::nullopt;
    const Text& text = field.text;
    const std::vector<bool>& wordStart = field.wordStart;
    double points = 0;
    int prev = -1;
    int first = -1;
    size_t from = 0;
    for (Char c : token) {
        size_t i = from;
        while (i < text.size() && text[i] != c)
            ++i;
        if (i >= text.size())
            return std::nullopt;
        points += 4;
        if (prev >= 0 && int(i) == prev + 1)
            points += 6;
        if (wordStart[i])
            points += 7;
        if (first < 0)
            first = int(i);
        prev = int(i);
        from = i + 1;
    }
    const int span = prev - first + 1;
    const double density = double(n) / double(span);
    // Characters spread over more than four times the token's length are no match.
    if (density < 0.25)
        return std::nullopt;
    return points * density + 25;
}

int FuzzyMatcher::editDistance(const Text& a, const Text& b, int limit) {
    return editDistance(a.data(), int(a.size()), b.data(), int(b.size()), limit);
}

// Edit distance in which swapping two neighbours counts as one edit. A result above limit means
// only too far, not the true distance.
int FuzzyMatcher::editDistance(const Char* a, int n, const Char* b, int m, int limit) {
    // An edit changes the length by at most one, so the difference in length is a lower bound.
    if (std::abs(n - m) > limit)
        return limit + 1;
    if (n == 0)
        return m;
    if (m == 0)
        return n;
    // Three rows; words are short, so they usually live on the stack.
    constexpr int kStack = 64;
    int stack[3][kStack + 1];
    std::vector<int> heap;
    int* rows[3];
    if (m <= kStack) {
        for (int r = 0; r < 3; ++r)
            rows[r] = stack[r];
    } else {
        heap.resize(size_t(3 * (m + 1)));
        for (int r = 0; r < 3; ++r)
            rows[r] = heap.data() + r * (m + 1);
    }
    // A swap looks two rows back, hence three rows; prev2 holds nothing during the first pass, so
    // the swap test requires i > 1.
    int* prev2 = rows[0];
    int* prev = rows[1];
    int* cur = rows[2];
    for (int j = 0; j <= m; ++j)
        prev[j] = j;
    for (int i = 1; i <= n; ++i) {
        cur[0] = i;
        int rowMin = cur[0];
        for (int j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int v = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                v = std::min(v, prev2[j - 2] + 1);
            cur[j] = v;
            rowMin = std::min(rowMin, v);
        }
        // Once a whole row is above the limit, later rows cannot come back under it.
        if (rowMin > limit)
            return limit + 1;
        int* oldest = prev2;
        prev2 = prev;
        prev = cur;
        cur = oldest;
    }
    return prev[m];
}

} // namespace bq
