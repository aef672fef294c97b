/*
 * Runs one feed request at a time and turns its outcome into a verdict, a stored time and, where
 * due, a window. The schedule timer and the user's action both enter through check(), which fills
 * body_ as data arrives; finished() picks the verdict, sets the next timer and may call show().
 * reply_ marks a check as running, and tooLarge_ and tooSlow_ tell finished() why this code cut a
 * reply off. An abort ends in finished() as well, so a check has one way to end.
 */
#include "settings/UpdateChecker.h"

#include "platform/Defaults.h"
#include "settings/SettingsPalette.h"
#include "settings/UpdateBuildSettings.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSslConfiguration>
#include <QVBoxLayout>

namespace bq {

namespace {
const QString automaticKey = QStringLiteral("updateChecksAutomatically");
const QString lastCheckKey = QStringLiteral("lastUpdateCheck");

// Plain text format matters because QLabel would otherwise guess, and release notes that look like
// HTML would be rendered as markup.
QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}
} // namespace

FeedUpdater::Config FeedUpdater::Config::forBuild(const UpdateSettings& settings) {
    Config c;
    c.feed = QUrl(settings.feed, QUrl::StrictMode);
    // A key that does not decode to 32 bytes is not caught here; UpdateFeed::verify() then turns
    // down every signature.
    c.publicKey = QByteArray::fromBase64(settings.publicKey.toLatin1());
    c.current = QVersionNumber::fromString(QString::fromLatin1(updateBuildVersion));
    c.store = &Defaults::standard();
    return c;
}

FeedUpdater::FeedUpdater(Config config, QObject* parent)
    : Updater(parent), config_(std::move(config)), network_(new QNetworkAccessManager(this)) {
    schedule_.setSingleShot(true);
    connect(&schedule_, &QTimer::timeout, this, [this] { check(false); });
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        if (!reply_)
            return;
        // The flag goes up before abort(), which runs finished() before it returns.
        tooSlow_ = true;
        reply_->abort();
    });
    if (config_.store)
        automatic_ = config_.store->value(automaticKey).toBool(false);
    scheduleNext();
}

FeedUpdater::~FeedUpdater() {
    // Aborting can still run finished() and open a window, so the window is deleted after it. The
    // dialog has no parent that would delete it.
    if (reply_)
        reply_->abort();
    delete window_;
}

void FeedUpdater::setAutomaticallyChecksForUpdates(bool on) {
    automatic_ = on;
    if (config_.store)
        config_.store->setValue(automaticKey, on);
    scheduleNext();
}

void FeedUpdater::checkForUpdates() {
    check(true);
}

void FeedUpdater::scheduleNext() {
    schedule_.stop();
    if (!automatic_)
        return;
    // A time never stored reads as 0, which puts the wait at the 5 s floor. A check 20 hours ago
    // leaves 86400 - 72000 = 14400 s, and a stored time in the future, after the clock was set
    // back, cannot stretch the wait past one interval.
    const double last = config_.store ? config_.store->value(lastCheckKey).toDouble(0) : 0;
    const double now = double(QDateTime::currentSecsSinceEpoch());
    const double wait = std::clamp(last + checkInterval - now, 5.0, checkInterval);
    schedule_.start(int(wait * 1000));
}

void FeedUpdater::check(bool userInitiated) {
    // One check at a time: body_, the flags and the deadline belong to a single reply.
    if (reply_)
        return;
    QNetworkRequest request(config_.feed);
    request.setTransferTimeout(int(config_.timeoutSeconds * 1000));
    request.setMaximumRedirectsAllowed(3);
    // An https feed may not be redirected to plain http, and the cache is bypassed so that an old
    // copy cannot hide a new release.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    if (!config_.extraAuthorities.isEmpty())
        ssl.addCaCertificates(config_.extraAuthorities);
    request.setSslConfiguration(ssl);
    body_.clear();
    tooLarge_ = false;
    tooSlow_ = false;
    reply_ = network_->get(request);
    deadline_.start(int(config_.deadlineSeconds * 1000));
    emit canCheckForUpdatesChanged(false);
    // Never more than the cap in memory, whatever the server claims or sends.
    connect(reply_, &QNetworkReply::readyRead, this, [this] {
        // One byte beyond the cap is asked for, to tell a full body from an oversized one: with
        // 262144 bytes held, the next read takes at most 1, and that byte trips the check.
        body_ += reply_->read(UpdateFeed::maxBytes + 1 - body_.size());
        if (body_.size() > UpdateFeed::maxBytes) {
            tooLarge_ = true;
            reply_->abort();
        }
    });
    connect(reply_, &QNetworkReply::finished, this, [this, userInitiated] { finished(userInitiated); });
}

