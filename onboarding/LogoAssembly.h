// Hosts the logo animation: a frame clock ticks the choreography about 120
// times a second while it runs and draws each pose into a picture the page
// paints; the clock stops for good when the animation is over, so the
// finished finale costs no drawing.
#pragma once

#include "onboarding/LogoChoreography.h"
#include "render/layers/DisplayLink.h"
#include "render/scene/SceneRenderer.h"

#include <QPainter>

#include <functional>
#include <memory>

namespace bq {

class LogoAssembly {
public:
    // The vertical field of view (degrees) that shows a 2-unit tile as an
    // icon body of 0.8046875 x iconSize points in a view viewHeight high.
    static double fieldOfView(double viewHeight, double iconSize);

    LogoAssembly(const std::vector<QImage>& icons, double viewHeight, double iconSize,
                 std::function<void(FinaleCue)> onCue);
    ~LogoAssembly();

    LogoChoreography& choreography() { return *choreography_; }
    void setViewport(QSizeF size, double scale);
    QSizeF viewport() const { return size_; }
    // Starts the frame clock (the first frame is the animation's time 0).
    void play();
    bool isPlaying() const { return !link_.isPaused(); }
    // Called after every drawn frame.
    std::function<void()> onFrame;

    // Draws the pose at `time` now (films and tests drive it this way).
    void renderAt(double time);
    // The last drawn frame, with its top-left corner in view points (y down).
    const SceneFrame& frame() const { return frame_; }
    void paint(QPainter& painter, QPointF topLeft, double opacity = 1) const;

private:
    void draw();

    std::unique_ptr<LogoChoreography> choreography_;
    QSizeF size_;
    double scale_ = 1;
    SceneFrame frame_;
    QImage spare_;
    DisplayLink link_;
};

} // namespace bq
