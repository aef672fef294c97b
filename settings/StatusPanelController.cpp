/*
 * Runs the panel from click to click: showPanel() refreshes the model, builds the window if
 * needed, places it, fades it in and sets up the click and Escape watches; hidePanel() takes the
 * watches down and fades it out. `shown_` holds the wanted state and changes at once, while the
 * window stays visible until the fade-out ends. Both directions share fade_, so a new fade first
 * stops and deletes the old one. Rows and keyboard shortcuts run the same actions, which hide the
 * panel first, except for quit.
 */
#include "settings/StatusPanelController.h"

#include "platform/Dispatch.h"
#include "platform/Input.h"
#include "settings/SettingsPalette.h"
#include "settings/StatusMenuView.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QPainterPath>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QVariantAnimation>

namespace bq {

// --- StatusPanel

StatusPanel::StatusPanel(StatusMenuView* view, Compositing* compositing)
    : CompositedWindow(compositing, Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                                        Qt::WindowStaysOnTopHint),
      view_(view) {
    setObjectName(QStringLiteral("StatusPanel"));
    setWindowTitle(QStringLiteral("Brisquander"));
    // The controller keeps a plain pointer to the panel and shows it again, so closing must not
    // delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    // The panel becomes the view's parent and deletes it along with itself.
    view_->setParent(this);
    view_->move(0, 0);
    view_->adjustSize();
    setFixedSize(view_->size());
    followCompositor();
}

void StatusPanel::followCompositor() {
    // The view's fill and the window's mask depend on the same answer, so one callback updates
    // both.
    matchCompositor([this](bool translucent) {
        view_->setTranslucent(translucent);
        updateShape();
    });
}

void StatusPanel::updateShape() {
    // Without a compositor the corners cannot be blended: the window itself
    // takes the rounded shape.
    if (isTranslucent()) {
        // Removes a mask left from a time without a compositor.
        clearMask();
        return;
    }
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), StatusMenuView::cornerRadius, StatusMenuView::cornerRadius);
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

void StatusPanel::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The mask is cut for one size and has to be made again for another.
    updateShape();
}

void StatusPanel::keyPressEvent(QKeyEvent* e) {
    // Ctrl stands in for the Command key of the rows' shortcuts.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier && e->key() == Qt::Key_Comma) {
        emit settingsShortcut();
        return;
    }
    if (mods == Qt::ControlModifier && e->key() == Qt::Key_Q) {
        emit quitShortcut();
        return;
    }
    QWidget::keyPressEvent(e);
}

// --- StatusPanelController

StatusPanelController::StatusPanelController(StatusItem& statusItem, Services services, QObject* parent)
    : QObject(parent), statusItem_(statusItem), services_(std::move(services)), model_(services_.sources) {}

StatusPanelController::~StatusPanelController() {
    for (int id : monitors_)
        if (services_.input)
            services_.input->removeGlobalMouseDownMonitor(id);
    if (escapeWatched_)
        qApp->removeEventFilter(this);
    // The panel has no parent, so it is deleted here. Its view refers to model_, which is still
    // alive at this point because members are destroyed after this body.
    delete panel_;
}

void StatusPanelController::toggle() {
    if (panel_ && panel_->isVisible())
        hidePanel();
    else
        showPanel();
}

QPointF StatusPanelController::placement(const QRectF& anchor, const std::optional<QRectF>& screen,
                                         const std::optional<QRectF>& visibleFrame, const QSizeF& size) {
    double x = anchor.center().x() - size.width() / 2;
    if (visibleFrame) {
        // The right limit is applied last and so wins. With a visible frame from 0 to 1920, a
        // panel 300 wide centred on 1900 would start at 1750 and is moved to 1612.
        x = std::max(x, visibleFrame->left() + margin);
        x = std::min(x, visibleFrame->right() - size.width() - margin);
    }
    // A tray along the bottom of the screen opens the panel upwards.
    const bool upwards = screen && anchor.center().y() > screen->center().y();
    // Only x is limited to the frame. Upwards, an icon with its top at 1056 and a panel 240 high
    // give 1056 - 6 - 240 = 810.
    const double y = upwards ? anchor.top() - gap - size.height() : anchor.bottom() + gap;
    return {x, y};
}

StatusPanel* StatusPanelController::makePanel() {
    // The actions can outlast the controller in work that is still waiting, so they hold a guarded
    // pointer and test it again when that work runs. They read onSettings and onPermissions at
    // that moment too, so these may be assigned after the panel is built.
    QPointer<StatusPanelController> self(this);
    StatusMenuView::Actions actions;
    actions.settings = [self] {
        if (self)
            self->runAfterHiding([self] {
                if (self && self->onSettings)
                    self->onSettings();
            });
    };
    actions.permissions = [self] {
        if (self)
            self->runAfterHiding([self] {
                if (self && self->onPermissions)
                    self->onPermissions();
            });
    };
    actions.updates = [self] {
        if (self)
            self->runAfterHiding([self] {
                if (self && self->services_.checkForUpdates)
                    self->services_.checkForUpdates();
            });
    };
    // Quit ends the process at once, without the fade.
    actions.quit = [self] {
        if (self && self->services_.quit)
            self->services_.quit();
    };
    // `prefs` is dereferenced and must be set, while `health` may be null.
    auto* view = new StatusMenuView(model_, *services_.prefs, services_.health, actions);
    auto* panel = new StatusPanel(view, services_.compositing);
    connect(panel, &StatusPanel::settingsShortcut, this, [actions] { actions.settings(); });
    connect(panel, &StatusPanel::quitShortcut, this, [actions] { actions.quit(); });
    return panel;
}

