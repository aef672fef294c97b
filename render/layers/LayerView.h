// A widget that shows a layer tree: the root layer follows the widget's size
// (y growing upward, (0, 0) at the lower-left), the tree is painted by the
// renderer at the screen's scale, and one display link at the screen's
// refresh rate, shared by every view (so that the views of a window repaint
// in the same frame), repaints while any animation runs. A change repaints only
// the pixels it touches: the view remembers where each layer was drawn.
// Views of the switcher derive from it.
#pragma once

#include "render/layers/DisplayLink.h"
#include "render/layers/Layer.h"
#include "render/layers/Renderer.h"

#include <functional>
#include <optional>

#include <QWidget>

namespace bq {

class LayerView : public QWidget, public LayerHost {
public:
    explicit LayerView(QWidget* parent = nullptr);
    ~LayerView() override;

    const LayerPtr& rootLayer() const { return root_; }

    // A backdrop (blurred screen picture, in global screen pixels) that
    // glass layers of this view show through. Null for none.
    void setBackdrop(const QImage* image, const QRectF& screenRect);

    // Widget position (y down) to root-layer point (y up), and back.
    QPointF toLayer(const QPointF& widgetPos) const;
    QPointF toWidget(const QPointF& layerPoint) const;
    // A frame in layer coordinates of this view as a widget rectangle.
    QRectF toWidgetRect(const QRectF& layerRect) const;
    QRectF toLayerRect(const QRectF& widgetRect) const;

    // Draws the tree now, at `scale`, as the screen would show it.
    QImage snapshot(double scale) const;

    void layerTreeNeedsDisplay() override;

    // The pixels (widget coordinates) that views stacked over this one hide
    // wholly at the moment it is asked: a change there is neither asked for
    // nor drawn, so the views above are not repainted for it either.
    std::function<QRegion()> hiddenRegion;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // A hidden view keeps no pictures: they are of one switch's screen.
    void hideEvent(QHideEvent* e) override;
    // Called after the root got its new size (the view's layout pass).
    virtual void layoutLayers() {}

private:
    friend class FrameClock;
    void tick();
    // Joins the shared frame clock while an animation runs.
    void startTicking();
    // Asks for a repaint of what changed since the last painted frame.
    void requestFrame();

    LayerPtr root_;
    bool ticking_ = false;
    const QImage* backdrop_ = nullptr;
    QRectF backdropScreenRect_;
    // A change waits to be turned into a repaint request (many changes of
    // one event coalesce into one).
    bool changed_ = false;
    // The time the next paint draws: that of the last request, so that what
    // is painted matches what the request compared.
    std::optional<double> frameTime_;
    // Where the layers were in the last paint, and what was asked for but
    // not yet painted.
    std::optional<DrawnTree> painted_;
    // The tree the last request compared, and its moment.
    std::optional<DrawnTree> asked_;
    double askedTime_ = 0;
    QRegion unpainted_;
};

} // namespace bq
