/*
 * Turns a list of cards into slabs in a 3D scene, moves them as the selection changes and sets a
 * caption over them. For a usable view size, present() rebuilds the stage: it sizes the box, sets
 * the camera, makes a holder node with one slab child per card, places the holders, then derives
 * the caption and glass frame. select() and updateCard() later change that stage through
 * placeTile(), which reads selection_, sizes_, spins_ and style_. wake() starts drawing and
 * schedules its stop, while rest() takes the layers down until the next present(). Shapes,
 * textures and timing marks are static, shared by all instances.
 */
#include "surfaces/TileSwitcherView.h"

#include "cards/Badges.h"
#include "render/layers/Transaction.h"
#include "render/scene/SceneRenderer.h"
#include "surfaces/CardTitles.h"
#include "surfaces/CoverFlowLayout.h"
#include "surfaces/Glass.h"
#include "surfaces/SurfaceMouse.h"
#include "surfaces/TilesLayout.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <map>

namespace bq {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTitleFade = 0.14;
// The scene keeps drawing this long after the last move ends.
constexpr double kSleepGrace = 0.12;
// Tan of half the camera's 24-degree field of view.
constexpr double kHalfFovTan = 0.2125565616700221;
// A step this long after the previous one spins the tiles involved.
constexpr double kSpinPause = 0.32;
constexpr size_t kShapeCacheLimit = 24, kTextureCacheLimit = 64;

std::map<QString, Slab>& shapeCache() {
    static std::map<QString, Slab> cache;
    return cache;
}

struct TextureEntry {
    QImage source;
    std::optional<QString> badge;
    QImage texture;
    std::optional<QColor> side;
};
// By source image and badge label: the same icon with another label is another texture.
using TextureKey = std::pair<qint64, std::optional<QString>>;
std::map<TextureKey, TextureEntry>& textureCache() {
    static std::map<TextureKey, TextureEntry> cache;
    return cache;
}

std::vector<QString>& timings() {
    static std::vector<QString> list;
    return list;
}

QElapsedTimer& presentClock() {
    static QElapsedTimer t;
    return t;
}

// A miss on a cache already past its limit empties the whole cache before the new shape goes in.
// Tiles on screen don't notice, because none of them points into the map.
Slab cachedShape(bool icon, double w, double h) {
    const QString key = tileShapeKey(icon, w, h);
    auto& cache = shapeCache();
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() > kShapeCacheLimit)
            cache.clear();
        it = cache.emplace(key, tileSlabShape(icon, w, h)).first;
    }
    return it->second; // every tile gets its own copy
}

// The picture a tile shows and its side colour; icon textures are cached
// per source image and badge label.
std::pair<QImage, std::optional<QColor>> textureFor(const QImage& picture, bool icon,
                                                    const std::optional<QString>& badge) {
    auto& cache = textureCache();
    const TextureKey key(picture.cacheKey(), badge);
    if (auto it = cache.find(key); it != cache.end())
        return {it->second.texture, it->second.side};
    // Window pictures are used as they are and never stored in the cache, so their edge tint is
    // worked out again on each such call.
    if (!icon)
        return {picture, tileEdgeTint(picture)};
    QImage texture = tileIconTexture(picture);
    // The badge is painted in before the tint is taken, so the side colour comes from the finished
    // texture. If badging gives a null image, the plain icon texture stays in use.
    if (badge && !texture.isNull()) {
        QImage badged = badgedIconImage(texture, *badge);
        if (!badged.isNull())
            texture = badged;
    }
    std::optional<QColor> side = texture.isNull() ? std::nullopt : tileEdgeTint(texture);
    if (cache.size() > kTextureCacheLimit)
        cache.clear();
    cache[key] = TextureEntry{picture, badge, texture, side};
    return {texture, side};
}

} // namespace

TileSwitcherView::TileSwitcherView(QWidget* parent) : SwitcherSurface(parent) {
    style_.background = BackgroundStyle::glass;
    style_.angle = 40;
    scene_.camera.fieldOfView = 24;
    scene_.camera.zNear = 0.1;
    scene_.camera.zFar = 400;
    scene_.floor.falloff = 1.4;
    scene_.floor.y = -1;

    sceneHost_ = Layer::make();
    sceneHost_->name = "sceneHost";
    // Implicit animations are off for the host here and for the caption below, so new frames and
    // strings take effect at once. The fades and the pop-in are added explicitly instead.
    sceneHost_->setActionsDisabled(true);
    sceneView_ = std::make_unique<SceneView>(scene_);
    sceneHost_->addSublayer(sceneView_->layer());
    label_ = TextLayer::make();
    label_->name = "label";
    label_->setWrapped(true);
    label_->setAlignment(TextAlignment::center);
    label_->setDisabledActions({"position", "bounds", "frame", "contents", "hidden"});
    rootLayer()->addSublayer(sceneHost_);
    rootLayer()->addSublayer(label_); // the caption above the scene
}

