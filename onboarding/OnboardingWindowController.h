// The first-run tour's window: one model for the life of the process and,
// while the tour is open, one 880 x 620 window with the window manager's
// title bar hosting the tour view. It connects the practice step to the
// switcher through a hook the application delegate sets, finishes the tour
// (remembering it, optionally opening at login, then the switcher's demo)
// and starts the tour film when asked on the command line.
#pragma once

#include "onboarding/OnboardingModel.h"
#include "onboarding/OnboardingView.h"
#include "platform/Lifetime.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace bq {

class Defaults;
class FinaleFilms;
class LoginItem;
class TourFilm;

class OnboardingWindowController : public QObject {
    Q_OBJECT
public:
    static constexpr double finishDelay = 0.4;
    static inline const QString doneKey = QStringLiteral("onboardingDone");

    struct Services {
        OnboardingServices model;
        Defaults* defaults = nullptr;
        LoginItem* loginItem = nullptr;
        OnboardingView::Actions actions;
        QStringList arguments; // for the tour's developer options
    };
    explicit OnboardingWindowController(Services services, QObject* parent = nullptr);
    ~OnboardingWindowController() override;

    // Set by the delegate: the switcher's demo, and storing the practice
    // handler as the switcher's hook (empty clears it).
    std::function<void()> onFinish;
    std::function<void(std::function<void(OnboardingModel::PracticeEvent)>)> setPractice;

    // Opens the tour, or brings it forward on the current desktop.
    void show();
    void finish(bool openAtLogin);
    void practiceChanged(bool isPractice);
    void handlePracticeEvent(OnboardingModel::PracticeEvent event);

    OnboardingModel& model() { return *model_; }
    QWidget* window() const { return window_; }
    OnboardingView* view() const { return view_; }
    // Whether the practice hook is installed now.
    bool practiceHooked() const { return hooked_; }

private:
    QWidget* makeWindow();
    void windowWillClose();
    void bringForward(bool toThisDesktop);

    Services services_;
    std::unique_ptr<OnboardingModel> model_;
    QPointer<QWidget> window_;
    OnboardingView* view_ = nullptr;
    std::unique_ptr<TourFilm> film_;
    std::unique_ptr<FinaleFilms> finaleFilms_;
    bool hooked_ = false;
    Lifetime<OnboardingWindowController> life_{this};
};

} // namespace bq
