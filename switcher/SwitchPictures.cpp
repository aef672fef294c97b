/*
 * Keeps a store of card pictures by window id and fills it from three sources: captures for the
 * running switch, the last image of a live stream, and captures taken ahead of a switch. Requests
 * go out with sizes worked out from the card box, and results come back later through guarded
 * callbacks, so an arrival asks the hooks again before it touches a card. Captures are stored even
 * when no card may be updated, so a later switch can find them at once. The box drawn for one
 * switch is remembered for the captures ahead of the next.
 */
#include "switcher/SwitchPictures.h"

#include "cards/CardPictures.h"
#include "windows/LivePreview.h"
#include "windows/WindowCapture.h"
#include "windows/WindowSource.h"

#include <algorithm>
#include <cmath>

namespace bq {

namespace {

constexpr double kMaxCaptureSide = 3200;
constexpr double kLiveStartDelay = 0.16; // the selection settles before a stream starts

// QImage's == compares pixels, so two separate captures of an unchanged window count as the same.
// A drawn field left out of this test could keep an old card on screen, since thumbnailArrived
// skips the redraw on a match.
bool sameContent(const CardContent& a, const CardContent& b) {
    return a.isFramed == b.isFramed && a.isPlaceholder == b.isPlaceholder && a.size == b.size &&
           a.bottomInset == b.bottomInset && a.image == b.image && a.reflection == b.reflection;
}
constexpr size_t kAheadLimitSome = 4;
constexpr size_t kAheadLimitAll = 12;

} // namespace

// Hooks other than pictureArrived are called without a test, so they have to be set: an empty
// std::function throws when called. The three pointers are not owned and may be null, which turns
// off the work that needs them.
SwitchPictures::SwitchPictures(WindowCapture* capture, ScreenCapture* screenCapture, WindowSource* windows,
                               Hooks hooks)
    : capture_(capture), windows_(windows), hooks_(std::move(hooks)) {
    if (screenCapture)
        live_ = std::make_unique<LivePreview>(*screenCapture);
}

// Defined here because the header only declares LivePreview, and unique_ptr needs the full type to
// delete it.
SwitchPictures::~SwitchPictures() = default;

std::optional<uint32_t> SwitchPictures::liveWindow() const {
    return live_ ? live_->windowID() : std::nullopt;
}

// The pointer leads into the hook's own vector, so it holds only until that list changes.
const SwitchItem* SwitchPictures::selected() const {
    const auto& items = hooks_.items();
    const int s = hooks_.selection();
    return s >= 0 && s < int(items.size()) ? &items[size_t(s)] : nullptr;
}

// Fits the window into the card, turns the result into pixels and then shrinks both sides by one
// factor. At scale 1 a window 300 wide that fits as 600x400 gives r = 300/600 = 0.5 and so
// 300x200. A fit of 4000x2500 pixels for a window 5000 pixels wide gives r = min(1.25, 3200/4000)
// = 0.8 and so 3200x2000.
QSize SwitchPictures::captureSize(const WindowInfo& window, QSizeF cardSize, double scale) const {
    QSizeF content = window.bounds.size();
    if (content.width() <= 0)
        content.setWidth(cardSize.width());
    if (content.height() <= 0)
        content.setHeight(cardSize.height());
    SwitcherSurface* surface = hooks_.surface();
    const QSizeF fitted = surface ? surface->fittedCardSize(content, cardSize).size
                                  : defaultFittedCardSize(content, cardSize).size;
    double pw = std::ceil(scale * fitted.width());
    double ph = std::ceil(scale * fitted.height());
    const double windowPixels = scale * content.width();
    if (pw > 1) {
        double r = windowPixels / pw;
        r = std::min(r, kMaxCaptureSide / std::max(pw, ph));
        if (r < 1) {
            pw = std::round(pw * r);
            ph = std::round(ph * r);
        }
    } else if (ph > kMaxCaptureSide) {
        ph = kMaxCaptureSide;
    }
    return QSize(int(pw), int(ph));
}

// Sizes the pictures for a box, then lets the surface answer with the box it would draw for them;
// the second pass starts from that answer. An item that shows no window picture here, such as a
// tab or a private window, counts as a plate filling the box.
QSizeF SwitchPictures::drawnBox(SwitcherSurface& surface, QSizeF card, double scale) {
    const std::vector<SwitchItem>& shown = hooks_.items();
    QSizeF box = card;
    // A picture's aspect follows its box a little (whole pixels): a second
    // look settles the box.
    for (int pass = 0; pass < 2; ++pass) {
        const QSize plate(int(std::ceil(scale * box.width())), int(std::ceil(scale * box.height())));
        std::vector<QSize> pictures;
        pictures.reserve(shown.size());
        for (const SwitchItem& it : shown)
            pictures.push_back(it.window && !it.tab && hooks_.mayShowPicture(it)
                                   ? captureSize(*it.window, box, scale)
                                   : plate);
        box = surface.drawnCardSize(CardMode::windows, hooks_.style(), pictures);
    }
    // captureAhead reuses this pair when its card box equals drawnFrom_, so both are set together.
    drawnFrom_ = card;
    drawn_ = box;
    return box;
}

CaptureBatch SwitchPictures::startCaptures(const std::vector<SwitchItem>& all, bool missingOnly,
                                           std::weak_ptr<const void> forSwitch) {
    SwitcherSurface* surface = hooks_.surface();
    if (!surface || isTileGrid(hooks_.settings().layout) || !capture_)
        return {};
    // Without this the store would gather pictures of closed windows.
    if (!missingOnly) {
        std::set<uint32_t> listed;
        for (const SwitchItem& it : all)
            if (it.window)
                listed.insert(it.window->id);
        for (auto it = thumbnails_.begin(); it != thumbnails_.end();)
            it = listed.count(it->first) ? std::next(it) : thumbnails_.erase(it);
    }
    const QSizeF card = surface->cardSize(CardMode::windows, hooks_.style(), int(all.size()));
    const double scale = hooks_.scale();
    const QSizeF drawn = drawnBox(*surface, card, scale);
    // A shown card drawn larger than its picture was made (fewer cards now)
    // wants a new one.
    std::set<uint32_t> shown;
    for (const SwitchItem& it : hooks_.items())
        if (it.window)
            shown.insert(it.window->id);
    std::vector<CaptureRequest> requests;
    bool offscreen = false;
    for (const SwitchItem& it : all) {
        if (!it.window || it.tab) // a tab shows its own picture
            continue;
        if (it.window->kind != WindowInfo::Kind::visible)
            offscreen = true;
        if (!hooks_.mayShowPicture(it))
            continue;
        const QSize size = captureSize(*it.window, drawn, scale);
        // A stored picture is enough if it is as high as the wanted one, or if its window has no
        // shown card. With 300 pixels stored and 420 wanted, a shown card is captured again, while
        // a window outside the shown items keeps its 300.
        if (missingOnly) {
            auto kept = thumbnails_.find(it.window->id);
            if (kept != thumbnails_.end() &&
                (kept->second.pixelSize().height() >= size.height() || !shown.count(it.window->id)))
                continue;
        }
        requests.push_back({it.window->id, QSizeF(captureSize(*it.window, card, scale)), card, QSizeF(size)});
    }
    if (requests.empty())
        return {};
    // The weak pointer is tested on arrival, not here: a picture for a switch that ended meanwhile
    // is still stored, but no card is touched.
    return capture_->captureCards(
        offscreen, std::move(requests),
        life_.guard([forSwitch](SwitchPictures& p, uint32_t id, const CardContent& content) {
            p.thumbnailArrived(id, content, !forSwitch.expired());
        }));
}

void SwitchPictures::thumbnailArrived(uint32_t id, const CardContent& content, bool forRunningSwitch) {
    // A window that did not change since its last picture: the card already
    // shows this one, and fading it in again would only redraw the card.
    auto kept = thumbnails_.find(id);
    // Has to come before the store is written, or the picture would be compared with itself.
    const bool unchanged = kept != thumbnails_.end() && sameContent(kept->second, content);
    thumbnails_[id] = content;
    if (hooks_.pictureArrived)
        hooks_.pictureArrived(id, content);
    if (unchanged)
        return;
    // A picture of an ended switch only refreshes the store.
    SwitcherSurface* surface = hooks_.surface();
    if (!forRunningSwitch || !hooks_.visible() || !surface)
        return;
    const auto& items = hooks_.items();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].window && !items[i].tab && items[i].window->id == id) {
            // A live frame on the card is newer than any capture.
            if (hooks_.mayShowPicture(items[i]) && liveShownID_ != id)
                surface->updateCard(int(i), content);
            break;
        }
    }
}