TileSwitcherView::~TileSwitcherView() {
    // The pending stop holds a bare pointer to the scene view, so it has to be cancelled before
    // the members are destroyed.
    sleepWork_.cancel();
}

const std::vector<QString>& TileSwitcherView::styleTimings() {
    return timings();
}

size_t TileSwitcherView::shapeCacheSize() {
    return shapeCache().size();
}

size_t TileSwitcherView::textureCacheSize() {
    return textureCache().size();
}

void TileSwitcherView::mark(const char* step) {
    timings().push_back(
        QStringLiteral("%1 %2").arg(step).arg(presentClock().nsecsElapsed() / 1e6, 0, 'f', 1));
}

QSizeF TileSwitcherView::cardSize(CardMode mode, const StyleParameters& style, int) {
    return tileCardSize(QSizeF(width(), height()), mode == CardMode::windows, style.size);
}

// Undoes rest(). Index 0 puts the scene back beneath the caption, which stayed in the root layer;
// appending it would cover the text.
void TileSwitcherView::attachScene() {
    if (!resting_)
        return;
    resting_ = false;
    rootLayer()->insertSublayer(sceneHost_, 0);
    sceneHost_->addSublayer(sceneView_->layer());
}

void TileSwitcherView::present(const std::vector<SurfaceCard>& cards, int selection, CardMode mode,
                               const StyleParameters& style, Appearance appearance, double scale) {
    timings().clear();
    presentClock().start();
    attachScene();
    mark("wake");
    // Stored before the size check, so that layoutLayers() can replay the call once the view has
    // grown.
    lastPresent_ = PresentArgs{cards, mode, style, appearance, scale};
    // Kept even when the view is too small, for the first usable layout.
    selection_ = cards.empty() ? 0 : std::clamp(selection, 0, int(cards.size()) - 1);
    const QSizeF size(width(), height());
    // Below 40 in either direction nothing is built. The invalid presentedSize_ never equals a
    // real size, so each later layout pass tries again until one fits.
    if (size.width() < 40 || size.height() < 40) {
        presentedSize_ = QSizeF();
        return;
    }
    presentedSize_ = size;
    style_ = style;
    windowMode_ = mode == CardMode::windows;
    scale_ = scale;
    cardsData_ = cards;
    box_ = tileCardSize(size, windowMode_, style.size);
    // One scene unit is half the box height, so a full-height slab is 2 units tall and stands on
    // the floor at y = -1 with its centre at 0. The lower bound of 1 keeps the later divisions by
    // unit_ valid for a tiny box.
    unit_ = std::max(1.0, box_.height() * 0.5);
    titleOnDark_ = appearance == Appearance::dark || style.background == BackgroundStyle::dark;

    Transaction tx;
    tx.setDisableActions(true);
    rootLayer()->setBackgroundColor(titleOnDark_ ? QColor::fromRgbF(0, 0, 0, style.dim)
                                                 : QColor::fromRgbF(1, 1, 1, style.dim * 0.55));
    sceneHost_->setFrame(QRectF(QPointF(0, 0), size));
    sceneView_->setViewport(size, scale);
    placeCamera();
    scene_.floor.reflectivity = style.reflection * 0.42;
    scene_.floor.y = -1;
    // In view pixels, and set only for a glass background with cards. It must be settled before
    // the tiles are placed, since placeTile() uses it to decide which tiles are hidden.
    glassHalfWidth_.reset();
    if (!cards.empty() && style.background == BackgroundStyle::glass)
        glassHalfWidth_ = tileGlassHalfWidth(int(cards.size()), box_.width(), size.width(), style.spacing);

    mark("camera");
    for (const SceneNodePtr& h : holders_)
        h->removeFromParent();
    holders_.clear();
    spins_.clear();
    sizes_.clear();
    for (const SurfaceCard& card : cards) {
        const QSizeF s = slabSizeFor(card);
        auto holder = SceneNode::make();
        holder->addChild(slabNode(card, s));
        scene_.root->addChild(holder);
        holders_.push_back(holder);
        spins_.push_back(0);
        sizes_.push_back(s);
    }
    mark("tiles");
    // Placement waits until all holders exist: placeTile() takes the card count from
    // holders_.size(), and a partial count would give wrong ring offsets.
    for (size_t i = 0; i < holders_.size(); ++i)
        placeTile(int(i), 0, TimingFunction::linear());
    wake(0.3);
    // The first frame now, so the panel never shows an empty or an old stage.
    sceneView_->renderNow();
    mark("placed");

    label_->setContentsScale(scale);
    // The order matters here. The title is fitted to the caption's width, and the stage frame
    // needs both the placed tiles and the caption's frame.
    layoutCaption();
    label_->setHidden(!style.showTitles);
    applyTitle(false);
    updateStageFrame();
}

