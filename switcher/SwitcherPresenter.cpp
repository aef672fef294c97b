#include "switcher/SwitcherPresenter.h"

#include "platform/Platform.h"
#include "surfaces/BackdropBlur.h"
#include "surfaces/Glass.h"
#include "surfaces/PermissionHint.h"
#include "surfaces/SearchBar.h"
#include "switcher/BackdropCapture.h"
#include "switcher/SwitcherPanel.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QScreen>

#include <algorithm>

namespace bq {

namespace {

constexpr double kParkDelay = 0.4; // a hidden panel is parked this long after
// How long showing the panel may wait for the picture of the screen under
// it. It is normally ready well inside the show delay; only a panel shown
// at once (a gesture, the command line) waits, for about one screen read.
constexpr double kBackdropWait = 0.05;

// Hands every pointer move over a view to `moved`, in the view's layer
// coordinates (y up).
class HoverFilter : public QObject {
public:
    HoverFilter(QWidget* view, std::function<void(QPointF)> moved)
        : QObject(view), view_(view), moved_(std::move(moved)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseMove && moved_) {
            const QPointF p = static_cast<QMouseEvent*>(e)->position();
            moved_(QPointF(p.x(), view_->height() - p.y()));
        }
        return false;
    }

private:
    QWidget* view_;
    std::function<void(QPointF)> moved_;
};

} // namespace

SwitcherPresenter::SwitcherPresenter(const Platform& platform, MakeSurface makeSurface)
    : panel_(std::make_unique<SwitcherPanel>(platform.compositing)), makeSurface_(std::move(makeSurface)) {
    // Bottom to top: the backdrops, the stage glass, the layout view (put
    // under the search bar when it is made), then the overlays.
    backdrop_ = new BackdropBlur(panel_->content());
    blur_ = new BackdropBlur(panel_->content());
    searchBar_ = new SearchBar(panel_->content());
    permissionHint_ = new PermissionHint(panel_->content());
    stageGlass_ = makeGlassBackground(GlassMaterial::popover, 32, panel_->content());
    stageGlass_->hide();
    stageGlass_->stackUnder(searchBar_);
    backdrop_->hide();
    blur_->hide();
    if (platform.screenCapture) {
        backdropCapture_ = std::make_unique<BackdropCapture>(*platform.screenCapture);
        backdropCapture_->onBlurred =
            life_.guard([](SwitcherPresenter& p, std::shared_ptr<const Backdrop> b) {
                if (p.visible && p.visible())
                    Backdrop::attach(p.panel_.get(), std::move(b));
            });
    }
    permissionHint_->onClick = life_.guard([](SwitcherPresenter& p) {
        if (p.onPermissionClick)
            p.onPermissionClick();
    });
    if (QScreen* screen = QGuiApplication::primaryScreen())
        panel_->setScreenFrame(screen->geometry());
    panel_->hiddenRegion = [this] {
        if (!surface_ || !surface_->isVisible())
            return QRegion();
        return surface_->opaqueRegion().translated(surface_->mapTo(panel_.get(), QPoint(0, 0)));
    };
}

SwitcherPresenter::~SwitcherPresenter() {
    life_.end();
    delete surface_.data();
}

bool SwitcherPresenter::attachSurface(LayoutStyle layout, const SurfaceEvents& events) {
    if (surface_ && surfaceLayout_ == layout)
        return false;
    delete surface_.data();
    surface_ = nullptr;
    surfaceLayout_.reset();
    if (!makeSurface_)
        return true;
    SwitcherSurface* view = makeSurface_(layout, panel_->content());
    if (!view)
        return true;
    view->setParent(panel_->content());
    view->setGeometry(panel_->content()->rect());
    view->onCardClick = events.cardClick;
    view->onBackgroundClick = events.backgroundClick;
    view->onMenu = events.menu;
    view->onScroll = events.scroll;
    view->stackUnder(searchBar_);
    // Pointing at a card can select it (selectOnHover).
    view->setMouseTracking(true);
    view->installEventFilter(new HoverFilter(view, events.hover));
    view->show();
    surface_ = view;
    surfaceLayout_ = layout;
    return true;
}

void SwitcherPresenter::setScreen(const QRect& frame) {
    panel_->setScreenFrame(frame);
    // The view lays its cards out for its own size: it follows the panel to
    // a screen of another size, or a screen that changed size.
    if (surface_ && surface_->geometry() != panel_->content()->rect())
        surface_->setGeometry(panel_->content()->rect());
}

void SwitcherPresenter::startBackdropCapture() {
    if (!backdropCapture_)
        return;
    // With the panel on screen a read would picture the panel itself.
    if (panel_->isOrderedIn()) {
        backdropCapture_->cancel();
        return;
    }
    backdropCapture_->start(panel_->geometry(), panel_->devicePixelRatioF());
}

