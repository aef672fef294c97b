// One page of the tour: the words above (eyebrow, a title whose words rise
// in, a paragraph) and the picture in the stage below them. The tour view
// draws the words and the card behind the picture; the page is the stage
// widget, 880 x 344, placed under the words. Pages read the model and never
// move the tour except through its operations.
//
// The finale is a page of its own that covers the whole window; whoever
// provides it registers its maker once before the tour opens.
#pragma once

#include "onboarding/OnboardingModel.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>

namespace bq {

// The words of a page and when its title starts to rise.
struct PageFrame {
    QString eyebrow, title, text;
    double lead = 0.2;
    bool operator==(const PageFrame&) const = default;
};

// The card behind a page's picture (stage coordinates, y down).
struct PageCard {
    QRectF frame;
    double cornerRadius = 0;
    QColor fill = Qt::transparent;
    bool lifted = false;
};

class TourPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int stageWidth = 880, stageHeight = 344, stageTop = 170;

    TourPage(OnboardingModel& model, QWidget* parent);
    ~TourPage() override;

    virtual PageFrame words() const = 0;
    virtual PageCard card() const = 0;
    // The model changed: re-read what the page shows.
    virtual void sync() {}
    // Whether the tour's intro has played when the page is made, and its
    // start (pieces that arrive with the intro wait for it).
    virtual void setIntroPlayed(bool) {}
    virtual void introStarted() {}

protected:
    OnboardingModel& model_;
};

struct MotionLook;
struct TourSpring;
// A widget's motion as FadeUp, PopIn and Arrive give it (opacity and
// offset from where it is laid out): set at once, or sprung to from what it
// shows now, after the spring's delay.
void setWidgetLook(QWidget* w, const MotionLook& look);
void springWidgetLook(QWidget* w, const MotionLook& look, const TourSpring& spring);

// The finale's page: a widget over the whole 880 x 620 window, shown while
// the model's finale flag is set. Without a registered maker the finale
// shows an empty page and the footer's "Get Started".
using FinalePageMaker = std::function<QWidget*(OnboardingModel& model, QWidget* parent)>;
void registerFinalePage(FinalePageMaker maker);
const FinalePageMaker& finalePageMaker();

} // namespace bq
