// Cards and captions, pictures during a switch, and showing, hiding, parking
// and warming up the panel.
#include "switcher/SwitcherController.h"

#include "preferences/Preferences.h"
#include "platform/Permissions.h"
#include "surfaces/BackdropBlur.h"
#include "surfaces/Glass.h"
#include "surfaces/PermissionHint.h"
#include "surfaces/SearchBar.h"
#include "cards/CardPictures.h"
#include "switcher/BackdropCapture.h"
#include "switcher/ItemList.h"
#include "switcher/SwitcherPanel.h"
#include "windows/AppTracker.h"
#include "windows/LivePreview.h"
#include "windows/TabSource.h"
#include "windows/WindowCapture.h"
#include "windows/WindowSource.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QRadialGradient>
#include <QScreen>

#include <malloc.h>

#include <algorithm>
#include <cmath>

namespace bq {

namespace {

constexpr double kMaxCaptureSide = 3200;
constexpr double kParkDelay = 0.4;
constexpr double kMemoryReliefDelay = 2.0;
constexpr double kLiveStartDelay =
    0.16; // the selection settles before a stream starts // a hidden panel is parked this long after
constexpr int kAheadLimitSome = 4;
constexpr int kAheadLimitAll = 12;
// How long showing the panel may wait for the picture of the screen under
// it. It is normally ready well inside the show delay; only a panel shown
// at once (a gesture, the command line) waits, for about one screen read.
constexpr double kBackdropWait = 0.05;

QString tr(const char* text) {
    return QCoreApplication::translate("SwitcherController", text);
}

// "2 min ago"-style text for a past moment.
QString relativeTime(const QDateTime& when, const QDateTime& now) {
    // A moment later than now counts as 0 seconds. The divisions drop what is left over: 119
    // seconds give 1 min., 7300 seconds give 2 hr. and 200000 seconds give 2 days.
    const qint64 secs = std::max<qint64>(0, when.secsTo(now));
    if (secs < 60)
        return tr("%1 sec. ago").arg(secs);
    if (secs < 3600)
        return tr("%1 min. ago").arg(secs / 60);
    if (secs < 86400)
        return tr("%1 hr. ago").arg(secs / 3600);
    return tr("%1 days ago").arg(secs / 86400);
}

// Takes the content by value, so the tracker's cover keeps its own size and the copy gets the
// card's. The image itself is not scaled.
CardContent resized(CardContent c, QSizeF size) {
    c.size = size;
    return c;
}

} // namespace

bool SwitcherController::isPrivateWindow(const WindowInfo& w) const {
    if (s_.prefs->privateWindows() == PrivateWindows::show)
        return false;
    return privateWindowIDs_.count(w.id) || TabSource::isPrivateTitle(w.title);
}

bool SwitcherController::mayShowPicture(const SwitchItem& item) const {
    // Has to agree with isPrivateWindow, which decides on the badge and the title: a test added to
    // one belongs in the other too. Items without a window have nothing to conceal and pass.
    if (s_.prefs->privateWindows() == PrivateWindows::show || !item.window)
        return true;
    return !(privateWindowIDs_.count(item.window->id) || TabSource::isPrivateTitle(item.window->title));
}

// ---------------------------------------------------------------------------
// Cards

SurfaceCard SwitcherController::makeCard(const SwitchItem& item, QSizeF cardSize) const {
    // Builds one card from the item and the state of the moment, without touching the surface. A
    // recent app is done first and returns early, since its data comes from item.recent and not
    // from item.app. For the rest, two pictures of the app are kept apart: `cover` is plain, while
    // `working` carries the dock badge if there is one and otherwise equals `cover`.
    SurfaceCard card;
    AppTracker* tracker = s_.tracker;
    const Preferences& p = *s_.prefs;
    if (item.recent) {
        const RecentApp& r = *item.recent;
        if (tracker) {
            if (windowMode_) {
                card.content =
                    tracker->recentPlaceholder(r, cardSize.width(), cardSize.height(), screenScale_);
            } else if (auto cover = tracker->recentCover(r)) {
                card.content = resized(*cover, cardSize);
                card.icon = cover->image;
            }
            if (auto cover = tracker->recentCover(r))
                card.appIcon = cover->image;
        }
        card.title = r.name;
        card.detail = detailText(item, true);
        card.badge = CardBadge::of(CardBadge::Kind::recent);
        return card;
    }
    std::optional<CardContent> cover, working;
    std::optional<QString> label;
    if (item.app && tracker) {
        cover = tracker->cover(*item.app);
        label = dockBadgeLabel(*item.app);
        if (label)
            working = tracker->badgedCover(*item.app, *label);
        if (!working)
            working = cover;
    }
    if (windowMode_) {
        if (!item.app) {
            // no picture
        } else if (item.window && mayShowPicture(item) && thumbnails_.count(item.window->id)) {
            // Found in the store and allowed to show. A private window and one whose capture has
            // not arrived both take the placeholder below; for the second, thumbnailArrived
            // replaces it later.
            card.content = thumbnails_.at(item.window->id);
        } else if (tracker) {
            card.content =
                tracker->placeholderCover(*item.app, cardSize.width(), cardSize.height(), screenScale_);
        }
    } else if (working) {
        card.content = resized(*working, cardSize);
    }
    if (working) {
        // The app icons setting counts in window mode alone; app cards get their icon whatever it
        // says. appIcon does not depend on it.
        if (!windowMode_ || p.showAppIcons())
            card.icon = working->image;
        card.appIcon = working->image;
    }
    if (cover)
        card.bareIcon = cover->image;
    card.dockBadge = label;
    card.title = item.app ? item.app->localizedName : QString();
    card.detail = detailText(item, true);
    // The private badge comes before the badge setting, so it shows even with badges off, and it
    // takes the place of a minimized or desktop badge.
    if (item.window && isPrivateWindow(*item.window)) {
        card.badge = CardBadge::of(CardBadge::Kind::privateWindow);
    } else if (item.window && p.showBadges()) {
        switch (item.window->kind) {
        case WindowInfo::Kind::otherDesktop:
            card.badge = CardBadge::onDesktop(item.window->desktopNumber);
            break;
        case WindowInfo::Kind::fullScreen:
            card.badge = CardBadge::of(CardBadge::Kind::fullScreen);
            break;
        case WindowInfo::Kind::minimized:
            card.badge = CardBadge::of(CardBadge::Kind::minimized);
            break;
        case WindowInfo::Kind::hidden:
            card.badge = CardBadge::of(CardBadge::Kind::hidden);
            break;
        case WindowInfo::Kind::visible:
            break;
        }
    }
    card.canControl = windowMode_ && accessibilityTrusted() && item.window &&
                      item.window->kind == WindowInfo::Kind::visible;
    if (!windowMode_ && item.app) {
        auto it = appWindowCounts_.find(item.app->pid);
        if (it != appWindowCounts_.end())
            card.count = it->second;
    }
    return card;
}

std::optional<QString> SwitcherController::detailText(const SwitchItem& item, bool withTitle) const {
    const QDateTime now = s_.tracker ? s_.tracker->now() : QDateTime::currentDateTime();
    if (item.recent)
        return tr("Quit %1 \u00b7 select to reopen").arg(relativeTime(item.recent->quitAt, now));
    if (item.window) {
        // The parts keep a fixed order: title or privacy note, place, last use. With last use
        // shown, a window titled Notes that has no place label and was used 5 minutes ago reads
        // "Notes  ·  used 5 min. ago".
        QStringList parts;
        const WindowInfo& w = *item.window;
        // The note stands in for the title and appears even when the caller asked for no title.
        if (isPrivateWindow(w))
            parts << tr("Private window");
        else if (withTitle && !w.title.isEmpty())
            parts << w.title;
        if (auto place = w.placeLabel())
            parts << *place;
        if (s_.prefs->showLastUsed() && s_.tracker) {
            // The window's own last use wins; the app's is taken when the window has none on
            // record.
            std::optional<QDateTime> last;
            const auto& windowUse = s_.tracker->windowLastUsed();
            auto wi = windowUse.find(w.id);
            if (wi != windowUse.end()) {
                last = wi->second;
            } else {
                const auto& appUse = s_.tracker->appLastUsed();
                auto ai = appUse.find(w.pid);
                if (ai != appUse.end())
                    last = ai->second;
            }
            // A use within the last 60 seconds is left out, so this text starts at "used 1 min.
            // ago".
            if (last && last->msecsTo(now) > 60000)
                parts << tr("used %1").arg(relativeTime(*last, now));
        }
        if (parts.isEmpty())
            return std::nullopt;
        return parts.join(QStringLiteral("  \u00b7  "));
    }
    if (windowMode_ && item.app)
        return tr("No open windows");
    return std::nullopt;
}

std::pair<QString, std::optional<QString>> SwitcherController::titleLine(const SwitchItem& item) const {
    const QString app = item.appName();
    switch (s_.prefs->titleContent()) {
    case TitleContent::both:
        return {app, detailText(item, true)};
    case TitleContent::app:
        return {app, detailText(item, false)};
    // The window's title moves to the main line, so the detail is asked for without it. A private
    // or untitled window has the app's name there instead, and for a private one the detail still
    // says so.
    case TitleContent::window: {
        QString text;
        if (item.window && !isPrivateWindow(*item.window))
            text = item.window->title;
        return {text.isEmpty() ? app : text, detailText(item, false)};
    }
    }
    return {app, detailText(item, true)};
}

void SwitcherController::refreshSurface() {
    // Does nothing while the panel is hidden, so changes to the list may call it without asking
    // first. The cards are all made anew because their size depends on the number of items.
    if (!isVisible_ || !surface_)
        return;
    const QSizeF size = surface_->cardSize(windowMode_, style_, int(items_.size()));
    std::vector<SurfaceCard> cards;
    cards.reserve(items_.size());
    for (const SwitchItem& item : items_)
        cards.push_back(makeCard(item, size));
    surface_->present(cards, selection_, windowMode_, style_, isDark_, screenScale_);
    placeStageGlass(stageGlass_, *surface_, style_, isDark_, s_.prefs->theme());
    updateTitle(false);
    updateLivePreview();
}

void SwitcherController::updateTitle(bool animated) {
    if (!surface_ || selection_ < 0 || selection_ >= int(items_.size()))
        return;
    const auto [primary, detail] = titleLine(items_[size_t(selection_)]);
    surface_->setTitle(primary, detail, animated);
}

// ---------------------------------------------------------------------------
// Pictures

QSize SwitcherController::captureSize(const WindowInfo& window, QSizeF cardSize, double scale) const {
    // Fits the window's shape into the card, then limits the pixels by the window's own width and
    // by kMaxCaptureSide. At scale 2, a window 1000 wide that fits as 500x300 gives 1000x600
    // pixels and r = min(2000/1000, 3200/1000) = 2, so nothing changes. The same fit for a window
    // 400 wide gives r = 800/1000 = 0.8 and so 800x480.
    QSizeF content = window.bounds.size();
    if (content.width() <= 0)
        content.setWidth(cardSize.width());
    if (content.height() <= 0)
        content.setHeight(cardSize.height());
    const QSizeF fitted = surface_ ? surface_->fittedCardSize(content, cardSize).size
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

void SwitcherController::startCaptures(bool missingOnly) {
    if (!surface_ || isTileGrid(s_.prefs->layout()) || !s_.capture)
        return;
    // A full pass first drops the pictures of windows no longer listed. A missing-only pass keeps
    // them and asks just for windows without one.
    if (!missingOnly) {
        std::set<uint32_t> listed;
        for (const SwitchItem& it : allItems_)
            if (it.window)
                listed.insert(it.window->id);
        for (auto it = thumbnails_.begin(); it != thumbnails_.end();)
            it = listed.count(it->first) ? std::next(it) : thumbnails_.erase(it);
    }
    const QSizeF card = surface_->cardSize(true, style_, int(allItems_.size()));
    std::vector<CaptureRequest> requests;
    bool offscreen = false;
    for (const SwitchItem& it : allItems_) {
        if (!it.window)
            continue;
        if (it.window->kind != WindowInfo::Kind::visible)
            offscreen = true;
        if (!mayShowPicture(it) || (missingOnly && thumbnails_.count(it.window->id)))
            continue;
        requests.push_back({it.window->id, QSizeF(captureSize(*it.window, card, screenScale_)), card});
    }
    if (requests.empty())
        return;
    // The number travels with the request; thumbnailArrived compares it with the current one to
    // tell pictures of this switch from those of an earlier one.
    const int generation = captureGeneration_;
    // The callback holds a weak pointer to self_: if it can no longer be locked, the picture is
    // dropped without touching the controller.
    s_.capture->captureCards(offscreen, std::move(requests),
                             [weak = std::weak_ptr<SwitcherController*>(self_),
                              generation](uint32_t id, const CardContent& content) {
                                 if (auto c = weak.lock())
                                     (*c)->thumbnailArrived(id, content, generation);
                             });
}

void SwitcherController::thumbnailArrived(uint32_t id, const CardContent& content, int generation) {
    thumbnails_[id] = content;
    // A picture of an ended switch only refreshes the store.
    if (generation != captureGeneration_ || !isVisible_ || !surface_)
        return;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].window && items_[i].window->id == id) {
            // A live frame on the card is newer than any capture.
            if (mayShowPicture(items_[i]) && liveShownID_ != id)
                surface_->updateCard(int(i), content);
            break;
        }
    }
}

