/*
 * Keeps a hidden host widget with one layout's switcher view and paints its layer trees into a
 * miniature. An update builds a new host when the layout changes, then pushes cards, style and
 * selection into the surface unless the signature is unchanged. Oversized window pictures are
 * shrunk on a worker queue; the results return to the main thread, where a generation number
 * decides whether they still apply. Each paint arms a one-shot timer that asks for another paint
 * while the layers keep moving. Callbacks that may outlive the preview check a shared pointer that
 * the destructor nulls.
 */
#include "settings/SurfacePreview.h"

#include "cards/CardPictures.h"
#include "platform/DesktopLook.h"
#include "platform/Dispatch.h"
#include "render/layers/Renderer.h"
#include "render/layers/Transaction.h"
#include "surfaces/CoverFlowView.h"
#include "surfaces/Glass.h"
#include "surfaces/SurfaceFactory.h"

#include <QPainter>
#include <QResizeEvent>

#include <atomic>
#include <cmath>

namespace bq {

namespace {

std::atomic<int> liveHosts{0};

// The look the coordinator starts from, before its first presentation.
StyleParameters initialStyle() {
    StyleParameters s;
    s.background = BackgroundStyle::blur;
    s.dim = 0.22;
    s.reflection = 0.4;
    s.angle = 50;
    s.spacing = 1;
    s.depth = 1;
    s.size = 1;
    s.motion = Motion::standard;
    s.showTitles = true;
    return s;
}

// Decides which cards may be shrunk. Fitted results are stored with isFramed set, so an unframed
// picture must not pass.
bool isWindowCapture(const SurfaceCard& c) {
    return c.content && !c.content->image.isNull() && c.content->isFramed && !c.content->isPlaceholder;
}

// Draws one layer tree at `rect` (canvas points), rendered at `scale` pixels per point.
void drawTree(QPainter& p, const Layer& root, const QRectF& rect, double scale, double now) {
    if (rect.width() < 1 || rect.height() < 1)
        return;
    RenderOptions o;
    o.time = now;
    o.scale = scale;
    const QImage img = render(root, o);
    // The picture is made at the device's pixel size: where the painter only
    // scales and moves, it is copied 1:1 rather than scaled again.
    const QTransform t = p.transform();
    const QRectF device = t.mapRect(rect);
    // The 1.5 pixel slack covers rounding: a mapped width of 200.4 matches a 200-pixel picture,
    // while 202 takes the scaled draw at the end.
    if (t.type() <= QTransform::TxScale && std::abs(device.width() - img.width()) < 1.5 &&
        std::abs(device.height() - img.height()) < 1.5) {
        p.save();
        // The rectangle is already mapped to the device, so a transform left in place would be
        // applied twice.
        p.resetTransform();
        p.drawImage(device.topLeft().toPoint(), img);
        p.restore();
        return;
    }
    p.drawImage(rect, img);
}

} // namespace

PreviewHost::PreviewHost() : alive_(std::make_shared<bool>(true)) {
    ++liveHosts;
    // Laid out like a window, drawn only through the miniature.
    setAttribute(Qt::WA_DontShowOnScreen);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

PreviewHost::~PreviewHost() {
    *alive_ = false;
    --liveHosts;
}

int PreviewHost::liveCount() {
    return liveHosts.load();
}

void PreviewHost::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Every child but the glass (the first) fills the host.
    const QObjectList& kids = children();
    bool first = true;
    for (QObject* o : kids) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            continue;
        if (!first)
            w->setGeometry(rect());
        first = false;
    }
    std::weak_ptr<bool> alive = alive_;
    // The host can be gone when this runs, so the flag is checked before the onLayout member is
    // touched.
    Dispatch::onMain([this, alive] {
        if (auto a = alive.lock(); a && *a && onLayout)
            onLayout();
    });
}

// ---------------------------------------------------------------------------

