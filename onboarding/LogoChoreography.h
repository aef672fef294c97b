// The tour's closing animation: six tiles showing the user's app icons fly
// in, lie as the flat net of a cube, fold up on their hinges into a cube that
// turns, lifts towards the viewer and settles, and then change skin into the
// faces of the product's logo. The timeline is a pure function of the time
// since the first frame (pose); tick() drives it from a frame clock and sends
// four cues that the page around it follows. Drawn with the CPU scene
// renderer; everything runs on the main thread.
#pragma once

#include "platform/Lifetime.h"
#include "render/scene/Scene.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>

#include <atomic>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace bq {

enum class FinaleCue { tile = 0, icon = 1, words = 2, ready = 3 };

// The last pose time of the running finale in seconds, -1 until its first
// frame. Written by the frame tick, read by the film recorder.
extern std::atomic<double> finaleClock;
// A pose time the running finale's clock stands still at until it is set
// later again (the film holds it at the moment of its still, however late
// a busy machine draws); infinity for none.
extern std::atomic<double> finaleHold;

const QColor& logoInk();
const QColor& logoPaper();
// 256 x 1, opaque up to 38 % of its width, clear from 62 %, smooth between.
const QImage& wipeRamp();

// A closed superellipse (exponent 0.4 on the unit circle) `size` across,
// centred on the origin, 240 points.
QPainterPath squirclePath(double size);
std::vector<QPointF> squirclePoints(double size);
// The sRGB blend from one colour to another; the fraction is clamped to [0, 1].
QColor blendColor(const QColor& from, const QColor& to, double fraction);
// The rim of a tile: the average of 48 pixels one in from the border of the
// picture drawn at 24 x 24, 28 % towards white.
QColor rimColor(const QImage& image);
// The command-key glyph, cropped to its opaque part (alpha >= 25).
QImage commandGlyphImage();
// The application's own icon at `side` pixels (null when none can be drawn).
QImage ownAppIconImage(int side);

// The cubic ease-in-out, sine ease-in-out and the (0.45, 0, 0.12, 1) Bezier
// curve of the timeline; x is clamped to [0, 1].
double easeCubic(double x);
double easeSine(double x);
double easeBezier(double x);

class LogoChoreography {
public:
    enum class Kind : uint8_t { front = 0, top, right, bottom, left, back };
    static constexpr int kindCount = 6;
    static constexpr double stopAfter = 5.449999999999999;
    static constexpr double cueTimes[4] = {3.15, 4.2, 4.35, 4.75};

    struct Face {
        Face(Kind kind, int64_t order, const QImage* icon, const std::vector<QPointF>& outline);
        void update(double time, double wipe);

        Kind kind;
        int64_t order;
        SceneNodePtr holder;
        SceneNodePtr hinge; // null for the front
        SceneNodePtr thickness;
        SceneNodePtr tile; // the extruded tile, child of thickness
        SceneNodePtr skin;
        QColor inside;
        QColor side;
        QColor rim;
        QImage picture;  // the tile's front, shaped
        QImage logoFace; // the skin's picture, shaped
        QPointF cell;
        double depth = 0.12;

    private:
        double wipeDrawn_ = -1; // the reveal the skin's picture was made for
        QImage small_;          // logoFace at the size the reveal is drawn at
    };

    // icons may be empty (the application's own icon is used then);
    // fieldOfView is the vertical angle in degrees.
    LogoChoreography(const std::vector<QImage>& icons, double fieldOfView);
    LogoChoreography(const LogoChoreography&) = delete;
    LogoChoreography& operator=(const LogoChoreography&) = delete;

    void pose(double time);
    void tick(double time);
    void stop();

    Scene scene;
    SceneNodePtr cube;
    std::vector<Face> faces;
    std::optional<double> origin;
    bool stopped = false;
    std::set<FinaleCue> sent;
    std::function<void(FinaleCue)> onCue;
    // Called (on the main thread, later) when the animation is over.
    std::function<void()> onStop;

private:
    Lifetime<LogoChoreography> life_{this};
};

// The 512 x 512 logo face of a kind: a top-to-bottom gradient, the front
// with the command glyph over it.
QImage faceImage(LogoChoreography::Kind kind);

} // namespace bq
