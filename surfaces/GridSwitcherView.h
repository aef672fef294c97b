// The row, grid and apps layouts: cards as tiles packed into centred rows
// (on a glass panel in row and apps mode, straight on the dimmed screen in
// grid mode), a selection plate that springs to the chosen tile, one caption,
// window-count bubbles on app tiles. Geometry comes from GridLayout.
#pragma once

#include "preferences/SettingRecords.h"
#include "surfaces/Glass.h"
#include "surfaces/GridLayout.h"
#include "surfaces/SwitcherSurface.h"

#include <QImage>

#include <memory>
#include <optional>
#include <vector>

class QMouseEvent;
class QWheelEvent;

namespace bq {

class TextLayer;

class GridSwitcherView : public SwitcherSurface {
public:
    using Mode = GridMode;

    // One card's layers, bottom to top: picture, icon, badge, count.
    struct WindowTile {
        LayerPtr layer;
        LayerPtr picture;
        LayerPtr icon;
        LayerPtr badge;
        LayerPtr count;
    };

    explicit GridSwitcherView(Mode mode, QWidget* parent = nullptr);
    ~GridSwitcherView() override;

    int rowStep() const override { return rowStep_; }
    bool clickCommits() const override { return true; }
    QSizeF cardSize(CardMode mode, const StyleParameters& style, int count) override;
    QSizeF drawnCardSize(CardMode mode, const StyleParameters& style,
                         const std::vector<QSize>& pictures) override;
    void present(const std::vector<SurfaceCard>& cards, int selection, CardMode mode,
                 const StyleParameters& style, Appearance appearance, double scale) override;
    void select(int index) override;
    void updateCard(int index, const CardContent& content) override;
    void showLiveFrame(int index, const std::optional<QImage>& picture,
                       const std::optional<QImage>& reflection) override;
    void setTitle(const QString& primary, const std::optional<QString>& detail, bool animated) override;
    void animateEnter() override;
    void animateExit() override {}
    std::optional<double> searchFieldBottom() const override { return searchFieldBottom_; }
    std::optional<CardHover> cardHover(QPointF point) override;
    FittedSize fittedCardSize(QSizeF content, QSizeF box) const override;
    QRegion opaqueRegion() const override;

    // The card under a point (layer coordinates, y up; tiles reach 8 pt beyond their edges), or -1.
    int cardAt(QPointF point) const;

    // The window-count bubble for n (19 x 19 pt at 38 x 38 px), cached for the
    // process; "99+" from 100 on.
    static std::optional<QImage> countBubbleImage(int n);

    // What is on screen, for the host and the tests.
    Mode mode() const { return mode_; }
    int selection() const { return selection_; }
    const std::vector<QRectF>& frames() const { return frames_; }
    QRectF panelFrame() const { return panelFrame_; }
    double rowHeight() const { return rowHeight_; }
    QSizeF presentedSize() const { return presentedSize_; }
    const Layer& content() const { return *content_; }
    const Layer& highlight() const { return *highlight_; }
    const TextLayer& label() const { return *label_; }
    const GlassLayer* panel() const { return panel_.get(); }
    const WindowTile& tile(int index) const { return tiles_.at(size_t(index)); }
    size_t tilePoolSize() const { return tiles_.size(); }

protected:
    void layoutLayers() override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void configureTile(int index);
    void coverShadow(int index);
    void layoutTiles();
    void updateHighlight(bool animated);
    void springFrame(Layer& layer, const QRectF& frame, double cornerRadius, bool isLabel, bool animated);
    double aspectOf(int index) const;
    void applyTitle(bool animated);

    const Mode mode_;
    int rowStep_ = 1;
    LayerPtr content_;
    LayerPtr highlight_;
    LayerPtr tileLayer_; // holds the tiles, above the plate
    std::shared_ptr<TextLayer> label_;
    std::shared_ptr<GlassLayer> panel_;
    std::vector<WindowTile> tiles_;
    std::vector<QRectF> frames_;
    std::vector<SurfaceCard> cards_;
    int selection_ = 0;
    StyleParameters style_;
    bool isDark_ = true;
    bool onDark_ = true;
    double scale_ = 2;
    bool windowMode_ = true;
    QSizeF presentedSize_;
    bool hasPresented_ = false;
    QString titlePrimary_;
    std::optional<QString> titleDetail_;
    QRectF panelFrame_;
    std::optional<double> searchFieldBottom_;
    double rowHeight_ = 100;
};

} // namespace bq
