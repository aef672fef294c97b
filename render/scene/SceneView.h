// Shows a Scene in a layer tree: while playing, a display link draws a new
// frame of the scene into `layer()` (its contents and frame follow what is
// drawn); while stopped nothing is drawn at all, the last frame stays.
#pragma once

#include "render/layers/DisplayLink.h"
#include "render/layers/Layer.h"
#include "render/scene/Scene.h"

#include <QSizeF>

#include <memory>

namespace bq {

class SceneView {
public:
    // `scene` must outlive the view.
    explicit SceneView(const Scene& scene);
    ~SceneView();
    SceneView(const SceneView&) = delete;
    SceneView& operator=(const SceneView&) = delete;

    // The layer the frames are drawn into; the host adds it to its tree.
    const LayerPtr& layer() const { return layer_; }
    // The size of the area the scene is seen in (points) and its pixels per point.
    void setViewport(QSizeF size, double scale);
    QSizeF viewport() const { return size_; }

    bool isPlaying() const { return !link_.isPaused(); }
    void play();
    // Stops drawing after one last frame, so the still picture is exact.
    void stop();
    // Draws one frame now, at the current time.
    void renderNow();
    // Frames drawn since creation (idle checks).
    int framesDrawn() const { return frames_; }

private:
    const Scene& scene_;
    LayerPtr layer_;
    QSizeF size_;
    double scale_ = 1;
    int frames_ = 0;
    // Frames are drawn into these in turn: the one the layer shows is never
    // written while shown, and a moving scene allocates no picture per frame.
    QImage buffers_[2];
    int next_ = 0;
    DisplayLink link_;
};

} // namespace bq