void SwitcherController::updateLivePreview() {
    liveWork_.cancel();
    if (!live_)
        return;
    const bool valid = selection_ >= 0 && selection_ < int(items_.size());
    const SwitchItem* item = valid ? &items_[size_t(selection_)] : nullptr;
    if (s_.prefs->livePreview() && isVisible_ && windowMode_ && !isTileGrid(s_.prefs->layout()) && item &&
        item->window && mayShowPicture(*item) && item->window->kind == WindowInfo::Kind::visible) {
        const uint32_t id = item->window->id;
        // refreshSurface calls this after every redraw; without this return a list change would
        // stop and restart a stream that already shows the right window.
        if (live_->windowID() == id)
            return;
        live_->stop();
        liveShownID_.reset();
        liveWork_ = Dispatch::after(kLiveStartDelay,
                                    guarded([id](SwitcherController& c) { c.startLivePreview(id); }));
        return;
    }
    live_->stop();
    liveShownID_.reset();
}

void SwitcherController::startLivePreview(uint32_t id) {
    if (!isVisible_ || !surface_ || !live_ || selection_ < 0 || selection_ >= int(items_.size()))
        return;
    const SwitchItem& item = items_[size_t(selection_)];
    // The selection may have moved during the delay, so the id handed over is checked against the
    // window selected now.
    if (!item.window || item.window->id != id || live_->windowID() == id)
        return;
    const QSizeF card = surface_->cardSize(true, style_, int(items_.size()));
    const QSize size = captureSize(*item.window, card, screenScale_);
    const bool reflect = is3D(s_.prefs->layout()) && style_.reflection > 0.001;
    live_->start(
        id, QSizeF(size), reflect,
        [weak = std::weak_ptr<SwitcherController*>(self_)](const LivePreview::Frame& f) {
            if (auto c = weak.lock())
                (*c)->liveFrameArrived(f.windowID, f.surface, f.reflection);
        },
        [weak = std::weak_ptr<SwitcherController*>(self_)](uint32_t window, const QImage& image) {
            if (auto c = weak.lock())
                (*c)->liveFinished(window, image);
        });
}

