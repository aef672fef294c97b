/*
 * Turns the session's accessibility status on when it is wanted and puts the earlier value back
 * afterwards. The order of steps protects that value: the marker is written before the status is
 * turned on, and on giving back it is removed after the status has been restored. A run that dies
 * in between leaves the marker, which the first want() of a later run takes over.
 */
#include "platform/x11/X11AccessibilityStatus.h"

#include "platform/SafeFiles.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

namespace bq::x11 {

namespace {

Q_LOGGING_CATEGORY(statusLog, "brisquander.accessibility", QtInfoMsg)

constexpr int callTimeoutMs = 500;
// Readers compare the whole content, newline included, so a change to either text makes markers
// from earlier runs unknown.
const QByteArray markerOff = "IsEnabled=false\n";
const QByteArray markerOn = "IsEnabled=true\n";

QDBusMessage busProperties(const QString& method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                          QStringLiteral("org.freedesktop.DBus.Properties"), method);
}

} // namespace

QString AccessibilityStatus::defaultMarkerPath() {
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An unset or relative path is passed over. With neither variable usable and a home of
    // /home/u, the marker is /home/u/.cache/app.brisquander/app.brisquander.accessibility.
    if (!folder.startsWith(QLatin1Char('/'))) {
        folder = qEnvironmentVariable("XDG_CACHE_HOME");
        if (!folder.startsWith(QLatin1Char('/')))
            folder = QDir::homePath() + QStringLiteral("/.cache");
        folder += QStringLiteral("/app.brisquander");
    }
    return folder + QStringLiteral("/app.brisquander.accessibility");
}

AccessibilityStatus::AccessibilityStatus(QString markerPath) : marker_(std::move(markerPath)) {}

std::optional<bool> AccessibilityStatus::read(const QString& property) const {
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return std::nullopt;
    QDBusMessage get = busProperties(QStringLiteral("Get"));
    get << QStringLiteral("org.a11y.Status") << property;
    const QDBusMessage reply = session.call(get, QDBus::Block, callTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    // Properties.Get answers with a variant inside the message, hence the second unwrapping.
    return reply.arguments().first().value<QDBusVariant>().variant().toBool();
}

bool AccessibilityStatus::write(bool on) const {
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return false;
    QDBusMessage set = busProperties(QStringLiteral("Set"));
    // Properties.Set expects a variant as its third argument; a bare bool would give the message
    // the wrong signature.
    set << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled")
        << QVariant::fromValue(QDBusVariant(on));
    return session.call(set, QDBus::Block, callTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

bool AccessibilityStatus::writeMarker(bool before) const {
    // The cache folder may not exist yet. A failure here is not checked, since the write that
    // follows then reports it.
    QDir().mkpath(QFileInfo(marker_).path());
    QString error;
    if (SafeFiles::write(marker_, before ? markerOn : markerOff, &error))
        return true;
    qCWarning(statusLog).noquote() << "accessibility: cannot note the session's status in" << marker_ << "("
                                   << error << "); it stays as it is";
    return false;
}

std::optional<bool> AccessibilityStatus::readMarker() const {
    const SafeFiles::Read r = SafeFiles::read(marker_, 64);
    if (!r.bytes)
        return std::nullopt;
    if (*r.bytes == markerOff)
        return false;
    if (*r.bytes == markerOn)
        return true;
    // Not ours to act on: an unknown marker is dropped, the status left alone.
    QFile::remove(marker_);
    return std::nullopt;
}

void AccessibilityStatus::giveBack(bool before) {
    // A screen reader started since then needs the status on: it stays.
    const bool keep = !before && read(QStringLiteral("ScreenReaderEnabled")).value_or(false);
    // A failed read compares unequal to either value, so the write is still tried and its result
    // decides.
    if (!keep && read(QStringLiteral("IsEnabled")) != before && !write(before)) {
        // The bus has gone: the marker stays for the next start.
        ours_ = false;
        return;
    }
    QFile::remove(marker_);
    ours_ = false;
}

void AccessibilityStatus::want(bool wanted) {
    if (!markerChecked_) {
        // Done once per object, at the first want() and not in the constructor, so creating the
        // object touches no file.
        markerChecked_ = true;
        // An earlier run turned the status on and never gave it back.
        if (const std::optional<bool> left = readMarker()) {
            qCInfo(statusLog).noquote() << "accessibility: an earlier run left the session's status on; it is"
                                        << (wanted ? "kept while needed" : "given back");
            ours_ = true;
            // The value comes from the marker, because the status read now would be the one that
            // the earlier run set.
            before_ = *left;
        }
    }
    if (!wanted) {
        // A status that was not turned on through this object is left alone.
        if (ours_)
            giveBack(before_);
        return;
    }
    const std::optional<bool> on = read(QStringLiteral("IsEnabled"));
    if (!on || *on)
        return; // no accessibility bus, or on already (ours or the user's)
    // When a marker was taken over it already holds the right value, and writing a new one would
    // lose it.
    if (!ours_) {
        // No marker, no change: without the note the old value could not be restored after a
        // crash.
        if (!writeMarker(false))
            return;
        before_ = false;
        ours_ = true;
    }
    if (!write(true)) {
        QFile::remove(marker_);
        ours_ = false;
    }
}

} // namespace bq::x11
