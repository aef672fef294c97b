#include "onboarding/OnboardingWindowController.h"

#include "onboarding/FinaleFilm.h"
#include "onboarding/TourFilm.h"
#include "platform/Defaults.h"
#include "platform/LoginItem.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace bq {

namespace {

// The tour window: tells its controller when it closes. It has no title
// bar; a press on its background moves it.
class TourWindow : public QWidget {
public:
    explicit TourWindow(std::function<void()> onClose) : onClose_(std::move(onClose)) {}

protected:
    void closeEvent(QCloseEvent* e) override {
        QWidget::closeEvent(e);
        if (e->isAccepted() && onClose_)
            onClose_();
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && windowHandle() && windowHandle()->startSystemMove())
            return;
        QWidget::mousePressEvent(e);
    }

private:
    std::function<void()> onClose_;
};

// The window's own close control in its top-left corner, where the title
// bar would hold it: a red disc with a cross.
class TourCloseButton : public QAbstractButton {
public:
    static constexpr int side = 14;
    explicit TourCloseButton(QWidget* parent) : QAbstractButton(parent) {
        setFixedSize(side, side);
        setCursor(Qt::ArrowCursor);
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(QObject::tr("Close"));
        setToolTip(QObject::tr("Close"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF disc = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(QColor(224, 68, 62), 1));
        p.setBrush(isDown() ? QColor(191, 64, 58) : QColor(255, 95, 87));
        p.drawEllipse(disc);
        p.setPen(QPen(QColor(77, 0, 0, underMouse() ? 230 : 150), 1.4, Qt::SolidLine, Qt::RoundCap));
        const QPointF c = disc.center();
        const double r = side * 0.2;
        p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
        p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
    }
    void enterEvent(QEnterEvent* e) override {
        QAbstractButton::enterEvent(e);
        update();
    }
    void leaveEvent(QEvent* e) override {
        QAbstractButton::leaveEvent(e);
        update();
    }
};

} // namespace

OnboardingWindowController::OnboardingWindowController(Services services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
    model_ = std::make_unique<OnboardingModel>(services_.model);
    model_->onPracticeChange =
        life_.guard([](OnboardingWindowController& c, bool p) { c.practiceChanged(p); });
    model_->onDone = life_.guard([](OnboardingWindowController& c, bool login) { c.finish(login); });
}

OnboardingWindowController::~OnboardingWindowController() {
    life_.end();
    film_.reset();
    finaleFilms_.reset();
    if (window_) {
        delete window_.data();
    }
    model_->stopPractice();
}

QWidget* OnboardingWindowController::makeWindow() {
    auto* w = new TourWindow(life_.guard([](OnboardingWindowController& c) { c.windowWillClose(); }));
    w->setAttribute(Qt::WA_DeleteOnClose);
    // No title bar (the window manager reads this as "no decorations"),
    // not resizable, no minimize: the page runs to the window's edge and
    // carries its own close control. The title still names the window in
    // task lists.
    w->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    w->setWindowTitle(tr("Welcome to Brisquander"));
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new OnboardingView(*model_, services_.actions, w);
    layout->addWidget(view_);
    auto* closeButton = new TourCloseButton(w);
    closeButton->setObjectName(QStringLiteral("tourClose"));
    closeButton->move(14, 14);
    closeButton->raise();
    QObject::connect(closeButton, &QAbstractButton::clicked, w, &QWidget::close);
    w->setFixedSize(OnboardingView::width, OnboardingView::height);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        w->move(area.center() - QPoint(OnboardingView::width / 2, OnboardingView::height / 2));
    }
    return w;
}

void OnboardingWindowController::bringForward(bool toThisDesktop) {
    if (!window_)
        return;
    // Mapped afresh, the window lands on the desktop the user is on.
    if (toThisDesktop && window_->isVisible() && !window_->isActiveWindow()) {
        QPoint at = window_->pos();
        window_->hide();
        window_->move(at);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void OnboardingWindowController::show() {
    bool fresh = !window_;
    if (fresh)
        window_ = makeWindow();
    const auto& preview = services_.model.preview;
    if (preview.setShowing)
        preview.setShowing(true);
    if (preview.loadWallpaper)
        preview.loadWallpaper();
    if (preview.refresh)
        preview.refresh();
    bringForward(true);
    // Reopened on the practice step: the hook comes back with the window,
    // or real shortcuts would switch while the page says nothing does.
    if (fresh && model_->step() == OnboardingModel::Step::practice && !hooked_)
        practiceChanged(true);
    if (!film_) {
        if (auto dir = TourFilm::directory(services_.arguments)) {
            film_ = std::make_unique<TourFilm>(*dir, *model_, services_.defaults);
            film_->start(window_);
        }
    }
    if (!finaleFilms_)
        finaleFilms_ =
            std::make_unique<FinaleFilms>(services_.arguments, *model_, services_.model.permissions);
    finaleFilms_->windowShown(window_);
}

void OnboardingWindowController::finish(bool openAtLogin) {
    if (services_.defaults)
        services_.defaults->setValue(doneKey, true);
    if (openAtLogin && services_.loginItem && services_.loginItem->status() != LoginItem::Status::enabled)
        services_.loginItem->registerItem(); // a failure leaves the tour finished all the same
    if (window_)
        window_->close();
    Dispatch::afterDetached(finishDelay, life_.guard([](OnboardingWindowController& c) {
        if (c.onFinish)
            c.onFinish();
    }));
}

void OnboardingWindowController::windowWillClose() {
    if (services_.defaults)
        services_.defaults->setValue(doneKey, true);
    if (services_.model.preview.setShowing)
        services_.model.preview.setShowing(false);
    if (setPractice)
        setPractice(nullptr);
    hooked_ = false;
    model_->stopPractice();
    model_->stopDemo();
    window_ = nullptr;
    view_ = nullptr;
    if (model_->finale())
        model_->resetFinale();
}

void OnboardingWindowController::practiceChanged(bool isPractice) {
    if (isPractice) {
        model_->startPractice();
        if (setPractice) {
            setPractice(life_.guard([](OnboardingWindowController& c, OnboardingModel::PracticeEvent e) {
                c.handlePracticeEvent(e);
            }));
            hooked_ = true;
        }
    } else {
        if (setPractice)
            setPractice(nullptr);
        hooked_ = false;
        model_->stopPractice();
    }
}

void OnboardingWindowController::handlePracticeEvent(OnboardingModel::PracticeEvent event) {
    model_->handlePractice(event);
    // The switcher has just closed its panel: the tour takes the focus back.
    if ((event == OnboardingModel::PracticeEvent::released ||
         event == OnboardingModel::PracticeEvent::cancelled) &&
        window_)
        bringForward(false);
}

} // namespace bq
