// The style previews' frame: `Miniature` lays its content out on a canvas
// 1440 pt wide and draws it scaled down to the space it has, over a
// `StageBackdrop` (the desktop picture, blurred or not, a black fill, or a
// neutral gradient).
#pragma once

#include "preferences/SettingEnums.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

namespace bq {

struct StageBackdrop {
    BackgroundStyle background = BackgroundStyle::glass;
    QImage wallpaper; // null for none
    double blurRadius = 0;

    // Fills `rect`; `dark` is the appearance for the gradient.
    void paint(QPainter& p, const QRectF& rect, bool dark) const;
};

// What a miniature shows on its canvas.
class MiniatureContent {
public:
    virtual ~MiniatureContent() = default;
    // The canvas size in points and the pixels per canvas point on screen.
    virtual void setCanvas(QSizeF size, double pixelScale) = 0;
    // Draws the canvas with `p` already mapped to canvas points.
    virtual void paintCanvas(QPainter& p) = 0;
    // Set by the miniature: asks for a redraw.
    std::function<void()> needsDisplay;
};

class Miniature : public QWidget {
public:
    static constexpr double canvasWidth = 1440;

    // Owns `content`.
    Miniature(double zoom, std::unique_ptr<MiniatureContent> content, QWidget* parent = nullptr);
    ~Miniature() override;

    // The canvas scale for a width (zoom x w / 1440) and the canvas size for
    // a widget of w x h (w taken as at least 1).
    static double scaleFor(double zoom, double width);
    static QSizeF canvasFor(double width, double height);

    void setBackdrop(StageBackdrop backdrop);
    const StageBackdrop& backdrop() const { return backdrop_; }
    void setCornerRadius(double radius);
    // A hairline just inside the rounded edge.
    void setBorder(bool border);
    MiniatureContent* content() const { return content_.get(); }
    void setZoom(double zoom);

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    void updateCanvas();
    double zoom_;
    double cornerRadius_ = 0;
    bool border_ = false;
    std::unique_ptr<MiniatureContent> content_;
    StageBackdrop backdrop_;
    // The blurred wallpaper, kept while its inputs stay the same.
    mutable QImage blurred_;
    mutable qint64 blurredKey_ = 0;
    mutable QSize blurredSize_;
    mutable double blurredRadius_ = -1;
};

} // namespace bq
