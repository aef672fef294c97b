/*
 * Builds layouts by pairing a shared list of key codes with rows of characters, then answers
 * translate() from the chosen map.
 */
#include "platform/sim/SimKeyLayout.h"

namespace bq::sim {

namespace {

SimKeyLayout::Layout fromRows(const char16_t* const* keys, const uint32_t* codes, int n) {
    SimKeyLayout::Layout l;
    // Pairing is by position alone: index 10 holds code 11, which becomes "b" in the US rows and
    // "и" in the Russian ones. Reordering the codes means reordering both tables.
    for (int i = 0; i < n; ++i)
        l[codes[i]] = QString::fromUtf16(keys[i]);
    return l;
}

// Key codes of the letter and digit keys, and the space bar.
constexpr uint32_t codes[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14, 15, 16, 17, 31, 32,
                              34, 35, 37, 38, 40, 45, 46, 18, 19, 20, 21, 23, 22, 26, 28, 25, 29, 49};

} // namespace

SimKeyLayout::Layout SimKeyLayout::us() {
    static const char16_t* const keys[] = {u"a", u"s", u"d", u"f", u"h", u"g", u"z", u"x", u"c", u"v",
                                           u"b", u"q", u"w", u"e", u"r", u"y", u"t", u"o", u"u", u"i",
                                           u"p", u"l", u"j", u"k", u"n", u"m", u"1", u"2", u"3", u"4",
                                           u"5", u"6", u"7", u"8", u"9", u"0", u" "};
    // The loop length comes from the code list, so each table needs an entry for every code, now
    // 37; a shorter one would be read past its end.
    return fromRows(keys, codes, int(std::size(codes)));
}

SimKeyLayout::Layout SimKeyLayout::russian() {
    static const char16_t* const keys[] = {u"ф", u"ы", u"в", u"а", u"р", u"п", u"я", u"ч", u"с", u"м",
                                           u"и", u"й", u"ц", u"у", u"к", u"н", u"е", u"щ", u"г", u"ш",
                                           u"з", u"д", u"о", u"л", u"т", u"ь", u"1", u"2", u"3", u"4",
                                           u"5", u"6", u"7", u"8", u"9", u"0", u" "};
    return fromRows(keys, codes, int(std::size(codes)));
}

std::optional<QString> SimKeyLayout::translate(uint32_t keyCode, Source source) {
    const std::optional<Layout>& l = source == Source::asciiCapable ? ascii_ : current_;
    if (!l)
        return std::nullopt;
    auto it = l->find(keyCode);
    // A missing key gives an empty string, distinct from the nullopt of a missing layout: code 10
    // is in neither table and yields "".
    if (it == l->end())
        return QString();
    return it->second;
}

} // namespace bq::sim