void SwitchPictures::updateLivePreview() {
    // A waiting start was meant for the selection as it was, so it is cancelled on every path.
    liveWork_.cancel();
    if (!live_)
        return;
    const SwitchItem* item = selected();
    const SwitchSettings& settings = hooks_.settings();
    if (settings.livePreview && hooks_.visible() && hooks_.mode() == CardMode::windows &&
        !isTileGrid(settings.layout) && item && item->window && !item->tab && hooks_.mayShowPicture(*item) &&
        item->window->kind == WindowInfo::Kind::visible) {
        const uint32_t id = item->window->id;
        if (live_->windowID() == id)
            return;
        live_->stop();
        liveShownID_.reset();
        liveWork_ = Dispatch::after(kLiveStartDelay,
                                    life_.guard([id](SwitchPictures& p) { p.startLivePreview(id); }));
        return;
    }
    live_->stop();
    liveShownID_.reset();
}

void SwitchPictures::switchEnded() {
    liveWork_.cancel();
    if (live_)
        live_->stop();
    liveShownID_.reset();
}

void SwitchPictures::panelHiding() {
    if (capture_)
        capture_->settleUncovered();
}

// Runs after the delay, so everything is asked again: the panel may be gone, the selection may be
// on another window, or the stream may already run.
void SwitchPictures::startLivePreview(uint32_t id) {
    SwitcherSurface* surface = hooks_.surface();
    const SwitchItem* item = selected();
    if (!hooks_.visible() || !surface || !live_ || !item)
        return;
    if (!item->window || item->window->id != id || live_->windowID() == id)
        return;
    const QSizeF card = surface->cardSize(CardMode::windows, hooks_.style(), int(hooks_.items().size()));
    const QSize size = captureSize(*item->window, card, hooks_.scale());
    const bool reflect = is3D(hooks_.settings().layout) && hooks_.style().reflection > 0.001;
    live_->start(id, QSizeF(size), reflect, life_.guard([](SwitchPictures& p, const LivePreview::Frame& f) {
        p.liveFrameArrived(f.windowID, f.surface, f.reflection);
    }),
                 life_.guard([](SwitchPictures& p, uint32_t window, const QImage& image) {
                     p.liveFinished(window, image);
                 }));
}

