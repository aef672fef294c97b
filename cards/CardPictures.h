// The card pictures: pure functions that draw into fresh bitmaps, callable
// from any thread. Images are premultiplied ARGB32 in sRGB. Every function
// returns nullopt / a null image instead of a partial picture when a size
// rounds below 1 px, is not finite, or the input is unusable.
#pragma once

#include "cards/CardContent.h"

#include <QIcon>
#include <QImage>
#include <QString>

#include <optional>

namespace bq {

// An app-icon card of side x side px (the icon cache uses 512, the settings
// preview 256): the icon drawn over the whole square, its transparent
// bottom fraction measured, and a reflection faded from where the icon
// starts. Size zero, not framed. A null icon or a side below 1 gives nullopt.
std::optional<CardContent> makeIconCard(const QIcon& icon, int side);
// Same from a bitmap icon (scaled to the square).
std::optional<CardContent> makeIconCard(const QImage& icon, int side);

// The plate shown while a window's capture has not arrived: a dark grey
// round(min(width x scale, 1000)) px wide plate of the box's aspect with the
// icon centred at 0.42 of its height. Framed placeholder of size (width,
// height). A null icon draws the plate alone.
std::optional<CardContent> makePlaceholderCard(const QImage& icon, double width, double height, double scale);

// A browser or terminal tab drawn as a dark window with a tab strip: the
// icon and `text` in the tab, `text` large in the body (at most 720 px wide).
// Framed placeholder of size (width, height).
std::optional<CardContent> makeLabeledCard(const QImage& icon, const QString& text, double width,
                                           double height, double scale);

// The reflection of an image: its lower 0.42 at half resolution, mirrored,
// half transparent where it touches the card and fading to nothing; `fade`
// is the transparent bottom fraction (0 for framed pictures). A null image
// gives a null result; a 1 x 1 image a 1 x 1 reflection.
QImage makeReflection(const QImage& image, double fade);

// The image stretched to exactly round(width) x round(height) px (each at
// least 1), high-quality filtering. A null image gives a null result.
QImage downscaledImage(const QImage& image, double width, double height);

// The transparent fraction at the bottom of a premultiplied ARGB32 image:
// scanning rows upward and every second column, the first pixel with alpha
// of 25 or more ends the scan. 0 for a null or fully transparent image.
double measureBottomInset(const QImage& image);

} // namespace bq
