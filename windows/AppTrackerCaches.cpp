// The tracker's card pictures and its background scan for minimized windows
// and windows of hidden apps.
#include "windows/AppTracker.h"

#include "cards/Badges.h"
#include "cards/CardPictures.h"
#include "platform/Permissions.h"
#include "windows/WindowSource.h"

#include <QPainter>

#include <algorithm>

namespace bq {

namespace {

// Linux icons fill their square edge to edge; cards want the margin icons
// carry where the switcher's look comes from (about a tenth of the side on
// each edge), so apps tiles don't touch and the selection plate holds its
// icon: the icon takes this share of its card's side, centred.
constexpr double iconCardShare = 0.8;

// Scales the icon so that its longer side fills 80% of the square and centres it, keeping its
// proportions. With side 100, a 64x32 icon is scaled by 1.25 to 80x40 and drawn at (10, 30). Small
// icons are enlarged in the same way.
QImage withMargin(const QImage& icon, int side) {
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    // An unusable side or icon yields a null image, which also keeps the division below away from
    // a zero width and height.
    if (square.isNull() || icon.isNull() || icon.width() <= 0 || icon.height() <= 0)
        return {};
    // A new QImage holds undefined pixels, so without this the margin around the icon would show
    // leftovers of memory.
    square.fill(Qt::transparent);
    const double box = side * iconCardShare;
    const double scale = box / std::max(icon.width(), icon.height());
    const QSizeF size(icon.width() * scale, icon.height() * scale);
    QPainter p(&square);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF((side - size.width()) / 2, (side - size.height()) / 2), size), icon);
    return square;
}

std::optional<CardContent> iconCardOf(const QImage& icon, int side) {
    return makeIconCard(withMargin(icon, side), side);
}

} // namespace

// Only a real icon is cached. A process that has none yet is looked up again on the next call, so
// an icon that turns up late is still picked up.
QImage AppTracker::iconOf(int32_t pid) {
    auto it = icons_.find(pid);
    if (it != icons_.end())
        return it->second;
    QImage icon = workspace_.icon(pid, iconSide);
    if (!icon.isNull())
        icons_[pid] = icon;
    return icon;
}

// Looks in covers_ first, the map prerenderCover() also fills, and otherwise draws the card at
// once on the calling thread. A failure is returned but not remembered, so the next call tries
// again.
std::optional<CardContent> AppTracker::cover(const RunningApp& app) {
    if (auto it = covers_.find(app.pid); it != covers_.end())
        return it->second;
    QImage icon = iconOf(app.pid);
    if (icon.isNull())
        return std::nullopt;
    auto card = iconCardOf(icon, iconSide);
    if (card)
        covers_[app.pid] = *card;
    return card;
}

// Keeps one card per process together with the label it was drawn for. A new label, say "3" after
// "2", misses the cache, and the new card replaces the old one.
std::optional<CardContent> AppTracker::badgedCover(const RunningApp& app, const QString& label) {
    if (auto it = badgedCovers_.find(app.pid); it != badgedCovers_.end() && it->second.first == label)
        return it->second.second;
    QImage icon = iconOf(app.pid);
    if (icon.isNull())
        return std::nullopt;
    QImage square(iconSide, iconSide, QImage::Format_ARGB32_Premultiplied);
    if (square.isNull())
        return std::nullopt;
    square.fill(Qt::transparent);
    {
        // The inner block ends the painter before `square` is read for the card; an image should
        // not be used elsewhere while a painter is still active on it.
        QPainter p(&square);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        drawIconWithBadge(p, withMargin(icon, iconSide), label, QRectF(0, 0, iconSide, iconSide), iconSide);
    }
    auto card = makeIconCard(square, iconSide);
    if (card)
        badgedCovers_[app.pid] = {label, *card};
    return card;
}

// Built from the picture of cover(), so the first call also fills covers_. One card is kept per
// process, and a different width redraws and replaces it.
std::optional<CardContent> AppTracker::placeholderCover(const RunningApp& app, double width, double height,
                                                        double scale) {
    // Only the width is compared: the height follows from the layout.
    if (auto it = placeholders_.find(app.pid); it != placeholders_.end() && it->second.first == width)
        return it->second.second;
    auto icon = cover(app);
    if (!icon)
        return std::nullopt;
    auto card = makePlaceholderCard(icon->image, width, height, scale);
    if (card)
        placeholders_[app.pid] = {width, *card};
    return card;
}

