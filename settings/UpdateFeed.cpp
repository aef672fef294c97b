/*
 * Decides whether a feed body is accepted and which release in it counts. read() splits the body
 * at its first line break, has verify() check the rest against the signature, and only then parses
 * that rest as JSON, so unsigned text does not reach the parser. It keeps the highest version
 * above the running one, with its notes passed through plainText(). Early returns leave the
 * verdict at its default, refused, with a reason.
 */
#include "settings/UpdateFeed.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gcrypt.h>

#include <memory>

namespace bq::UpdateFeed {

namespace {
struct SexpFree {
    void operator()(gcry_sexp_t s) const { gcry_sexp_release(s); }
};
using Sexp = std::unique_ptr<std::remove_pointer_t<gcry_sexp_t>, SexpFree>;

// Null when libgcrypt cannot build the expression; verify() then fails. A %b takes an int length
// and then a pointer, so lengths must be passed as int.
Sexp build(const char* format, auto... parts) {
    gcry_sexp_t s = nullptr;
    return Sexp(gcry_sexp_build(&s, nullptr, format, parts...) == 0 ? s : nullptr);
}
} // namespace

// Through libgcrypt, which the session bus's library has loaded already: a
// library of its own would be mapped and relocated at every start for a
// check that runs once a day at most.
bool verify(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey) {
    if (signature.size() != 64 || publicKey.size() != 32)
        return false;
    // Set up only if nothing else in the process has done so; the version check has to come first.
    // Secure memory is off, as only public data is handled.
    if (!gcry_control(GCRYCTL_INITIALIZATION_FINISHED_P)) {
        gcry_check_version(nullptr);
        gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
        gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
    }
    const Sexp key =
        build("(public-key (ecc (curve Ed25519) (flags eddsa) (q %b)))", 32, publicKey.constData());
    const Sexp sig =
        build("(sig-val (eddsa (r %b) (s %b)))", 32, signature.constData(), 32, signature.constData() + 32);
    const Sexp data =
        build("(data (flags eddsa) (hash-algo sha512) (value %b))", int(message.size()), message.constData());
    return key && sig && data && gcry_pk_verify(sig.get(), data.get(), key.get()) == 0;
}

QString plainText(const QString& text, qsizetype limit) {
    QString out;
    out.reserve(std::min(text.size(), limit));
    for (QChar c : text) {
        // The limit counts kept characters, so dropped ones use none of it. The format category
        // covers invisible marks such as text direction overrides.
        if (out.size() >= limit)
            break;
        if (c == u'\n' || c == u'\t' ||
            (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format))
            out.append(c);
    }
    return out;
}

FeedVerdict read(const QByteArray& body, const QByteArray& publicKey, const QVersionNumber& current) {
    FeedVerdict v;
    if (body.size() > maxBytes) {
        v.reason = QStringLiteral("feed too large");
        return v;
    }
    const qsizetype eol = body.indexOf('\n');
    if (eol < 0) {
        v.reason = QStringLiteral("no signature line");
        return v;
    }
    const auto decoded =
        QByteArray::fromBase64Encoding(body.left(eol).trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray signedPart = body.mid(eol + 1);
    if (!decoded || !verify(signedPart, *decoded, publicKey)) {
        v.reason = QStringLiteral("bad signature");
        return v;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(signedPart, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        v.reason = QStringLiteral("not a release list");
        return v;
    }
    // From here the feed is signed and readable, so a missing or empty release list means up to
    // date, not refused.
    v.status = FeedVerdict::Status::upToDate;
    const QJsonArray releases = doc.object().value(QLatin1String("releases")).toArray();
    for (qsizetype i = 0; i < std::min(releases.size(), maxReleases); ++i) {
        const QJsonObject r = releases[i].toObject();
        const QString text = r.value(QLatin1String("version")).toString();
        qsizetype rest = 0;
        // rest is where the number ended: "1.2-beta" parses as 1.2 with rest at 3 of 8 characters,
        // and the entry is skipped.
        const QVersionNumber version = QVersionNumber::fromString(text, &rest);
        const QUrl url(r.value(QLatin1String("url")).toString().left(2048), QUrl::StrictMode);
        // Only complete numeric versions and secure download pages count.
        if (text.size() > 32 || version.isNull() || rest != text.size() || !url.isValid() ||
            url.scheme() != QLatin1String("https") || url.host().isEmpty())
            continue;
        // With 1.2 running and a feed of 1.1, 1.4 and 1.3, the first is too old, 1.4 is taken and
        // 1.3 no longer beats it, so the order in the feed does not matter.
        if (version <= current || (v.status == FeedVerdict::Status::newer && version <= v.release.version))
            continue;
        v.status = FeedVerdict::Status::newer;
        v.release = {version, plainText(r.value(QLatin1String("notes")).toString(), maxNotes), url};
    }
    return v;
}

} // namespace bq::UpdateFeed