void StatusPanelController::runAfterHiding(std::function<void()> work) {
    // This merely starts the fade and nothing waits for its end, so the work may run while the
    // panel is still fading.
    hidePanel();
    Dispatch::onMain(std::move(work));
}

void StatusPanelController::showPanel() {
    if (!statusItem_.hasButton())
        return;
    // Comes before the size is read, because the answers decide which rows show and so how high
    // the panel is.
    model_.refresh();
    if (!panel_)
        panel_ = makePanel();
    SettingsPalette::followDesktop(panel_);
    // Asked on every show, since a compositor may have started or stopped since the last one.
    panel_->followCompositor();
    panel_->view()->adjustSize();
    panel_->setFixedSize(panel_->view()->size());
    const QSizeF size = panel_->size();

    // The icon's place, or the pointer's where the tray keeps it to itself.
    const std::optional<QRectF> button = statusItem_.buttonGeometry();
    // The pointer becomes an anchor of zero size, so the panel is centred on it.
    const QRectF anchor =
        button && !button->isEmpty() ? *button : QRectF(QPointF(QCursor::pos()), QSizeF(0, 0));
    QScreen* screen = QGuiApplication::screenAt(anchor.center().toPoint());
    // screenAt() gives null for a point outside every screen. If there is no primary screen
    // either, placement() works without limits.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    std::optional<QRectF> frame, visible;
    if (screen) {
        frame = QRectF(screen->geometry());
        visible = QRectF(screen->availableGeometry());
    }
    const QPointF at = placement(anchor, frame, visible, size);
    panel_->move(at.toPoint());

    // Stopping a fade before its end does not emit finished(), so a fade-out cut short here cannot
    // hide the panel.
    if (fade_)
        fade_->stop();
    // Set before show(), so the panel does not flash at full opacity.
    panel_->setWindowOpacity(0);
    panel_->show();
    panel_->raise();
    panel_->activateWindow();
    shown_ = true;
    delete fade_;
    fade_ = new QVariantAnimation(this);
    fade_->setDuration(120);
    fade_->setEasingCurve(QEasingCurve::OutCubic);
    fade_->setStartValue(0.0);
    fade_->setEndValue(1.0);
    QPointer<StatusPanel> panel(panel_);
    connect(fade_, &QVariantAnimation::valueChanged, panel_, [panel](const QVariant& v) {
        if (panel)
            panel->setWindowOpacity(v.toDouble());
    });
    fade_->start();

    statusItem_.setHighlighted(true);
    // A click elsewhere hides the panel; so does Escape in any of our windows.
    if (monitors_.empty() && services_.input) {
        QPointer<StatusPanelController> self(this);
        if (int id = services_.input->addGlobalMouseDownMonitor([self] {
                if (self)
                    self->hidePanel();
            }))
            monitors_.push_back(id);
    }
    if (!escapeWatched_) {
        // A filter on the application object sees the events of every object in the main thread,
        // not just the panel's.
        qApp->installEventFilter(this);
        escapeWatched_ = true;
    }
}

void StatusPanelController::hidePanel() {
    // The watches and the highlight go before the early return, so they are cleared even when no
    // panel is visible. Ids come only from services_.input, so it is not null when there is one to
    // remove.
    for (int id : monitors_)
        services_.input->removeGlobalMouseDownMonitor(id);
    monitors_.clear();
    if (escapeWatched_) {
        qApp->removeEventFilter(this);
        escapeWatched_ = false;
    }
    statusItem_.setHighlighted(false);
    // A second call during the fade-out stops here and lets that fade run on.
    if (!panel_ || !panel_->isVisible() || !shown_)
        return;
    shown_ = false;
    if (fade_)
        fade_->stop();
    delete fade_;
    fade_ = new QVariantAnimation(this);
    fade_->setDuration(100);
    fade_->setEasingCurve(QEasingCurve::InOutQuad);
    // Starts from the present opacity: hidden at 0.6 during the fade-in, the panel goes from 0.6
    // to 0 without a jump.
    fade_->setStartValue(panel_->windowOpacity());
    fade_->setEndValue(0.0);
    QPointer<StatusPanel> panel(panel_);
    connect(fade_, &QVariantAnimation::valueChanged, panel_, [panel](const QVariant& v) {
        if (panel)
            panel->setWindowOpacity(v.toDouble());
    });
    // Ordered out when the fade ends, unless shown again meanwhile.
    connect(fade_, &QVariantAnimation::finished, panel_, [this, panel] {
        if (panel && !shown_)
            panel->hide();
    });
    fade_->start();
}

bool StatusPanelController::eventFilter(QObject* watched, QEvent* event) {
    // Qt hands a key press to the native window object before the widget; the widget test skips
    // that first delivery. Returning true keeps Escape from the widget itself.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        watched->isWidgetType()) {
        hidePanel();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace bq