// Cached by bundleID because a RecentApp carries no process id. The icon comes with the record
// itself, so the workspace is not asked.
std::optional<CardContent> AppTracker::recentCover(const RecentApp& app) {
    if (auto it = recentCovers_.find(app.bundleID); it != recentCovers_.end())
        return it->second;
    if (app.icon.isNull())
        return std::nullopt;
    auto card = iconCardOf(app.icon, iconSide);
    if (card)
        recentCovers_[app.bundleID] = *card;
    return card;
}

std::optional<CardContent> AppTracker::recentPlaceholder(const RecentApp& app, double width, double height,
                                                         double scale) {
    if (auto it = recentPlaceholders_.find(app.bundleID);
        it != recentPlaceholders_.end() && it->second.first == width)
        return it->second.second;
    auto icon = recentCover(app);
    if (!icon)
        return std::nullopt;
    auto card = makePlaceholderCard(icon->image, width, height, scale);
    if (card)
        recentPlaceholders_[app.bundleID] = {width, *card};
    return card;
}

// Draws the cover ahead of need: the icon is fetched here, the card is drawn on renderQueue_, and
// the result is stored on the main thread.
void AppTracker::prerenderCover(const RunningApp& app) {
    const int32_t pid = app.pid;
    const uint64_t epoch = processEpoch_[pid];
    if (covers_.count(pid))
        return;
    // A drawing already under way for this epoch is enough. An entry left by an earlier epoch does
    // not block the new one; it is overwritten below.
    if (auto it = pending_.find(pid); it != pending_.end() && it->second == epoch)
        return;
    QImage icon = iconOf(pid);
    if (icon.isNull())
        return;
    pending_[pid] = epoch;
    // The background part works on captured copies alone and touches no tracker state; the tracker
    // is reached again on the main thread, through a handle that yields null once it has gone.
    renderQueue_->async([weak = life_.handle(), icon, pid, epoch] {
        std::optional<CardContent> card = iconCardOf(icon, iconSide);
        Dispatch::onMain([weak, pid, epoch, card = std::move(card)] {
            AppTracker* self = weak.get();
            if (!self)
                return;
            AppTracker& t = *self;
            // If epoch 4 was queued for this pid while the drawing for epoch 3 ran, the entry now
            // says 4 and must stay, or a second drawing for epoch 4 could start.
            if (auto it = t.pending_.find(pid); it != t.pending_.end() && it->second == epoch)
                t.pending_.erase(it);
            // The first stored card wins; one drawn for an ended process is dropped.
            if (card && !t.covers_.count(pid) && t.processEpoch_[pid] == epoch)
                t.covers_[pid] = *card;
        });
    });
}

void AppTracker::scanOffscreenWindows() {
    if (!permissions_.accessibilityTrusted()) {
        if (!offscreenWindows_.empty()) {
            offscreenWindows_.clear();
            onOffscreenWindowsChange.notify();
        }
        return;
    }
    // Requests made during a scan are folded together: three of them set the same flag and lead to
    // one further scan, which sees the state after the last request.
    if (scanInFlight_) {
        scanAgain_ = true;
        return;
    }
    scanInFlight_ = true;
    std::vector<RunningApp> apps = switchableApps();
    WindowSource* source = &windows_;
    scanQueue_->async([weak = life_.handle(), source, apps = std::move(apps)] {
        std::vector<WindowInfo> found = source->offscreenWindows(apps);
        Dispatch::onMain([weak, found = std::move(found)]() mutable {
            AppTracker* self = weak.get();
            if (!self)
                return;
            AppTracker& t = *self;
            // Cleared before the listeners and the repeat below run. Otherwise the repeated call
            // would find a scan in flight, set scanAgain_ and return without scanning.
            t.scanInFlight_ = false;
            t.offscreenWindows_ = std::move(found);
            t.onOffscreenWindowsChange.notify();
            if (t.scanAgain_) {
                t.scanAgain_ = false;
                t.scanOffscreenWindows();
            }
        });
    });
}

} // namespace bq