SurfacePreview::Signature SurfacePreview::signatureOf(QSizeF size, const Fields& f) {
    // Pictures are compared by QImage cache key, which avoids reading pixels. The layout and the
    // running flag are left out: a new layout rebuilds the surface and clears the last signature,
    // and present() handles cycling before it compares.
    Signature s;
    s.size = size;
    for (const SurfaceCard& c : f.cards) {
        s.pictures.push_back(c.content ? std::optional<qint64>(c.content->image.cacheKey()) : std::nullopt);
        s.titles.push_back(c.title + c.detail.value_or(QString()));
    }
    s.style = f.style;
    s.dark = f.dark;
    s.windowMode = f.windowMode;
    s.pixelScale = f.pixelScale;
    s.pose = f.pose;
    return s;
}

SurfacePreview::SurfacePreview(SurfaceMaker makeSurface)
    : makeSurface_(makeSurface ? std::move(makeSurface) : SurfaceMaker([](LayoutStyle l, QWidget* parent) {
          return bq::makeSurface(l, parent);
      })),
      style_(initialStyle()), fitQueue_(std::make_unique<SerialQueue>("brisquander.preview.fit")),
      self_(std::make_shared<SurfacePreview*>(this)) {
    timer_.setInterval(int(cycleSeconds * 1000));
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    // Single shot: it fires about 16 ms after the paint that armed it, and only another paint arms
    // it again.
    frame_.setSingleShot(true);
    frame_.setInterval(16);
    connect(&frame_, &QTimer::timeout, this, [this] { frame(); });
}

SurfacePreview::~SurfacePreview() {
    *self_ = nullptr;
    dismantle();
    // The shared pointer is already null here, so results that the finishing job posts to the main
    // thread are dropped when they run.
    fitQueue_->waitIdle();
}

void SurfacePreview::build(LayoutStyle layout) {
    dismantle();
    host_ = std::make_unique<PreviewHost>();
    host_->resize(canvas_.isEmpty() ? QSize(1440, 600) : canvas_.toSize());
    // The glass must join the host before the surface, because resizeEvent() leaves the first
    // child widget alone and stretches the others.
    glass_ = makeGlassBackground(GlassMaterial::popover, 24, host_.get());
    glass_->hide();
    surface_ = makeSurface_(layout, host_.get());
    surface_->acceptsMouse = false;
    surface_->setGeometry(host_->rect());
    std::weak_ptr<SurfacePreview*> weak = self_;
    host_->onLayout = [weak] {
        auto self = weak.lock();
        if (!self || !*self || !(*self)->glass_ || !(*self)->surface_)
            return;
        SurfacePreview& s = **self;
        placeStageGlass(s.glass_, *s.surface_, s.style_, s.dark_);
        s.scheduleDisplay();
    };
    host_->show();
    builtLayout_ = layout;
    // The new surface has been given nothing yet, so the old signature must not let present()
    // return early.
    drawn_.reset();
    cards_.clear();
    style_ = initialStyle();
    dark_ = true;
    index_ = 0;
}

void SurfacePreview::dismantle() {
    timer_.stop();
    frame_.stop();
    painted_.reset();
    // Raising the generation makes a fitting still in flight fail its check, so its pictures never
    // reach a surface built later.
    ++fitGeneration_;
    // Both widgets were made with the host as parent and go with it, so the plain pointers are
    // cleared first.
    surface_ = nullptr;
    glass_ = nullptr;
    host_.reset();
    builtLayout_.reset();
}

void SurfacePreview::setCanvas(QSizeF size, double pixelScale) {
    canvas_ = size;
    fields_.pixelScale = pixelScale;
    if (host_ && host_->size() != size.toSize())
        host_->resize(size.toSize());
    if (builtLayout_)
        present();
}

void SurfacePreview::update(Fields fields) {
    // The miniature owns the pixel scale.
    fields.pixelScale = fields_.pixelScale;
    if (!builtLayout_ || *builtLayout_ != fields.layout)
        build(fields.layout);
    fields_ = std::move(fields);
    present();
}

