// The tour's colours, shared by its pages, controls and motion pieces, and
// whether the tour's intro has played (pieces shown outside the tour read
// it as played, so they appear at once).
#pragma once

#include <QColor>

namespace bq::TourPalette {

inline QColor ink() {
    return QColor::fromRgbF(0.114f, 0.114f, 0.122f);
}
inline QColor mutedInk() {
    return QColor::fromRgbF(0.43f, 0.43f, 0.45f);
}
inline QColor faintInk() {
    return QColor::fromRgbF(0.53f, 0.53f, 0.55f);
}
inline QColor hairline() {
    return QColor::fromRgbF(0, 0, 0, 0.08f);
}
inline QColor cardFill() {
    return QColor::fromRgbF(0.96f, 0.96f, 0.97f);
}
// The accent of the primary button and the switches: the desktop's
// highlight would follow the user's theme, but the tour is always light.
inline QColor accent() {
    return QColor::fromRgbF(0.0f, 0.478f, 1.0f);
}

} // namespace bq::TourPalette

namespace bq {

// Set by the tour view for everything below it; true by default.
struct IntroPlayed {
    bool played = true;
};

} // namespace bq
