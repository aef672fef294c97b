// The tour's colours, shared by its pages, controls and motion pieces, and
// whether the tour's intro has played (pieces shown outside the tour read
// it as played, so they appear at once).
#pragma once

#include <QColor>

namespace bq::TourPalette {

// Whether the tour is drawn dark: the desktop's look as the tour opens.
inline bool& darkLook() {
    static bool dark = false;
    return dark;
}
inline bool dark() {
    return darkLook();
}

inline QColor page() {
    return dark() ? QColor::fromRgbF(0.118f, 0.118f, 0.125f) : QColor(Qt::white);
}
inline QColor ink() {
    return dark() ? QColor::fromRgbF(0.93f, 0.93f, 0.94f) : QColor::fromRgbF(0.114f, 0.114f, 0.122f);
}
inline QColor mutedInk() {
    return dark() ? QColor::fromRgbF(0.66f, 0.66f, 0.68f) : QColor::fromRgbF(0.43f, 0.43f, 0.45f);
}
inline QColor faintInk() {
    return dark() ? QColor::fromRgbF(0.55f, 0.55f, 0.57f) : QColor::fromRgbF(0.53f, 0.53f, 0.55f);
}
inline QColor hairline() {
    return dark() ? QColor::fromRgbF(1, 1, 1, 0.1f) : QColor::fromRgbF(0, 0, 0, 0.08f);
}
// The colour under a page, where a backdrop has no desktop picture to show.
inline QColor underPage() {
    return dark() ? QColor::fromRgbF(0.06f, 0.06f, 0.06f) : QColor::fromRgbF(0.82f, 0.82f, 0.82f);
}
inline QColor cardFill() {
    return dark() ? QColor::fromRgbF(0.17f, 0.17f, 0.18f) : QColor::fromRgbF(0.96f, 0.96f, 0.97f);
}
// Text printed on a key, whose face stays light in both looks.
inline QColor keyInk() {
    return QColor::fromRgbF(0.114f, 0.114f, 0.122f);
}
inline QColor keyFaintInk() {
    return QColor::fromRgbF(0.53f, 0.53f, 0.55f);
}
// The accent of the primary button and the switches, the same in both
// looks (the desktop's highlight may not suit the tour's pages).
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
