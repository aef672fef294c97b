// Text properties as X11 clients store them (ICCCM): STRING is Latin-1,
// UTF8_STRING is UTF-8 and COMPOUND_TEXT switches character sets with
// escape sequences (xterm and other Xt programs store non-Latin-1 titles so).
// The bytes are untrusted: control characters and bytes that decode to
// nothing become U+FFFD, so a title never carries escape codes to a terminal.
#pragma once

#include <QByteArray>
#include <QString>

namespace bq::x11 {

enum class TextEncoding { latin1, utf8, compound };

// The text of `bytes` in `encoding`; NUL separators become spaces.
QString decodeText(TextEncoding encoding, const QByteArray& bytes);

// The text of the last bytes of a longer property, cut at an unknown point:
// from its first whole character. In COMPOUND_TEXT the bytes before the
// first character set switch read as UTF-8 where they are (xterm writes
// characters of no legacy set as UTF-8 segments), else as Latin-1.
QString decodeTextTail(TextEncoding encoding, const QByteArray& tail);

} // namespace bq::x11