void SwitcherPresenter::showBackdrops(const Look& look) {
    const QRect r = panel_->content()->rect();
    const LayoutStyle layout = surfaceLayout_.value_or(look.layout);
    backdrop_->setGeometry(r);
    backdrop_->setVisible(look.style.background == BackgroundStyle::blur);
    const bool masked = look.style.background == BackgroundStyle::clear && is3D(layout);
    blur_->setGeometry(r);
    blur_->setMaskImage(masked ? blurMask(r.width(), r.height()) : QImage());
    blur_->setDark(look.appearance == Appearance::dark);
    blur_->setVisible(masked);
    // The screen as it was before the panel: painted unchanged under
    // everything, and blurred behind every glass.
    if (backdropCapture_) {
        BackdropCapture::Picture picture = backdropCapture_->take(kBackdropWait);
        panel_->setDesktopPicture(picture.screen);
        Backdrop::attach(panel_.get(), picture.blurred);
    }
}

void SwitcherPresenter::present(const std::vector<SurfaceCard>& cards, int selection, CardMode mode,
                                const Look& look) {
    if (!surface_)
        return;
    surface_->setTitleCut(look.titleCut);
    surface_->setReduceMotion(look.reduceMotion);
    surface_->present(cards, selection, mode, look.style, look.appearance, look.scale);
    placeStageGlass(stageGlass_, *surface_, look.style, look.appearance == Appearance::dark);
}

void SwitcherPresenter::orderFront(bool passive) {
    parkWork_.cancel();
    panel_->setIgnoresMouseEvents(passive);
    panel_->orderFront();
}

void SwitcherPresenter::hideExtras() {
    searchBar_->hide();
    permissionHint_->hide();
    if (backdropCapture_)
        backdropCapture_->cancel(); // a quick press never shows it
}

void SwitcherPresenter::hide(bool animate) {
    if (animate && surface_)
        surface_->animateExit();
    // Without a compositor a fade cannot be seen: the panel goes at once.
    panel_->orderOut();
    // The pictures are of this switch's screen only; let them go.
    panel_->setDesktopPicture(QImage());
    Backdrop::attach(panel_.get(), nullptr);
    if (surface_)
        surface_->rest();
}

void SwitcherPresenter::updateSearchBar(const QString& query, const QString& prompt, int matches, bool active,
                                        const Look& look) {
    if (surface_ && surface_->showsSearchInline()) {
        searchBar_->hide();
        surface_->showSearch(query, prompt, matches, active);
        return;
    }
    if (active) {
        searchBar_->setGeometry(panel_->content()->rect());
        const bool dark =
            look.style.background == BackgroundStyle::dark || look.appearance == Appearance::dark;
        searchBar_->update(query, matches, prompt, dark,
                           surface_ ? surface_->searchFieldBottom() : std::nullopt, look.scale);
        searchBar_->raise();
    } else {
        searchBar_->hide();
    }
}

void SwitcherPresenter::updatePermissionHint(const std::optional<QString>& message, double scale) {
    if (!message) {
        permissionHint_->hide();
        return;
    }
    const QRect r = panel_->content()->rect();
    permissionHint_->setGeometry(r);
    permissionHint_->show(*message, QRectF(0, 0, r.width(), r.height()), scale);
    permissionHint_->raise();
}

void SwitcherPresenter::scheduleParking(std::function<bool()> idle) {
    parkWork_.cancel();
    parkWork_ = Dispatch::after(kParkDelay, life_.guard([idle = std::move(idle)](SwitcherPresenter& p) {
        if (idle())
            p.panel_->park();
    }));
}

void SwitcherPresenter::park() {
    panel_->park();
}

QImage SwitcherPresenter::blurMask(int width, int height) {
    const QString key = QString::number(width) + QLatin1Char('x') + QString::number(height);
    if (key == blurMaskKey_ && !blurMask_.isNull())
        return blurMask_;
    QImage mask(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        // The centre sits 3 % of the height below the middle; the ellipse is
        // 0.62 as tall as it is wide.
        const QPointF centre(width / 2.0, height / 2.0 + height * 0.03);
        p.translate(centre);
        p.scale(1, 0.62);
        const double radius = 0.46 * width;
        QRadialGradient g(QPointF(0, 0), radius);
        g.setColorAt(0, QColor(0, 0, 0, 255));
        g.setColorAt(0.5, QColor(0, 0, 0, 255));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(QRectF(-width, -height / 0.62, 2.0 * width, 2 * height / 0.62));
    }
    blurMaskKey_ = key;
    blurMask_ = mask;
    return mask;
}

} // namespace bq
