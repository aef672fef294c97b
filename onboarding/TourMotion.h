// The tour's motion pieces: how a page leaves (Depart), how content clears
// and rises (Reveal, Arrive, FadeUp, PopIn), the title whose words rise one
// after the other (RiseText) and the one card that flies between pages
// (FlowCard). Each piece gives the look of its content for its inputs; the
// layer helpers below apply it to a layer with the piece's spring.
#pragma once

#include "render/layers/Layer.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>

namespace bq {

// What a piece does to its content.
struct MotionLook {
    double opacity = 1;
    double blur = 0;
    double dx = 0, dy = 0; // points, y downward
    double scale = 1;
    double rotation = 0; // radians, about the bottom-leading corner
    bool operator==(const MotionLook&) const = default;
};

// A spring by response (s) and damping fraction, with a start delay.
struct TourSpring {
    double response = 0.5;
    double dampingFraction = 1;
    double delay = 0;
    double stiffness() const;
    double damping() const;
};

struct Depart {
    double amount = 0; // 0 in place ... 1 gone
    double way = 1;    // +1 forward (drifts left), -1 back (drifts right)
    MotionLook look() const;
};

struct Reveal {
    double amount = 0;
    double offset = 0;
    MotionLook look() const;
};

struct Arrive {
    double delay = 0;
    MotionLook look(bool introPlayed) const;
    TourSpring spring(bool introPlayed) const;
};

struct FadeUp {
    double delay = 0;
    double distance = 0;
    MotionLook look(bool shown) const;
    TourSpring spring() const { return {0.6, 0.85, delay}; }
};

struct PopIn {
    double delay = 0;
    MotionLook look(bool shown) const;
    TourSpring spring() const { return {0.5, 0.58, delay}; }
};

struct RiseText {
    QString text;
    double size = 30;
    QFont::Weight weight = QFont::DemiBold;
    double tracking = -0.5;
    QColor color;
    double delay = 0;

    // The words, split at spaces, empty pieces dropped.
    QStringList words() const;
    // When word `index` starts to rise.
    double wordDelay(int index) const { return delay + 0.055 * index; }
    MotionLook wordLook(bool shown) const;
    static TourSpring wordSpring(double delay) { return {0.62, 0.78, delay}; }
    QFont font() const;

    // One layer per word in a row on the first baseline, each clipped a
    // quarter of the size above and below, starting hidden; the row's size
    // in `size`. rise() then plays the words in.
    LayerPtr makeLayer(QSizeF* size) const;
    void rise(const LayerPtr& row) const;
};

// The scale part of a widget's motion (widgets cannot be scaled from
// outside), as a dynamic property that the widgets which pop in paint with.
inline constexpr const char* motionScaleProperty = "tourMotionScale";

// Applies `look` to `layer` (whose frame is its resting place) at once, or
// springing from what it shows now.
void applyLook(Layer& layer, const MotionLook& look, const QRectF& rest, const TourSpring* spring = nullptr);

// The card behind each page's picture: one layer that springs from the
// frame of the page before to the frame of the new page.
class FlowCard {
public:
    FlowCard();
    const LayerPtr& layer() const { return layer_; }
    // Moves the card to `frame` (springing when it was placed before).
    void place(const QRectF& frame, double cornerRadius, const QColor& fill, bool lifted, bool animated);
    QRectF frame() const { return frame_; }

private:
    LayerPtr layer_;
    QRectF frame_;
    bool placed_ = false;
};

} // namespace bq
