// Our updater: fetches the release feed over HTTPS (Qt Network), refuses
// it unless its Ed25519 signature verifies, and shows a newer release in a
// small window with its notes and a link to its download page. Installing
// is the system package manager's job, so nothing is downloaded or run.
// Automatic checks, when on, run at most once a day.
#pragma once

#include "settings/UpdateFeed.h"
#include "settings/Updater.h"

#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QTimer>
#include <QUrl>
#include <QVersionNumber>

#include <QDialog>
class QNetworkAccessManager;
#include <QNetworkReply>

namespace bq {

class Defaults;

class FeedUpdater : public Updater {
    Q_OBJECT
public:
    struct Config {
        QUrl feed;
        QByteArray publicKey; // raw 32 bytes
        QVersionNumber current;
        // Certificate authorities trusted besides the system's (a test's own).
        QList<QSslCertificate> extraAuthorities;
        Defaults* store = nullptr;   // the automatic-checks choice and the last check
        double timeoutSeconds = 15;  // without a byte from the server
        double deadlineSeconds = 30; // for the whole check, however it trickles in

        // The build's feed and key, this program's version, the app's defaults.
        static Config forBuild(const UpdateSettings& settings);
    };
    static constexpr double checkInterval = 24 * 60 * 60; // seconds

    explicit FeedUpdater(Config config, QObject* parent = nullptr);
    ~FeedUpdater() override;

    bool canCheckForUpdates() const override { return !reply_; }
    bool automaticallyChecksForUpdates() const override { return automatic_; }
    void setAutomaticallyChecksForUpdates(bool on) override;
    void checkForUpdates() override;

    // The window of the last outcome shown (null when none is open).
    QDialog* window() const { return window_; }

private:
    void check(bool userInitiated);
    void finished(bool userInitiated);
    void scheduleNext();
    void show(const FeedVerdict& verdict, bool userInitiated);

    Config config_;
    bool automatic_ = false;
    QNetworkAccessManager* network_;
    QPointer<QNetworkReply> reply_;
    QByteArray body_;
    bool tooLarge_ = false;
    bool tooSlow_ = false;
    QTimer schedule_;
    QTimer deadline_;
    QPointer<QDialog> window_;
};

} // namespace bq