void SurfacePreview::present() {
    if (!surface_ || !host_)
        return;
    surface_->setGeometry(host_->rect());
    // This comes before the signature check because running is not part of the signature; a start
    // or stop with unchanged cards would otherwise be lost.
    startCycling(fields_.running);
    Signature sig = signatureOf(QSizeF(host_->size()), fields_);
    if (drawn_ && *drawn_ == sig)
        return;
    drawn_ = std::move(sig);
    cards_ = fields_.cards;
    const int n = int(cards_.size());
    // A running preview keeps its place but is clamped to the last card: index 6 with 4 cards
    // becomes 3, and no cards gives 0. A still one goes back to its fixed card.
    if (fields_.running)
        index_ = std::min(index_, std::max(n - 1, 0));
    else
        index_ = n > 2 ? 1 : 0;
    const CardMode mode = fields_.windowMode ? CardMode::windows : CardMode::apps;
    const QSizeF box = surface_->cardSize(mode, fields_.style, n);
    // In window mode this returns at once with the fitted pictures made so far; the others arrive
    // later through updateCard(). cards_ itself keeps the original pictures.
    std::vector<SurfaceCard> shown = fields_.windowMode ? render(cards_, box, fields_.pixelScale) : cards_;
    // The preview's selection moves as the switcher's do under the desktop's motion setting.
    surface_->setReduceMotion(DesktopLook::reducesMotion());
    surface_->present(shown, index_, mode, fields_.style, fields_.dark ? Appearance::dark : Appearance::light,
                      fields_.pixelScale);
    // A still pose of the carousel: between two cards, say, without a glide to it.
    if (auto* flow = dynamic_cast<CoverFlowView*>(surface_); flow && fields_.pose && n >= 3) {
        flow->target = flow->position = *fields_.pose;
        flow->velocity = 0;
        Transaction tx;
        tx.setDisableActions(true);
        flow->layoutCards();
    }
    ++presentations_;
    style_ = fields_.style;
    dark_ = fields_.dark;
    if (glass_)
        placeStageGlass(glass_, *surface_, style_, dark_);
    // With no cards both index_ and n are 0, so the test fails and the empty vector is not
    // indexed.
    if (index_ >= 0 && index_ < n)
        surface_->setTitle(cards_[size_t(index_)].title, cards_[size_t(index_)].detail, false);
    scheduleDisplay();
}

std::vector<SurfaceCard> SurfacePreview::render(std::vector<SurfaceCard> cards, QSizeF box, double k) {
    if (box.width() <= 10)
        return cards;
    std::vector<Job> jobs;
    for (size_t i = 0; i < cards.size(); ++i) {
        SurfaceCard& c = cards[i];
        if (!isWindowCapture(c))
            continue;
        const QImage& picture = c.content->image;
        const FittedSize fitted = surface_->fittedCardSize(QSizeF(picture.size()), box);
        const int need = int(std::ceil(k * fitted.size.width()));
        // Shrinking starts when the picture is over ten percent wider than needed. A card 150
        // points wide at scale 2 needs 300 pixels: a 400-pixel picture is queued, a 320-pixel one
        // is used as it is.
        if (!(need * 1.1 < picture.width()))
            continue;
        auto hit = fitted_.constFind(picture.cacheKey());
        // One fitted picture is kept per source. Another needed width misses here, and the new
        // result later overwrites the entry.
        if (hit != fitted_.constEnd() && hit->first == need) {
            c.content = hit->second;
            continue;
        }
        jobs.push_back({int(i), picture, need, int(std::ceil(k * fitted.size.height())), c.content->size});
    }
    if (jobs.empty())
        return cards;
    // The new number turns away results of earlier batches when they arrive, though their jobs
    // still run to the end.
    const uint64_t generation = ++fitGeneration_;
    std::weak_ptr<SurfacePreview*> weak = self_;
    // The job holds its own QImage handles, which share pixels rather than copy them, and uses no
    // member of the preview. The object is reached only back on the main thread.
    fitQueue_->async([weak, generation, jobs = std::move(jobs)] {
        struct Result {
            int index;
            qint64 source;
            int width;
            CardContent content;
        };
        std::vector<Result> results;
        for (const Job& j : jobs) {
            QImage small = downscaledImage(j.picture, std::max(1, j.width), std::max(1, j.height));
            if (small.isNull())
                continue;
            CardContent c;
            c.reflection = makeReflection(small, 0);
            c.image = std::move(small);
            // The content keeps its original size; only the pixel count shrinks.
            c.size = j.size;
            c.isFramed = true;
            results.push_back({j.index, j.picture.cacheKey(), j.width, std::move(c)});
        }
        Dispatch::onMain([weak, generation, results = std::move(results)] {
            auto self = weak.lock();
            if (!self || !*self)
                return;
            SurfacePreview& s = **self;
            // A newer fitting replaced this one, or the surface went.
            if (s.fitGeneration_ != generation || !s.surface_)
                return;
            for (const Result& r : results) {
                s.fitted_.insert(r.source, {r.width, r.content});
                if (r.index >= 0 && size_t(r.index) < s.cards_.size()) {
                    const SurfaceCard& card = s.cards_[size_t(r.index)];
                    // An update that needs no fitting changes cards_ without a new generation, so
                    // the card at this index may show another picture by now. The result is cached
                    // either way.
                    if (card.content && card.content->image.cacheKey() == r.source)
                        s.surface_->updateCard(r.index, r.content);
                }
            }
            s.scheduleDisplay();
        });
    });
    return cards;
}

