#include "onboarding/TourFilm.h"

#include "onboarding/OnboardingModel.h"
#include "platform/Defaults.h"
#include "platform/DeveloperTime.h"
#include "preferences/Preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>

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
    QObject::disconnect(quitting_);
    restore();
}

void TourFilm::start(QWidget* window) {
    window_ = window;
    QDir().mkpath(directory_); // a folder that cannot be made only loses the pictures
    if (QCoreApplication::instance())
        quitting_ = QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                                     [this] { restore(); });
    Dispatch::after(developerWait(startWait), life_.guard([](TourFilm& f) { f.turn(1); }));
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
        Dispatch::after(developerWait(turnRest), life_.guard([n](TourFilm& f) { f.turn(n + 1); }));
        return;
    }
    double due = start + k * developerWait(frameStep);
    Dispatch::after(due - Dispatch::time(), life_.guard([n, k, start](TourFilm& f) {
        QImage picture = f.window_ ? f.window_->grab().toImage() : QImage();
        int ms = int((Dispatch::time() - start) * 1000);
        if (!picture.isNull()) {
            QImageWriter writer(QDir(f.directory_).filePath(turnName(n, k, ms)), "jpeg");
            writer.setQuality(70);
            writer.write(picture.scaled(f.window_->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        f.frame(n, k + 1, start);
    }));
}

bool TourFilm::snap(const QString& name) {
    if (!window_)
        return false;
    QImage picture = window_->grab().toImage();
    if (picture.isNull())
        return false;
    QImageWriter writer(QDir(directory_).filePath(name), "jpeg");
    writer.setQuality(70);
    return writer.write(picture.scaled(window_->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void TourFilm::look(int index) {
    Preferences& prefs = Preferences::shared();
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
    Dispatch::after(developerWait(lookWait), life_.guard([index, shown](TourFilm& f) {
        f.snap(lookName(shown));
        f.look(index + 1);
    }));
}

void TourFilm::restore() {
    if (!remembered_)
        return;
    remembered_ = false;
    Preferences& prefs = Preferences::shared();
    prefs.setLayout(layout_);
    prefs.setStyle(style_);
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