void FeedUpdater::finished(bool userInitiated) {
    QNetworkReply* reply = reply_;
    // Cleared first, so canCheckForUpdates() already answers true when the signal below goes out.
    reply_ = nullptr;
    deadline_.stop();
    FeedVerdict verdict;
    // The flags come before the reply's error, since an abort from here would show up there only
    // as a cancelled operation.
    if (tooLarge_)
        verdict.reason = QStringLiteral("feed too large");
    else if (tooSlow_)
        verdict.reason = QStringLiteral("the feed took longer than %1 s").arg(config_.deadlineSeconds);
    else if (reply->error() != QNetworkReply::NoError)
        verdict.reason = reply->errorString();
    else
        verdict = UpdateFeed::read(body_ + reply->readAll(), config_.publicKey, config_.current);
    // Deleted later, because this runs inside the reply's own finished signal.
    reply->deleteLater();
    body_.clear();
    // Stored before scheduleNext() reads it back, so a feed that verified puts the next automatic
    // check a full interval away.
    if (verdict.status != FeedVerdict::Status::refused && config_.store)
        config_.store->setValue(lastCheckKey, double(QDateTime::currentSecsSinceEpoch()));
    if (verdict.status == FeedVerdict::Status::refused)
        qWarning("brisquander: update check: %s", qPrintable(verdict.reason));
    emit canCheckForUpdatesChanged(true);
    scheduleNext();
    // A scheduled check speaks only when it found something.
    if (userInitiated || verdict.status == FeedVerdict::Status::newer)
        show(verdict, userInitiated);
}

void FeedUpdater::show(const FeedVerdict& verdict, bool userInitiated) {
    // At most one window is open. WA_DeleteOnClose frees a closed one and the QPointer then reads
    // null, which leaves this delete nothing to do.
    delete window_;
    auto* dialog = new QDialog;
    window_ = dialog;
    dialog->setObjectName(QStringLiteral("updateWindow"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QObject::tr("Software Update"));
    dialog->setMinimumWidth(380);
    SettingsPalette::followDesktop(dialog);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->setSpacing(10);
    auto* buttons = new QDialogButtonBox(dialog);
    // Each case has to set this, as the code after the switch uses it unchecked.
    QLabel* headline = nullptr;
    switch (verdict.status) {
    case FeedVerdict::Status::newer: {
        headline = plainLabel(QObject::tr("Brisquander %1 is available (you have %2).")
                                  .arg(verdict.release.version.toString(), config_.current.toString()),
                              dialog);
        layout->addWidget(headline);
        if (!verdict.release.notes.isEmpty()) {
            QLabel* notes = plainLabel(verdict.release.notes, dialog);
            notes->setObjectName(QStringLiteral("notes"));
            notes->setFont(SettingsPalette::titleFont());
            layout->addWidget(notes);
        }
        auto* hint = plainLabel(
            QObject::tr("Install it with your system's package manager, or from its download page."), dialog);
        hint->setFont(SettingsPalette::detailFont());
        layout->addWidget(hint);
        QPushButton* open =
            buttons->addButton(QObject::tr("Open Download Page"), QDialogButtonBox::AcceptRole);
        // Copied into the click handler, because verdict is a local of finished() and is gone by
        // the time of a click.
        const QUrl url = verdict.release.download;
        connect(open, &QPushButton::clicked, dialog, [url] { QDesktopServices::openUrl(url); });
        buttons->addButton(QObject::tr("Later"), QDialogButtonBox::RejectRole);
        break;
    }
    case FeedVerdict::Status::upToDate:
        headline = plainLabel(QObject::tr("You're up to date: Brisquander %1 is the newest version.")
                                  .arg(config_.current.toString()),
                              dialog);
        layout->addWidget(headline);
        buttons->addButton(QDialogButtonBox::Ok);
        break;
    case FeedVerdict::Status::refused:
        headline =
            plainLabel(QObject::tr("Brisquander couldn't check for updates. Try again later."), dialog);
        layout->addWidget(headline);
        buttons->addButton(QDialogButtonBox::Ok);
        break;
    }
    headline->setObjectName(QStringLiteral("headline"));
    QFont bold = SettingsPalette::titleFont();
    bold.setWeight(QFont::DemiBold);
    headline->setFont(bold);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // A found update that nobody asked for does not take the focus.
    if (!userInitiated)
        dialog->setAttribute(Qt::WA_ShowWithoutActivating);
    dialog->show();
    if (userInitiated) {
        dialog->raise();
        dialog->activateWindow();
    }
}

} // namespace bq
