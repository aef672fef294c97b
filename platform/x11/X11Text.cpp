/*
 * Turns raw property bytes into strings whose control characters are replaced. decodeText trims
 * the bytes and picks a decoder by encoding; compound text goes through one lazily opened Xlib
 * display under a mutex, with Latin-1 as the fallback. decodeTextTail first finds a usable start
 * in cut-off bytes, then hands the pieces to decodeText, so both share the same filtering.
 */
#include "platform/x11/X11Text.h"

#include <QStringList>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <mutex>
#include <optional>

namespace bq::x11 {

namespace {

// Tab, newline and carriage return pass; the other codes below 0x20, DEL (0x7F) and 0x80 to 0x9F
// do not.
bool isControl(char16_t c) {
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || (c >= 0x7F && c < 0xA0);
}

QString withoutControls(QString s) {
    for (QChar& c : s)
        if (isControl(c.unicode()))
            c = QChar::ReplacementCharacter;
    return s;
}

// Xlib's converter needs a display only to look up its encoding atoms; one
// connection of its own, opened on first use, keeps Xlib's state away from
// the xcb connection the rest of the backend shares.
struct XlibDisplay {
    std::mutex lock;
    Display* display = nullptr;
    // Set before the first attempt, so a failed open is not repeated for every title.
    bool tried = false;
};

XlibDisplay& xlib() {
    static XlibDisplay d;
    return d;
}

std::optional<QString> decodeCompound(const QByteArray& bytes) {
    XlibDisplay& x = xlib();
    std::lock_guard guard(x.lock);
    if (!x.tried) {
        x.tried = true;
        x.display = XOpenDisplay(nullptr);
    }
    if (!x.display)
        return std::nullopt;
    XTextProperty property{};
    property.value = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.constData()));
    property.nitems = static_cast<unsigned long>(bytes.size());
    property.format = 8;
    property.encoding = XInternAtom(x.display, "COMPOUND_TEXT", False);
    char** list = nullptr;
    int count = 0;
    const int unconverted = Xutf8TextPropertyToTextList(x.display, &property, &list, &count);
    // A negative result is a failure with no list; a positive one counts unconverted characters
    // and still comes with a list.
    if (unconverted < 0)
        return std::nullopt;
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QString::fromUtf8(list[i]);
    if (list)
        XFreeStringList(list);
    QString out = parts.join(QLatin1Char(' '));
    // Xlib drops what it cannot convert and only counts it.
    if (unconverted > 0)
        out += QChar::ReplacementCharacter;
    return out;
}

} // namespace

QString decodeText(TextEncoding encoding, const QByteArray& bytes) {
    QByteArray b = bytes;
    // Trailing NULs go first, or they would turn into spaces below: the bytes a, NUL, b, NUL give
    // "a b".
    while (b.endsWith('\0'))
        b.chop(1);
    if (b.isEmpty())
        return {};
    if (encoding == TextEncoding::compound) {
        if (std::optional<QString> s = decodeCompound(b))
            return withoutControls(*s);
        encoding = TextEncoding::latin1; // no converter: its ASCII still reads
    }
    b.replace('\0', ' ');
    return withoutControls(encoding == TextEncoding::utf8 ? QString::fromUtf8(b) : QString::fromLatin1(b));
}

QString decodeTextTail(TextEncoding encoding, const QByteArray& tail) {
    if (encoding == TextEncoding::latin1)
        return decodeText(encoding, tail);
    // Bytes of the form 10xxxxxx continue a character whose start was cut off: the tail 82 AC 41
    // is read from index 2.
    qsizetype from = 0;
    while (from < tail.size() && (uchar(tail[from]) & 0xC0) == 0x80)
        ++from;
    if (encoding == TextEncoding::utf8)
        return decodeText(encoding, tail.mid(from));
    const qsizetype escape = tail.indexOf('\x1b');
    const QByteArray before = escape < 0 ? tail : tail.left(escape);
    const QByteArray utf8 = before.mid(std::min(from, before.size()));
    // Malformed bytes decode to U+FFFD and do not survive the round trip: a lone E9 comes back as
    // EF BF BD. The text is then read as Latin-1 from the first byte, since there the skipped
    // bytes are characters too.
    const bool readsAsUtf8 = QString::fromUtf8(utf8).toUtf8() == utf8;
    QString out =
        decodeText(readsAsUtf8 ? TextEncoding::utf8 : TextEncoding::latin1, readsAsUtf8 ? utf8 : before);
    if (escape >= 0)
        out += decodeText(TextEncoding::compound, tail.mid(escape));
    return out;
}

} // namespace bq::x11
