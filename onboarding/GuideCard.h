// The permission guide's card: the permission's name and the run's step
// dots, a close button, the app's icon to drag with an arrow towards the
// settings window, what to do, and a way out by phase (the system's own
// request while waiting, a relaunch when a grant needs one). 262 pt wide,
// as high as its content; everything it shows follows the guide.
#pragma once

#include "platform/Dispatch.h"

#include <QAbstractButton>
#include <QImage>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>

namespace bq {

class GuideState;

// The card's background: a rounded rectangle (radius 18) of the window
// colour, slightly see-through, with a hairline inside its edge.
namespace CardGlass {
void draw(QPainter& p, const QRectF& rect, bool dark);
}

// A sideways wiggle of the arrow towards the settings window, repeating
// with 0.8 s between wiggles, while active.
class Nudge {
public:
    static constexpr double wiggle = 0.5, rest = 0.8, reach = 4;
    // The arrow's offset in points `elapsed` seconds after it became active
    // (towards the left when `left`).
    static double offset(double elapsed, bool left);
};

// The app's icon as a drag source: its desktop entry as a file URL, copied
// or linked outside the app; nothing inside the app accepts it.
class DragIconView : public QWidget {
    Q_OBJECT
public:
    explicit DragIconView(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {64, 64}; }
    // What a drag carries: the app's installed desktop entry, else its program.
    static QUrl dragURL();
    std::function<void()> onDropped;
    // A drag ended with `action`: a refused drop (no action) is no drop.
    void dragEnded(Qt::DropAction action);
    const QImage& image() const { return image_; }
    // Dimmed under a check mark once the grant is seen.
    void setGranted(bool granted);
    bool granted() const { return granted_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QImage image_;
    QPoint pressedAt_;
    bool pressed_ = false;
    bool granted_ = false;
};

class GuideButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Look { close, link, prominent };
    GuideButton(Look look, const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Look look_;
};

class GuideCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int cardWidth = 262;

    explicit GuideCard(GuideState& guide, QWidget* parent = nullptr);
    ~GuideCard() override;

    // The card's natural size for the guide's state now.
    QSize sizeHint() const override;
    bool dark() const;

    // What is shown, for the shots and tests.
    QString mainText() const;
    QString secondText() const; // empty: none
    bool dotsShown() const;
    bool arrowLeadsIcon() const; // the arrow comes before the icon
    DragIconView* dragIcon() const { return icon_; }
    GuideButton* closeButton() const { return close_; }
    GuideButton* linkButton() const { return link_; }
    GuideButton* relaunchButton() const { return relaunch_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void changeEvent(QEvent* e) override;

private:
    struct Geometry;
    Geometry layout() const;
    void sync();
    void nudge();

    GuideState& guide_;
    DragIconView* icon_ = nullptr;
    GuideButton* close_ = nullptr;
    GuideButton* link_ = nullptr;
    GuideButton* relaunch_ = nullptr;
    double nudgeStart_ = 0;
    double arrowOffset_ = 0;
    Cancellable nudgeTimer_;
};

} // namespace bq