QSizeF TileSwitcherView::slabSizeFor(const SurfaceCard& card) const {
    const QSize px = card.content ? card.content->pixelSize() : QSize();
    return tileSlabSize(box_, unit_, windowMode_, px);
}

// Picks the picture by mode. A window tile prefers its content image and falls back to the app
// icon; an icon tile tries the bare icon, the app icon, then the content image. Only icon tiles
// carry the badge. With no picture at all the slab is still made, in plain grey.
SceneNodePtr TileSwitcherView::slabNode(const SurfaceCard& card, QSizeF size) const {
    const bool icon = !windowMode_;
    auto node = SceneNode::make();
    auto slab = std::make_shared<Slab>(cachedShape(icon, size.width(), size.height()));
    QImage picture;
    std::optional<QString> badge;
    if (windowMode_) {
        if (card.content && !card.content->image.isNull())
            picture = card.content->image;
        else if (card.appIcon)
            picture = *card.appIcon;
    } else {
        if (card.bareIcon && !card.bareIcon->isNull())
            picture = *card.bareIcon;
        else if (card.appIcon && !card.appIcon->isNull())
            picture = *card.appIcon;
        else if (card.content)
            picture = card.content->image;
        badge = card.dockBadge;
    }
    if (!picture.isNull()) {
        auto [texture, side] = textureFor(picture, icon, icon ? badge : std::nullopt);
        slab->texture = texture;
        if (side)
            slab->sideColor = *side;
    }
    // The face colour is set in any case, but the side turns grey only without a texture, so a
    // tint found above is kept.
    slab->faceColor = QColor::fromRgbF(0.2, 0.2, 0.2);
    if (slab->texture.isNull())
        slab->sideColor = QColor::fromRgbF(0.3, 0.3, 0.3);
    node->slab = slab;
    return node;
}

// The distance is chosen so that the view's height spans height() / unit_ units at z = 0, where
// one unit then covers unit_ pixels. Camera and target share the height c, normally -0.4, so the
// camera looks level and the row appears 0.2 box heights above the middle. layoutCaption() relies
// on this shift.
void TileSwitcherView::placeCamera() {
    const double c = -0.2 * box_.height() / unit_;
    scene_.camera.position = {0, c, (height() / unit_) * 0.5 / kHalfFovTan};
    scene_.camera.target = {0, c, 0};
    for (Layer* l : {sceneHost_.get(), sceneView_->layer().get(), static_cast<Layer*>(label_.get())})
        l->removeAnimation("exit"); // a view that faded out shows again
}

// Computes where tile i belongs for the current selection_ and sends its holder there over the
// given duration; zero is used for placing without a move. The glass width is converted from
// pixels to scene units first.
void TileSwitcherView::placeTile(int i, double duration, TimingFunction timing) {
    const int n = int(holders_.size());
    const double W = box_.width() / unit_;
    const double limit = tileVisibleLimit(
        W, width() / unit_, glassHalfWidth_ ? std::optional<double>(*glassHalfWidth_ / unit_) : std::nullopt);
    // Read from the right, the next tile stands on the left.
    const int offset = tileOffset(i, selection_, n);
    NodeState s = tilePlacement(layoutDirection() == Qt::RightToLeft ? -offset : offset, W,
                                sizes_[size_t(i)].height(), style_, limit);
    // The spin total is added to every placement, not just to the spinning one. Whole turns look
    // the same at rest, but leaving them out later would make the tile unwind on its next move.
    s.euler.y += spins_[size_t(i)];
    holders_[size_t(i)]->setState(s, duration, Dispatch::time(), timing);
}

// Works in view pixels with y pointing up. A slab's foot lies 0.6 units below the camera's height,
// which is 0.3 box heights below the middle of the view. The caption is 44 high and hangs below
// that line.
void TileSwitcherView::layoutCaption() {
    const double W = width(), H = height();
    double y0 = H / 2 - 0.3 * box_.height(); // the bottom edge of the row
    double gap = -12;
    if (style_.background != BackgroundStyle::glass || style_.reflection >= 0.05) {
        y0 -= std::min(box_.height() * 0.32, 130.0); // room for the reflection
        gap = -6;
    }
    // The width is 1.6 boxes but at least 480, then cut to half the view and to 760. A box 352
    // wide gives 563.2 in a view of 1600, but 400 in a view of 800.
    const double w = std::min(760.0, std::min(W * 0.5, std::max(480.0, box_.width() * 1.6)));
    label_->setFrame(QRectF(std::floor(W / 2 - w / 2), std::floor(y0 + gap - 44), w, 44));
}

