// The switcher's borderless panel: an override-redirect top-level window
// (never in the window manager's client list, never decorated) that covers
// the chosen screen while a switch is shown. Created once and reused.
//
// Without a compositor X11 cannot show a mapped window transparently, so a
// "parked" panel keeps its native window and backing store ready but stays
// unmapped; the next show only maps it.
#pragma once

#include <QRect>
#include <QWidget>

namespace bq {

class SwitcherPanel : public QWidget {
    Q_OBJECT
public:
    SwitcherPanel();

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

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* content_;
    bool parked_ = false;
};

} // namespace bq
