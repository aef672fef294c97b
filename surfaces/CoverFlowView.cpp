/*
 * Draws a row of cards standing on a floor in perspective and glides it to the selected one.
 * present stores its arguments, works out the box, floor, caption, spotlight and glass rectangle
 * for the current size, then puts the row on the selection without motion. select moves target;
 * unless motion is reduced, a display link then calls step, which springs position toward it and
 * has layoutCards pose the cards again. layoutCards also rebuilds the hit areas that clicks and
 * hover read. When the view's size changes, layoutLayers replays the stored present with the
 * current selection.
 */
#include "surfaces/CoverFlowView.h"

#include "render/layers/Transaction.h"
#include "surfaces/CardTitles.h"
#include "surfaces/Glass.h"
#include "surfaces/SurfaceMouse.h"

#include <algorithm>
#include <cmath>

namespace bq {

namespace {

constexpr double kTitleFade = 0.14;
constexpr double kPictureChange = 0.22;
// The row is "between states" (no hover buttons) while this far from its target.
constexpr double kHoverStill = 0.02;

} // namespace

CoverFlowView::CoverFlowView(Mode mode, QWidget* parent) : SwitcherSurface(parent), mode_(mode) {
    style_.background = BackgroundStyle::blur;
    style_.dim = 0.22;
    style_.reflection = 0.4;
    style_.angle = 50;

    spotlight_ = GradientLayer::make();
    spotlight_->name = "spotlight";
    spotlight_->setType(GradientLayer::Type::radial);
    spotlight_->setActionsDisabled(true);
    spotlight_->setHidden(true);
    stage_ = Layer::make();
    stage_->name = "stage";
    stage_->setDisabledActions({"position", "bounds", "frame", "contents", "hidden"});
    label_ = TextLayer::make();
    label_->name = "label";
    label_->setWrapped(true);
    label_->setAlignment(TextAlignment::center);
    label_->setDisabledActions({"position", "bounds", "frame", "contents", "hidden"});
    rootLayer()->addSublayer(spotlight_);
    rootLayer()->addSublayer(stage_);
    rootLayer()->addSublayer(label_);
}

CoverFlowView::~CoverFlowView() = default;

QSizeF CoverFlowView::cardSize(CardMode mode, const StyleParameters& style, int) {
    return coverFlowCardBox(mode_, QSizeF(width(), height()), mode == CardMode::windows, style.size);
}

FittedSize CoverFlowView::fittedCardSize(QSizeF content, QSizeF box) const {
    return bq::fittedCardSize(content, box.height(), 0.6, 1.9);
}

SurfaceCard CoverFlowView::sizedForBox(SurfaceCard card) const {
    // An icon card has no size of its own: it is drawn at the largest size of
    // its image's aspect that fits the box, so in the 1.6:1 window box a
    // square icon stands inside the card instead of spilling off the floor.
    if (card.content && !card.content->isFramed) {
        const QSize px = card.content->pixelSize();
        card.content->size = px.isEmpty() ? box_ : defaultFittedCardSize(QSizeF(px), box_).size;
    }
    return card;
}

void CoverFlowView::present(const std::vector<SurfaceCard>& cards, int selection, CardMode mode,
                            const StyleParameters& style, Appearance appearance, double scale) {
    // Stored before the size check, so that layoutLayers can replay these arguments once the view
    // has a usable size.
    lastPresent_ = PresentArgs{cards, mode, style, appearance, scale};
    const QSizeF size(width(), height());
    if (size.width() < 40 || size.height() < 40) {
        // Nothing is drawn yet; the selection waits with the cards for the
        // first usable layout.
        presentedSize_ = QSizeF();
        target = position = cards.empty() ? 0 : std::clamp(selection, 0, int(cards.size()) - 1);
        velocity = 0;
        return;
    }
    presentedSize_ = size;
    style_ = style;
    contentScale_ = scale;
    cardsData_ = cards;
    box_ = coverFlowCardBox(mode_, size, mode == CardMode::windows, style.size);
    std::vector<SurfaceCard> working;
    working.reserve(cards.size());
    for (const SurfaceCard& card : cards)
        working.push_back(sizedForBox(card));
    rebuild(working, selection, appearance, box_, scale);
}

void CoverFlowView::rebuild(const std::vector<SurfaceCard>& cards, int selection, Appearance appearance,
                            QSizeF box, double scale) {
    {
        Transaction tx;
        tx.setDisableActions(true);
        // animateExit leaves its end state in place, so a view presented again would stay shrunk
        // without this.
        stage_->removeAnimation("exit");
        const double W = width(), H = height(), b = box.width(), c = box.height();
        const double midX = W / 2;
        titleOnDark_ = style_.background == BackgroundStyle::dark || appearance == Appearance::dark;
        rootLayer()->setBackgroundColor(titleOnDark_ ? QColor::fromRgbF(0, 0, 0, style_.dim)
                                                     : QColor::fromRgbF(1, 1, 1, style_.dim * 0.55));
        label_->setHidden(!style_.showTitles);
        // The floor lies 0.3 of a card height below the middle of the view, rounded down to a
        // whole point. With H = 800 and c = 200 it is 400 - 60 = 340, so the cards reach up to 540
        // and the search field starts at 574.
        floorY_ = std::floor(H / 2 - c * 0.3);
        searchFieldBottom_ = c + floorY_ + 34; // the search bar sits 34 pt above the cards
        count_ = int(cards.size());
        anchorX_ = mode_ == Mode::shelf ? shelfAnchor(count_, W, b, style_) : 0;
        // A full-size stage centred at the cards' middle height: the
        // perspective's vanishing point is the middle of the selected card.
        stage_->setFrame(QRectF(0, c * 0.5 + floorY_ - H * 0.5, W, H));
        // coverFlowProjection uses the same distance of 3.6 box widths; if the two differ, the hit
        // areas and the fading no longer match the cards as drawn.
        stage_->setSublayerTransform(Transform3D::perspective(3.6 * b));

        // Layers are reused between presentations and the list never shrinks; those past count_
        // are hidden below. Code that walks cards_ must therefore stop at count_.
        while (cards_.size() < size_t(count_)) {
            auto layer = CardLayer::make();
            stage_->addSublayer(layer);
            cards_.push_back(std::move(layer));
        }
        for (size_t i = 0; i < cards_.size(); ++i) {
            CardLayer& layer = *cards_[i];
            if (i >= size_t(count_)) {
                layer.setHidden(true);
                continue;
            }
            layer.setContentsScale(scale);
            layer.edged = edgedCards;
            layer.configure(cards[i], box, style_.reflection);
            layer.setPosition(QPointF(W / 2, H / 2 - c * 0.5));
        }

        label_->setContentsScale(scale);
        double k = mode_ == Mode::shelf ? std::min(W * 0.6, std::max(b * 1.5, 420.0))
                                        : std::min(W * 0.5, std::max(b * 1.6, 480.0));
        k = std::min(k, 760.0);
        const double x = std::min(W - 16 - k, std::max(16.0, midX + readingAnchorX() - k / 2));
        const double y0 = style_.background == BackgroundStyle::glass && style_.reflection < 0.05
                              ? floorY_ - 10
                              : floorY_ - std::min(c * 0.32, 130.0) - 6; // below the reflections
        label_->setFrame(QRectF(std::floor(x), std::floor(y0 - 44), k, 44));
    }
    // Comes after the label's frame and titleOnDark_ are set, since the text is built for that
    // width and ground.
    applyTitle(false);
    {
        Transaction tx;
        tx.setDisableActions(true);
        updateSpotlight(QPointF(width() / 2.0 + readingAnchorX(), floorY_ + box.height() * 0.3));
        // The order matters: this reads the caption's frame, and layoutCards then fades the cards
        // against the glass rectangle it leaves behind.
        updateGlassBounds();
        const int s = count_ <= 1 ? 0 : std::clamp(selection, 0, count_ - 1);
        target = position = s;
        velocity = 0; // no glide after a presentation
        layoutCards();
    }
}

void CoverFlowView::updateSpotlight(QPointF centre) {
    const double W = width(), H = height();
    std::optional<double> g = spotlightAlpha(style_.background, style_.dim, W);
    spotlight_->setHidden(!g);
    if (!g)
        return;
    const double b = box_.width(), c = box_.height();
    spotlight_->setFrame(QRectF(0, 0, W, H));
    const double base = titleOnDark_ ? 0 : 1;
    spotlight_->setColors({QColor::fromRgbF(base, base, base, *g),
                           QColor::fromRgbF(base, base, base, *g * 0.85),
                           QColor::fromRgbF(base, base, base, 0)});
    spotlight_->setLocations({0, 0.5, 1});
    const QPointF start(centre.x() / W, centre.y() / H);
    spotlight_->setStartPoint(start);
    spotlight_->setEndPoint(start + QPointF(std::min(2.6 * b / W, 0.62), std::min(1.9 * c / H, 0.6)));
}

void CoverFlowView::updateGlassBounds() {
    if (style_.background != BackgroundStyle::glass || count_ < 1) {
        glassBounds_.reset();
        return;
    }
    const double W = width(), H = height(), b = box_.width(), c = box_.height(), midX = W / 2;
    // y grows upward, so QRectF's bottom() is the caption's upper edge: its 44 pt height plus 20
    // make the 64. Without a caption the glass ends 32 pt below the reflections, or below the
    // floor when reflection is under 0.05.
    const double yb = style_.showTitles
                          ? label_->frame().bottom() - 64 // 20 pt below the caption
                          : (style_.reflection < 0.05 ? floorY_ : floorY_ - std::min(c * 0.32, 130.0)) - 32;
    const double h = count_ == 1   ? b * 0.5 + 32
                     : count_ == 2 ? std::min(b * 1.3, W * 0.5 - 40)
                                   : std::min(b * 1.45, W * 0.5 - 40);
    double left = midX - h, right = midX + h;
    if (mode_ == Mode::shelf) {
        left = midX + anchorX_ - b * 0.5 - 32;
        // From the third card on, one more card widens the glass by half a box width: four cards
        // give 1 + 1.42 = 2.42 widths from the selected card's centre, plus 32 pt.
        right = std::min((std::max(count_ - 2, 0) * 0.5 + 1.42) * b + midX + anchorX_ + 32, W - 40);
        if (layoutDirection() == Qt::RightToLeft) {
            const double fromLeft = left;
            left = W - right;
            right = W - fromLeft;
        }
    }
    const double top = floorY_ + c + 32;
    glassBounds_ = QRectF(left, yb, right - left, top - yb).intersected(QRectF(16, 16, W - 32, H - 32));
}

void CoverFlowView::layoutCards() {
    Transaction tx;
    tx.setDisableActions(true);
    hitAreas_.clear();
    const double W = width(), b = box_.width(), c = box_.height(), midX = W / 2;
    const int n = count_;
    for (int i = 0; i < n && size_t(i) < cards_.size(); ++i) {
        CardLayer& layer = *cards_[size_t(i)];
        const double l = coverFlowOffset(mode_, n, i - position);
        // Read from the right, the carousel runs the other way: the poses
        // are mirror images, so the next card comes in from the left; the
        // shelf starts at the right.
        const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
        // Negating the offset mirrors the flow, which is centred in the view. The shelf runs one
        // way from its anchor, so its finished pose is mirrored instead.
        const double flowOffset = rightToLeft ? -l : l;
        CardPose pose =
            mode_ == Mode::shelf ? shelfPose(l, b, anchorX_, style_) : flowPose(flowOffset, b, style_);
        if (mode_ == Mode::shelf && rightToLeft)
            pose = mirroredPose(pose);
        const double s = coverFlowProjection(pose.z, b);
        const double xp = pose.x * s;
        double fade;
        if (!glassBounds_) {
            // Fades by the distance of the card's centre from the side of the view. With W = 1440
            // and b = 360 a card is full up to 572.4 pt from the middle and gone at 698.4.
            fade = (W / 2 - 0.06 * b - std::abs(xp)) / (0.35 * b);
        } else {
            const double room = xp >= 0 ? glassBounds_->right() - midX : midX - glassBounds_->left();
            // Here the card's outer edge counts: half its projected width is taken off, so it is
            // fully faded once that edge comes within 16 pt of the glass rim.
            fade = (room - 16 - std::abs(xp) - 0.5 * s * std::max(0.2 * b, b * pose.cosine)) / (0.3 * b);
        }
        fade = std::clamp(fade, 0.0, 1.0);
        // A wrapping card jumps from one end of the row to the other at the seam. Its opacity
        // reaches 0 there, so the jump does not show.
        const double seam = coverFlowSeamFade(mode_, n, l);
        const float o = float(pose.opacity * seam * fade);
        if (o < 0.002f) {
            if (!layer.isHidden())
                layer.setHidden(true);
            continue;
        }
        layer.setHidden(false);
        layer.setTransform(pose.transform);
        layer.setZPosition(pose.order * 0.01);
        layer.setOpacity(o);
        const double wanted = layer.isFramed() ? std::clamp(pose.shade, 0.0, 0.8) : 0.0;
        if (std::abs(layer.shade->opacity() - wanted) > 0.004)
            layer.shade->setOpacity(wanted);
        // At this depth a card is drawn at 1 / 0.15, about 6.7 times its size. Cards nearer to the
        // eye than that, or at 0.15 opacity or less, take no clicks or hover.
        if (pose.z < 0.85 * 3.6 * b && o > 0.15) {
            const double wp = std::max(0.2 * b, b * pose.cosine) * s;
            hitAreas_.push_back({i, QRectF(midX + xp - wp / 2, floorY_, wp, c * s), pose.order});
        }
    }
    // hitCard returns the first match, and cardHover treats earlier entries as lying in front, so
    // both depend on this order.
    std::stable_sort(hitAreas_.begin(), hitAreas_.end(),
                     [](const HitArea& a, const HitArea& b) { return a.order > b.order; });
}

// The new content goes into both stored copies, cardsData_ and lastPresent_. Without the second, a
// change of size would replay present with the old picture.
void CoverFlowView::updateCard(int index, const CardContent& content) {
    if (index < 0 || index >= count_ || size_t(index) >= cardsData_.size())
        return;
    cardsData_[size_t(index)].content = content;
    if (lastPresent_ && size_t(index) < lastPresent_->cards.size())
        lastPresent_->cards[size_t(index)].content = content;
    if (size_t(index) >= cards_.size())
        return;
    Transaction tx;
    tx.setAnimationDuration(kPictureChange);
    tx.setTimingFunction(TimingFunction::bezier(0.25, 0.8, 0.25, 1));
    // An icon card keeps the box present gave it (it has no size of its own).
    cards_[size_t(index)]->configure(sizedForBox(cardsData_[size_t(index)]), box_, style_.reflection);
}

void CoverFlowView::showLiveFrame(int index, const std::optional<QImage>& picture,
                                  const std::optional<QImage>& reflection) {
    if (index < 0 || index >= count_ || size_t(index) >= cards_.size())
        return;
    Transaction tx;
    tx.setDisableActions(true);
    cards_[size_t(index)]->setLiveFrame(picture, reflection);
}

void CoverFlowView::setTitle(const QString& primary, const std::optional<QString>& detail, bool animated) {
    titlePrimary_ = primary;
    titleDetail_ = detail;
    applyTitle(animated);
}

void CoverFlowView::applyTitle(bool animated) {
    Transaction tx;
    tx.setDisableActions(true);
    if (animated)
        label_->addAnimation(FadeTransition::make(kTitleFade), "title");
    label_->setString(titleAttributes(titlePrimary_, titleDetail_, titleOnDark_,
                                      label_->bounds().width() - 20, titleCut()));
}

void CoverFlowView::animateEnter() {
    stage_->removeAnimation("exit");
    popIn(*stage_, 0.985, devicePixelRatioF());
}

void CoverFlowView::animateExit() {
    if (link_)
        link_->setPaused(true);
    const QRectF b = stage_->bounds();
    const QPointF a = stage_->anchorPoint();
    // Moves the origin of the scaling from the anchor point to the middle of the stage. With the
    // anchor at (0.5, 0.5) both are 0; at (0, 0) on a 1000 by 800 stage they are 500 and 400.
    const double dx = (0.5 - a.x()) * b.width(), dy = (0.5 - a.y()) * b.height();
    auto shrink = BasicAnimation::make(
        "transform", Transform3D::identity(),
        Transform3D::translation(dx, dy, 0).scaled(0.98, 0.98, 1).translated(-dx, -dy, 0), 0.08,
        TimingFunction::easeIn());
    shrink->fillForwards = true;
    shrink->removedOnCompletion = false;
    stage_->addAnimation(std::move(shrink), "exit");
}

void CoverFlowView::select(int k) {
    const int n = count_;
    if (n <= 0)
        return;
    // target is not kept within 0 ... n - 1 when the row wraps. With five cards and target 4,
    // selecting card 0 gives 5, one step forward, rather than four steps back.
    target = coverFlowSelectTarget(mode_, n, target, k);
    if (reducesMotion()) {
        position = target;
        velocity = 0;
        layoutCards();
        return;
    }
    if (!link_) {
        // Paused on creation; a frame per refresh of the screen while the row moves.
        link_ =
            std::make_unique<DisplayLink>([this](double t, double d) { step(t, d); }, screenRefreshRate());
    }
    // Zero makes coverFlowFrameTime use the nominal duration, so the time spent paused does not
    // count as a frame. A row already gliding keeps its velocity and its clock and just heads for
    // the new target.
    if (link_->isPaused()) {
        lastTimestamp_ = 0;
        link_->setPaused(false);
    }
}

void CoverFlowView::step(double t, double frameDuration) {
    const double dt = coverFlowFrameTime(lastTimestamp_, t, frameDuration);
    lastTimestamp_ = t;
    // layoutCards still runs after the link is paused, so the last frame shows the row exactly at
    // target.
    if (coverFlowSpringStep(position, velocity, target, dt, style_.motion)) {
        link_->setPaused(true);
        lastTimestamp_ = 0;
    }
    layoutCards();
}

// Repeats the drawing's projection by hand: corners relative to the card's bottom middle, times
// its transform, divided by the perspective term. The index must belong to an existing layer, as
// at() throws otherwise. A hidden card gives the corners of its last transform.
std::array<QPointF, 4> CoverFlowView::cardQuad(int index) const {
    const CardLayer& layer = *cards_.at(size_t(index));
    const Transform3D t = layer.transform();
    const double b = box_.width(), c = box_.height();
    const double m34 = stage_->sublayerTransform().m34;
    const QRectF pic = layer.picture();
    const QRectF stageFrame = stage_->frame();
    const QPointF corners[4] = {{pic.left(), pic.bottom()},
                                {pic.right(), pic.bottom()},
                                {pic.right(), pic.top()},
                                {pic.left(), pic.top()}}; // y up: bottom() is the upper edge
    std::array<QPointF, 4> out;
    for (int i = 0; i < 4; ++i) {
        const double x = corners[i].x() - b / 2, y = corners[i].y();
        const double xp = x * t.m11 + y * t.m21 + t.m41;
        const double yp = x * t.m12 + y * t.m22 + t.m42;
        const double zp = x * t.m13 + y * t.m23 + t.m43;
        // The lower bound limits the enlargement to 20 times and keeps a point behind the eye from
        // flipping over.
        const double w = std::max(1 + m34 * zp, 0.05);
        out[size_t(i)] =
            QPointF(stageFrame.center().x() + xp / w, stageFrame.center().y() + (yp - c / 2) / w);
    }
    return out;
}

std::optional<CardHover> CoverFlowView::cardHover(QPointF p) {
    if (std::abs(position - target) >= kHoverStill)
        return std::nullopt;
    std::vector<QRectF> inFront;
    for (const HitArea& area : hitAreas_) {
        if (size_t(area.index) >= cards_.size())
            continue;
        const std::array<QPointF, 4> q = cardQuad(area.index);
        if (!quadContains(q, p)) {
            inFront.push_back(QPolygonF(QList<QPointF>(q.begin(), q.end())).boundingRect());
            continue;
        }
        // The largest upright rectangle inside the turned picture, cut back
        // where cards in front cover it.
        double left = std::max(q[0].x(), q[3].x()), right = std::min(q[1].x(), q[2].x());
        const double bottom = std::max(q[3].y(), q[2].y()), top = std::min(q[0].y(), q[1].y());
        for (const QRectF& r : inFront) {
            // With y upward, r.bottom() is the upper edge of the covering card. That card trims
            // the side its centre lies on: a picture from 100 to 300 under a card from 250 to 400,
            // centre 325, ends at 250.
            if (r.bottom() > bottom && r.top() < top && r.right() > left && r.left() < right) {
                if (r.center().x() >= (left + right) / 2)
                    right = std::min(right, r.left());
                else
                    left = std::max(left, r.right());
            }
        }
        // Nothing is left of the picture under the pointer, so no card behind it is offered
        // either.
        if (right <= left || top <= bottom)
            return std::nullopt;
        return CardHover{area.index, QRectF(left, bottom, right - left, top - bottom),
                         CardHover::Placement::corner};
    }
    return std::nullopt;
}

// Returns -1 between cards. It tests the upright rectangles from layoutCards, not the slanted
// quads that cardHover uses, so the two can differ near a turned card's edges.
int CoverFlowView::hitCard(QPointF p) const {
    for (const HitArea& area : hitAreas_)
        if (area.rect.contains(p))
            return area.index;
    return -1;
}

void CoverFlowView::primaryClick(QPointF p) {
    deliverClick(*this, hitCard(p), true, p, QPoint());
}

void CoverFlowView::secondaryClick(QPointF p, QPoint globalPosition) {
    deliverClick(*this, hitCard(p), false, p, globalPosition);
}

void CoverFlowView::mousePressEvent(QMouseEvent* event) {
    deliverMousePress(*this, event, [this](QPointF p) { return hitCard(p); });
}

void CoverFlowView::wheelEvent(QWheelEvent* event) {
    deliverWheel(*this, event);
}

void CoverFlowView::hideEvent(QHideEvent* event) {
    SwitcherSurface::hideEvent(event);
    // Off screen: no frames until the next selection change.
    if (link_)
        link_->setPaused(true);
}

void CoverFlowView::layoutLayers() {
    // An unchanged size must not replay present, which would end a running glide by setting
    // position to target. After a present in a view that was too small, presentedSize_ is an
    // invalid size and matches no real one.
    if (!lastPresent_ || QSizeF(width(), height()) == presentedSize_)
        return;
    const PresentArgs args = *lastPresent_;
    // target can be several rounds away: 7 with five cards is index 2.
    present(args.cards, coverFlowIndexFor(target, int(args.cards.size())), args.mode, args.style,
            args.appearance, args.scale);
}

} // namespace bq