void SwitcherController::liveFrameArrived(uint32_t id, const QImage& picture,
                                          const std::optional<QImage>& reflection) {
    ++liveRawFrames_;
    // A window without a stored picture gets no live frame, and a late frame of a stream since
    // replaced is told by its id.
    if (!isVisible_ || !surface_ || !live_ || live_->windowID() != id || !thumbnails_.count(id))
        return;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].window && items_[i].window->id == id) {
            // From here on thumbnailArrived leaves this window's card alone, so an older capture
            // cannot cover the live frame.
            liveShownID_ = id;
            ++liveFrames_;
            surface_->showLiveFrame(int(i), picture, reflection);
            return;
        }
    }
}

void SwitcherController::liveFinished(uint32_t id, const QImage& image) {
    // Keeps the last live image in place of the capture, so the next card made for this window
    // shows its latest look. The reflection and the card size are made here because the stream
    // hands over just the image.
    if (!surface_ || image.isNull())
        return;
    if (s_.prefs->privateWindows() != PrivateWindows::show && privateWindowIDs_.count(id))
        return;
    CardContent c;
    c.image = image;
    c.reflection = makeReflection(image, 0);
    c.size = surface_->cardSize(true, style_, std::max(1, int(items_.size())));
    c.isFramed = true;
    thumbnails_[id] = c;
}

