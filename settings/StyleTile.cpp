/*
 * Builds one layout's tile and feeds the preview inside it. The constructor gives the base class a
 * picture wrapping a new SurfacePreview and keeps plain pointers to both. Each update then sets
 * the backdrop and passes that preview the trimmed cards and the default look.
 */
#include "settings/StyleTile.h"
#include "settings/SettingsText.h"

#include "settings/Miniature.h"
#include "settings/SurfacePreview.h"

#include <QCoreApplication>

namespace bq {

QString layoutBlurb(LayoutStyle layout) {
    switch (layout) {
    case LayoutStyle::coverFlow:
        return Settings::tr("Windows flip by in 3D");
    case LayoutStyle::shelf:
        return Settings::tr("The chosen window large, the rest beside it");
    case LayoutStyle::tiles:
        return Settings::tr("App icons as 3D tiles");
    case LayoutStyle::row:
        return Settings::tr("Windows in one row");
    case LayoutStyle::magneticGrid:
        return Settings::tr("Every window at once");
    case LayoutStyle::list:
        return Settings::tr("Names and a preview");
    case LayoutStyle::apps:
        return Settings::tr("App icons, like Alt+Tab");
    }
    // A value that matches no case gets an empty line.
    return {};
}

std::vector<SurfaceCard> tileCards(const std::vector<SurfaceCard>& cards) {
    // The smaller of the two counts keeps the end iterator in range: 14 cards give 10, 3 give 3,
    // none gives an empty vector.
    std::vector<SurfaceCard> out(cards.begin(), cards.begin() + std::min<size_t>(cards.size(), 10));
    for (SurfaceCard& c : out) {
        c.icon.reset();
        c.badge.reset();
    }
    return out;
}

StyleParameters StyleTile::style(LayoutStyle layout) {
    StyleParameters s = StyleParameters::defaults(layout);
    s.showTitles = false;
    return s;
}

namespace {

Miniature* tilePicture(LayoutStyle layout, SurfacePreview*& preview) {
    preview = new SurfacePreview;
    // Ownership goes to the Miniature through the unique_ptr; the caller keeps a plain pointer and
    // must not delete it.
    auto* m = new Miniature(is3D(layout) ? 1.15 : 1.0, std::unique_ptr<MiniatureContent>(preview));
    return m;
}

} // namespace

StyleTile::StyleTile(LayoutStyle layout, QWidget* parent)
    : PictureTile(title(layout), layoutBlurb(layout), false, tilePicture(layout, preview_), parent),
      layout_(layout) {
    miniature_ = static_cast<Miniature*>(picture());
}

void StyleTile::update(const std::vector<SurfaceCard>& cards, const QImage& wallpaper, bool dark) {
    const StyleParameters s = style(layout_);
    miniature_->setBackdrop({s.background, wallpaper, 8});
    SurfacePreview::Fields f;
    f.layout = layout_;
    f.cards = tileCards(cards);
    f.style = s;
    f.dark = dark;
    // Without cycling the selection is fixed: the second card when there are more than two,
    // otherwise the first.
    f.running = false;
    f.windowMode = !isTileGrid(layout_);
    preview_->update(std::move(f));
}

} // namespace bq
