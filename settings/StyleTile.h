// One layout offered in the Appearance pane: a small live picture of it (the
// real switcher view, the user's windows, the layout's default look without
// names), its name and a line about it. A click makes it the layout.
#pragma once

#include "preferences/SettingEnums.h"
#include "preferences/SettingRecords.h"
#include "settings/BalancedGrid.h"
#include "surfaces/SwitcherSurface.h"

#include <QImage>

#include <vector>

namespace bq {

class Miniature;
class SurfacePreview;

// The line under a layout's name.
QString layoutBlurb(LayoutStyle layout);
// The cards a tile shows: the first ten preview cards, without small icons or badges.
std::vector<SurfaceCard> tileCards(const std::vector<SurfaceCard>& cards);

class StyleTile : public PictureTile {
public:
    // The look a tile draws: the layout's default, names off.
    static StyleParameters style(LayoutStyle layout);

    StyleTile(LayoutStyle layout, QWidget* parent = nullptr);
    LayoutStyle layout() const { return layout_; }
    // Shows these cards over the desktop picture in this appearance.
    void update(const std::vector<SurfaceCard>& cards, const QImage& wallpaper, bool dark);
    SurfacePreview* preview() const { return preview_; }

private:
    LayoutStyle layout_;
    Miniature* miniature_;
    SurfacePreview* preview_;
};

} // namespace bq