void SwitcherController::captureAhead(std::optional<std::set<int32_t>> pids) {
    if (s_.prefs->capturePolicy() != CapturePolicy::ahead || isActive_ || !screenRecordingAllowed() ||
        isTileGrid(s_.prefs->layout()) || !s_.capture || !s_.windows)
        return;
    attachSurface();
    if (!surface_)
        return;
    std::set<int32_t> set;
    if (pids)
        set = *pids;
    else if (s_.tracker)
        for (const RunningApp& a : s_.tracker->appsByRecency())
            set.insert(a.pid);
    std::vector<WindowInfo> windows;
    for (const WindowInfo& w : s_.windows->listWindows(WindowSource::onScreenOptions, set)) {
        SwitchItem probe;
        probe.window = w;
        if (mayShowPicture(probe))
            windows.push_back(w);
    }
    const size_t limit = pids ? kAheadLimitSome : kAheadLimitAll;
    if (windows.size() > limit)
        windows.resize(limit);
    // Guesses the next switch from the last item list, with fewer than 7 items sized as 6: 2 items
    // give 6, 8 give 8. The pictures then come close to the size that switch asks for.
    const int count = allItems_.size() < 7 ? 6 : int(allItems_.size());
    const QSizeF card = surface_->cardSize(true, s_.prefs->style(), count);
    if (card.width() <= 10)
        return;
    std::vector<CaptureRequest> requests;
    for (const WindowInfo& w : windows)
        requests.push_back({w.id, QSizeF(captureSize(w, card, screenScale_)), card});
    if (requests.empty())
        return;
    // Writes straight to the store, past thumbnailArrived: no card is to change, and no generation
    // applies.
    s_.capture->captureCards(
        false, std::move(requests),
        [weak = std::weak_ptr<SwitcherController*>(self_)](uint32_t id, const CardContent& c) {
            if (auto ctl = weak.lock())
                (*ctl)->thumbnails_[id] = c;
        });
}

