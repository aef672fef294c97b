// The geometry and motion maths of the cover-flow and shelf layouts, as pure
// functions, so the view only applies them to layers. All y values grow
// upward; b and c are the card box's width and height.
#pragma once

#include "preferences/SettingRecords.h"
#include "render/layers/Transform3D.h"

#include <QPointF>
#include <QSizeF>

#include <array>
#include <optional>

namespace bq {

enum class CoverFlowMode {
    flow, // a carousel centred in the view
    shelf // the selected card at the left, the others fanned out to its right
};

// The card box for the view's bounds: 0.28 (flow) or 0.25 (shelf) of the
// width, at most 620, times the size setting (and 0.62 of it for apps),
// aspect 1.6 for windows and 1 for apps, at most 0.4 of the height tall.
QSizeF coverFlowCardBox(CoverFlowMode mode, QSizeF bounds, bool windowMode, double size);

// Whether the row wraps around: shelf with two cards or more, flow with three or more.
bool coverFlowWraps(CoverFlowMode mode, int count);
// Card i's offset from the facing card (i - position), wrapped into the
// row's range when it wraps: [-0.5, n - 0.5) in shelf, [-half - 0.5,
// n - half - 0.5) in flow with half = (n - 1) / 2 (an even count puts the
// extra card on the right).
double coverFlowOffset(CoverFlowMode mode, int count, double offset);
// How far card i is from the wrap seam: 1 away from it, falling to 0 over
// the last half place (1 when the row does not wrap).
double coverFlowSeamFade(CoverFlowMode mode, int count, double offset);

// The horizontal offset of the selected card from the centre in the shelf:
// the row centred between the selected card's left edge and the last card's
// projected far edge, but never closer to the left edge than max(7 % of W,
// 24) plus 0.6 box widths. 0 for fewer than two cards.
double shelfAnchor(int count, double width, double boxWidth, const StyleParameters& style);

// One card's pose for an offset from the facing card.
struct CardPose {
    Transform3D transform;
    double x = 0, z = 0; // before projection, points
    double turn = 0;     // degrees about the vertical axis
    double cosine = 1;   // |cos| of the turn
    double opacity = 1;
    double shade = 0;
    double order = 0; // drawing order, higher in front
};
// A turn about the vertical axis through the card's bottom middle, then a
// move by (x, 0, z).
Transform3D poseTransform(double x, double z, double turnDegrees);
CardPose flowPose(double offset, double boxWidth, const StyleParameters& style);
CardPose shelfPose(double offset, double boxWidth, double anchorX, const StyleParameters& style);
// The pose's mirror image across the vertical axis through the middle.
CardPose mirroredPose(CardPose pose);
// The scale a card at depth z is drawn at: 3.6b / max(3.6b - z, 1).
double coverFlowProjection(double z, double boxWidth);

// The spotlight's alpha; absent when it is hidden (glass and black
// backgrounds, too faint, or a view narrower than 40 pt).
std::optional<double> spotlightAlpha(BackgroundStyle background, double dim, double width);

// The target after selecting card k from `target`: the shortest signed way
// round when the row wraps (a tie goes forward), else k clamped to the row.
double coverFlowSelectTarget(CoverFlowMode mode, int count, double target, int k);
// The selected index for a target: rounded, wrapped into 0 ... n - 1 (0 for no cards).
int coverFlowIndexFor(double target, int count);

// Speed of the motion setting: relaxed 0.75, standard 1, snappy 1.35.
double motionFactor(Motion motion);
// The frame time: the nominal duration for the first frame (last = 0),
// else t - last clamped to 1/240 ... 1/30 s.
double coverFlowFrameTime(double last, double now, double nominal);
// One frame of the row's spring (damping ratio 0.98, period 0.24 s / factor)
// in four semi-implicit Euler sub-steps; true when it has settled, in which
// case position = target and velocity = 0.
bool coverFlowSpringStep(double& position, double& velocity, double target, double dt, Motion motion);

// Whether p lies in the quadrilateral q (either winding); points on an edge count as inside.
bool quadContains(const std::array<QPointF, 4>& q, QPointF p);

} // namespace bq
