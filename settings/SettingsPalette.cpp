/*
 * Supplies the settings window's colours and fonts, with each colour chosen by one dark flag.
 * palette() writes those colours into a QPalette, applyAppearance sets it on a root widget, and
 * isDark later reads the flag back from the window colour a widget inherited. followDesktop keeps
 * a list of roots and gives them a new palette when the desktop's look changes.
 */
#include "settings/SettingsPalette.h"

#include "platform/DesktopLook.h"
#include "render/layers/Fonts.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace bq::SettingsPalette {

// The page greys that palette() uses as window colour, 0.11 and 0.955, lie on either side of 0.5.
// Keep them so, or widgets would paint in the wrong appearance.
bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

bool isDark(const QWidget* widget) {
    return widget ? isDark(widget->palette()) : false;
}

QColor pageBackground(bool dark) {
    return dark ? grey(0.11) : grey(0.955);
}
QColor cardFill(bool dark) {
    return dark ? grey(0.165) : grey(1.0);
}
// The dark line is translucent white, so it lightens whatever card or page is under it; the light
// one is opaque.
QColor hairline(bool dark) {
    return dark ? grey(1.0, 0.08) : grey(0.88);
}
QColor subtleFill(bool dark) {
    return dark ? grey(1.0, 0.10) : grey(0.92);
}
QColor keyFace(bool dark) {
    return dark ? grey(1.0, 0.15) : grey(1.0);
}
QColor keyEdge(bool dark) {
    return dark ? grey(0.0, 0.6) : grey(0.78);
}
QColor sidebarFill(bool dark) {
    return dark ? grey(0.15) : grey(0.915);
}

QColor primary(bool dark) {
    return dark ? grey(1.0, 0.88) : grey(0.0, 0.86);
}
QColor secondary(bool dark) {
    return dark ? grey(1.0, 0.55) : grey(0.0, 0.5);
}
QColor tertiary(bool dark) {
    return dark ? grey(1.0, 0.3) : grey(0.0, 0.28);
}
QColor accent(bool dark) {
    return dark ? QColor(10, 132, 255) : QColor(0, 122, 255);
}

QPalette palette(bool dark) {
    QPalette p;
    const QColor window = pageBackground(dark);
    const QColor text = primary(dark).toRgb();
    // Opaque versions of the text tones for the standard controls.
    const QColor solidText = dark ? grey(0.9) : grey(0.12);
    // All three groups are set, so an inactive window keeps its colours. Disabled differs only in
    // its text, which drops to the tertiary tone.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, window);
        p.setColor(g, QPalette::Base, cardFill(dark));
        p.setColor(g, QPalette::AlternateBase, subtleFill(dark));
        p.setColor(g, QPalette::Button, dark ? grey(0.24) : grey(0.98));
        p.setColor(g, QPalette::Light, dark ? grey(0.32) : grey(1.0));
        p.setColor(g, QPalette::Midlight, dark ? grey(0.28) : grey(0.93));
        p.setColor(g, QPalette::Mid, dark ? grey(0.2) : grey(0.8));
        p.setColor(g, QPalette::Dark, dark ? grey(0.08) : grey(0.65));
        p.setColor(g, QPalette::Shadow, grey(0.0, 0.5));
        p.setColor(g, QPalette::WindowText, g == QPalette::Disabled ? tertiary(dark) : text);
        p.setColor(g, QPalette::Text, g == QPalette::Disabled ? tertiary(dark) : solidText);
        p.setColor(g, QPalette::ButtonText, g == QPalette::Disabled ? tertiary(dark) : solidText);
        p.setColor(g, QPalette::BrightText, grey(1.0));
        // The two quieter tones borrow the placeholder and visited-link roles, so placeholder text
        // and visited links drawn from this palette take them too.
        p.setColor(g, secondaryRole, secondary(dark));
        p.setColor(g, tertiaryRole, tertiary(dark));
        p.setColor(g, QPalette::Highlight, accent(dark));
        p.setColor(g, QPalette::HighlightedText, grey(1.0));
        p.setColor(g, QPalette::Link, accent(dark));
        p.setColor(g, QPalette::ToolTipBase, dark ? grey(0.2) : grey(1.0));
        p.setColor(g, QPalette::ToolTipText, solidText);
    }
    return p;
}

void applyAppearance(QWidget* root, bool dark) {
    if (root)
        root->setPalette(palette(dark));
}

bool desktopPrefersDark() {
    return DesktopLook::prefersDark();
}

void followDesktop(QWidget* root) {
    static std::vector<QPointer<QWidget>> roots;
    applyAppearance(root, desktopPrefersDark());
    // A QPointer turns null when its widget is deleted. Dropping those entries here keeps the list
    // from growing as windows come and go.
    std::erase_if(roots, [](const QPointer<QWidget>& r) { return !r; });
    // A root that is already listed has just had its palette renewed and needs no second entry.
    if (std::find(roots.begin(), roots.end(), root) != roots.end())
        return;
    roots.emplace_back(root);
    // A static initialiser runs once, so one watcher serves every root however often this is
    // called. The callback can use the list without capturing it because the list is static too.
    static const bool watching = [] {
        DesktopLook::watchChanges([] {
            const bool dark = desktopPrefersDark();
            for (const QPointer<QWidget>& r : roots)
                if (r)
                    applyAppearance(r, dark);
        });
        return true;
    }();
    (void)watching;
}

QFont font(double size, QFont::Weight weight) {
    // Loading comes first, so that the font asked for next can be found.
    Fonts::ensureLoaded();
    return Fonts::system(size, weight);
}

QFont titleFont() {
    return font(13);
}
QFont detailFont() {
    return font(11.5);
}
QFont valueFont() {
    return font(12);
}

} // namespace bq::SettingsPalette
