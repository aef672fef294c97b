// The tour window's content: the page of the current step over a white
// ground, the footer with the page dots and the buttons that move the tour
// on, the permission poll (every 0.8 s) and the demo of the current step.
// A page leaves by drifting, blurring and fading (Depart) while the next one
// is already in place; the one card behind the pages' pictures springs from
// page to page.
#pragma once

#include "onboarding/OnboardingModel.h"
#include "onboarding/TourMotion.h"
#include "onboarding/TourPage.h"
#include "platform/Dispatch.h"
#include "platform/Lifetime.h"

#include <QWidget>

#include <functional>
#include <memory>

class QGraphicsOpacityEffect;

namespace bq {

class LayerView;
class PillButton;
class TourPage;
class QuietButton;
class StepDots;
class TourValue;
class TourSwitch;

class OnboardingView : public QWidget {
    Q_OBJECT
public:
    static constexpr int width = 880, height = 620;
    static constexpr double pollInterval = 0.8;

    // What the footer's permission and relaunch buttons start; empty ones
    // leave their buttons out (X11 has no permission panes to open).
    struct Actions {
        std::function<void(int permission)> openSettings; // 0 Accessibility, 1 Screen Recording
        std::function<void()> relaunch;
    };

    OnboardingView(OnboardingModel& model, Actions actions, QWidget* parent = nullptr);
    ~OnboardingView() override;

    // The footer's titles for the current state, as shown.
    QString primaryTitle() const;
    QString secondaryTitle() const; // empty: no secondary button
    bool introPlayed() const { return appeared_; }
    PillButton* primaryButton() const { return primary_; }
    // The title of the page shown (its words rise in).
    QString pageTitle() const { return pageTitle_; }
    // The page's picture card in layer coordinates (y up).
    QRectF cardFrame() const;

    // The page shown in the stage (none in the finale), and the finale's.
    TourPage* page() const { return pageWidget_; }
    QWidget* finalePage() const { return finale_; }
    QString pageText() const { return words_.text; }

protected:
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    void syncFooter();
    void syncPage(bool animated);
    void primaryAction();
    void secondaryAction();
    void poll();
    void buildWords(bool animated);
    void updateWords(const struct PageFrame& now);

    OnboardingModel& model_;
    Actions actions_;
    bool appeared_;
    LayerView* pages_ = nullptr;
    LayerPtr page_;
    LayerPtr title_, paragraph_;
    QString pageTitle_;
    TourPage* pageWidget_ = nullptr;
    OnboardingModel::Step shownStep_;
    bool shownFinale_ = false;
    PageFrame words_;
    FlowCard flow_;
    QWidget* footer_ = nullptr;
    QGraphicsOpacityEffect* footerFade_ = nullptr;
    std::unique_ptr<TourValue> footerShown_;
    StepDots* dots_ = nullptr;
    TourSwitch* openAtLogin_ = nullptr;
    QuietButton* secondary_ = nullptr;
    PillButton* primary_ = nullptr;
    QWidget* finale_ = nullptr;
    Cancellable pollTimer_;
    Lifetime<OnboardingView> life_{this};
};

} // namespace bq