// Joins the projected bounds of the visible tiles into the area the glass has to cover. Tiles
// faded out beyond the limit don't count, and without a usable area stageFrame_ stays empty.
void TileSwitcherView::updateStageFrame() {
    stageFrame_.reset();
    const double now = Dispatch::time();
    QRectF stage;
    for (const SceneNodePtr& h : holders_) {
        if (!(h->state().opacity > 0.5) || h->children().empty())
            continue;
        stage |= projectedBounds(scene_, *h->children().front(), QSizeF(width(), height()), now);
    }
    if (stage.isEmpty() || stage.width() <= 10)
        return;
    // With y up, QRectF::bottom() is the upper edge. Taking 61 off the caption's upper edge puts
    // the glass edge 17 below the 44-high caption; without titles it lies 28 below the tiles.
    const double bottom = style_.showTitles ? label_->frame().bottom() - 40 - 21 : stage.top() - 28;
    const QRectF r(stage.left() - 28, bottom, stage.width() + 56, stage.bottom() + 28 - bottom);
    stageFrame_ = r.intersected(QRectF(16, 16, width() - 32, height() - 32));
}

void TileSwitcherView::setTitle(const QString& primary, const std::optional<QString>& detail, bool animated) {
    titlePrimary_ = primary;
    titleDetail_ = detail;
    applyTitle(animated);
}

// Reads the caption's current width, so the label must have its frame before this runs. The text
// is kept in members, which lets present() set it again with a new width or colour.
void TileSwitcherView::applyTitle(bool animated) {
    Transaction tx;
    tx.setDisableActions(true);
    if (animated)
        label_->addAnimation(FadeTransition::make(kTitleFade), "title");
    label_->setString(titleAttributes(titlePrimary_, titleDetail_, titleOnDark_,
                                      label_->bounds().width() - 20, titleCut()));
}

void TileSwitcherView::updateCard(int index, const CardContent& content) {
    if (index < 0 || size_t(index) >= cardsData_.size() || size_t(index) >= holders_.size())
        return;
    cardsData_[size_t(index)].content = content;
    // The stored arguments get the new content too, otherwise a replay after a resize would bring
    // back the old picture.
    if (lastPresent_ && size_t(index) < lastPresent_->cards.size())
        lastPresent_->cards[size_t(index)].content = content;
    const QSizeF s = slabSizeFor(cardsData_[size_t(index)]);
    // A new picture can change the slab's proportions, and placeTile() needs the new height to
    // stand it on the floor. Only the child is replaced; the holder and its spin total stay.
    sizes_[size_t(index)] = s;
    SceneNode& holder = *holders_[size_t(index)];
    holder.removeAllChildren();
    holder.addChild(slabNode(cardsData_[size_t(index)], s));
    placeTile(index, 0, TimingFunction::linear());
    wake(0.1);
}

void TileSwitcherView::select(int k) {
    const int n = int(holders_.size());
    if (n == 0)
        return;
    k = std::clamp(k, 0, n - 1);
    if (k == selection_)
        return;
    // Offsets under the old selection have to be taken before selection_ changes; they show below
    // which tiles switch ends of the ring.
    std::vector<int> before(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i)
        before[size_t(i)] = tileOffset(i, selection_, n);
    const int old = selection_;
    const int step = tileOffset(k, old, n);
    selection_ = k;
    const double now = Dispatch::time();
    // Steps are counted around the ring, so going from the last of five cards to the first is a
    // step of 1 and may spin. Quick steps also renew lastStep_, so a fast run stays without spins
    // until a pause comes.
    const bool spin = now - lastStep_ > kSpinPause && std::abs(step) == 1;
    lastStep_ = now;
    const double m = motionFactor(style_.motion);
    const double spinTime = 0.72 / m, moveTime = 0.34 / m;
    wake(spin ? spinTime : moveTime);
    for (int i = 0; i < n; ++i) {
        const int distance = std::abs(tileOffset(i, k, n) - before[size_t(i)]);
        if (spin && (i == k || i == old)) {
            spins_[size_t(i)] += step < 0 ? 2 * kPi : -2 * kPi;
            placeTile(i, spinTime, TimingFunction::bezier(0.42, 0, 0.16, 1));
        } else {
            // A tile crossing the ring jumps instead of sweeping through the row.
            placeTile(i, distance > n / 2 ? 0 : moveTime, TimingFunction::bezier(0.25, 0.8, 0.25, 1));
        }
    }
}