void SwitcherController::schedulePrewarm(std::optional<std::set<int32_t>> pids, double after) {
    // The last call wins: an earlier pass still waiting is dropped together with its processes.
    prewarmWork_.cancel();
    prewarmWork_ = Dispatch::after(after, guarded([pids](SwitcherController& c) { c.captureAhead(pids); }));
}

// ---------------------------------------------------------------------------
// Showing and hiding

void SwitcherController::showPanel() {
    if (!isActive_ || isVisible_)
        return;
    mark(QStringLiteral("show"));
    // Set before the steps below, because refreshSurface, updateLivePreview and updateSearchBar
    // test it and would otherwise return early, stop the stream or hide the bar.
    isVisible_ = true;
    showBackdrops();
    refreshSurface();
    mark(QStringLiteral("cards"));
    updateSearchBar();
    updatePermissionHint();
    mark(QStringLiteral("extras"));
    parkWork_.cancel();
    panel_->setIgnoresMouseEvents(passive);
    mark(QStringLiteral("key"));
    // The panel comes to the front after its backdrops and cards are in place, so it does not
    // appear with the content of an earlier switch.
    panel_->orderFront();
    mark(QStringLiteral("ordered"));
    if (s_.prefs->animations() && surface_)
        surface_->animateEnter();
    mark(QStringLiteral("on screen"));
}

void SwitcherController::showBackdrops() {
    const QRect r = panel_->content()->rect();
    const LayoutStyle layout = surfaceLayout_.value_or(s_.prefs->layout());
    backdrop_->setGeometry(r);
    backdrop_->setVisible(style_.background == BackgroundStyle::blur);
    // The masked blur belongs to a clear background in a 3D layout; with any other pair the mask
    // is not built and the blur stays hidden.
    const bool masked = style_.background == BackgroundStyle::clear && is3D(layout);
    blur_->setGeometry(r);
    blur_->setMaskImage(masked ? blurMask(r.width(), r.height()) : QImage());
    blur_->setDark(isDark_);
    blur_->setVisible(masked);
    // The screen as it was before the panel: painted unchanged under
    // everything, and blurred behind every glass.
    if (backdropCapture_) {
        BackdropCapture::Picture picture = backdropCapture_->take(kBackdropWait);
        panel_->setDesktopPicture(picture.screen);
        Backdrop::attach(panel_.get(), picture.blurred);
    }
}