void SurfacePreview::waitForFitting() {
    fitQueue_->waitIdle();
}

void SurfacePreview::startCycling(bool running) {
    if (!running) {
        timer_.stop();
        return;
    }
    // Starting an active QTimer restarts its interval, so frequent updates would keep putting off
    // the next step.
    if (!timer_.isActive())
        timer_.start();
}

void SurfacePreview::tick() {
    const int n = int(cards_.size());
    if (!surface_ || n <= 1)
        return;
    // Wraps around: with 4 cards, index 3 is followed by 0.
    index_ = (index_ + 1) % n;
    surface_->select(index_);
    surface_->setTitle(cards_[size_t(index_)].title, cards_[size_t(index_)].detail, true);
    scheduleDisplay();
}

void SurfacePreview::scheduleDisplay() {
    if (needsDisplay)
        needsDisplay();
}

void SurfacePreview::paintCanvas(QPainter& p) {
    if (!surface_ || !host_)
        return;
    const double now = Dispatch::time();
    const double k = std::max(fields_.pixelScale, 0.05);
    // The glass is painted first so that the surface lands on top of it.
    if (glass_ && !glass_->isHidden())
        drawTree(p, *glass_->rootLayer(), QRectF(glass_->geometry()), k, now);
    drawTree(p, *surface_->rootLayer(), QRectF(surface_->geometry()), k, now);
    surface_->rootLayer()->pruneAnimations(now);
    // The snapshot uses the same scale and height arguments as moved(), so a difference between
    // the two comes from the layers.
    painted_ = DrawnTree::of(*surface_->rootLayer(), now, 1, surface_->height());
    // Nothing on screen ticks the hidden host: the next frame is asked for
    // here, and drawn only if the tree moved meanwhile (its animations, or
    // a view that changes its layers from its own clock, like a 3D stage).
    if (!frame_.isActive())
        frame_.start();
}

void SurfacePreview::frame() {
    // A direct call can come before the timer fires; stopping it avoids a second check for the
    // same paint. If nothing moved, no paint is requested here and the chain ends.
    frame_.stop();
    if (moved() && needsDisplay)
        needsDisplay();
}

bool SurfacePreview::moved() const {
    if (!surface_ || !painted_)
        return false;
    const Layer& root = *surface_->rootLayer();
    const double now = Dispatch::time();
    // A running animation settles the answer without building a second snapshot.
    return root.hasRunningAnimations(now) ||
           !DrawnTree::of(root, now, 1, surface_->height()).changedSince(*painted_).isEmpty();
}

} // namespace bq
