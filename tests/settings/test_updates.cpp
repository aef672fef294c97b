// Updates: whether a build checks, the updater started once, the automatic
// choice passed on only when it differs, and the release feed checked
// before anything of it is shown, fetched from a local HTTPS server that
// trusts an authority made here.
#include "settings/UpdateChecker.h"
#include "settings/UpdateFeed.h"
#include "settings/Updates.h"

#include "platform/sim/SimDefaults.h"

#include <QLabel>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTest>
#include <QTimer>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <gtest/gtest.h>

using namespace bq;

namespace {

// Blanks around the feed address are ignored, and the scheme must be https. A key of blanks alone
// counts as no key. Only its presence is tested here, so a short text such as AAAA passes.
TEST(Updates, ConfiguredOnlyWithASecureFeedAndAKey) {
    struct Case {
        const char* feed;
        const char* key;
        bool configured;
    } cases[] = {
        {" \thttps://example.org/feed \t", "AAAA", true}, {"http://example.org/feed", "AAAA", false},
        {"https://example.org/feed", " \t ", false},      {"", "AAAA", false},
        {"ftp://example.org/feed", "AAAA", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Updates::isConfigured({c.feed, c.key}), c.configured) << c.feed;
}

// Stands in for a real updater and counts the calls that reach it, so the test can see which ones
// are held back.
class FakeUpdater : public Updater {
public:
    bool canCheckForUpdates() const override { return true; }
    bool automaticallyChecksForUpdates() const override { return automatic; }
    void setAutomaticallyChecksForUpdates(bool on) override {
        automatic = on;
        ++writes;
    }
    void checkForUpdates() override { ++checks; }
    // Starts as true so the test can tell this value from the false that Updates gives when it has
    // no updater.
    bool automatic = true;
    int writes = 0, checks = 0;
};

TEST(Updates, StartsOnceAndPassesOnlyChangedChoices) {
    int made = 0;
    FakeUpdater* updater = nullptr;
    // The factory runs in start and not in the constructor. Updates owns the result, so the raw
    // pointer kept here is good only while updates lives.
    Updates updates({"https://example.org/feed", "AAAA"}, [&](const UpdateSettings&) {
        ++made;
        auto u = std::make_unique<FakeUpdater>();
        updater = u.get();
        return u;
    });
    EXPECT_FALSE(updates.canCheck());
    updates.checkNow(); // no updater yet: nothing happens
    updates.start();
    // The second start must keep the first updater; calling the factory again would raise made to
    // 2.
    updates.start();
    EXPECT_EQ(made, 1);
    ASSERT_NE(updater, nullptr);
    // The updater's own stored choice comes first; nothing is written back.
    EXPECT_TRUE(updates.checksAutomatically());
    EXPECT_TRUE(updates.canCheck());
    // The updater already holds true, so this equal choice is dropped and writes stays at 0. The
    // false below differs and is passed on once.
    updates.setChecksAutomatically(true);
    EXPECT_EQ(updater->writes, 0);
    updates.setChecksAutomatically(false);
    EXPECT_EQ(updater->writes, 1);
    EXPECT_FALSE(updater->automatic);
    updates.checkNow();
    EXPECT_EQ(updater->checks, 1);

    // The key is fine but the feed is plain http, so start must not call the factory and made
    // stays at 1.
    Updates unconfigured({"http://example.org/feed", "AAAA"}, [&](const UpdateSettings&) {
        ++made;
        return std::make_unique<FakeUpdater>();
    });
    unconfigured.start();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(unconfigured.controller(), nullptr);
    EXPECT_FALSE(unconfigured.checksAutomatically());
}

// An Ed25519 key pair that signs feeds.
struct Signer {
    // Each Signer makes a fresh key pair, so a feed from one does not verify with the public key
    // of another.
    Signer() : key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free) {}
    QByteArray publicKey() const {
        // The length goes in as the room available and comes back as the bytes written. A raw
        // Ed25519 public key is 32 bytes.
        size_t n = 32;
        QByteArray out(32, 0);
        EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char*>(out.data()), &n);
        return out;
    }
    QByteArray sign(const QByteArray& message) const {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        // The digest stays null because Ed25519 does its own hashing; naming one here would make
        // the call fail.
        EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get());
        size_t n = 64;
        QByteArray out(64, 0);
        // Ed25519 signs only in one call over the whole message, so there is no update step. The
        // signature is 64 bytes, which is the room given.
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &n,
                       reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()));
        return out;
    }
    // The body as served: the signature line, then the signed document.
    QByteArray feed(const QByteArray& document) const { return sign(document).toBase64() + "\n" + document; }
    // The deleter is part of the type, so the key is freed with the Signer, and a Signer cannot be
    // copied.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key;
};

