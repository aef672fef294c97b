// Window pictures on X11.
//
// The capture holds its own connection, for the window list and the pixels,
// so that worker threads reading large image replies never wake or block the
// main thread's connection. On that connection it redirects every top-level window into off-screen storage
// (Composite, automatic mode: no compositor needed) for as long as the
// process runs, which is what makes covered windows come out whole instead
// of black. Pixels are read with MIT-SHM where the server offers it (plain
// GetImage otherwise, and for windows partly off the screen), and scaled on
// the calling worker thread. Unmapped windows (iconified, other desktops)
// have no storage and give no picture. Override-redirect windows (menus,
// tooltips, this process's own panel) are never captured and are left out
// of the redirect as they appear, so that the server does not copy each of
// their frames a second time.
//
// A window's last card-sized picture is kept while DAMAGE reports no change
// of the window since it was read: a switch over windows that did not
// change reads none of them again. The server also reports as damage what a
// window above uncovers (the redirect paints it again), so once the panel
// has gone, settleUncovered() takes those reports for what they are.
//
// Streams are damage-driven: each stream has a thread and a connection of its
// own, waits for DAMAGE on its window and captures at most once per frame
// interval (without DAMAGE, once per interval), reading like the cards do.
#pragma once

#include "platform/ScreenCapture.h"

#include <xcb/xcb.h>

#include <QImage>
#include <QRect>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace bq::x11 {

class X11ScreenCapture : public ScreenCapture {
public:
    // Opens the capture connection to `display` (nullptr: $DISPLAY); nullptr
    // with a reason in `error` when no server is reachable.
    static std::unique_ptr<X11ScreenCapture> open(const char* display = nullptr,
                                                  std::string* error = nullptr);
    ~X11ScreenCapture() override;

    double pixelsPerPoint() const override { return 1.0; }
    std::optional<std::vector<CapturableWindow>> shareableWindows(bool onScreenOnly) override;
    std::optional<CapturableWindow> shareableWindow(uint32_t id) override;
    QImage captureImage(const CapturableWindow& window, QSize size) override;
    QImage keptImage(const CapturableWindow& window, QSize size) override;
    std::unique_ptr<CaptureStream> createStream(const CapturableWindow& window,
                                                const StreamConfiguration& config) override;
    // The root window over `area`: with automatic redirection in place the
    // server keeps the root's pixels composited, so this is the screen.
    QImage captureScreenArea(const QRect& area) override;
    // The root's background pixmap (_XROOTPMAP_ID, else ESETROOT_PMAP_ID, as
    // wallpaper setters publish it), else the desktop manager's window of
    // type desktop.
    QImage captureDesktopBackground() override;
    void expectUncovering() override;
    bool settleUncovered() override;

    // The window's own pixels at full size; null when it cannot be read.
    QImage grab(xcb_window_t window);

    bool redirected() const { return redirected_; }
    bool hasShm() const { return shm_ != nullptr && useShm_; }
    // Turns MIT-SHM off (benchmarks compare both paths).
    void setShmEnabled(bool enabled);
    // Reads every picture afresh (benchmarks measure the reads).
    void setKeepsPictures(bool keep);

    // Reads the pixels of `window` on `conn`; with `shm`, through shared
    // memory first; fitted into `fit` (scaledToFit) unless it is empty.
    // Null when the window is gone, unmapped or not 32 bpp.
    class ShmPool;
    static QImage grabWindow(xcb_connection_t* conn, xcb_window_t window, ShmPool* shm, QSize fit = {});

private:
    // The same with the window's geometry and map state already read.
    static QImage grabWindow(xcb_connection_t* conn, xcb_window_t window, const xcb_get_geometry_reply_t* geo,
                             bool viewable, ShmPool* shm, QSize fit);
    X11ScreenCapture(xcb_connection_t* conn, std::string display);
    xcb_atom_t atom(const char* name);
    // Takes the connection's events: marks the kept pictures of windows that
    // changed, and takes new override-redirect windows out of the redirect;
    // with keptMutex_ held, after a round trip (so that every change
    // reported before it is seen). While an uncovering is expected, damage
    // reported right after an override-redirect window left the screen,
    // inside the area it covered, is what it uncovered: reset at once, not
    // taken as a change.
    void takeDamage();

    struct Kept {
        uint32_t damage = 0;  // the DAMAGE object watching the window
        uint64_t changes = 0; // the damage reports taken for the window
        struct Picture {
            QSize size;
            uint64_t changes = 0; // `changes` when it was read
            QImage image;
        };
        // A card's picture and, for a few windows, one more size (the
        // selected window's larger picture) that does not push it out.
        std::vector<Picture> pictures;
    };
    void keep(xcb_window_t window, Kept& kept, Kept::Picture picture);
    // The capturable ones of `ids` (not gone, not desktop windows), in order.
    std::vector<CapturableWindow> readWindows(const std::vector<xcb_window_t>& ids);

    xcb_connection_t* conn_;
    struct {
        xcb_atom_t clientListStacking, pid, windowType, typeDesktop;
    } atoms_{};
    std::string display_;
    bool redirected_ = false;
    // Shared with the screen pictures still held, each of which keeps its
    // segment until it is let go.
    std::shared_ptr<ShmPool> shm_;
    std::atomic<bool> useShm_{true};
    std::atomic<bool> keep_{true};
    uint8_t damageEvent_ = 0; // 0: no DAMAGE on this server
    std::mutex keptMutex_;
    std::map<xcb_window_t, Kept> kept_;
    // The windows holding a second picture, the latest last.
    std::vector<xcb_window_t> twoSizes_;
    // Override-redirect top-level windows already left out of the redirect,
    // with where they lie on the root.
    std::map<xcb_window_t, QRect> unredirected_;
    // When an uncovering was announced, for a short while: only seen soon
    // after, what it uncovered is taken for no change (reset late, the damage
    // would hide changes made meanwhile).
    std::optional<std::chrono::steady_clock::time_point> expected_;
    bool uncoveringSeen_ = false;         // since the last announcement
    std::optional<QRect> uncovered_;      // what the last window to go left, while its reports come in
    std::optional<uint32_t> uncoveredAt_; // the server time of those reports
    std::atomic<int> expectations_{0};    // announced, not yet taken up under keptMutex_
};

} // namespace bq::x11