void SwitchPictures::liveFrameArrived(uint32_t id, const QImage& picture,
                                      const std::optional<QImage>& reflection) {
    ++liveRawFrames_;
    SwitcherSurface* surface = hooks_.surface();
    // Frames of a window without a stored picture are dropped here, and the at() below relies on
    // that.
    if (!hooks_.visible() || !surface || !live_ || live_->windowID() != id || !thumbnails_.count(id))
        return;
    const auto& items = hooks_.items();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].window && items[i].window->id == id) {
            liveShownID_ = id;
            ++liveFrames_;
            // The picture the card has already (the window unchanged since
            // it was taken) needs no drawing again.
            const CardContent& kept = thumbnails_.at(id);
            if (reflection || !kept.shows(picture.cacheKey()))
                surface->showLiveFrame(int(i), picture, reflection);
            return;
        }
    }
}

// Keeps the stream's last image as the window's picture, so the next card made for it starts from
// the newer look.
void SwitchPictures::liveFinished(uint32_t id, const QImage& image) {
    SwitcherSurface* surface = hooks_.surface();
    if (!surface || image.isNull())
        return;
    if (auto kept = thumbnails_.find(id); kept != thumbnails_.end() && kept->second.shows(image.cacheKey()))
        return; // the card's own picture: no newer look to keep
    SwitchItem probe;
    WindowInfo w;
    w.id = id;
    probe.window = w;
    if (!hooks_.mayShowPicture(probe))
        return;
    CardContent c;
    c.image = image;
    c.reflection = makeReflection(image, 0);
    c.size = surface->cardSize(CardMode::windows, hooks_.style(), std::max(1, int(hooks_.items().size())));
    c.isFramed = true;
    thumbnails_[id] = c;
}

// A new call replaces the one still waiting, with its processes and its delay: of several calls in
// quick succession the last one runs.
void SwitchPictures::scheduleWarmUp(std::optional<std::set<int32_t>> pids, double after, WarmUp warmUp) {
    warmUpWork_.cancel();
    warmUpWork_ = Dispatch::after(after, life_.guard([pids, warmUp = std::move(warmUp)](SwitchPictures& p) {
        p.captureAhead(pids, warmUp);
    }));
}

// allowed() is asked when the delay has passed, not when the work is scheduled, as a switch may
// have opened in between.
void SwitchPictures::captureAhead(std::optional<std::set<int32_t>> pids, const WarmUp& warmUp) {
    if (!capture_ || !windows_ || !warmUp.allowed())
        return;
    SwitcherSurface* surface = hooks_.surface();
    if (!surface)
        return;
    const std::set<int32_t> set = pids ? *pids : warmUp.apps();
    std::vector<WindowInfo> windows;
    for (const WindowInfo& w : windows_->listWindows(WindowSource::onScreenOptions, set)) {
        SwitchItem probe;
        probe.window = w;
        if (hooks_.mayShowPicture(probe))
            windows.push_back(w);
    }
    const size_t limit = pids ? kAheadLimitSome : kAheadLimitAll;
    if (windows.size() > limit)
        windows.resize(limit);
    // Fewer than 7 items are sized as 6: a last switch of 3 gives the card box for 6, one of 9 the
    // box for 9.
    const int last = warmUp.itemCount();
    const int count = last < 7 ? 6 : last;
    const QSizeF card = surface->cardSize(CardMode::windows, hooks_.style(), count);
    if (card.width() <= 10)
        return;
    // The remembered drawn box holds only for the card box it came from; with any other the plain
    // card is used.
    const QSizeF drawn = card == drawnFrom_ ? drawn_ : card;
    std::vector<CaptureRequest> requests;
    for (const WindowInfo& w : windows)
        requests.push_back({w.id, QSizeF(captureSize(w, card, hooks_.scale())), card,
                            QSizeF(captureSize(w, drawn, hooks_.scale()))});
    if (requests.empty())
        return;
    // These pictures go to the store alone: no card is updated and pictureArrived is not called.
    capture_->captureCards(
        false, std::move(requests),
        life_.guard([](SwitchPictures& p, uint32_t id, const CardContent& c) { p.thumbnails_[id] = c; }));
}

} // namespace bq
