/*
 * Shows a small capsule of four lights over the card under the pointer and turns a click on a
 * light into an action for that card. Pointer moves on tracked surfaces reach pointerMoved(),
 * which asks resolve for a card and its actions and then calls show() or hide(). LightGroup draws
 * the capsule, grows its lights while the pointer is inside, and reports a completed click through
 * lightClicked() to onAction. shown_ names the current card and is cleared as soon as hiding
 * begins, while fadingOut_ covers the time the widget is still visible. Points and frames are y-up
 * in the host, so hostPoint(), capsuleFrame() and place() flip them against Qt's y-down widget
 * geometry.
 */
#include "surfaces/CardButtons.h"

#include "render/layers/Transaction.h"
#include "surfaces/Glass.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <cmath>
#include <map>

namespace bq {

namespace {

constexpr double kCapsuleMargin = 4;
constexpr double kKeepAround = 6;  // the pointer may stray this far from the capsule
constexpr double kInsideSlack = 2; // the capsule counts this much larger for the pointer
constexpr double kFadeIn = 0.12, kFadeOut = 0.1;
constexpr double kSpring = 0.34, kGlassFade = 0.22;
// A card below either limit gets no capsule; show() hides it instead.
constexpr double kMinCardWidth = 84, kMinCardHeight = 40;

// The capsule's view keeps its root layer still by itself: its fades are
// explicit animations, from what shows now to `to`.
void fadeTo(LightGroup& group, double to, double duration, TimingFunction timing) {
    Layer& root = *group.rootLayer();
    // The animation is keyed "opacity", the name hide(false) uses to remove it. Setting the
    // layer's own opacity to the end value as well keeps the result once the animation is over.
    root.addAnimation(BasicAnimation::make("opacity", std::nullopt, to, duration, timing), "opacity");
    root.setOpacity(to);
}

// The opacity drawn at the given time, which may lie ahead: hide() uses this to look into a fade
// that has just begun. Without a presented number it falls back to the layer's set opacity.
double alphaAt(LightGroup& group, double time) {
    const AnimValue v = group.rootLayer()->presentedValue("opacity", time);
    return std::holds_alternative<double>(v) ? std::get<double>(v) : group.rootLayer()->opacity();
}

struct LightColours {
    QColor fill, border, glyph;
};

// Colours belong to the light's position, 0 to 3, not to the action it carries. An index outside
// that range is clamped to the nearest entry.
const LightColours& lightColours(int light) {
    static const LightColours table[4] = {
        {QColor::fromRgbF(1, 0.373, 0.341), QColor::fromRgbF(0.878, 0.267, 0.243),
         QColor::fromRgbF(0.3, 0, 0, 0.75)},
        {QColor::fromRgbF(0.996, 0.737, 0.18), QColor::fromRgbF(0.871, 0.631, 0.137),
         QColor::fromRgbF(0.35, 0.2, 0, 0.75)},
        {QColor::fromRgbF(0.157, 0.784, 0.251), QColor::fromRgbF(0.102, 0.671, 0.161),
         QColor::fromRgbF(0, 0.25, 0, 0.75)},
        {QColor::fromRgbF(0.733, 0.373, 0.957), QColor::fromRgbF(0.6, 0.255, 0.82),
         QColor::fromRgbF(0.2, 0, 0.3, 0.75)},
    };
    return table[std::clamp(light, 0, 3)];
}

QColor grey(double white) {
    return QColor::fromRgbF(white, white, white);
}

} // namespace

// --- glyphs

QImage cardButtonGlyph(CardButtons::Action action, const QColor& color) {
    // Glyphs are kept for the life of the process, one per action and ARGB colour, so rebuild()
    // can ask for them again without repainting. The key relies on caseName() being different for
    // each action.
    static std::map<QString, QImage> cache;
    const QString key = CardButtons::caseName(action) + color.name(QColor::HexArgb);
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    // The box is 48 wide with its centre at (24, 24); v = 14.4 and a = 17.28 are half extents,
    // which leaves room for the 5.28 wide round-capped pen.
    constexpr double s = 48, o = 24, t = 24, v = 0.3 * s, a = 0.36 * s;
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, 0.11 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Drawn y-down: "up" in the glyph is a smaller y.
    using A = CardButtons::Action;
    switch (action) {
    case A::close:
    case A::closeFront:
        p.drawLine(QPointF(o - v, t - v), QPointF(o + v, t + v));
        p.drawLine(QPointF(o - v, t + v), QPointF(o + v, t - v));
        break;
    case A::minimize:
    case A::hide:
        p.drawLine(QPointF(o - a, t), QPointF(o + a, t));
        break;
    case A::fullScreen: {
        p.setBrush(color);
        // Two filled right triangles in opposite corners. Their legs are 0.85 * 17.28 = 14.7 long,
        // short enough to leave a diagonal band free between them.
        const double k = 0.85 * a;
        p.drawPolygon(
            QPolygonF({QPointF(o - a, t - a), QPointF(o - a + k, t - a), QPointF(o - a, t - a + k)}));
        p.drawPolygon(
            QPolygonF({QPointF(o + a, t + a), QPointF(o + a - k, t + a), QPointF(o + a, t + a - k)}));
        break;
    }
    case A::quit: {
        QPen arc = pen;
        arc.setWidthF(0.1 * s);
        p.setPen(arc);
        QPainterPath path;
        const QRectF r(o - v, t - v, 2 * v, 2 * v);
        // Qt counts degrees anticlockwise from three o'clock: 125 + 290 = 415, which is 55. The
        // gap from 55 to 125 is centred on 90, the top, where the upright stroke goes.
        path.arcMoveTo(r, 125);
        path.arcTo(r, 125, 290); // open at the top
        p.drawPath(path);
        p.setPen(pen);
        p.drawLine(QPointF(o, t - 1.15 * v), QPointF(o, t - 0.2 * v));
        break;
    }
    case A::restore:
    case A::unhide:
        p.drawPolyline(QPolygonF(
            {QPointF(o - v, t + 0.45 * v), QPointF(o, t - 0.55 * v), QPointF(o + v, t + 0.45 * v)}));
        break;
    }
    p.end();
    cache[key] = image;
    return image;
}

// --- CardButtons

CardButtons::CardButtons(QWidget* host) : QObject(host), host_(host) {
    group_ = new LightGroup(*this, host);
    group_->hide();
}

CardButtons::~CardButtons() {
    // The pending half-fade callback captures this, so it must not outlive the object.
    halfFaded_.cancel();
}

// Untranslated names, used in the glyph cache key and the debug summary. They must stay distinct,
// or two actions would share one cached glyph.
QString CardButtons::caseName(Action a) {
    switch (a) {
    case Action::close:
        return QStringLiteral("close");
    case Action::minimize:
        return QStringLiteral("minimize");
    case Action::fullScreen:
        return QStringLiteral("fullScreen");
    case Action::hide:
        return QStringLiteral("hide");
    case Action::quit:
        return QStringLiteral("quit");
    case Action::restore:
        return QStringLiteral("restore");
    case Action::unhide:
        return QStringLiteral("unhide");
    case Action::closeFront:
        return QStringLiteral("closeFront");
    }
    return {};
}

QString CardButtons::title(Action a) {
    // The macro only marks the literals for extraction; the lookup happens in translate() at each
    // call, so the title follows the translator installed at that moment.
    const char* text = "";
    switch (a) {
    case Action::close:
        text = QT_TRANSLATE_NOOP("CardButtons", "Close Window");
        break;
    case Action::minimize:
        text = QT_TRANSLATE_NOOP("CardButtons", "Minimize");
        break;
    case Action::fullScreen:
        text = QT_TRANSLATE_NOOP("CardButtons", "Full Screen");
        break;
    case Action::hide:
        text = QT_TRANSLATE_NOOP("CardButtons", "Hide App");
        break;
    case Action::quit:
        text = QT_TRANSLATE_NOOP("CardButtons", "Quit App");
        break;
    case Action::restore:
        text = QT_TRANSLATE_NOOP("CardButtons", "Restore Window");
        break;
    case Action::unhide:
        text = QT_TRANSLATE_NOOP("CardButtons", "Show App");
        break;
    case Action::closeFront:
        text = QT_TRANSLATE_NOOP("CardButtons", "Close Front Window");
        break;
    }
    return QCoreApplication::translate("CardButtons", text);
}

// Corner placement puts the capsule 4 inside the card's top left; otherwise it sits 4 inside the
// right edge, centred vertically. A card with left() = 50 gives x = 54 in the corner case.
QRectF CardButtons::placement(const CardHover& hover, QSizeF bounds) {
    const QRectF& f = hover.frame;
    double x, y;
    if (hover.placement == CardHover::Placement::corner) {
        x = f.left() + kCapsuleMargin;
        y = f.bottom() - kCapsuleMargin - LightGroup::height; // y up: bottom() is the top edge
    } else {
        x = f.right() - kCapsuleMargin - LightGroup::width;
        y = f.center().y() - LightGroup::height / 2;
    }
    // The upper limit is applied last, so in a host too small for the capsule it wins and the
    // position can fall below the margin.
    x = std::min(bounds.width() - LightGroup::width - kCapsuleMargin, std::max(kCapsuleMargin, x));
    y = std::min(bounds.height() - LightGroup::height - kCapsuleMargin, std::max(kCapsuleMargin, y));
    // Whole pixels here mean that the int casts in place() drop nothing.
    return QRectF(QRectF(x, y, LightGroup::width, LightGroup::height).toAlignedRect());
}

double CardButtons::alpha() const {
    return group_->isHidden() ? 0 : alphaAt(*group_, Dispatch::time());
}

bool CardButtons::groupVisible() const {
    return alpha() > 0.5;
}

// Cancels the pending half-fade first: a timer left from an earlier fade could otherwise fire
// during a later one and let clicks through too soon.
void CardButtons::passClicks(bool through) {
    halfFaded_.cancel();
    group_->setAttribute(Qt::WA_TransparentForMouseEvents, through);
}

void CardButtons::track(QWidget* surface) {
    if (!surface)
        return;
    // Without mouse tracking Qt sends moves only while a button is held, and hovering would go
    // unnoticed.
    surface->setMouseTracking(true);
    surface->installEventFilter(this);
}

QPointF CardButtons::hostPoint(QPoint global) const {
    const QPointF w = host_->mapFromGlobal(QPointF(global));
    return QPointF(w.x(), host_->height() - w.y());
}

// Watches without consuming: it returns false on every path, so the surface still handles its own
// events.
bool CardButtons::eventFilter(QObject* watched, QEvent* event) {
    auto* surface = qobject_cast<QWidget*>(watched);
    if (!surface)
        return false;
    if (event->type() == QEvent::MouseMove) {
        auto* e = static_cast<QMouseEvent*>(event);
        pointerOverPanel(hostPoint(e->globalPosition().toPoint()));
    } else if (event->type() == QEvent::Leave) {
        // Moving onto the capsule leaves the surface too: that is not an exit.
        const QPointF p = hostPoint(QCursor::pos());
        const QRectF up = capsuleFrame();
        if (!(groupVisible() &&
              up.adjusted(-kInsideSlack, -kInsideSlack, kInsideSlack, kInsideSlack).contains(p))) {
            group_->pointerAt(std::nullopt);
            hide(true);
        }
    }
    return false;
}

void CardButtons::pointerOverPanel(QPointF point) {
    if (!group_->isHidden()) {
        // In y-up coordinates topLeft() is the corner with the smallest y, so the difference is
        // measured from the capsule's lower left corner.
        group_->pointerAt(point - capsuleFrame().topLeft());
    }
    pointerMoved(point);
}

// With useCurrentMouse the given point is ignored and the real cursor position is taken, unless
// the host is not visible.
void CardButtons::pointerMoved(QPointF point, bool useCurrentMouse) {
    if (useCurrentMouse) {
        if (!host_->isVisible())
            return;
        point = hostPoint(QCursor::pos());
    }
    // While a card is shown, a pointer within 6 of the capsule keeps it without asking resolve, so
    // a small slip does not lose the capsule or switch cards. A capsule that is fading out has no
    // shown_ and gets no such grace.
    if (!group_->isHidden() && shown_) {
        const QRectF up = capsuleFrame();
        if (up.adjusted(-kKeepAround, -kKeepAround, kKeepAround, kKeepAround).contains(point))
            return;
    }
    std::optional<std::pair<CardHover, Actions>> answer = resolve ? resolve(point) : std::nullopt;
    if (answer)
        show(answer->first, answer->second);
    else
        hide(true);
}

// The inverse of place(). With a host 400 high, a widget at y = 10 and 24 high has its y-up frame
// at 400 - 10 - 24 = 366, and place() turns 366 + 24 = 390 back into 10.
QRectF CardButtons::capsuleFrame() const {
    const QRect g = group_->geometry();
    return QRectF(g.x(), host_->height() - g.y() - g.height(), g.width(), g.height());
}

void CardButtons::place(const QRectF& frame) {
    // Host y-up to widget y-down.
    const QRect r(int(frame.x()), int(host_->height() - frame.bottom()), int(frame.width()),
                  int(frame.height()));
    if (group_->geometry() != r)
        group_->setGeometry(r);
}

void CardButtons::show(const CardHover& hover, const Actions& actions) {
    const bool visible = !group_->isHidden() && !fadingOut_;
    const bool sameCard = shown_ && shown_->index == hover.index;
    // Pointer moves arrive here repeatedly for the same card. Going on would call rebuild(), which
    // collapses the lights and forgets a press in progress.
    if (sameCard && *shown_ == hover && actions_ == actions && visible)
        return;
    shown_ = hover;
    actions_ = actions;
    group_->rebuild(actions, dark);
    if (hover.frame.width() < kMinCardWidth || hover.frame.height() < kMinCardHeight) {
        // This also clears the shown_ set just above, so a card that is too small never counts as
        // shown.
        hide(true);
        return;
    }
    place(placement(hover, QSizeF(host_->width(), host_->height())));
    group_->raise();
    // The same card with a new frame or new actions has been rebuilt and moved by now; it keeps
    // its opacity instead of fading in again.
    if (visible && sameCard)
        return;
    fadingOut_ = false;
    passClicks(false);
    {
        Transaction tx;
        // Starts from zero without an implicit animation, since the fade in below is explicit.
        tx.setDisableActions(true);
        group_->rootLayer()->setOpacity(0);
    }
    group_->show();
    fadeTo(*group_, 1, kFadeIn, TimingFunction::easeOut());
}

void CardButtons::hide(bool animated) {
    // Cleared before the early returns, so a hidden or already fading capsule no longer stands for
    // a card either.
    shown_.reset();
    if (group_->isHidden())
        return;
    if (!animated) {
        fadingOut_ = false;
        passClicks(false);
        group_->hide();
        Transaction tx;
        tx.setDisableActions(true);
        group_->rootLayer()->removeAnimation("opacity");
        group_->rootLayer()->setOpacity(0);
        return;
    }
    if (fadingOut_)
        return;
    fadingOut_ = true;
    // Opened before fadeTo() so that the fade belongs to this transaction and the completion runs
    // when it ends.
    Transaction tx;
    tx.setCompletion([this, group = QPointer<LightGroup>(group_)] {
        // A show in between keeps the capsule.
        if (group && fadingOut_ && !shown_) {
            fadingOut_ = false;
            passClicks(false);
            group_->hide();
        }
    });
    fadeTo(*group_, 0, kFadeOut, TimingFunction::linear());
    // Below half its opacity the fading capsule lets clicks through to the
    // card under it: find when the fade crosses that line.
    const double now = Dispatch::time();
    // Samples the fade in 20 steps. From full opacity the linear fade reaches 0.5 at step 10, a
    // delay of about 0.05 s; one that starts at 0.4 stops at step 0, with no delay.
    constexpr int steps = 20;
    int step = 0;
    while (step < steps && alphaAt(*group_, now + kFadeOut * step / steps) > 0.5)
        ++step;
    halfFaded_ = Dispatch::after(kFadeOut * step / steps, [this] {
        if (fadingOut_)
            group_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    });
}

void CardButtons::lightClicked(int light) {
    // Lights without an action are ignored, as is a click that arrives after hiding has begun.
    if (!shown_ || light < 0 || light > 3 || !actions_[size_t(light)])
        return;
    // Index and action are copied first because hide() clears shown_. The capsule is gone before
    // onAction runs, so the callback may change the cards or call show() again.
    const int index = shown_->index;
    const Action action = *actions_[size_t(light)];
    hide(false);
    if (onAction)
        onAction(action, index);
}

// Inside the host the moves of a tracked surface decide what happens next; the capsule is
// dismissed from here only when the cursor has left the host.
void CardButtons::leftCapsule() {
    if (!host_->rect().contains(host_->mapFromGlobal(QCursor::pos())))
        hide(true);
}

// One line of state, for example "card=3 buttons=[close,minimize,-,quit] hidden=false alpha=1.00",
// where a dash marks no card or a light without an action.
QString CardButtons::debugSummary() const {
    QStringList names;
    for (const std::optional<Action>& a : actions_)
        names << (a ? caseName(*a) : QStringLiteral("-"));
    // Hidden means hidden: a capsule still fading out is shown, at the alpha drawn.
    return QStringLiteral("card=%1 buttons=[%2] hidden=%3 alpha=%4")
        .arg(shown_ ? QString::number(shown_->index) : QStringLiteral("-"), names.join(','),
             group_->isHidden() ? QStringLiteral("true") : QStringLiteral("false"),
             QString::asprintf("%.2f", alpha()));
}

// --- LightGroup

LightGroup::LightGroup(CardButtons& owner, QWidget* parent) : LayerView(parent), owner_(owner) {
    // In this class width and height are the capsule's fixed size and hide QWidget's functions of
    // the same names.
    resize(int(width), int(height));
    setMouseTracking(true);
    glass_ = GlassLayer::make(GlassMaterial::popover, height / 2);
    glass_->setFrame(QRectF(0, 0, width, height));
    glass_->setOpacity(0);
    rootLayer()->addSublayer(glass_);
    // Added after the glass so that the lights are drawn on top of it.
    canvas_ = Layer::make();
    canvas_->setFrame(QRectF(0, 0, width, height));
    rootLayer()->addSublayer(canvas_);
    for (size_t i = 0; i < 4; ++i) {
        discs_[i] = Layer::make();
        discs_[i]->setBorderWidth(0.5);
        glyphs_[i] = Layer::make();
        glyphs_[i]->setContentsGravity(ContentsGravity::resizeAspect);
        discs_[i]->addSublayer(glyphs_[i]);
        canvas_->addSublayer(discs_[i]);
    }
    setAccessibleName(QStringLiteral("group"));
    layoutLights(false);
}

// Takes a new set of actions and returns to the small, unhovered, unpressed state. Everything is
// set without animation, so nothing of the previous card blends into the next.
void LightGroup::rebuild(const CardButtons::Actions& actions, bool dark) {
    actions_ = actions;
    expanded_ = false;
    hovered_.reset();
    pressed_.reset();
    if (auto* g = dynamic_cast<GlassLayer*>(glass_.get())) {
        g->setStyle(glassStyleForTint(glassTintAmount()));
        g->setDark(dark);
    }
    Transaction tx;
    tx.setDisableActions(true);
    glass_->setOpacity(0);
    for (int i = 0; i < 4; ++i) {
        const std::optional<CardButtons::Action>& a = actions_[size_t(i)];
        const LightColours& c = lightColours(i);
        // A light without an action stays in its place as a grey disc with no glyph, so the other
        // positions do not shift.
        discs_[size_t(i)]->setBackgroundColor(a ? c.fill : grey(dark ? 0.36 : 0.8));
        discs_[size_t(i)]->setBorderColor(a ? c.border : grey(dark ? 0.28 : 0.68));
        glyphs_[size_t(i)]->setContents(a ? cardButtonGlyph(*a, c.glyph) : QImage());
    }
    setToolTip(QString());
    layoutLights(false);
}

// Moves lights and glass to the state held in expanded_, hovered_ and pressed_. Callers change
// those first and then call this.
void LightGroup::layoutLights(bool animated) {
    {
        Transaction tx;
        if (animated) {
            tx.setAnimationDuration(kSpring);
            tx.setTimingFunction(TimingFunction::bezier(0.3, 1.45, 0.5, 1)); // an overshoot
        } else {
            tx.setDisableActions(true);
        }
        for (int i = 0; i < 4; ++i) {
            // Small lights are 12 wide with centres at 16, 35.5, 55 and 74.5; expanded ones are 22
            // wide with centres at 17, 47, 77 and 107, which leaves gaps of 8.
            const double d = expanded_ ? 22 : 12;
            const double cx = expanded_ ? 30 * i + 17 : 19.5 * i + 16;
            Layer& disc = *discs_[size_t(i)];
            disc.setFrame(QRectF(cx - d / 2, height / 2 - d / 2, d, d));
            disc.setCornerRadius(d / 2);
            double scale = 1;
            // A hovered light grows to 1.12 and drops back to 1 while pressed. A pressed light the
            // pointer has slid off shrinks to 0.92 until release.
            if (expanded_ && hovered_ == i)
                scale = pressed_ == i ? 1 : 1.12;
            else if (pressed_)
                scale = pressed_ == i ? 0.92 : 1;
            disc.setTransform(Transform3D::scale(scale, scale, 1));
            const double g = 0.56 * d;
            glyphs_[size_t(i)]->setFrame(QRectF((d - g) / 2, (d - g) / 2, g, g));
            glyphs_[size_t(i)]->setOpacity(expanded_ ? 1 : 0);
        }
    }
    // A separate transaction, after the first has closed, so the glass fades over its own duration
    // and does not take the lights' overshooting curve.
    Transaction tx;
    tx.setAnimationDuration(animated ? kGlassFade : 0);
    if (!animated)
        tx.setDisableActions(true);
    glass_->setOpacity(expanded_ ? 1 : 0);
}

std::optional<int> LightGroup::lightAt(QPointF point) const {
    // Expanded centres are 30 apart, so circles of 15 just touch. Collapsed centres are 19.5 apart
    // and circles of 10 overlap slightly; there the lower index wins.
    const double reach = expanded_ ? 15 : 10;
    for (int i = 0; i < 4; ++i) {
        const QPointF c = discs_[size_t(i)]->frame().center();
        if (std::hypot(point.x() - c.x(), point.y() - c.y()) <= reach)
            return i;
    }
    return std::nullopt;
}

// Takes a point in the capsule's coordinates, or nothing when the pointer has left. It returns
// early when nothing changes, so repeated moves do not restart the animation.
void LightGroup::pointerAt(std::optional<QPointF> point) {
    const bool inside = point && QRectF(0, 0, width, height)
                                     .adjusted(-kInsideSlack, -kInsideSlack, kInsideSlack, kInsideSlack)
                                     .contains(*point);
    if (inside) {
        const std::optional<int> light = lightAt(*point);
        if (expanded_) {
            if (light == hovered_)
                return;
            // pressed_ is kept here: sliding to another light and back before release still counts
            // as a click. Leaving the capsule clears it and cancels the press.
            hovered_ = light;
        } else {
            expanded_ = true;
            hovered_ = light;
        }
    } else if (expanded_) {
        expanded_ = false;
        hovered_.reset();
        pressed_.reset();
    } else if (hovered_) {
        hovered_.reset();
        pressed_.reset();
    } else {
        return;
    }
    changed();
}

void LightGroup::changed() {
    // A grey light can be hovered too, but it has no action and so gets an empty tooltip.
    const std::optional<CardButtons::Action> a = hovered_ ? actions_[size_t(*hovered_)] : std::nullopt;
    setToolTip(a ? CardButtons::title(*a) : QString());
    layoutLights(true);
}

void LightGroup::mouseDownAt(QPointF point) {
    const std::optional<int> light = lightAt(point);
    if (light && actions_[size_t(*light)]) {
        pressed_ = light;
        layoutLights(true);
    }
}

void LightGroup::mouseUpAt(QPointF point) {
    const std::optional<int> light = lightAt(point);
    // The press is cleared and the lights laid out before the owner is told, since lightClicked()
    // hides the capsule and runs outside code. Press and release must fall on the same light.
    const std::optional<int> down = pressed_;
    pressed_.reset();
    layoutLights(true);
    if (down && light == down)
        owner_.lightClicked(*light);
}

void LightGroup::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        mouseDownAt(toLayer(e->position()));
    // Other buttons are accepted as well, so a press on the capsule does not travel on to the
    // parent widget.
    e->accept();
}

void LightGroup::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        mouseUpAt(toLayer(e->position()));
    e->accept();
}

void LightGroup::mouseMoveEvent(QMouseEvent* e) {
    pointerAt(toLayer(e->position()));
    e->accept();
}

void LightGroup::leaveEvent(QEvent* e) {
    // Collapses the lights first; the owner then decides whether the capsule goes too.
    pointerAt(std::nullopt);
    owner_.leftCapsule();
    LayerView::leaveEvent(e);
}

} // namespace bq
