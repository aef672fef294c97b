/*
 * Gives tour pages their fixed stage size, moves plain widgets with the same looks and springs
 * that layers use, and holds the maker of the finale page. A widget's motion lives in a
 * WidgetMotion child, created on first use and found again by later calls, so a new spring can
 * start from the look now showing.
 */
#include "onboarding/TourPage.h"

#include "onboarding/TourMotion.h"
#include "onboarding/TourPalette.h"
#include "render/layers/Animation.h"

#include <QGraphicsOpacityEffect>
#include <QTimer>

namespace bq {

TourPage::TourPage(OnboardingModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setFixedSize(stageWidth, stageHeight);
}

TourPage::~TourPage() = default;

// --- widget motion ----------------------------------------------------------

namespace {

// The motion state of one widget: where it is laid out (the first look
// set) and the look it springs from and to.
class WidgetMotion : public QObject {
public:
    // The position at this moment becomes the origin of every later offset, so a widget has to be
    // laid out before its first look or spring. The widget owns both this object and the effect,
    // which takes the place of any graphics effect set earlier.
    explicit WidgetMotion(QWidget* w) : QObject(w), widget_(w), rest_(w->pos()) {
        fade_ = new QGraphicsOpacityEffect(w);
        w->setGraphicsEffect(fade_);
        timer_.setInterval(16);
        connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    }
    static WidgetMotion& of(QWidget* w) {
        for (QObject* c : w->children())
            if (auto* m = dynamic_cast<WidgetMotion*>(c))
                return *m;
        return *new WidgetMotion(w);
    }
    void set(const MotionLook& look) {
        timer_.stop();
        from_ = to_ = look;
        show(look);
    }
    void spring(const MotionLook& look, const TourSpring& s) {
        // Has to come first: current() works from the old target, spring and start time, which the
        // next lines overwrite.
        from_ = current();
        to_ = look;
        spring_ = s;
        start_ = Dispatch::time() + s.delay;
        timer_.start();
    }

private:
    MotionLook current() const {
        if (!timer_.isActive())
            return to_;
        double t = Dispatch::time() - start_;
        // During the delay start_ lies in the future, and the widget holds its old look.
        if (t <= 0)
            return from_;
        SpringAnimation a;
        a.stiffness = spring_.stiffness();
        a.damping = spring_.damping();
        // An underdamped spring can carry k past 1: at k = 1.1 a dy going from 18 to 0 reads -1.8.
        // That is why show() clamps the opacity. Once settled, k is exactly 1.
        double k = t >= a.settlingDuration() ? 1 : a.progress(t);
        MotionLook l;
        l.opacity = from_.opacity + (to_.opacity - from_.opacity) * k;
        l.dx = from_.dx + (to_.dx - from_.dx) * k;
        l.dy = from_.dy + (to_.dy - from_.dy) * k;
        l.scale = from_.scale + (to_.scale - from_.scale) * k;
        return l;
    }
    void tick() {
        SpringAnimation a;
        a.stiffness = spring_.stiffness();
        a.damping = spring_.damping();
        bool done = Dispatch::time() - start_ > a.settlingDuration();
        show(current());
        if (done) {
            timer_.stop();
            show(to_);
        }
    }
    void show(const MotionLook& l) {
        fade_->setOpacity(std::clamp(l.opacity, 0.0, 1.0));
        // A disabled effect lets the widget paint directly, without the detour through the effect,
        // once it is practically opaque.
        fade_->setEnabled(l.opacity < 0.999);
        widget_->move(rest_ + QPoint(int(std::lround(l.dx)), int(std::lround(l.dy))));
        // Widgets cannot be scaled from outside: those that pop in draw it.
        if (widget_->property(motionScaleProperty).isValid() || l.scale != 1) {
            widget_->setProperty(motionScaleProperty, l.scale);
            widget_->update();
        }
    }

    QWidget* widget_;
    QPoint rest_;
    QGraphicsOpacityEffect* fade_;
    MotionLook from_, to_;
    TourSpring spring_;
    double start_ = 0;
    QTimer timer_;
};

} // namespace

void setWidgetLook(QWidget* w, const MotionLook& look) {
    WidgetMotion::of(w).set(look);
}

void springWidgetLook(QWidget* w, const MotionLook& look, const TourSpring& spring) {
    WidgetMotion::of(w).spring(look, spring);
}

// --- the finale's registration ------------------------------------------------

namespace {
FinalePageMaker& finaleMaker() {
    // Built on first call, so registering works even during static initialisation. Until then the
    // function is empty, and calling an empty std::function throws, so test it first.
    static FinalePageMaker maker;
    return maker;
}
} // namespace

void registerFinalePage(FinalePageMaker maker) {
    finaleMaker() = std::move(maker);
}
const FinalePageMaker& finalePageMaker() {
    return finaleMaker();
}

} // namespace bq