const QByteArray releases = R"({"releases": [
  {"version": "1.4", "notes": "Older.", "url": "https://example.org/1.4"},
  {"version": "9.0", "notes": "Faster\u0007 <b>tiles</b>.\nFixes.", "url": "https://example.org/9.0"},
  {"version": "12.0", "notes": "Not secure.", "url": "http://example.org/12.0"},
  {"version": "11.0-beta", "notes": "Not a version.", "url": "https://example.org/11"}
]})";

TEST(UpdateFeed, OnlyASignedFeedIsRead) {
    const Signer signer, forger;
    // Lies between the 1.4 and 9.0 of the list, so one is older and the other newer.
    const QVersionNumber current(1, 5);
    const QByteArray good = signer.feed(releases);

    const FeedVerdict newer = UpdateFeed::read(good, signer.publicKey(), current);
    ASSERT_EQ(newer.status, FeedVerdict::Status::newer);
    // The newest complete version with a secure page; notes as plain text.
    EXPECT_EQ(newer.release.version, QVersionNumber(9, 0));
    EXPECT_EQ(newer.release.download, QUrl("https://example.org/9.0"));
    // The control character is gone, the line break stays, and the tags are kept as ordinary
    // characters. Whoever shows the notes must therefore show them as plain text.
    EXPECT_EQ(newer.release.notes, "Faster <b>tiles</b>.\nFixes.");
    // An equal version is not newer, so the same feed now reports up to date.
    EXPECT_EQ(UpdateFeed::read(good, signer.publicKey(), QVersionNumber(9, 0)).status,
              FeedVerdict::Status::upToDate);

    // This gets a valid signature below, so it can be refused only for its content.
    const QByteArray notJson = "{\"releases\": [";
    // Each body breaks one thing. Base64 has no dot, so replacing 9.0 changes the document and
    // leaves the signature line alone. Spaces after JSON are harmless and are signed here, so the
    // large body can fail only for its size.
    struct Case {
        const char* what;
        QByteArray body;
    } refused[] = {
        {"signed by another key", forger.feed(releases)},
        {"truncated", good.left(good.size() - 10)},
        {"a byte changed", QByteArray(good).replace("9.0", "9.1")},
        {"no signature line", releases},
        {"signed, but not a release list", signer.feed(notJson)},
        {"too large", signer.feed(releases + QByteArray(UpdateFeed::maxBytes, ' '))},
        {"empty", ""},
    };
    for (const Case& c : refused)
        EXPECT_EQ(UpdateFeed::read(c.body, signer.publicKey(), current).status, FeedVerdict::Status::refused)
            << c.what;
}

