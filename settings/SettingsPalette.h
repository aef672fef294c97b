// The settings window's shared look: six greys that follow the window's
// dark or light appearance, the text sizes, and the palette that carries the
// appearance. Components resolve their colours from the palette of the
// widget they paint, each time they paint, so flipping the appearance
// recolours everything without rebuilding a view.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

namespace bq {

namespace SettingsPalette {
// The appearance a widget is drawn in: its window colour is dark.
bool isDark(const QWidget* widget);
bool isDark(const QPalette& palette);

QColor pageBackground(bool dark);
QColor cardFill(bool dark);
QColor hairline(bool dark);
QColor subtleFill(bool dark);
QColor keyFace(bool dark);
QColor keyEdge(bool dark);
// The sidebar's backdrop (the desktop has no behind-window blur).
QColor sidebarFill(bool dark);

// Text tones, as palette roles so labels follow an appearance flip.
constexpr QPalette::ColorRole primaryRole = QPalette::WindowText;
constexpr QPalette::ColorRole secondaryRole = QPalette::PlaceholderText;
constexpr QPalette::ColorRole tertiaryRole = QPalette::LinkVisited;
QColor primary(bool dark);
QColor secondary(bool dark);
QColor tertiary(bool dark);
QColor accent(bool dark);

// The palette of one appearance, for the whole settings window.
QPalette palette(bool dark);
// Gives `root` (and so every child) the palette of that appearance.
void applyAppearance(QWidget* root, bool dark);
// The desktop's own preference, as it is now (DesktopLook).
bool desktopPrefersDark();
// Gives `root` the desktop's look now and again whenever the desktop's look
// changes, while it lives.
void followDesktop(QWidget* root);

// Row titles, row subtitles and footers, slider read-outs.
QFont titleFont();
QFont detailFont();
QFont valueFont();
// The system font at `size` points (one pixel per point) and `weight`.
QFont font(double size, QFont::Weight weight = QFont::Normal);
} // namespace SettingsPalette

// A grey given as a white level and an alpha.
inline QColor grey(double white, double alpha = 1) {
    return QColor::fromRgbF(float(white), float(white), float(white), float(alpha));
}

} // namespace bq