void TileSwitcherView::wake(double seconds) {
    if (!sceneView_->isPlaying())
        sceneView_->play();
    // Each call replaces the pending stop with a new one, so wake(0.3) lets the scene draw for
    // 0.42 s unless another call follows.
    sleepWork_.cancel();
    SceneView* view = sceneView_.get();
    // The handle is cancelled when the view goes, so the stop never outlives it.
    sleepWork_ = Dispatch::after(seconds + kSleepGrace, [view] { view->stop(); });
}

void TileSwitcherView::rest() {
    // The cancel comes first because the pending stop points at the scene view that is replaced
    // below. The scene and its holders survive; only the view that draws them is new.
    sleepWork_.cancel();
    sceneView_->stop();
    resting_ = true;
    sceneView_->layer()->removeFromSuperlayer();
    sceneHost_->removeFromSuperlayer();
    // A fresh scene view, not yet shown: the drawn frame goes with the old one.
    sceneView_ = std::make_unique<SceneView>(scene_);
    sceneView_->setViewport(QSizeF(width(), height()), scale_);
}

void TileSwitcherView::animateEnter() {
    wake(0.3);
    // A finished exit fade stays on the layer and holds its opacity at 0, so it has to be removed
    // here before the layer can show again.
    sceneHost_->removeAnimation("exit");
    label_->removeAnimation("exit");
    popIn(*sceneHost_, 0.985, devicePixelRatioF());
}

void TileSwitcherView::animateExit() {
    for (Layer* l : {sceneHost_.get(), static_cast<Layer*>(label_.get())}) {
        auto fade = BasicAnimation::make("opacity", 1.0, 0.0, 0.08);
        fade->fillForwards = true;
        fade->removedOnCompletion = false;
        l->addAnimation(std::move(fade), "exit");
    }
}

QString TileSwitcherView::debugSummary() const {
    auto b = [](bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); };
    // The last figure counts the root's sublayers: rest() takes out the scene host, so it drops
    // from 2 to 1.
    return QStringLiteral("resting=%1 attached=%2 playing=%3 views=%4")
        .arg(b(resting_), b(sceneView_->layer()->superlayer() != nullptr), b(sceneView_->isPlaying()))
        .arg(rootLayer()->sublayers().size());
}

int TileSwitcherView::tileAt(QPointF p) const {
    if (resting_)
        return -1;
    SceneNode* hit = hitTestScene(scene_, QSizeF(width(), height()), p, Dispatch::time());
    // The hit may be a slab inside a holder, so the search climbs through the parents until it
    // meets a node from holders_.
    for (SceneNode* n = hit; n; n = n->parent())
        for (size_t i = 0; i < holders_.size(); ++i)
            if (holders_[i].get() == n)
                return int(i);
    return -1;
}

std::optional<CardHover> TileSwitcherView::cardHover(QPointF p) {
    const int i = tileAt(p);
    if (i < 0 || holders_[size_t(i)]->children().empty())
        return std::nullopt;
    const QRectF r = projectedBounds(scene_, *holders_[size_t(i)]->children().front(),
                                     QSizeF(width(), height()), Dispatch::time());
    if (r.isEmpty() || r.width() <= 20)
        return std::nullopt;
    return CardHover{i, r, CardHover::Placement::corner};
}

void TileSwitcherView::primaryClick(QPointF p) {
    deliverClick(*this, tileAt(p), true, p, QPoint());
}

void TileSwitcherView::secondaryClick(QPointF p, QPoint globalPosition) {
    deliverClick(*this, tileAt(p), false, p, globalPosition);
}

void TileSwitcherView::mousePressEvent(QMouseEvent* event) {
    deliverMousePress(*this, event, [this](QPointF p) { return tileAt(p); });
}

void TileSwitcherView::wheelEvent(QWheelEvent* event) {
    deliverWheel(*this, event);
}

void TileSwitcherView::layoutLayers() {
    if (!lastPresent_ || QSizeF(width(), height()) == presentedSize_)
        return;
    // present() overwrites lastPresent_, so it is handed a copy. The selection comes from
    // selection_, because the user may have stepped on since the stored call.
    const PresentArgs args = *lastPresent_;
    present(args.cards, selection_, args.mode, args.style, args.appearance, args.scale);
}

} // namespace bq