void SwitcherController::startBackdropCapture() {
    if (!backdropCapture_)
        return;
    // With the panel on screen a read would picture the panel itself.
    if (panel_->isOrderedIn()) {
        backdropCapture_->cancel();
        return;
    }
    // Reads the area the panel covers, so the panel's geometry has to be set before this call.
    backdropCapture_->start(panel_->geometry());
}

// Draws a soft oval, opaque in the middle and clear at the edge. For 1000x600 the centre is (500,
// 318), and the radius is 460 across and 460 * 0.62 = 285.2 down; the oval stays opaque for half
// of that and then fades out. The last mask is kept under its size, so showing the panel again at
// that size draws nothing.
QImage SwitcherController::blurMask(int width, int height) {
    const QString key = QString::number(width) + QLatin1Char('x') + QString::number(height);
    if (key == blurMaskKey_ && !blurMask_.isNull())
        return blurMask_;
    // A side of 0 becomes 1, since QImage is null for an empty size and could not be painted on.
    QImage mask(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        // The centre sits 3 % of the height below the middle; the ellipse is
        // 0.62 as tall as it is wide.
        const QPointF centre(width / 2.0, height / 2.0 + height * 0.03);
        p.translate(centre);
        // Squeezes the y axis so that a round gradient comes out as the oval. The rectangle's
        // height is divided by 0.62 below to make up for it.
        p.scale(1, 0.62);
        const double radius = 0.46 * width;
        QRadialGradient g(QPointF(0, 0), radius);
        g.setColorAt(0, QColor(0, 0, 0, 255));
        g.setColorAt(0.5, QColor(0, 0, 0, 255));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        // Reaches a full width and height to either side of the centre, so it covers the whole
        // image although the centre is off the middle.
        p.drawRect(QRectF(-width, -height / 0.62, 2.0 * width, 2 * height / 0.62));
    }
    blurMaskKey_ = key;
    blurMask_ = mask;
    return mask;
}

void SwitcherController::hidePanel(bool committed) {
    // These steps come before the visibility test, since a switch can end before its panel was
    // shown.
    searchBar_->hide();
    permissionHint_->hide();
    if (backdropCapture_)
        backdropCapture_->cancel(); // a quick press never shows it
    if (!isVisible_)
        return;
    isVisible_ = false;
    if (s_.prefs->animations() && surface_)
        surface_->animateExit();
    // Without a compositor a fade cannot be seen: the panel goes at once.
    panel_->orderOut();
    // The pictures are of this switch's screen only; let them go.
    panel_->setDesktopPicture(QImage());
    Backdrop::attach(panel_.get(), nullptr);
    if (surface_)
        surface_->rest();
    if (!committed && s_.prefs->animations())
        scheduleMemoryRelief();
    scheduleParking();
}

void SwitcherController::scheduleMemoryRelief() {
    // Static, so there is one timer for the process: a further call within the 2 seconds starts
    // the wait over.
    static Cancellable pending;
    pending.cancel();
    pending = Dispatch::after(kMemoryReliefDelay, [] {
        // malloc_trim(0) gives free heap memory back to the system and may take a while, so it
        // runs on a queue of its own and does not hold up the panel.
        static SerialQueue relief("brisquander.relief");
        relief.async([] { malloc_trim(0); });
    });
}

void SwitcherController::scheduleParking() {
    parkWork_.cancel();
    parkWork_ = Dispatch::after(kParkDelay, guarded([](SwitcherController& c) { c.park(); }));
}

void SwitcherController::park() {
    // A switch may have begun without showing its panel yet; isActive_ covers that time, before
    // showPanel cancels the timer.
    if (isVisible_ || isActive_)
        return;
    panel_->park();
}

void SwitcherController::updateSearchBar() {
    const QString prompt = tr("Search windows and apps");
    // A surface that draws the search itself is told of an inactive search too, so it can take its
    // field away; the separate bar then stays hidden.
    if (surface_ && surface_->showsSearchInline()) {
        searchBar_->hide();
        surface_->showSearch(query_, prompt, int(items_.size()), searchActive_ && isVisible_);
        return;
    }
    if (searchActive_ && isVisible_) {
        searchBar_->setGeometry(panel_->content()->rect());
        const bool dark = style_.background == BackgroundStyle::dark ? true : isDark_;
        searchBar_->update(query_, int(items_.size()), prompt, dark,
                           surface_ ? surface_->searchFieldBottom() : std::nullopt, screenScale_);
        searchBar_->raise();
    } else {
        searchBar_->hide();
    }
}

