// The geometry of the tiles layout, as pure functions: card boxes, where each
// tile stands for a selection, the glass width, slab sizes and shapes, and
// the pictures a tile is textured with. Scene units: one unit at the row's
// depth spans `unit` points; the floor lies at y = -1.
#pragma once

#include "preferences/SettingRecords.h"
#include "render/scene/Scene.h"

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <optional>

namespace bq {

// The card box: windows min(W x 0.22, 520) wide x size at 1.6:1, at most
// 0.32 of the height tall; apps min(W x 0.05, 96) x size square, at most
// 0.18 of the height.
QSizeF tileCardSize(QSizeF bounds, bool windowMode, double size);

// Tile i's place relative to the selection; with five tiles or more the
// row is a ring (offsets wrap into -(n - 1) / 2 ... n / 2).
int tileOffset(int index, int selection, int count);

// Half the width the stage glass may take (points) for n cards on glass.
double tileGlassHalfWidth(int count, double boxWidth, double viewWidth, double spacing);

// A tile's slab size in scene units: the box (height 2 units at the row's
// depth) with the picture's aspect fitted in for windows, square for apps.
QSizeF tileSlabSize(QSizeF box, double unit, bool windowMode, QSize picturePixels);

// Where a tile stands for offset d: the selected tile in front, the others
// to the sides, turned toward the middle and pushed back; opacity 0 when
// its centre lies beyond `limit` units from the middle.
NodeState tilePlacement(int offset, double boxWidthUnits, double slabHeight, const StyleParameters& style,
                        double limit);
// That limit: half the view beyond the box without glass, else the glass's
// half width less half a box (and 0.1 units).
double tileVisibleLimit(double boxWidthUnits, double viewWidthUnits,
                        std::optional<double> glassHalfWidthUnits);

// The slab of a tile (geometry only): rounded w x 0.31 for icons, min(w, h)
// x 0.045 for windows, extruded w x 0.05 or min(w, h) x 0.045; and the
// key it is cached under ("12x8w" for a 3 x 2 window slab).
Slab tileSlabShape(bool icon, double width, double height);
QString tileShapeKey(bool icon, double width, double height);

// A 512 x 512 opaque white square with the icon enlarged 1.30485 about
// its centre, so its transparent margin falls outside.
QImage tileIconTexture(const QImage& icon);
// The average colour of the middles of a picture's four edges, lightened
// toward white (0.4 for near-white edges, else 0.28); absent for no picture.
std::optional<QColor> tileEdgeTint(const QImage& picture);

} // namespace bq
