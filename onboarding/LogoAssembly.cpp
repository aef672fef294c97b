/*
 * Connects a frame clock to the choreography and keeps the last drawn picture for paint(). A clock
 * tick poses the scene and then calls draw(), which renders it at the size from setViewport() and
 * reports through onFrame. When the choreography ends, its onStop callback pauses the clock.
 */
#include "onboarding/LogoAssembly.h"

#include <cmath>

namespace bq {

double LogoAssembly::fieldOfView(double viewHeight, double iconSize) {
    return 2 * std::atan(viewHeight * 512 / (0.8046875 * iconSize * 1900)) * 180 / 3.14159265358979323846;
}

LogoAssembly::LogoAssembly(const std::vector<QImage>& icons, double viewHeight, double iconSize,
                           std::function<void(FinaleCue)> onCue)
    : choreography_(std::make_unique<LogoChoreography>(icons, fieldOfView(viewHeight, iconSize))),
      link_(
          [this](double timestamp, double) {
              choreography_->tick(timestamp);
              draw();
          },
          120) {
    choreography_->onCue = std::move(onCue);
    choreography_->onStop = [this] { link_.setPaused(true); };
}

LogoAssembly::~LogoAssembly() = default;

void LogoAssembly::setViewport(QSizeF size, double scale) {
    size_ = size;
    scale_ = scale > 0 ? scale : 1;
}

void LogoAssembly::play() {
    // A finished animation stays finished: once stopped is set, a later play() leaves the clock
    // paused.
    if (!choreography_->stopped)
        link_.setPaused(false);
}

void LogoAssembly::renderAt(double time) {
    // Goes round tick(), so no cue is sent and the animation's origin stays as it was.
    choreography_->pose(time);
    draw();
}

void LogoAssembly::draw() {
    // Two pictures in turn: the one just shown is never drawn over.
    QImage next = std::move(spare_);
    spare_ = std::move(frame_.image);
    frame_ = renderScene(choreography_->scene, size_, scale_, 0, &next);
    if (onFrame)
        onFrame();
}

void LogoAssembly::paint(QPainter& painter, QPointF topLeft, double opacity) const {
    if (frame_.image.isNull() || opacity <= 0)
        return;
    // Scene frames are y-up; the page is y-down.
    const QRectF r = frame_.rect;
    // bottom() is the highest y of the frame: in a view 300 high, a frame from y = 100 to 250
    // starts at 300 - 250 = 50 on the page.
    const QRectF target(topLeft.x() + r.left(), topLeft.y() + size_.height() - r.bottom(), r.width(),
                        r.height());
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, frame_.image);
    painter.restore();
}

} // namespace bq
