/*
 * Owns one updater and mirrors its state for the interface. start() makes it through the factory,
 * after which its availability arrives by signal in setCanCheck() and the automatic choice is
 * copied from it. Later choices go the other way, from setChecksAutomatically() through
 * syncAutomaticChecks() to the updater. As long as start() has made nothing, controller_ is null
 * and checkNow() has no effect.
 */
#include "settings/Updates.h"

#include "settings/UpdateBuildSettings.h"
#if BQ_UPDATE_CHECKS
#include "settings/UpdateChecker.h"
#endif

#include <QPointer>

namespace bq {

namespace {
QString trimmed(const QString& s) {
    qsizetype from = 0, to = s.size();
    while (from < to && (s[from] == u' ' || s[from] == u'\t'))
        ++from;
    while (to > from && (s[to - 1] == u' ' || s[to - 1] == u'\t'))
        --to;
    return s.mid(from, to - from);
}
} // namespace

Updates::Updates(UpdateSettings settings, Factory factory, QObject* parent)
    : QObject(parent), settings_(std::move(settings)), factory_(std::move(factory)) {}

Updates::~Updates() = default;

std::unique_ptr<Updates> Updates::forBuild() {
#if BQ_UPDATE_CHECKS
    return std::make_unique<Updates>(buildSettings(), [](const UpdateSettings& s) {
        return std::make_unique<FeedUpdater>(FeedUpdater::Config::forBuild(s));
    });
#else
    // Never configured: start() makes nothing.
    return std::make_unique<Updates>(buildSettings(), nullptr);
#endif
}

UpdateSettings Updates::buildSettings() {
    return {QString::fromUtf8(updateBuildFeed), QString::fromUtf8(updateBuildPublicKey)};
}

bool Updates::isConfigured() {
    return isConfigured(buildSettings());
}

bool Updates::isConfigured(const UpdateSettings& settings) {
    return trimmed(settings.feed).startsWith(QLatin1String("https://")) &&
           !trimmed(settings.publicKey).isEmpty();
}

bool Updates::configured() const {
    return isConfigured(settings_);
}

void Updates::start() {
    if (controller_ || !configured())
        return;
    // The factory gets trimmed values, the same form isConfigured() judged.
    controller_ = factory_({trimmed(settings_.feed), trimmed(settings_.publicKey)});
    if (!controller_)
        return;
    // Queued, so setCanCheck() runs from the event loop and not inside the updater's own code. The
    // state so far is read directly below, as no signal announced it.
    connect(
        controller_.get(), &Updater::canCheckForUpdatesChanged, this,
        [this](bool value) { setCanCheck(value); }, Qt::QueuedConnection);
    setCanCheck(controller_->canCheckForUpdates());
    // The updater has the stored choice, so this copy follows it at start.
    if (checksAutomatically_ != controller_->automaticallyChecksForUpdates()) {
        checksAutomatically_ = controller_->automaticallyChecksForUpdates();
        emit checksAutomaticallyChanged(checksAutomatically_);
    }
    syncAutomaticChecks();
}

void Updates::setChecksAutomatically(bool on) {
    if (on != checksAutomatically_) {
        checksAutomatically_ = on;
        emit checksAutomaticallyChanged(on);
    }
    syncAutomaticChecks();
}

void Updates::syncAutomaticChecks() {
    // Compared first, as FeedUpdater saves the value and restarts its timer on each call.
    if (controller_ && controller_->automaticallyChecksForUpdates() != checksAutomatically_)
        controller_->setAutomaticallyChecksForUpdates(checksAutomatically_);
}

void Updates::checkNow() {
    // The updater's window raises itself; there is no application to activate.
    if (controller_)
        controller_->checkForUpdates();
}

void Updates::setCanCheck(bool value) {
    if (value == canCheck_)
        return;
    // Set before the signal, so a slot that asks canCheck() sees the new value.
    canCheck_ = value;
    emit canCheckChanged(value);
}

} // namespace bq
