// The finale's developer options, started each time the tour window shows:
//   "--finale"            jumps to the finale (once per process);
//   "--finale-film DIR"   records the finale as numbered pictures of the
//                         tour window at twice its size, at most one every
//                         0.07 s up to 6.05 s, plus "finale-cube.png" of the
//                         animation at 4.1 s (its clock held there until the
//                         still is taken) and "finale-end.png" once the
//                         animation is over, then quits;
//   "--opening-film DIR"  records the first 3 s of the tour window at its
//                         size, then quits.
// The pictures are the window's own drawing. Neither film writes anything
// without the screen-capture grant; a missing folder or an unwritable file
// leaves pictures out.
#pragma once

#include "platform/Lifetime.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

namespace bq {

class OnboardingModel;
class Permissions;

// PNG when the file name ends in ".png", else JPEG at quality 0.75. False
// when nothing could be written.
bool writeImage(const QImage& image, const QString& path);

class FinaleFilms {
public:
    static constexpr double filmLength = 6.05, frameStep = 0.07, cubeTime = 4.1000000000000005;
    static constexpr double lookWait = 2.2, endWait = 0.6, finaleDelay = 1.2;
    static constexpr double searchLength = 2, openingLength = 3, retryWait = 0.005;
    // The end still waits at most this long after the film's start for an
    // animation that never ends (one that draws no frame).
    static constexpr double endLimit = 60;

    // The folder after the first "--finale-film" / "--opening-film"; none
    // when the option is missing or last.
    static std::optional<QString> finaleFilmDirectory(const QStringList& arguments);
    static std::optional<QString> openingFilmDirectory(const QStringList& arguments);
    // "finale-007-0490ms.jpg" for ("finale", 7, 0.4905).
    static QString frameName(const QString& prefix, int index, double seconds);
    // Whether "--finale" took effect in this process.
    static bool finaleStarted();

    FinaleFilms(QStringList arguments, OnboardingModel& model, Permissions* permissions);
    ~FinaleFilms();

    // Runs what the options ask for; the films start only once each.
    void windowShown(QWidget* window);

    // The application's normal termination unless replaced.
    std::function<void()> quit;
    // A picture of the window at `scale` times its size in points (the
    // window's own drawing, smoothly scaled); null when there is none.
    std::function<QImage(QWidget* window, double scale)> snap;

private:
    void startFinaleIfAsked();
    void recordFinale();
    void finaleFrames();
    void finaleEnd();
    void endStill();
    void searchOpening();
    void openingFrames();
    bool canFilm() const;
    bool take(double scale, const QString& name);
    QString path(const QString& dir, const QString& name) const;

    QStringList arguments_;
    OnboardingModel& model_;
    Permissions* permissions_;
    QPointer<QWidget> window_;
    bool finaleFilmStarted_ = false, openingStarted_ = false;
    QString finaleDir_, openingDir_;
    double finaleStart_ = 0, openingStart_ = 0;
    int finaleIndex_ = 0, openingIndex_ = 0;
    bool cubeTaken_ = false;
    Lifetime<FinaleFilms> life_{this};
};

} // namespace bq
