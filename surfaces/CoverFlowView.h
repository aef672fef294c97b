// The cover-flow and shelf layouts: cards standing on a common floor in
// perspective, the selected one facing the viewer and the others turned
// away, each with a faded mirror image, one caption under the row, a soft
// spotlight behind the selection, and (on glass) the rectangle the stage
// glass is fitted to. A spring on the display link glides the row toward
// the selection; the row wraps around. Geometry is CoverFlowLayout's.
#pragma once

#include "render/layers/DisplayLink.h"
#include "surfaces/CardLayer.h"
#include "surfaces/CoverFlowLayout.h"
#include "surfaces/SwitcherSurface.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QMouseEvent;
class QWheelEvent;

namespace bq {

class GradientLayer;
class TextLayer;

class CoverFlowView : public SwitcherSurface {
public:
    using Mode = CoverFlowMode;

    // One visible card's click area, front-most first.
    struct HitArea {
        int index = 0;
        QRectF rect;
        double order = 0;
    };

    explicit CoverFlowView(Mode mode, QWidget* parent = nullptr);
    ~CoverFlowView() override;

    // Window pictures get an edge and a shadow (see CardLayer::edged).
    bool edgedCards = false;

    int rowStep() const override { return 1; }
    bool clickCommits() const override { return false; }
    QSizeF cardSize(CardMode mode, const StyleParameters& style, int count) override;
    void present(const std::vector<SurfaceCard>& cards, int selection, CardMode mode,
                 const StyleParameters& style, Appearance appearance, double scale) override;
    void select(int index) override;
    void updateCard(int index, const CardContent& content) override;
    void showLiveFrame(int index, const std::optional<QImage>& picture,
                       const std::optional<QImage>& reflection) override;
    void setTitle(const QString& primary, const std::optional<QString>& detail, bool animated) override;
    void animateEnter() override;
    void animateExit() override;
    std::optional<double> searchFieldBottom() const override { return searchFieldBottom_; }
    std::optional<CardHover> cardHover(QPointF point) override;
    std::optional<QRectF> glassBounds() const override { return glassBounds_; }
    FittedSize fittedCardSize(QSizeF content, QSizeF box) const override;

    // Places every card for the current position (the settings preview sets
    // position, target and velocity to a still pose and calls it).
    void layoutCards();
    double position = 0; // the card index facing the viewer, fractional while gliding
    double velocity = 0;
    double target = 0; // keeps growing or shrinking as the selection goes round

    // The four corners of card i's picture on screen (view coordinates),
    // top-left, top-right, bottom-right, bottom-left.
    std::array<QPointF, 4> cardQuad(int index) const;

    // Input at a point of the view (y up); the mouse handlers call these.
    void primaryClick(QPointF point);
    void secondaryClick(QPointF point, QPoint globalPosition);

    // What is on screen, for hosts and tests.
    Mode mode() const { return mode_; }
    QSizeF box() const { return box_; }
    double floorY() const { return floorY_; }
    double anchorX() const { return anchorX_; }
    // The selected shelf card's offset from the middle as shown: on the
    // right when read from the right.
    double readingAnchorX() const { return layoutDirection() == Qt::RightToLeft ? -anchorX_ : anchorX_; }
    int count() const { return count_; }
    QSizeF presentedSize() const { return presentedSize_; }
    const std::vector<HitArea>& hitAreas() const { return hitAreas_; }
    const CardLayer& card(int index) const { return *cards_.at(size_t(index)); }
    const Layer& stage() const { return *stage_; }
    const TextLayer& label() const { return *label_; }
    const GradientLayer& spotlight() const { return *spotlight_; }
    // The display link runs (the row glides).
    bool isGliding() const { return link_ && !link_->isPaused(); }
    bool hasDisplayLink() const { return link_ != nullptr; }

protected:
    void layoutLayers() override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct PresentArgs {
        std::vector<SurfaceCard> cards;
        CardMode mode = CardMode::windows;
        StyleParameters style;
        Appearance appearance = Appearance::dark;
        double scale = 2;
    };
    void rebuild(const std::vector<SurfaceCard>& cards, int selection, Appearance appearance, QSizeF box,
                 double scale);
    void updateSpotlight(QPointF centre);
    void updateGlassBounds();
    void applyTitle(bool animated);
    SurfaceCard sizedForBox(SurfaceCard card) const;
    void step(double timestamp, double frameDuration);
    int hitCard(QPointF point) const;

    const Mode mode_;
    QSizeF box_{240, 150};
    StyleParameters style_;
    bool titleOnDark_ = true;
    std::vector<SurfaceCard> cardsData_;
    std::optional<PresentArgs> lastPresent_;
    QSizeF presentedSize_;
    double contentScale_ = 2;
    QString titlePrimary_;
    std::optional<QString> titleDetail_;
    LayerPtr stage_;
    std::shared_ptr<TextLayer> label_;
    std::shared_ptr<GradientLayer> spotlight_;
    std::optional<double> searchFieldBottom_;
    std::vector<std::shared_ptr<CardLayer>> cards_;
    int count_ = 0;
    double floorY_ = 0;
    double anchorX_ = 0;
    std::vector<HitArea> hitAreas_;
    // Owned by the view, so a discarded view takes its frame clock with it.
    std::unique_ptr<DisplayLink> link_;
    double lastTimestamp_ = 0;
    std::optional<QRectF> glassBounds_;
};

} // namespace bq
