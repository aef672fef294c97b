// A widget that shows a layer tree: the root layer follows the widget's size
// (y growing upward, (0, 0) at the lower-left), the tree is painted by the
// renderer at the screen's scale, and a display link repaints while any
// animation runs. Views of the switcher derive from it.
#pragma once

#include "platform/layers/DisplayLink.h"
#include "platform/layers/Layer.h"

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

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Called after the root got its new size (the view's layout pass).
    virtual void layoutLayers() {}

private:
    void tick(double timestamp);

    LayerPtr root_;
    DisplayLink link_;
    const QImage* backdrop_ = nullptr;
    QRectF backdropScreenRect_;
    bool updateQueued_ = false;
};

} // namespace bq
