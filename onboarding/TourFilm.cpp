/*
 * Runs the tour as a chain of delayed callbacks with no loop of its own: turn() advances the
 * model, frame() grabs the window and schedules its successor, and the last frame schedules the
 * next turn. After the final turn, look() applies one offered layout per step, snaps it, and ends
 * the run when the list or the window is gone. The user's layout and style are saved before the
 * first change, and remembered_ marks that they still have to be put back.
 */
#include "onboarding/TourFilm.h"

#include "onboarding/OnboardingModel.h"
#include "platform/Defaults.h"
#include "platform/DeveloperTime.h"
#include "platform/SafeFiles.h"
#include "preferences/Preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QtDebug>

namespace bq {

std::optional<QString> TourFilm::directory(const QStringList& arguments) {
    int at = arguments.indexOf(QStringLiteral("--tour-film"));
    if (at < 0 || at + 1 >= arguments.size())
        return std::nullopt;
    return arguments[at + 1];
}

QString TourFilm::turnName(int turn, int frame, int ms) {
    return QString::asprintf("turn%d-%02d-%04dms.jpg", turn, frame, ms);
}

QString TourFilm::lookName(LayoutStyle layout) {
    return QStringLiteral("look-%1.jpg").arg(rawValue(layout));
}

TourFilm::TourFilm(QString directory, OnboardingModel& model, Defaults* defaults)
    : directory_(std::move(directory)), model_(model), defaults_(defaults) {
    quit = [] { QCoreApplication::quit(); };
}

TourFilm::~TourFilm() {
    life_.end();
    // The connected lambda holds a bare this, so it must be cut before the object goes. The
    // restore() below covers a film destroyed in mid-run.
    QObject::disconnect(quitting_);
    restore();
}

void TourFilm::start(QWidget* window) {
    window_ = window;
    QDir().mkpath(directory_); // a folder that cannot be made only loses the pictures
    if (QCoreApplication::instance())
        quitting_ = QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                                     [this] { restore(); });
    Dispatch::afterDetached(developerWait(startWait), life_.guard([](TourFilm& f) { f.turn(1); }));
}

void TourFilm::turn(int n) {
    if (n > turns || !window_) {
        look(0);
        return;
    }
    double start = Dispatch::time();
    model_.advance();
    frame(n, 0, start);
}

void TourFilm::frame(int n, int k, double start) {
    if (k >= framesPerTurn) {
        Dispatch::afterDetached(developerWait(turnRest), life_.guard([n](TourFilm& f) { f.turn(n + 1); }));
        return;
    }
    // Each due time counts from the turn's start, not from the previous picture, so slow grabs do
    // not add up. With an unscaled step of 0.09 s, picture 3 is due 0.27 s after the start.
    double due = start + k * developerWait(frameStep);
    Dispatch::afterDetached(due - Dispatch::time(), life_.guard([n, k, start](TourFilm& f) {
        QImage picture = f.window_ ? f.window_->grab().toImage() : QImage();
        // The name carries the time really elapsed after the grab, not the planned one.
        int ms = int((Dispatch::time() - start) * 1000);
        if (!picture.isNull())
            f.write(turnName(n, k, ms), picture);
        f.frame(n, k + 1, start);
    }));
}

bool TourFilm::snap(const QString& name) {
    if (!window_)
        return false;
    QImage picture = window_->grab().toImage();
    if (picture.isNull())
        return false;
    return write(name, picture);
}

bool TourFilm::write(const QString& name, const QImage& picture) const {
    const QString path = QDir(directory_).filePath(name);
    QString error;
    // On a display with a pixel ratio of 2 the grab of an 880 x 620 window is 1760 x 1240, so it
    // is scaled back to the window's size. Both callers pass a picture just grabbed from window_,
    // so the pointer is set here.
    if (SafeFiles::writeImage(
            path, picture.scaled(window_->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), "jpeg",
            70, &error))
        return true;
    qWarning().noquote() << "film: cannot write" << path << "(" + error + ")";
    return false;
}

void TourFilm::look(int index) {
    if (!model_.prefs()) {
        end();
        return;
    }
    Preferences& prefs = *model_.prefs();
    // Must run before the first applyLayout() below, or the film's own layout would be remembered
    // as the user's.
    if (index == 0 && !remembered_) {
        remembered_ = true;
        layout_ = prefs.layout();
        style_ = prefs.style();
        if (defaults_) {
            storedLayout_ = defaults_->value(QStringLiteral("layout"));
            storedStyle_ = defaults_->value(QStringLiteral("style"));
        }
    }
    const QList<LayoutStyle>& layouts = offeredLayouts();
    if (index >= layouts.size() || !window_) {
        end();
        return;
    }
    prefs.applyLayout(layouts[index]);
    LayoutStyle shown = layouts[index];
    Dispatch::afterDetached(developerWait(lookWait), life_.guard([index, shown](TourFilm& f) {
        f.snap(lookName(shown));
        f.look(index + 1);
    }));
}

void TourFilm::restore() {
    if (!remembered_)
        return;
    // Cleared first so that the values go back once: end(), the quit signal and the destructor can
    // all arrive here in one run.
    remembered_ = false;
    // The order matters: the setters store values of their own, and the raw stored values are then
    // written over them.
    if (Preferences* prefs = model_.prefs()) {
        prefs->setLayout(layout_);
        prefs->setStyle(style_);
    }
    // The stored text as it was, including "never set".
    if (defaults_) {
        defaults_->setValue(QStringLiteral("layout"), storedLayout_);
        defaults_->setValue(QStringLiteral("style"), storedStyle_);
    }
}

void TourFilm::end() {
    restore();
    finished_ = true;
    if (quit)
        quit();
}

} // namespace bq