// A test authority and a certificate for 127.0.0.1 signed by it.
struct Authority {
    using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
    using Cert = std::unique_ptr<X509, decltype(&X509_free)>;
    // The four members depend on this order: both keys come before the certificates, and the
    // authority's certificate before the server's, which names it as issuer.
    Key caKey{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
    Key serverKey{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
    // With no issuer given the certificate names and signs itself, which makes it a root.
    Cert ca = make("Brisquander Test Authority", caKey.get(), nullptr, caKey.get(), true);
    Cert server = make("127.0.0.1", serverKey.get(), ca.get(), caKey.get(), false);

    static Cert make(const char* name, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, bool isCA) {
        // Counts on across calls, so two certificates of one issuer never share a serial number.
        static long serial = 1;
        Cert c(X509_new(), X509_free);
        // The field counts from zero, so 2 means version 3, the version that allows extensions.
        X509_set_version(c.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(c.get()), serial++);
        // Valid from an hour ago until a day from now, so the certificate already holds when the
        // handshake checks it.
        X509_gmtime_adj(X509_getm_notBefore(c.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(c.get()), 24 * 3600);
        X509_set_pubkey(c.get(), key);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(c.get()), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
        // Must follow the subject name above, because a root copies its own subject here. A client
        // finds the issuer by this name.
        X509_set_issuer_name(c.get(), X509_get_subject_name(issuer ? issuer : c.get()));
        X509V3_CTX ctx;
        // The hash extension is computed from the subject's public key through this context, so
        // the key has to be set before.
        X509V3_set_ctx(&ctx, issuer ? issuer : c.get(), c.get(), nullptr, nullptr, 0);
        // The root may sign certificates, and the server's may only identify a server. The client
        // connects to an address, so that address must be in the alternative name; the common name
        // is not enough.
        const std::pair<int, const char*> extensions[] = {
            {NID_basic_constraints, isCA ? "critical,CA:TRUE" : "critical,CA:FALSE"},
            {NID_key_usage, isCA ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature"},
            {isCA ? NID_subject_key_identifier : NID_subject_alt_name, isCA ? "hash" : "IP:127.0.0.1"},
            {isCA ? NID_undef : NID_ext_key_usage, "serverAuth"},
        };
        for (auto [nid, value] : extensions) {
            // The root has three extensions and the server four, so the root's last entry is a
            // blank to pass over.
            if (nid == NID_undef)
                continue;
            X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            // The certificate takes a copy, so the extension still has to be freed here.
            X509_add_ext(c.get(), e, -1);
            X509_EXTENSION_free(e);
        }
        // Comes last because the signature covers all fields and extensions; a later change would
        // make it invalid.
        X509_sign(c.get(), issuerKey, EVP_sha256());
        return c;
    }
    static QByteArray pem(X509* cert) {
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(bio, cert);
        char* data = nullptr;
        const long n = BIO_get_mem_data(bio, &data);
        // The data pointer leads into the BIO's own memory, so the bytes are copied out before the
        // BIO is freed.
        QByteArray out(data, n);
        BIO_free(bio);
        return out;
    }
    QSslKey privateKey() const {
        BIO* bio = BIO_new(BIO_s_mem());
        // No cipher is given, so the PEM is not encrypted and can be loaded without a passphrase.
        PEM_write_bio_PrivateKey(bio, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
        char* data = nullptr;
        const long n = BIO_get_mem_data(bio, &data);
        QSslKey key(QByteArray(data, n), QSsl::Ec);
        BIO_free(bio);
        return key;
    }
    QSslCertificate authority() const { return QSslCertificate(pem(ca.get())); }
};

// Serves one body to every request, holds the request unanswered, or
// drips the body a byte at a time, each well inside the idle timeout.
class FeedServer : public QObject {
public:
    // Presents only the server's certificate. A client accepts it only if it has been given the
    // authority as well.
    FeedServer(const Authority& authority) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setLocalCertificate(QSslCertificate(Authority::pem(authority.server.get())));
        ssl.setPrivateKey(authority.privateKey());
        server.setSslConfiguration(ssl);
        connect(&server, &QSslServer::pendingConnectionAvailable, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    request += socket->readAll();
                    // The request may arrive in pieces, and an empty line ends its head. The
                    // property belongs to the socket and stops a second answer if more bytes come
                    // later.
                    if (!request.contains("\r\n\r\n") || silent || socket->property("answered").toBool())
                        return;
                    socket->setProperty("answered", true);
                    const QByteArray head =
                        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n"
                        "Content-Length: " +
                        QByteArray::number(body.size()) + "\r\n\r\n";
                    if (!drip) {
                        // The close waits until the written bytes are sent, so the body is not cut
                        // off.
                        socket->write(head + body);
                        socket->disconnectFromHost();
                        return;
                    }
                    socket->write(head);
                    // The socket owns the timer, so the dripping stops when the connection goes.
                    auto* tick = new QTimer(socket);
                    // The count lives inside the lambda, so each connection drips from the start
                    // of the body.
                    connect(tick, &QTimer::timeout, socket, [this, socket, sent = qsizetype(0)]() mutable {
                        if (sent < body.size())
                            socket->write(body.mid(sent++, 1));
                    });
                    tick->start(100);
                });
            }
        });
        // No port is given, so the system picks a free one. url() reads that port and is of use
        // only after this call.
        server.listen(QHostAddress::LocalHost);
    }
    QUrl url() const { return QUrl(QStringLiteral("https://127.0.0.1:%1/feed").arg(server.serverPort())); }
    QSslServer server;
    QByteArray body, request;
    bool silent = false;
    bool drip = false;
};

