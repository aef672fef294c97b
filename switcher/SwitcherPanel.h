// The switcher's borderless panel: an override-redirect top-level window
// (never in the window manager's client list, never decorated) that covers
// the chosen screen while a switch is shown. Created once and reused.
//
// A "parked" panel keeps its native window and backing store ready but
// stays unmapped; the next show only maps it. Without a compositor X11
// cannot show a window transparently, so the panel paints a picture of the
// screen it covers, taken just before it maps, as its bottom layer: the
// desktop stays in view behind the cards. With a compositor the panel has a
// 32-bit ARGB visual and its clear parts show the live desktop; only the
// blurred parts use the picture taken at opening.
#pragma once

#include "platform/Dispatch.h"
#include "render/layers/CompositedWindow.h"

#include <QImage>
#include <QRect>

#include <functional>

namespace bq {

class SwitcherPanel : public CompositedWindow {
    Q_OBJECT
public:
    explicit SwitcherPanel(Compositing* compositing);

    // The view every other view of the switcher is a child of; fills the panel.
    QWidget* content() const { return content_; }

    // Places the panel over `frame` (global pixels) without showing it.
    void setScreenFrame(const QRect& frame);
    // Maps the panel above every other window.
    void orderFront();
    // Unmaps it.
    void orderOut();
    // Keeps the native window ready for a fast next show.
    void park();
    bool isParked() const { return parked_; }
    bool isOrderedIn() const { return isVisible(); }

    // While set, mouse events pass through to the views below (self-tests).
    void setIgnoresMouseEvents(bool ignore);

    // The picture of the covered screen drawn under every view, stretched
    // over the panel, when no compositor shows the live desktop; null paints
    // a plain dark plate instead.
    void setDesktopPicture(const QImage& picture);
    const QImage& desktopPicture() const { return desktop_; }
    // The pixels (the panel's coordinates) its content hides wholly: the
    // screen's picture need not be copied there.
    std::function<QRegion()> hiddenRegion;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // Gives the panel an ARGB visual while a compositor runs, and back.
    void followCompositor();

    QWidget* content_;
    QImage desktop_;
    bool parked_ = false;
    // Hands the memory of a switch's pictures back once the panel is gone.
    Cancellable trim_;
};

} // namespace bq
