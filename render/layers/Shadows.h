// Layer shadows for the renderer: what picture a layer's shadow needs
// (planned from its shape, size, blur, scale and colour), and a store of the
// blurred pictures shared by every layer that needs the same one.
#pragma once

#include "render/layers/Layer.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <functional>
#include <optional>
#include <vector>

namespace bq {

// A blurred, tinted shadow picture and the rectangle it covers, relative to
// the shape's bounding rectangle's origin (layer units).
struct ShadowPicture {
    QImage image;
    QRectF rect;
};

// The store key of a layer's shadow picture for a map, and how to build it.
struct ShadowPlan {
    QString key;
    QRectF shapeRect;
    std::function<ShadowPicture()> build; // holds what it needs, so any thread can run it
};

// Works out the layer's shadow picture for the map `m`; nothing when the
// layer casts no shadow.
std::optional<ShadowPlan> planShadow(const Layer& l, const LayerState& s, const QTransform& m);

// Finds or builds the layer's shadow picture for the map `m` into its
// cache, and sets `at` to where it lies in layer space. False when the
// layer casts no shadow.
bool resolveShadow(const Layer& l, const LayerState& s, const QTransform& m, QRectF& at);

// Builds the distinct pictures of `plans` that the store lacks, side by
// side on the drawing threads.
void buildShadows(const std::vector<ShadowPlan>& plans);

} // namespace bq