void SwitcherController::updatePermissionHint() {
    std::optional<QString> message;
    // Shows one message at a time, naming missing screen recording before accessibility. The apps
    // scope shows neither, and with no message the hint goes away.
    if (scope_ != SwitchScope::apps) {
        if (!screenRecordingAllowed())
            message = tr("Allow Screen Recording to see window previews");
        else if (!accessibilityTrusted())
            message = tr("Allow Accessibility to switch to exact windows");
    }
    if (!message) {
        permissionHint_->hide();
        return;
    }
    const QRect r = panel_->content()->rect();
    permissionHint_->setGeometry(r);
    permissionHint_->show(*message, QRectF(0, 0, r.width(), r.height()), screenScale_);
    permissionHint_->raise();
}

void SwitcherController::prewarm() {
    // Does first-time work while no switch is running: it attaches the surface, presents app
    // cards, asks the tracker for placeholders, parks the panel and reads the window list. The
    // cards stay at rest, and a real switch presents its own when it shows.
    if (isActive_)
        return;
    const double start = Dispatch::time();
    attachSurface();
    if (!surface_)
        return;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen && !QGuiApplication::screens().isEmpty())
        screen = QGuiApplication::screens().first();
    if (screen) {
        screenScale_ = screen->devicePixelRatio();
        panel_->setScreenFrame(screen->geometry());
    }
    std::vector<RunningApp> apps = s_.tracker ? s_.tracker->appsByRecency() : std::vector<RunningApp>{};
    byPID_.clear();
    sessionPIDs_.clear();
    for (const RunningApp& a : apps) {
        byPID_[a.pid] = a;
        sessionPIDs_.insert(a.pid);
    }
    const bool savedMode = windowMode_;
    // makeCard reads windowMode_, so it is set to app cards for this pass and put back below. A
    // return added in between would leave the controller in the wrong mode.
    windowMode_ = false;
    const StyleParameters style = s_.prefs->style();
    const std::vector<SwitchItem> list = appItems(std::nullopt);
    const QSizeF size = surface_->cardSize(false, style, int(list.size()));
    std::vector<SurfaceCard> cards;
    for (const SwitchItem& it : list)
        cards.push_back(makeCard(it, size));
    surface_->present(cards, 0, false, style, s_.prefs->prefersDark(), screenScale_);
    placeStageGlass(stageGlass_, *surface_, style, s_.prefs->prefersDark(), s_.prefs->theme());
    surface_->rest();
    const LayoutStyle layout = s_.prefs->layout();
    if (layout != LayoutStyle::tiles && layout != LayoutStyle::apps && s_.tracker) {
        // Asks for the placeholders makeCard wants in window mode, at the card size for this
        // number of items. The results are not used here.
        const QSizeF windowCard = surface_->cardSize(true, style, int(list.size()));
        for (const RunningApp& a : apps)
            s_.tracker->placeholderCover(a, windowCard.width(), windowCard.height(), screenScale_);
    }
    windowMode_ = savedMode;
    // Creating the native window and its backing store now keeps them off
    // the first switch.
    panel_->park();
    if (screenRecordingAllowed() && s_.windows)
        s_.windows->windows(sessionPIDs_, s_.prefs->allSpaces(),
                            s_.tracker ? s_.tracker->windowRecency() : std::unordered_map<uint32_t, int>{});
    warmUpTime_ = (Dispatch::time() - start) * 1000.0;
}

// ---------------------------------------------------------------------------
// List changes while open

