// The tiles layout: every card is a thin rounded slab standing on a floor
// that shows only the slabs' reflection, in a small 3D scene. The selected
// tile stands in front in the middle, the others to its sides, turned toward
// it; from five cards on the row closes into a ring. A single step after a
// pause spins the two tiles involved. The scene draws only while something
// moves, and its drawing is dropped after the panel hides.
#pragma once

#include "platform/Dispatch.h"
#include "render/scene/Scene.h"
#include "render/scene/SceneView.h"
#include "surfaces/SwitcherSurface.h"

#include <memory>
#include <optional>
#include <vector>

class QMouseEvent;
class QWheelEvent;

namespace bq {

class TextLayer;

class TileSwitcherView : public SwitcherSurface {
public:
    explicit TileSwitcherView(QWidget* parent = nullptr);
    ~TileSwitcherView() override;

    int rowStep() const override { return 1; }
    bool clickCommits() const override { return true; }
    QSizeF cardSize(CardMode mode, const StyleParameters& style, int count) override;
    void present(const std::vector<SurfaceCard>& cards, int selection, CardMode mode,
                 const StyleParameters& style, Appearance appearance, double scale) override;
    void select(int index) override;
    void updateCard(int index, const CardContent& content) override;
    void showLiveFrame(int, const std::optional<QImage>&, const std::optional<QImage>&) override {}
    void setTitle(const QString& primary, const std::optional<QString>& detail, bool animated) override;
    void animateEnter() override;
    void animateExit() override;
    std::optional<CardHover> cardHover(QPointF point) override;
    std::optional<QRectF> glassBounds() const override { return stageFrame_; }
    void rest() override;

    // Keeps the scene drawing for at least `seconds` (plus 0.12 s).
    void wake(double seconds);
    // "resting=false attached=true playing=false views=2".
    QString debugSummary() const;
    // Timing marks of the last present ("wake 0.0", "camera 0.1", ...).
    static const std::vector<QString>& styleTimings();

    // The tile under a point of the view (y up), or -1.
    int tileAt(QPointF point) const;
    void primaryClick(QPointF point);
    void secondaryClick(QPointF point, QPoint globalPosition);

    // What is on screen, for hosts and tests.
    int selection() const { return selection_; }
    QSizeF box() const { return box_; }
    double unit() const { return unit_; }
    QSizeF presentedSize() const { return presentedSize_; }
    std::optional<double> glassHalfWidth() const { return glassHalfWidth_; }
    const Scene& scene() const { return scene_; }
    const SceneView* sceneView() const { return sceneView_.get(); }
    const SceneNode& holder(int index) const { return *holders_.at(size_t(index)); }
    QSizeF slabSize(int index) const { return sizes_.at(size_t(index)); }
    const TextLayer& label() const { return *label_; }
    bool isResting() const { return resting_; }

    // The process-wide caches' sizes (bounded at 24 and 64 entries).
    static size_t shapeCacheSize();
    static size_t textureCacheSize();

protected:
    void layoutLayers() override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct PresentArgs {
        std::vector<SurfaceCard> cards;
        CardMode mode = CardMode::windows;
        StyleParameters style;
        Appearance appearance = Appearance::dark;
        double scale = 2;
    };
    QSizeF slabSizeFor(const SurfaceCard& card) const;
    SceneNodePtr slabNode(const SurfaceCard& card, QSizeF size) const;
    void placeTile(int index, double duration, TimingFunction timing);
    void placeCamera();
    void layoutCaption();
    void updateStageFrame();
    void applyTitle(bool animated);
    void mark(const char* step);
    void attachScene();

    Scene scene_;
    std::unique_ptr<SceneView> sceneView_;
    LayerPtr sceneHost_; // full-size holder of the scene's layer (what enters and fades)
    std::shared_ptr<TextLayer> label_;
    std::vector<SceneNodePtr> holders_;
    std::vector<double> spins_;
    std::vector<QSizeF> sizes_;
    std::vector<SurfaceCard> cardsData_;
    int selection_ = 0;
    StyleParameters style_;
    bool windowMode_ = true;
    bool titleOnDark_ = true;
    QSizeF box_{320, 200};
    double unit_ = 100;
    double scale_ = 2;
    std::optional<PresentArgs> lastPresent_;
    QSizeF presentedSize_;
    QString titlePrimary_;
    std::optional<QString> titleDetail_;
    double lastStep_ = -1e9; // the distant past
    std::optional<QRectF> stageFrame_;
    std::optional<double> glassHalfWidth_;
    Cancellable sleepWork_;
    bool resting_ = false;
    double presentBegan_ = 0;
};

} // namespace bq
