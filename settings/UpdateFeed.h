// The release feed: what the update server sends, checked before anything of
// it is shown. The body is one line with the base64 Ed25519 signature, then
// the signed document, a JSON object
//   {"releases": [{"version": "1.2", "notes": "...", "url": "https://..."}]}
// The signature covers every byte after the first line break, so every
// release in the feed is signed. Every text in it is network input: it is
// bounded, reduced to plain text, and a download address must be https.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

namespace bq {

struct Release {
    QVersionNumber version;
    QString notes;
    QUrl download;
};

struct FeedVerdict {
    enum class Status { refused, upToDate, newer };
    Status status = Status::refused;
    Release release; // the newest release, when `newer`
    QString reason;  // why the feed was refused (for the log)
};

namespace UpdateFeed {
constexpr qint64 maxBytes = 256 * 1024;
constexpr qsizetype maxNotes = 4000;
constexpr qsizetype maxReleases = 200;

// True when `signature` (64 bytes) is `publicKey`'s (32 bytes, raw)
// Ed25519 signature of `message`.
bool verify(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey);
// Checks the signature, then finds the newest valid release above `current`.
FeedVerdict read(const QByteArray& body, const QByteArray& publicKey, const QVersionNumber& current);
// Text from the feed as plain text: control characters other than line
// breaks and tabs dropped, at most `limit` characters.
QString plainText(const QString& text, qsizetype limit);
} // namespace UpdateFeed

} // namespace bq