void SwitcherController::remove(const std::function<bool(const SwitchItem&)>& where) {
    if (!isActive_)
        return;
    // Taken before the lists change, so the selected item can be found again at its new place.
    std::optional<QString> key;
    if (selection_ >= 0 && selection_ < int(items_.size()))
        key = items_[size_t(selection_)].identityKey();
    // `where` runs over more than one list and can run several times for an item, so it must give
    // the same answer each time and change nothing.
    std::erase_if(windowList_, where);
    rebuildAllItems();
    // Counts the removed items in front of the selection, which is how far the index moves if the
    // selected item itself is gone. With A B C D, C selected and A and C removed, `before` is 1
    // and 2 - 1 = 1 selects D, the next one. If the last item was selected and goes, clamp falls
    // back to the new last.
    int before = 0;
    for (int i = 0; i < selection_ && i < int(items_.size()); ++i)
        before += where(items_[size_t(i)]) ? 1 : 0;
    const size_t oldCount = items_.size();
    std::erase_if(items_, where);
    // allItems is rebuilt without the search filter; keep a running search's view.
    if (items_.size() == oldCount && !allItems_.empty())
        return;
    // A search without matches may leave items_ empty with the switch still open; the switch ends
    // when the full list or the window list has run out.
    if (!allItems_.empty() && !windowList_.empty()) {
        bool found = false;
        if (key) {
            for (size_t i = 0; i < items_.size(); ++i) {
                if (items_[i].identityKey() == *key) {
                    selection_ = int(i);
                    found = true;
                    break;
                }
            }
        }
        if (!found)
            selection_ = items_.empty() ? 0 : std::clamp(selection_ - before, 0, int(items_.size()) - 1);
        refreshSurface();
        return;
    }
    end(false, QStringLiteral("remove(where:)"));
}

void SwitcherController::replaceWindow(uint32_t id, const WindowInfo& with) {
    // The lists hold copies of the items, so the window is replaced in all three; otherwise a
    // later rebuild or search could bring the old data back.
    for (auto* list : {&windowList_, &allItems_, &items_})
        for (SwitchItem& it : *list)
            if (it.window && it.window->id == id)
                it.window = with;
    refreshSurface();
}

void SwitcherController::appTerminated(int32_t pid) {
    // Drops the app's windows and its entry without a window alike, as both carry its pid. With no
    // switch running, remove does nothing.
    remove([pid](const SwitchItem& it) { return it.app && it.app->pid == pid; });
}

void SwitcherController::offscreenWindowsChanged() {
    if (!isActive_ || !windowMode_ || scope_ == SwitchScope::currentScreen)
        return;
    std::optional<QString> key;
    if (selection_ >= 0 && selection_ < int(items_.size()))
        key = items_[size_t(selection_)].identityKey();
    std::vector<SwitchItem> appOnly;
    std::vector<SwitchItem> kept;
    // Minimized and hidden windows are dropped here and read anew through offscreenItems, so ones
    // restored or closed meanwhile do not linger. Entries without a window wait in appOnly. Items
    // are moved out, so windowList_ is not to be read until it is assigned again.
    for (SwitchItem& it : windowList_) {
        if (!it.window) {
            appOnly.push_back(std::move(it));
            continue;
        }
        if (it.window->kind == WindowInfo::Kind::minimized || it.window->kind == WindowInfo::Kind::hidden)
            continue;
        kept.push_back(std::move(it));
    }
    std::set<uint32_t> listed;
    for (const SwitchItem& it : kept)
        listed.insert(it.window->id);
    for (SwitchItem& it : offscreenItems(listed))
        if (it.app)
            kept.push_back(std::move(it));
    ItemOrder order;
    order.order = s_.prefs->windowOrder();
    order.fullScreenWindows = s_.prefs->fullScreenWindows();
    order.minimizedWindows = s_.prefs->minimizedWindows();
    order.hiddenWindows = s_.prefs->hiddenWindows();
    windowList_ = orderedItems(kept, order);
    // An app's entry without a window comes back only if none of the new items with a window
    // belongs to that app; otherwise the app would be listed both with and without windows.
    for (SwitchItem& a : appOnly) {
        const bool hasWindow = std::any_of(windowList_.begin(), windowList_.end(), [&](const SwitchItem& it) {
            return it.window && it.app && it.app->pid == a.app->pid;
        });
        if (!hasWindow)
            windowList_.push_back(std::move(a));
    }
    // The order counts: refilter follows the rebuild and gets the key of the item selected before,
    // and startCaptures then reads allItems_ and asks just for windows that have no picture.
    rebuildAllItems();
    refilter(key);
    startCaptures(true);
}

} // namespace bq
