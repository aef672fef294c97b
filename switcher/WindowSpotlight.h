// The selected window marked where it really is on screen while the switcher
// is open: a lifted copy of its picture with a drop shadow and a glowing ring
// in the accent colour, moving from window to window with the selection.
//
// X11 without a compositor cannot show a transparent window over the
// desktop, and the switcher panel already covers the screen with a picture of
// it. So the spotlight draws in its own view at the bottom of the panel: over
// the screen picture the panel paints, under the glass and the cards, at the
// window's real place. With a compositor the same drawing is used, so both
// look alike. Main thread only.
#pragma once

#include "preferences/SettingEnums.h"
#include "render/layers/LayerView.h"
#include "switcher/SwitchItem.h"

#include <QImage>
#include <QRectF>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace bq {

// What decides whether the selected window is marked.
struct SpotlightContext {
    LayoutStyle layout = LayoutStyle::row;
    BackgroundStyle background = BackgroundStyle::glass;
    bool highlightWindow = true;
    bool panelVisible = false;
    bool windowMode = false;
    const SwitchItem* selected = nullptr; // null: no valid selection
    bool isPrivate = false;
    std::optional<QRectF> screen; // the panel's screen, global pixels
    double scale = 1;             // its pixels per point
    bool animations = true;
    std::optional<QImage> picture; // the selected card's picture
};

// The selected window's frame to mark (global pixels), or nothing to hide.
std::optional<QRectF> spotlightTarget(const SpotlightContext& c);
// The pixel size of the spotlight's own capture: the window's size at the
// screen's scale, the longer side at most 3200 px.
QSize spotlightCaptureSize(QSizeF size, double scale);

class WindowSpotlight {
public:
    static constexpr double moveDuration = 0.34, fadeIn = 0.16, fadeOut = 0.12, crossFade = 0.22;
    static constexpr double cornerRadius = 10, ringOutset = 4;

    // The view lies at the bottom of `host` (the panel's content, which covers the screen).
    explicit WindowSpotlight(QWidget* host);
    ~WindowSpotlight();

    // What the switcher shows now; asked by update().
    std::function<SpotlightContext()> context;
    // Shows or hides the spotlight for the switcher's current state (after
    // every refill and selection change).
    void update();

    // Takes one picture of a window at a pixel size; `done` on the main thread (null on failure).
    // `wanted` (any thread) says whether the picture is still wanted: one the
    // spotlight has let go of by the time the capture's turn comes is not taken.
    std::function<void(uint32_t window, QSize pixels, std::function<void(QImage)> done,
                       std::function<bool()> wanted)>
        capture;

    // Marks `window` at `rect` (global pixels) on the screen `screen`
    // (global pixels, the panel's frame); `picture` is the card's picture
    // until the spotlight's own capture arrives.
    void show(uint32_t window, const QRectF& screen, double scale, const std::optional<QImage>& picture,
              bool animated, const QRectF& rect);
    void hide(bool immediately);
    // Asks for the selected window's own picture while the panel is about
    // to show: arriving first, it is shown at once rather than faded to
    // from the card's picture.
    void prefetch();
    // The end of a switch: its pictures go.
    void clearCaptures();

    std::optional<uint32_t> current() const { return current_; }
    bool visible() const { return visible_; }
    LayerView& view() const { return *view_; }
    const Layer& stage() const { return *stage_; }
    const Layer& picture() const { return *picture_; }
    const Layer& ring() const { return *ring_; }
    const Layer& lift() const { return *lift_; }
    size_t captureCount() const { return captures_.size(); }

private:
    void setPicture(const std::optional<QImage>& image, bool crossFade);

    LayerView* view_;
    LayerPtr stage_, lift_, picture_, ring_;
    std::optional<uint32_t> current_;
    bool visible_ = false;
    std::map<uint32_t, QImage> captures_;
    std::shared_ptr<int> captureToken_; // replaced to drop a running capture's result
    // The capture asked for ahead of showing, until it arrives or the switch ends.
    std::optional<uint32_t> prefetching_;
    std::shared_ptr<int> prefetchToken_;
};

} // namespace bq
