/*
 * Shows a set of cards as tiles in a layer tree and keeps a selection plate and a caption in step
 * with the chosen one. A call to present stores the cards and style, grows the pool of tile
 * layers, fills each tile in use, lays the tiles out and then places plate and caption. Tile order
 * matters here: filling a tile decides whether its picture is visible, the layout reads that and
 * writes frames_, and the plate, hit testing and hovering read frames_. Later calls change less:
 * select moves the plate, updateCard swaps one card's content and repacks only if its shape
 * changed, and showLiveFrame replaces just the pixels. A resize goes through present again with
 * the stored values.
 */
#include "surfaces/GridSwitcherView.h"

#include "cards/Badges.h"
#include "platform/Dispatch.h"
#include "render/layers/Fonts.h"
#include "render/layers/Transaction.h"
#include "surfaces/CardTitles.h"
#include "surfaces/SurfaceMouse.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <map>

namespace bq {

namespace {

// The selection plate's spring.
constexpr double kSpringMass = 1, kSpringStiffness = 420, kSpringDamping = 40;
// A new picture cross-fades in over this long.
constexpr double kPictureFade = 0.25;
constexpr double kTitleFade = 0.14;

QPainterPath roundedPath(const QRectF& r, double radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

TruncationMode truncationFor(TitleCut cut) {
    switch (cut) {
    case TitleCut::start:
        return TruncationMode::start;
    case TitleCut::middle:
        return TruncationMode::middle;
    case TitleCut::end:
        return TruncationMode::end;
    }
    // Reached only by a value outside the three enumerators, which is then cut in the middle.
    return TruncationMode::middle;
}

} // namespace

// Builds the fixed part of the tree. The panel goes into the root before content_, so the glass
// lies under the cards and is not part of what animateEnter moves. In a mode without a panel
// panel_ stays null, which is why its later uses test it first.
GridSwitcherView::GridSwitcherView(Mode mode, QWidget* parent) : SwitcherSurface(parent), mode_(mode) {
    const GridMetrics& m = gridMetrics(mode);
    if (m.hasPanel) {
        panel_ = GlassLayer::make(GlassMaterial::popover, m.panelCreationRadius);
        panel_->setHidden(true);
        rootLayer()->addSublayer(panel_);
    }
    content_ = Layer::make();
    content_->name = "content";
    rootLayer()->addSublayer(content_);

    highlight_ = Layer::make();
    highlight_->name = "highlight";
    highlight_->setHidden(true);
    content_->addSublayer(highlight_);

    // The tiles are drawn one by one (not as one group picture): a new
    // picture in one card or a moving plate repaints only the pixels it
    // touches.
    tileLayer_ = Layer::make();
    tileLayer_->name = "tiles";
    content_->addSublayer(tileLayer_);

    label_ = TextLayer::make();
    label_->name = "label";
    // Each caption line stays one line: what no cut can shorten is clipped
    // at the line's end.
    label_->setWrapped(false);
    label_->setAlignment(TextAlignment::center);
    content_->addSublayer(label_);
}

GridSwitcherView::~GridSwitcherView() = default;

// Measures against the widget's present size, not presentedSize_, so it can be asked before the
// first present. The card mode and the count play no part.
QSizeF GridSwitcherView::cardSize(CardMode, const StyleParameters& style, int) {
    return gridCardSize(mode_, QSizeF(width(), height()), style.size);
}

QSizeF GridSwitcherView::drawnCardSize(CardMode, const StyleParameters& style,
                                       const std::vector<QSize>& pictures) {
    return gridDrawnCardSize(mode_, QSizeF(width(), height()), style.size, pictures);
}

// Only the box's height is passed on. The limits 0.6 and 2.2 are the ones gridTileAspect keeps for
// framed pictures and have to stay equal to them, or a fitted picture and its tile would differ in
// shape.
FittedSize GridSwitcherView::fittedCardSize(QSizeF content, QSizeF box) const {
    return bq::fittedCardSize(content, box.height(), 0.6, 2.2);
}

// The arguments are stored before the size check, so a view that is still too small to draw
// remembers what to show and layoutLayers can present it later.
void GridSwitcherView::present(const std::vector<SurfaceCard>& cards, int selection, CardMode mode,
                               const StyleParameters& style, Appearance appearance, double scale) {
    const bool windowMode = mode == CardMode::windows;
    const bool dark = appearance == Appearance::dark;
    cards_ = cards;
    style_ = style;
    windowMode_ = windowMode;
    scale_ = scale;
    isDark_ = dark;
    onDark_ = style.background == BackgroundStyle::dark || dark;
    // An index past the end lands on the last card: 7 with three cards becomes 2. The empty list
    // needs its own case because std::clamp may not be given an upper bound of -1 below a lower
    // bound of 0.
    selection_ = cards_.empty() ? 0 : std::clamp(selection, 0, int(cards_.size()) - 1);
    hasPresented_ = true;

    const QSizeF size(width(), height());
    if (size.width() < 40 || size.height() < 40) {
        // A default QSizeF is (-1, -1), which no widget size equals, so layoutLayers keeps calling
        // present until both sides reach 40.
        presentedSize_ = QSizeF();
        return;
    }
    presentedSize_ = size;
    {
        Transaction tx;
        tx.setDisableActions(true);
        const QRectF bounds(QPointF(0, 0), size);
        // A light backdrop gets a weaker veil: a dim of 0.4 gives black at 0.4 opacity, or white
        // at 0.22.
        rootLayer()->setBackgroundColor(onDark_ ? QColor::fromRgbF(0, 0, 0, style.dim)
                                                : QColor::fromRgbF(1, 1, 1, style.dim * 0.55));
        content_->setFrame(bounds);
        tileLayer_->setFrame(bounds);

        if (mode_ == Mode::apps) {
            highlight_->setBackgroundColor(QColor::fromRgbF(0, 0, 0, onDark_ ? 0.34 : 0.14));
            highlight_->setBorderWidth(0.5);
        } else {
            highlight_->setBackgroundColor(onDark_ ? QColor::fromRgbF(1, 1, 1, 0.16)
                                                   : QColor::fromRgbF(0, 0, 0, 0.08));
            highlight_->setBorderWidth(0);
        }
        highlight_->setBorderColor(QColor::fromRgbF(1, 1, 1, onDark_ ? 0.1 : 0.25));

        label_->setContentsScale(scale);
        label_->setHidden(!style.showTitles);

        if (panel_) {
            // The glass follows the panel's effective appearance (the theme,
            // or black backgrounds, decide it through onDark).
            panel_->setDark(onDark_);
            panel_->setStyle(glassStyleForTint(glassTintAmount()));
        }

        // The pool only grows. Tiles beyond the current cards are hidden below and reused when the
        // list gets longer, so after this loop tiles_ has an entry for each index of cards_.
        while (tiles_.size() < cards_.size()) {
            WindowTile t;
            t.layer = Layer::make();
            t.layer->setShadowColor(Qt::black);
            t.picture = Layer::make();
            t.picture->setContentsGravity(ContentsGravity::resizeAspectFill);
            t.picture->setMasksToBounds(true);
            t.icon = Layer::make();
            t.icon->setContentsGravity(ContentsGravity::resizeAspect);
            t.icon->setShadowColor(Qt::black);
            t.icon->setShadowOpacity(0.3);
            t.icon->setShadowRadius(3);
            t.icon->setShadowOffset(QPointF(0, -1));
            t.badge = Layer::make();
            t.count = Layer::make();
            for (const LayerPtr& part : {t.picture, t.icon, t.badge, t.count})
                t.layer->addSublayer(part);
            tileLayer_->addSublayer(t.layer);
            tiles_.push_back(std::move(t));
        }
        // Must run before layoutTiles, which asks each picture layer whether it is hidden to place
        // the icon and badge.
        for (size_t i = 0; i < tiles_.size(); ++i) {
            tiles_[i].layer->setHidden(i >= cards_.size());
            if (i < cards_.size())
                configureTile(int(i));
        }
        // The layout fills frames_ and rowHeight_, from which the plate is then placed. The plate
        // jumps here instead of springing, since its old place belonged to another layout.
        layoutTiles();
        updateHighlight(false);
    }
    // Comes after the layout because the row and grid captions are cut to the label's new width.
    // It sets the text last given to setTitle again, in the colours of the new style.
    applyTitle(false);
}

// Fills one tile from its card without touching any frame. A framed picture has the icon as a
// small extra, left out on a placeholder; without a frame, and for each card in apps mode, the
// icon is the tile. Contents that do not apply are replaced by a null image, so a reused tile
// keeps nothing of its former card.
void GridSwitcherView::configureTile(int index) {
    const SurfaceCard& card = cards_[size_t(index)];
    WindowTile& t = tiles_[size_t(index)];
    const bool framed = card.content && card.content->isFramed && mode_ != Mode::apps;
    const bool placeholder = framed && card.content->isPlaceholder;

    if (framed) {
        t.picture->setHidden(false);
        t.picture->setContents(card.content->image);
        t.icon->setContents(card.icon.value_or(QImage()));
        t.icon->setHidden(!card.icon || placeholder);
    } else {
        t.picture->setHidden(true);
        t.picture->setContents(QImage());
        t.icon->setHidden(false);
        t.icon->setContents(card.iconForDrawing());
    }

    std::optional<QImage> badge = card.badge ? badgeImage(*card.badge) : std::nullopt;
    t.badge->setContents(badge.value_or(QImage()));
    // The badge belongs to a framed picture, so an icon tile hides it even when the card has one.
    t.badge->setHidden(!(framed && badge));

    // A bubble appears from two windows on; a missing count is treated as 0 and, like 1, shows
    // none.
    const int n = mode_ == Mode::apps ? card.count.value_or(0) : 0;
    std::optional<QImage> bubble = n >= 2 ? countBubbleImage(n) : std::nullopt;
    t.count->setContents(bubble.value_or(QImage()));
    t.count->setHidden(!bubble);

    t.layer->setShadowOpacity(framed ? gridMetrics(mode_).framedShadowOpacity : 0);
    // Uses the picture frame and radius of the last layout. That suffices when updateCard keeps
    // the layout; layoutTiles calls it again once it has set new ones.
    coverShadow(index);
}

void GridSwitcherView::coverShadow(int index) {
    // A window's picture is opaque and covers the middle of its card's
    // shadow; a placeholder may not be.
    const SurfaceCard& card = cards_[size_t(index)];
    WindowTile& t = tiles_[size_t(index)];
    const bool covers = !t.picture->isHidden() && card.content && !card.content->isPlaceholder;
    const double r = t.picture->cornerRadius();
    // Insetting by the corner radius keeps the rectangle clear of the rounded corners, where the
    // shadow can show. A 200 x 120 picture with radius 10 covers 180 x 100, starting at (10, 10).
    // An empty rectangle means nothing is covered.
    t.layer->setShadowCoveredRect(covers ? t.picture->frame().adjusted(r, r, -r, -r) : QRectF());
}

// Apps mode is not tested here, unlike in configureTile, because gridTileAspect gets the mode and
// answers for it.
double GridSwitcherView::aspectOf(int index) const {
    const SurfaceCard& card = cards_[size_t(index)];
    const bool framed = card.content && card.content->isFramed;
    return gridTileAspect(mode_, framed, framed ? card.content->pixelSize() : QSize());
}

// Needs a configured tile for each card. With no cards frames_ stays empty, so no point hits a
// card and updateHighlight hides the plate.
void GridSwitcherView::layoutTiles() {
    frames_.clear();
    if (cards_.empty()) {
        highlight_->setHidden(true);
        if (panel_)
            panel_->setHidden(true);
        return;
    }
    const GridMetrics& m = gridMetrics(mode_);
    std::vector<double> aspects;
    aspects.reserve(cards_.size());
    for (size_t i = 0; i < cards_.size(); ++i)
        aspects.push_back(aspectOf(int(i)));
    const QSizeF size(width(), height());
    GridLayoutResult r = layoutGrid(mode_, size, style_.size, aspects);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    if (rightToLeft)
        mirrorGrid(r, size.width());

    rowHeight_ = r.tileHeight;
    rowStep_ = r.rowStep;
    frames_ = r.frames;
    const double radius = gridPictureRadius(mode_, r.tileHeight);
    for (size_t i = 0; i < cards_.size(); ++i) {
        WindowTile& t = tiles_[i];
        const QRectF f = frames_[i];
        const QRectF local(QPointF(0, 0), f.size());
        t.layer->setFrame(f);
        t.layer->setShadowRadius(m.shadowRadius);
        t.layer->setShadowOffset(QPointF(0, m.shadowOffsetY));
        t.layer->setShadowPath(roundedPath(local, radius));
        t.picture->setFrame(local);
        t.picture->setCornerRadius(radius);
        coverShadow(int(i));
        const bool hasDockBadge = cards_[i].dockBadge && !cards_[i].dockBadge->isEmpty();
        // The parts are in the tile's own coordinates, so mirroring the tile frames does not turn
        // them. They are mirrored again within the tile's width: a badge 20 wide at x 70 in a tile
        // of 100 moves to x 10.
        GridTileParts parts = gridTileParts(f.size(), !t.picture->isHidden(), hasDockBadge);
        if (rightToLeft)
            for (QRectF* part : {&parts.icon, &parts.badge, &parts.count})
                *part = mirroredRect(*part, f.width());
        t.icon->setFrame(parts.icon);
        t.badge->setFrame(parts.badge);
        t.count->setFrame(parts.count);
    }

    searchFieldBottom_ = r.searchFieldBottom;
    panelFrame_ = r.panelFrame;
    if (panel_) {
        // updateCard gets here inside a transaction that lasts 0.25 s. This inner one switches
        // actions off, so the glass takes its new frame at once.
        Transaction instant;
        instant.setDisableActions(true);
        panel_->setFrame(panelFrame_);
        panel_->setCornerRadius(m.panelRadius);
        panel_->setHidden(false);
    }
    // In apps mode the caption sits by the selected tile, so updateHighlight places it.
    if (mode_ != Mode::apps)
        label_->setFrame(r.captionFrame);
}

void GridSwitcherView::updateHighlight(bool animated) {
    if (selection_ < 0 || size_t(selection_) >= frames_.size()) {
        highlight_->setHidden(true);
        return;
    }
    highlight_->setHidden(false);
    GridHighlight hl = gridHighlight(mode_, frames_[size_t(selection_)], rowHeight_, style_.showTitles);
    springFrame(*highlight_, hl.frame, hl.cornerRadius, false, animated);
    if (mode_ == Mode::apps)
        springFrame(*label_, hl.captionFrame, 0, true, animated);
}

void GridSwitcherView::springFrame(Layer& layer, const QRectF& frame, double cornerRadius, bool isLabel,
                                   bool animated) {
    const double now = Dispatch::time();
    // The state on screen has to be read before the new frame is set. If the plate is passing x
    // 150 on its way from 100 to 200 when another tile is chosen, the next spring starts at 150,
    // not at 200.
    const LayerState old = layer.presentation(now);
    {
        Transaction tx;
        tx.setDisableActions(true);
        layer.setFrame(frame);
        if (!isLabel)
            layer.setCornerRadius(cornerRadius);
    }
    if (!animated || reducesMotion()) {
        // A spring still running toward an earlier target would pull the plate away.
        for (const char* key : {"position", "bounds", "cornerRadius"})
            layer.removeAnimation(key);
        return;
    }
    auto spring = [&](const char* key, AnimValue from, AnimValue to) {
        // With mass 1 and stiffness 420, critical damping is about 41, so a damping of 40 settles
        // quickly with hardly any overshoot. The duration is the spring's own settling time, so it
        // is not cut off while still moving.
        auto anim = SpringAnimation::make(key, from, to, kSpringMass, kSpringStiffness, kSpringDamping);
        anim->duration = anim->settlingDuration();
        layer.addAnimation(std::move(anim), key);
    };
    spring("position", old.position, layer.position());
    spring("bounds", old.bounds, layer.bounds());
    if (!isLabel)
        spring("cornerRadius", old.cornerRadius, layer.cornerRadius());
}

// Choosing the current card again does nothing, so a running spring is not restarted. The
// caption's text is not changed here; that takes a call to setTitle.
void GridSwitcherView::select(int index) {
    if (index < 0 || size_t(index) >= cards_.size() || index == selection_)
        return;
    selection_ = index;
    updateHighlight(true);
}

void GridSwitcherView::setTitle(const QString& primary, const std::optional<QString>& detail, bool animated) {
    titlePrimary_ = primary;
    titleDetail_ = detail;
    applyTitle(animated);
}

void GridSwitcherView::applyTitle(bool animated) {
    Transaction tx;
    tx.setDisableActions(true);
    if (animated)
        label_->addAnimation(FadeTransition::make(kTitleFade), "title");
    if (mode_ == Mode::apps) {
        AttributedText text;
        text.runs.push_back({titlePrimary_, Fonts::system(12, QFont::DemiBold),
                             onDark_ ? QColor::fromRgbF(1, 1, 1, 0.95) : QColor::fromRgbF(0, 0, 0, 0.85)});
        text.alignment = TextAlignment::center;
        text.truncation = truncationFor(titleCut());
        label_->setString(text);
    } else {
        // The text gets 20 less than the label's width: a label of 300 leaves 280 for the title
        // and its detail. Apps mode above shows the primary title alone.
        label_->setString(
            titleAttributes(titlePrimary_, titleDetail_, onDark_, label_->bounds().width() - 20, titleCut()));
    }
}

void GridSwitcherView::updateCard(int index, const CardContent& content) {
    // tiles_ can be shorter than cards_ when present stopped early at a tiny size, so both are
    // checked.
    if (index < 0 || size_t(index) >= cards_.size() || size_t(index) >= tiles_.size())
        return;
    // Has to be taken before the content is replaced, since aspectOf reads cards_.
    const double old = aspectOf(index);
    cards_[size_t(index)].content = content;
    Transaction tx;
    tx.setAnimationDuration(kPictureFade);
    tx.setTimingFunction(TimingFunction::bezier(0.25, 0.8, 0.25, 1));
    tiles_[size_t(index)].layer->addAnimation(
        FadeTransition::make(kPictureFade, TimingFunction::bezier(0.25, 0.8, 0.25, 1)), "contents");
    configureTile(index);
    // One new shape can move every tile, so small differences are ignored: 1.500 to 1.505 keeps
    // the layout, 1.5 to 1.6 repacks it.
    if (std::abs(old - aspectOf(index)) > 0.01) {
        layoutTiles();
        updateHighlight(false);
    }
}

// Replaces only the layer's pixels; cards_ keeps its content and the tile its shape. A tile
// showing just an icon has its picture hidden and ignores the frame.
void GridSwitcherView::showLiveFrame(int index, const std::optional<QImage>& picture,
                                     const std::optional<QImage>&) {
    if (!picture || index < 0 || size_t(index) >= cards_.size() || size_t(index) >= tiles_.size())
        return;
    Layer& layer = *tiles_[size_t(index)].picture;
    if (layer.isHidden())
        return;
    Transaction tx;
    tx.setDisableActions(true);
    layer.setContents(*picture);
}

QRegion GridSwitcherView::opaqueRegion() const {
    // The glass stays put while the cards pop in over it. Its blurred screen,
    // or its solid tint without one, leaves nothing under it showing
    // inside its rounded, anti-aliased edge.
    if (!panel_ || panel_->isHidden() || !(panel_->opacity() >= 1) || !(rootLayer()->opacity() >= 1) ||
        !isVisible())
        return {};
    const QRectF f = toWidgetRect(panel_->frame());
    // Rounds inward and stays a pixel clear of the edge. The second corner of a QRect is
    // inclusive, hence 2 on the right against 1 on the left: edges at 10 and 410 give pixels 11 to
    // 408, which end at 409.
    const QRect px(QPoint(int(std::ceil(f.left())) + 1, int(std::ceil(f.top())) + 1),
                   QPoint(int(std::floor(f.right())) - 2, int(std::floor(f.bottom())) - 2));
    const int r = int(std::ceil(std::min({panel_->cornerRadius(), f.width() / 2, f.height() / 2})));
    if (px.width() <= 2 * r || px.height() <= 2 * r)
        return {};
    // Two overlapping bands form a cross that leaves out a square of side r at each corner, where
    // the rounding lets the screen show. With r 20 one band is 20 narrower on each side and the
    // other 20 shorter at top and bottom.
    return QRegion(px.adjusted(r, 0, -r, 0)) + QRegion(px.adjusted(0, r, 0, -r));
}

void GridSwitcherView::animateEnter() {
    popIn(*content_, 0.985, devicePixelRatioF());
}

// Tests the frames of the last layout, not where a layer is during an animation.
int GridSwitcherView::cardAt(QPointF point) const {
    return gridHitTest(frames_, point);
}

std::optional<CardHover> GridSwitcherView::cardHover(QPointF point) {
    int i = cardAt(point);
    if (i < 0)
        return std::nullopt;
    return CardHover{i, gridHoverFrame(mode_, frames_[size_t(i)]), CardHover::Placement::corner};
}

void GridSwitcherView::mousePressEvent(QMouseEvent* event) {
    deliverMousePress(*this, event, [this](QPointF p) { return cardAt(p); });
}

void GridSwitcherView::wheelEvent(QWheelEvent* event) {
    deliverWheel(*this, event);
}

void GridSwitcherView::layoutLayers() {
    // present assigns to cards_, so it is handed a copy. The appearance is rebuilt from isDark_
    // because onDark_ is also true for a dark background in a light theme.
    if (hasPresented_ && QSizeF(width(), height()) != presentedSize_)
        present(std::vector<SurfaceCard>(cards_), selection_,
                windowMode_ ? CardMode::windows : CardMode::apps, style_,
                isDark_ ? Appearance::dark : Appearance::light, scale_);
}

std::optional<QImage> GridSwitcherView::countBubbleImage(int n) {
    static std::map<int, QImage> cache;
    if (auto it = cache.find(n); it != cache.end())
        return it->second;
    QImage image(38, 38, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    // At ratio 2 the 38 pixels are drawn on as 19 points. It is set back to 1 at the end, after
    // the painter's scope has closed, so the cached image counts as plain pixels.
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(0, 0, 19, 19);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgbF(0.18, 0.18, 0.18, 0.95));
        p.drawEllipse(r);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.22), 0.5));
        // Half of the 0.5 wide line falls on each side of its path, so an inset of 0.25 keeps the
        // ring within the disc.
        p.drawEllipse(r.adjusted(0.25, 0.25, -0.25, -0.25));
        const QString text = n < 100 ? QString::number(n) : QStringLiteral("99+");
        // Three characters get a smaller size, so they stay inside the disc.
        QFont font = Fonts::system(n < 10 ? 11 : 9.5, QFont::Bold);
        // The text may be 19 - 4.5 = 14.5 wide. The font shrinks in half-point steps until it
        // fits, or stops at 6 even if it does not.
        while (font.pointSizeF() > 6 && QFontMetricsF(font).horizontalAdvance(text) > r.width() - 4.5)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(r.translated(0, -0.5), Qt::AlignCenter, text); // raised by half a point
    }
    image.setDevicePixelRatio(1);
    cache[n] = image;
    return image;
}

} // namespace bq
