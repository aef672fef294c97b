// "--tour-film DIR": steps the tour through its four page changes, taking 16
// pictures of the tour window after each one, then one of the look page in
// each offered layout, and quits. The pictures are the window's own pixels
// (JPEG, quality 0.7, 880 x 620). Its waits follow the developer time scale
// (platform/DeveloperTime.h).
//
// The look pictures need the layout applied, which the settings store at
// once; the user's stored layout and style are put back, byte for byte,
// on every way out: the end of the run, a quit, SIGTERM and SIGINT (both end
// through the normal quit), and the film's destruction.
#pragma once

#include "platform/Dispatch.h"
#include "platform/Lifetime.h"
#include "preferences/SettingEnums.h"
#include "preferences/SettingRecords.h"

#include <QJsonValue>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

namespace bq {

class Defaults;
class OnboardingModel;

class TourFilm {
public:
    static constexpr int turns = 4, framesPerTurn = 16;
    static constexpr double startWait = 3.0, frameStep = 0.09, turnRest = 1.6, lookWait = 1.2;

    // The folder after the first "--tour-film"; none when it is missing or last.
    static std::optional<QString> directory(const QStringList& arguments);
    // "turn2-03-0285ms.jpg"
    static QString turnName(int turn, int frame, int ms);
    static QString lookName(LayoutStyle layout);

    TourFilm(QString directory, OnboardingModel& model, Defaults* defaults);
    ~TourFilm();

    // Starts the run on `window`; at its end `quit` runs (the application's
    // normal termination unless replaced).
    void start(QWidget* window);
    std::function<void()> quit;
    bool finished() const { return finished_; }

private:
    void turn(int n);
    void frame(int n, int k, double start);
    void look(int index);
    bool snap(const QString& name);
    bool write(const QString& name, const QImage& picture) const;
    void restore();
    void end();

    QString directory_;
    OnboardingModel& model_;
    Defaults* defaults_;
    QPointer<QWidget> window_;
    bool remembered_ = false, finished_ = false;
    QJsonValue storedLayout_, storedStyle_;
    LayoutStyle layout_{};
    StyleParameters style_{};
    QMetaObject::Connection quitting_;
    Lifetime<TourFilm> life_{this};
};

} // namespace bq
