#include "settings/UpdateFeed.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <openssl/evp.h>

#include <memory>

namespace bq::UpdateFeed {

bool verify(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey) {
    if (signature.size() != 64 || publicKey.size() != 32)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(publicKey.constData()), 32),
        EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!key || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            size_t(signature.size()),
                            reinterpret_cast<const unsigned char*>(message.constData()),
                            size_t(message.size())) == 1;
}

QString plainText(const QString& text, qsizetype limit) {
    QString out;
    out.reserve(std::min(text.size(), limit));
    for (QChar c : text) {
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
    v.status = FeedVerdict::Status::upToDate;
    const QJsonArray releases = doc.object().value(QLatin1String("releases")).toArray();
    for (qsizetype i = 0; i < std::min(releases.size(), maxReleases); ++i) {
        const QJsonObject r = releases[i].toObject();
        const QString text = r.value(QLatin1String("version")).toString();
        qsizetype rest = 0;
        const QVersionNumber version = QVersionNumber::fromString(text, &rest);
        const QUrl url(r.value(QLatin1String("url")).toString().left(2048), QUrl::StrictMode);
        // Only complete numeric versions and secure download pages count.
        if (text.size() > 32 || version.isNull() || rest != text.size() || !url.isValid() ||
            url.scheme() != QLatin1String("https") || url.host().isEmpty())
            continue;
        if (version <= current || (v.status == FeedVerdict::Status::newer && version <= v.release.version))
            continue;
        v.status = FeedVerdict::Status::newer;
        v.release = {version, plainText(r.value(QLatin1String("notes")).toString(), maxNotes), url};
    }
    return v;
}

} // namespace bq::UpdateFeed
