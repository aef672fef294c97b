#include "onboarding/FinaleFilm.h"

#include "onboarding/LogoChoreography.h"
#include "onboarding/OnboardingModel.h"
#include "platform/Dispatch.h"
#include "platform/Permissions.h"
#include "platform/SafeFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWindow>
#include <QtDebug>

#include <cmath>
#include <limits>

namespace bq {

namespace {

bool finaleStartedFlag = false;

std::optional<QString> folderAfter(const QStringList& arguments, const QString& option) {
    const qsizetype at = arguments.indexOf(option);
    if (at < 0 || at + 1 >= arguments.size())
        return std::nullopt;
    return arguments[at + 1];
}

QImage grabWindow(QWidget* window, double scale) {
    if (!window)
        return {};
    QImage picture = window->grab().toImage();
    if (picture.isNull())
        return {};
    const QSize want(int(window->width() * scale), int(window->height() * scale));
    if (picture.size() == want)
        return picture;
    return picture.scaled(want, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

bool writeImage(const QImage& image, const QString& path) {
    if (image.isNull())
        return false;
    const bool png = QFileInfo(path).suffix() == QLatin1String("png");
    QString error;
    if (SafeFiles::writeImage(path, image, png ? "png" : "jpeg", 75, &error))
        return true;
    qWarning().noquote() << "film: cannot write" << path << "(" + error + ")";
    return false;
}

std::optional<QString> FinaleFilms::finaleFilmDirectory(const QStringList& arguments) {
    return folderAfter(arguments, QStringLiteral("--finale-film"));
}

std::optional<QString> FinaleFilms::openingFilmDirectory(const QStringList& arguments) {
    return folderAfter(arguments, QStringLiteral("--opening-film"));
}

QString FinaleFilms::frameName(const QString& prefix, int index, double seconds) {
    const long long ms = std::max(0LL, (long long)std::floor(seconds * 1000));
    return QStringLiteral("%1-%2-%3ms.jpg")
        .arg(prefix)
        .arg(index, 3, 10, QLatin1Char('0'))
        .arg(ms, 4, 10, QLatin1Char('0'));
}

bool FinaleFilms::finaleStarted() {
    return finaleStartedFlag;
}

FinaleFilms::FinaleFilms(QStringList arguments, OnboardingModel& model, Permissions* permissions)
    : arguments_(std::move(arguments)), model_(model), permissions_(permissions) {
    quit = [] { QCoreApplication::quit(); };
    snap = grabWindow;
}

FinaleFilms::~FinaleFilms() {
    life_.end();
    if (finaleFilmStarted_)
        finaleHold.store(std::numeric_limits<double>::infinity());
}

void FinaleFilms::windowShown(QWidget* window) {
    window_ = window;
    if (!finaleFilmStarted_ && finaleFilmDirectory(arguments_)) {
        finaleFilmStarted_ = true;
        recordFinale();
    }
    startFinaleIfAsked();
    if (!openingStarted_ && openingFilmDirectory(arguments_)) {
        openingStarted_ = true;
        openingDir_ = *openingFilmDirectory(arguments_);
        QDir().mkpath(openingDir_);
        openingStart_ = Dispatch::time();
        searchOpening();
    }
}

void FinaleFilms::startFinaleIfAsked() {
    // With a finale film the film's own advance starts the finale.
    if (!arguments_.contains(QStringLiteral("--finale")) || finaleFilmDirectory(arguments_) ||
        finaleStartedFlag)
        return;
    finaleStartedFlag = true;
    model_.setStep(OnboardingModel::Step::look);
    Dispatch::afterDetached(finaleDelay, life_.guard([](FinaleFilms& f) { f.model_.advance(); }));
}

bool FinaleFilms::canFilm() const {
    if (!permissions_ || !permissions_->preflightScreenCapture())
        return false;
    return window_ && window_->isVisible() && window_->windowHandle() && window_->windowHandle()->isExposed();
}

QString FinaleFilms::path(const QString& dir, const QString& name) const {
    return QDir(dir).filePath(name);
}

bool FinaleFilms::take(double scale, const QString& name) {
    const QImage picture = snap ? snap(window_, scale) : QImage();
    if (picture.isNull())
        return false;
    writeImage(picture, name);
    return true;
}

void FinaleFilms::recordFinale() {
    finaleDir_ = *finaleFilmDirectory(arguments_);
    QDir().mkpath(finaleDir_); // a failure leaves the pictures out
    model_.setStep(OnboardingModel::Step::look);
    Dispatch::afterDetached(lookWait, life_.guard([](FinaleFilms& f) {
        if (!f.canFilm()) {
            if (f.quit)
                f.quit();
            return;
        }
        // The window is drawn at the screen's scale: on a 1x screen the
        // frames at twice its size are upscaled, silently.
        f.finaleStart_ = Dispatch::time();
        finaleClock.store(-1);
        // The cube still is of the animation's moment, however late a busy
        // machine gets to draw it: the clock waits there for the still.
        finaleHold.store(cubeTime);
        f.finaleIndex_ = 0;
        f.cubeTaken_ = false;
        f.model_.advance();
        f.finaleFrames();
    }));
}

void FinaleFilms::finaleFrames() {
    double elapsed = Dispatch::time() - finaleStart_;
    if (elapsed >= filmLength) {
        finaleEnd();
        return;
    }
    if (!cubeTaken_ && finaleClock.load() >= cubeTime) {
        take(2, path(finaleDir_, QStringLiteral("finale-cube.png")));
        finaleHold.store(std::numeric_limits<double>::infinity());
        elapsed = Dispatch::time() - finaleStart_;
        if (elapsed >= filmLength) {
            finaleEnd();
            return;
        }
        cubeTaken_ = true;
    }
    take(2, path(finaleDir_,
                 frameName(QStringLiteral("finale"), finaleIndex_, Dispatch::time() - finaleStart_)));
    ++finaleIndex_;
    // Aligned to the start: a slow picture delays the next one but never
    // skips an index.
    const double wait = finaleStart_ + finaleIndex_ * frameStep - Dispatch::time();
    Dispatch::afterDetached(std::max(0.0, wait), life_.guard([](FinaleFilms& f) { f.finaleFrames(); }));
}

void FinaleFilms::finaleEnd() {
    finaleHold.store(std::numeric_limits<double>::infinity());
    Dispatch::afterDetached(endWait, life_.guard([](FinaleFilms& f) { f.endStill(); }));
}

void FinaleFilms::endStill() {
    // On a busy machine the animation may still run when the film has run
    // its length: the end still is of its end.
    if (finaleClock.load() <= LogoChoreography::stopAfter && Dispatch::time() - finaleStart_ < endLimit) {
        Dispatch::afterDetached(frameStep, life_.guard([](FinaleFilms& f) { f.endStill(); }));
        return;
    }
    take(2, path(finaleDir_, QStringLiteral("finale-end.png")));
    if (quit)
        quit();
}

void FinaleFilms::searchOpening() {
    if (canFilm()) {
        openingIndex_ = 0;
        openingFrames();
        return;
    }
    if (Dispatch::time() - openingStart_ >= searchLength) {
        if (quit)
            quit();
        return;
    }
    // A short wait between tries, so the search does not spin.
    Dispatch::afterDetached(retryWait, life_.guard([](FinaleFilms& f) { f.searchOpening(); }));
}

void FinaleFilms::openingFrames() {
    if (Dispatch::time() - openingStart_ >= openingLength) {
        if (quit)
            quit();
        return;
    }
    const QImage picture = snap ? snap(window_, 1) : QImage();
    if (!picture.isNull()) {
        writeImage(picture, path(openingDir_, frameName(QStringLiteral("open"), openingIndex_,
                                                        Dispatch::time() - openingStart_)));
        ++openingIndex_;
    }
    // Back to the event loop between pictures, so the window animates.
    Dispatch::afterDetached(0, life_.guard([](FinaleFilms& f) { f.openingFrames(); }));
}

} // namespace bq
