// Internal: the geometry the renderer's parts share.
#pragma once

#include "render/layers/Layer.h"
#include "render/layers/LayerRenderCache.h"

#include <QPainterPath>
#include <QRegion>
#include <QTransform>

#include <vector>

namespace bq {

constexpr double kMaxPixelScale = 8;
constexpr int kMaxOffscreenSide = 4096;

// A rounded rectangle path; the radius is capped at half the shorter side.
QPainterPath roundedPath(const QRectF& r, double radius);
// Device pixels per layer point of a map (the larger axis scale).
double deviceScale(const QTransform& m);
// Where contents of `img` size land in bounds `b` for a gravity.
QRectF gravityRect(const QRectF& b, QSizeF img, ContentsGravity g, double contentsScale);
// The image mapped onto `target` (layer space, y up) as a brush transform.
QTransform imageToLayer(const QImage& img, const QRectF& target);
// The region the rectangles cover together (empty ones add nothing).
QRegion unionOfRects(std::vector<QRect> rects);

} // namespace bq
