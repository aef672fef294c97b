// The pictures of a switch: window captures for the cards (kept across
// switches while the view stays), the live preview of the selected window,
// and the warm-up captures taken ahead of the next switch. Reads what it
// needs of the running switch through its hooks, asked each time, since
// captures arrive later. Main thread only.
#pragma once

#include "platform/Dispatch.h"
#include "platform/Lifetime.h"
#include "surfaces/SwitcherSurface.h"
#include "switcher/SwitchItem.h"
#include "switcher/SwitchSettings.h"
#include "windows/WindowCapture.h"

#include <QImage>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace bq {

class LivePreview;
class ScreenCapture;
class WindowCapture;
class WindowSource;

class SwitchPictures {
public:
    // What the pictures read of the switcher.
    struct Hooks {
        std::function<SwitcherSurface*()> surface;
        std::function<const std::vector<SwitchItem>&()> items; // the shown items
        std::function<int()> selection;
        std::function<bool()> visible; // the panel is shown
        std::function<CardMode()> mode;
        std::function<const StyleParameters&()> style;
        std::function<double()> scale;
        std::function<const SwitchSettings&()> settings;
        std::function<bool(const SwitchItem&)> mayShowPicture;            // private windows show none
        std::function<void(uint32_t, const CardContent&)> pictureArrived; // may be empty
    };
    // The warm-up: which processes' windows and whether it may run now.
    struct WarmUp {
        std::function<bool()> allowed;           // idle, permitted, a layout with pictures
        std::function<std::set<int32_t>()> apps; // every app's process, for a full warm-up
        std::function<int()> itemCount;          // the last switch's item count
    };

    SwitchPictures(WindowCapture* capture, ScreenCapture* screenCapture, WindowSource* windows, Hooks hooks);
    ~SwitchPictures();
    SwitchPictures(const SwitchPictures&) = delete;
    SwitchPictures& operator=(const SwitchPictures&) = delete;

    // The picture size for a window in a card box at a scale, at most
    // 3200 pixels a side and never above the window's own size.
    QSize captureSize(const WindowInfo& window, QSizeF cardSize, double scale) const;

    // Captures the windows of `all` (only those without a picture when
    // `missingOnly`; otherwise pictures of unlisted windows are dropped) for
    // the switch `forSwitch`, which keeps the batch: its pictures reach the
    // cards only while that switch lives.
    CaptureBatch startCaptures(const std::vector<SwitchItem>& all, bool missingOnly,
                               std::weak_ptr<const void> forSwitch);
    // Follows the selection: starts the selected window's stream after a
    // short settle, or stops it.
    void updateLivePreview();
    // The switch ended: the stream stops.
    void switchEnded();
    // The panel is going from the screen: the windows it covered do not change.
    void panelHiding();
    // The view was replaced: its pictures go with it.
    void clear() { thumbnails_.clear(); }
    // A window found private: its picture goes.
    void forget(uint32_t id) { thumbnails_.erase(id); }

    void scheduleWarmUp(std::optional<std::set<int32_t>> pids, double after, WarmUp warmUp);

    const std::map<uint32_t, CardContent>& thumbnails() const { return thumbnails_; }
    std::optional<uint32_t> liveWindow() const;
    int liveFrames() const { return liveFrames_; }
    int liveRawFrames() const { return liveRawFrames_; }

private:
    // The card box the shown cards' pictures are drawn in, from the box
    // `card` the view gives a card (see SwitcherSurface::drawnCardSize).
    QSizeF drawnBox(SwitcherSurface& surface, QSizeF card, double scale);
    void thumbnailArrived(uint32_t id, const CardContent& content, bool forRunningSwitch);
    void startLivePreview(uint32_t id);
    void liveFrameArrived(uint32_t id, const QImage& picture, const std::optional<QImage>& reflection);
    void liveFinished(uint32_t id, const QImage& image);
    void captureAhead(std::optional<std::set<int32_t>> pids, const WarmUp& warmUp);
    const SwitchItem* selected() const;

    WindowCapture* capture_;
    WindowSource* windows_;
    Hooks hooks_;
    std::unique_ptr<LivePreview> live_; // null without a capture facility
    std::map<uint32_t, CardContent> thumbnails_;
    // The last switch's drawn box and the card box it came from: the
    // warm-up takes its pictures at the size the next switch asks for.
    QSizeF drawnFrom_, drawn_;
    Cancellable liveWork_, warmUpWork_;
    std::optional<uint32_t> liveShownID_;
    int liveFrames_ = 0, liveRawFrames_ = 0;
    Lifetime<SwitchPictures> life_{this};
};

} // namespace bq