TEST(FeedUpdater, ChecksOverHttpsAndShowsOnlyWhatVerifies) {
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    const Authority authority;
    const Signer signer, forger;
    // The failures share one headline, so the cases differ in cause and not in what the user is
    // told. The drip flag comes last because a single case sets it.
    struct Case {
        const char* what;
        QByteArray body;
        bool trusted = true;
        bool silent = false;
        QString headline;
        bool drip = false;
    } cases[] = {
        {"a newer release", signer.feed(releases), true, false,
         "Brisquander 9.0 is available (you have 1.5)."},
        {"nothing newer", signer.feed(R"({"releases": [{"version": "1.5", "url": "https://example.org/"}]})"),
         true, false, "You're up to date: Brisquander 1.5 is the newest version."},
        {"a forged feed", forger.feed(releases), true, false,
         "Brisquander couldn't check for updates. Try again later."},
        {"a feed too large", signer.feed(releases + QByteArray(UpdateFeed::maxBytes, ' ')), true, false,
         "Brisquander couldn't check for updates. Try again later."},
        {"a server nobody vouches for", signer.feed(releases), false, false,
         "Brisquander couldn't check for updates. Try again later."},
        {"a server that never answers",
         {},
         true,
         true,
         "Brisquander couldn't check for updates. Try again later."},
        {"a server that drips its feed", signer.feed(releases), true, false,
         "Brisquander couldn't check for updates. Try again later.", true},
    };
    for (const Case& c : cases) {
        // A new server and store for each case, so the recorded request and the stored keys start
        // out empty.
        FeedServer server(authority);
        server.body = c.body;
        server.silent = c.silent;
        server.drip = c.drip;
        sim::SimDefaults store;
        FeedUpdater::Config config;
        config.feed = server.url();
        // Always the signer's key, so the forger's feed passes the connection and fails at the
        // signature.
        config.publicKey = signer.publicKey();
        config.current = QVersionNumber(1, 5);
        // Left out, the authority is unknown to the client and the connection fails, although the
        // feed itself is properly signed.
        if (c.trusted)
            config.extraAuthorities = {authority.authority()};
        config.store = &store;
        // Short limits only where they are the case: a loaded machine may take
        // seconds over a good handshake.
        config.timeoutSeconds = c.silent ? 0.5 : 30;
        // At one byte every 100 ms about 30 bytes of body arrive in 3 seconds, less than the 88
        // characters of the signature line. The idle limit of 30 seconds never runs out between
        // bytes, so only this deadline can end that case.
        config.deadlineSeconds = c.drip ? 3 : 60;
        FeedUpdater updater(config);
        QList<bool> canCheck;
        // Connected before the check starts, or the first change to false would be missed.
        QObject::connect(&updater, &Updater::canCheckForUpdatesChanged, [&](bool v) { canCheck << v; });
        updater.checkForUpdates();
        EXPECT_FALSE(updater.canCheckForUpdates()) << c.what;
        // Every outcome opens a window, failures included, so its appearance marks the end of the
        // check.
        ASSERT_TRUE(QTest::qWaitFor([&] { return updater.window() != nullptr; }, 30000)) << c.what;
        // The labels are found by object name, so renaming them in the window breaks this test.
        auto* headline = updater.window()->findChild<QLabel*>(QStringLiteral("headline"));
        ASSERT_NE(headline, nullptr);
        EXPECT_EQ(headline->text(), c.headline) << c.what;
        // With automatic detection, a label could take tags in its text for markup.
        EXPECT_EQ(headline->textFormat(), Qt::PlainText);
        if (c.headline.contains("9.0")) {
            auto* notes = updater.window()->findChild<QLabel*>(QStringLiteral("notes"));
            ASSERT_NE(notes, nullptr);
            EXPECT_EQ(notes->text(), "Faster <b>tiles</b>.\nFixes.");
            EXPECT_EQ(notes->textFormat(), Qt::PlainText);
        }
        if (const QString dir = qEnvironmentVariable("BQ_SHOT_DIR");
            !dir.isEmpty() && c.headline.contains("9.0"))
            updater.window()->grab().save(dir + "/update-window.png");
        EXPECT_TRUE(updater.canCheckForUpdates()) << c.what;
        // Exactly one change each way, with no repeated signal for a value that did not change.
        EXPECT_EQ(canCheck, (QList<bool>{false, true})) << c.what;
        // Only a check that read a verified feed counts for the daily schedule.
        const bool verified =
            QString(c.headline).startsWith("Brisquander 9") || QString(c.headline).startsWith("You're");
        // Having nothing newer also counts as verified, so the first two cases store the key and
        // the five failures leave it absent.
        EXPECT_EQ(store.values().contains("lastUpdateCheck"), verified) << c.what;
        // Without trust the client gives up before it sends a request. The silent case is left out
        // because its half second may end before the request is read.
        if (c.trusted && !c.silent) {
            EXPECT_TRUE(server.request.startsWith("GET /feed HTTP/1.1")) << c.what;
        }
    }
}

TEST(FeedUpdater, KeepsTheAutomaticChoice) {
    const Signer signer;
    sim::SimDefaults store;
    FeedUpdater::Config config;
    config.feed = QUrl("https://127.0.0.1:9/feed");
    config.publicKey = signer.publicKey();
    config.store = &store;
    {
        // This block ends the first updater before the second is made, so the choice can pass
        // between them only through the store.
        FeedUpdater first(config);
        // With nothing stored, automatic checks are off until someone turns them on.
        EXPECT_FALSE(first.automaticallyChecksForUpdates());
        first.setAutomaticallyChecksForUpdates(true);
    }
    FeedUpdater second(config);
    EXPECT_TRUE(second.automaticallyChecksForUpdates());
}

} // namespace
