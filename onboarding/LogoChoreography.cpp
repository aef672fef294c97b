/*
 * Builds six tiles as a hinged net in a 3D scene and poses them for a given time. The constructor
 * makes the faces in Kind order, hangs them on their hinges and poses time 0. From then on pose()
 * places the cube and passes the time and a darkening fraction to the update() of each face, which
 * moves its holder, hinge, tile and skin. tick() turns clock timestamps into animation time, calls
 * pose() and posts the cues and the stop to the main thread. The picture helpers supply the
 * textures, and the easing functions shape the motion.
 */
#include "onboarding/LogoChoreography.h"

#include "platform/Dispatch.h"

#include <QFont>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace bq {

std::atomic<double> finaleClock{-1.0};
std::atomic<double> finaleHold{std::numeric_limits<double>::infinity()};

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kPicture = 512;
// The skin's picture while its wipe runs: redrawn on every frame, so smaller.
constexpr int kWipePicture = 256;
constexpr double kTileSize = 404.0 / 220.0;

double clamp01(double x) {
    // std::clamp would hand a NaN back, as comparisons with it are false, and it would spread into
    // the pose.
    return std::isnan(x) ? 0 : std::clamp(x, 0.0, 1.0);
}

QColor hex(unsigned rgb) {
    return QColor::fromRgbF(float(((rgb >> 16) & 0xff) / 255.0), float(((rgb >> 8) & 0xff) / 255.0),
                            float((rgb & 0xff) / 255.0), 1);
}

// The pixels of a new QImage are uninitialised, hence the fill. A side of 0 or a failed allocation
// gives a null image, which callers test for.
QImage blankPicture(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull())
        image.fill(Qt::transparent);
    return image;
}

// The picture cut to the tile's outline (the scene draws textures uncut
// for slabs with their own shape).
QImage shaped(const QImage& source) {
    // Expects a square picture: only the width is used. The clip is set while the y axis is
    // flipped, and the second flip puts the picture upright again without moving the clip.
    QImage out = blankPicture(source.width());
    if (out.isNull() || source.isNull())
        return out;
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double h = source.width() / 2.0;
    p.translate(h, h);
    p.scale(1, -1); // the outline is y-up
    p.setClipPath(squirclePath(source.width()));
    p.scale(1, -1);
    p.drawImage(QPointF(-h, -h), source);
    return out;
}

// The net's rest place of each kind in its parent, and its cell in the flat net.
const Point3 kRest[6] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}};
// A cell is the sum of the offsets on the way to the face. For the back that is 1 (right hinge) +
// 2 (its own hinge) + 1 (rest place) = 4.
const QPointF kCell[6] = {{0, 0}, {0, 2}, {2, 0}, {0, -2}, {-2, 0}, {4, 0}};
// Hinge motion: the euler axis (0 x, 1 y), the angle and the start.
struct HingeMotion {
    int axis;
    double angle;
    double start;
};
// Indexed by Kind. The front has no hinge, so its entry is not used. The back hangs on the right
// face's hinge and inherits that quarter turn, so its own makes a half turn in total.
const HingeMotion kHinge[6] = {{1, 0, 1.35},       {0, -kPi / 2, 1.39}, {1, kPi / 2, 1.35},
                               {0, kPi / 2, 1.47}, {1, -kPi / 2, 1.43}, {1, kPi / 2, 1.63}};
const double kSkinStart[6] = {3.30, 3.38, 3.46, 3.30, 3.30, 3.30};

} // namespace

const QColor& logoInk() {
    static const QColor c = QColor::fromRgbF(0.075f, 0.075f, 0.085f, 1);
    return c;
}

const QColor& logoPaper() {
    static const QColor c = QColor::fromRgbF(0.9f, 0.9f, 0.92f, 1);
    return c;
}

const QImage& wipeRamp() {
    static const QImage ramp = [] {
        QImage img(256, 1, QImage::Format_RGBA8888_Premultiplied);
        for (int j = 0; j < 256; ++j) {
            // A smoothstep, flat at both ends, so the edge shows no crease. At the middle x =
            // (0.62 - 0.5) / 0.24 = 0.5, which gives 0.25 * 2 = 0.5, half opaque.
            const double x = std::clamp((0.62 - j / 255.0) / 0.24, 0.0, 1.0);
            const auto v = uchar(int(x * x * (3 - 2 * x) * 255));
            uchar* px = img.scanLine(0) + 4 * j;
            // Four equal bytes are white in premultiplied form. The wipe in Face::update() reads
            // the fourth, the alpha.
            px[0] = px[1] = px[2] = px[3] = v;
        }
        return img;
    }();
    return ramp;
}

std::vector<QPointF> squirclePoints(double size) {
    const double h = size / 2;
    std::vector<QPointF> pts;
    pts.reserve(240);
    pts.emplace_back(h, 0);
    for (int i = 1; i < 240; ++i) {
        const double th = i * 2 * kPi / 240;
        const double c = std::cos(th), s = std::sin(th);
        // The power is taken of the absolute value, since a negative base with a fractional
        // exponent gives NaN, and copysign restores the quadrant. At 45 degrees (i = 30) it gives
        // 0.7071^0.4 = 0.87 of the half size, well outside the circle's 0.71.
        pts.emplace_back(h * std::copysign(std::pow(std::abs(c), 0.4), c),
                         h * std::copysign(std::pow(std::abs(s), 0.4), s));
    }
    return pts;
}

QPainterPath squirclePath(double size) {
    const std::vector<QPointF> pts = squirclePoints(size);
    QPainterPath path(pts.front());
    for (size_t i = 1; i < pts.size(); ++i)
        path.lineTo(pts[i]);
    path.closeSubpath();
    return path;
}

QColor blendColor(const QColor& from, const QColor& to, double fraction) {
    const QColor a = from.toRgb(), b = to.toRgb();
    // With an invalid colour on either side there is nothing to blend, so the target is returned
    // whatever the fraction. Otherwise the result is opaque, even if the inputs were not.
    if (!a.isValid() || !b.isValid())
        return to;
    const double f = clamp01(fraction);
    return QColor::fromRgbF(float(a.redF() + f * (b.redF() - a.redF())),
                            float(a.greenF() + f * (b.greenF() - a.greenF())),
                            float(a.blueF() + f * (b.blueF() - a.blueF())), 1);
}

QColor rimColor(const QImage& image) {
    QImage small(24, 24, QImage::Format_RGBA8888_Premultiplied);
    small.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished before the pixels are read
        // below.
        QPainter p(&small);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(0, 0, 24, 24), image);
    }
    double sum[3] = {0, 0, 0};
    int count = 0;
    auto add = [&](int x, int y) {
        const uchar* px = small.constScanLine(y) + 4 * x;
        for (int k = 0; k < 3; ++k)
            sum[k] += px[k];
        ++count;
    };
    // Only the middle 12 pixels of each side are read, which keeps rounded or empty icon corners
    // out of the average. Transparent pixels count as black, because the buffer is premultiplied.
    for (int i = 6; i <= 17; ++i) {
        add(i, 1);
        add(i, 22);
        add(1, i);
        add(22, i);
    }
    auto towardsWhite = [&](int k) {
        const double c = sum[k] / (std::max(count, 1) * 255.0);
        // A channel averaging 0.5 becomes 0.5 + 0.5 * 0.28 = 0.64.
        return float(c + (1 - c) * 0.28);
    };
    return QColor::fromRgbF(towardsWhite(0), towardsWhite(1), towardsWhite(2), 1);
}

QImage commandGlyphImage() {
    QImage canvas = blankPicture(640);
    if (canvas.isNull())
        return {};
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(300);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor::fromRgbF(0.19f, 0.19f, 0.21f, 1));
        p.drawText(canvas.rect(), Qt::AlignCenter, QString(QChar(0x2318)));
    }
    // The bounds start inside out, so x1 is still -1 after the scan if no pixel reached the
    // threshold. The result is then null and faceImage() leaves the glyph out. Both ends are
    // inclusive, hence the + 1 in the copy.
    int x0 = 640, y0 = 640, x1 = -1, y1 = -1;
    for (int y = 0; y < 640; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < 640; ++x)
            if (qAlpha(line[x]) >= 25) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    if (x1 < 0)
        return {};
    return canvas.copy(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

QImage ownAppIconImage(int side) {
    QIcon icon = QIcon::fromTheme(QStringLiteral("app.brisquander"));
    if (icon.isNull())
        icon = QIcon(QStringLiteral(":/onboarding/app.brisquander.svg"));
    if (icon.isNull() || side <= 0)
        return {};
    QImage image = blankPicture(side);
    if (image.isNull())
        return {};
    QPainter p(&image);
    icon.paint(&p, image.rect());
    p.end();
    return image;
}

QImage faceImage(LogoChoreography::Kind kind) {
    using Kind = LogoChoreography::Kind;
    QImage image = blankPicture(kPicture);
    if (image.isNull())
        return {};
    // The greys are fixed shading: the top is lightest and the right darkest, while bottom, left
    // and back keep this first pair.
    unsigned top = 0xDCDCE1, bottom = 0xCFCFD5;
    if (kind == Kind::front)
        top = 0xF5F5F8, bottom = 0xE2E2E6;
    else if (kind == Kind::top)
        top = 0xFCFCFC, bottom = 0xF2F2F4;
    else if (kind == Kind::right)
        top = 0xB6B7C0, bottom = 0xA4A5AE;
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, kPicture);
    g.setColorAt(0, hex(top));
    g.setColorAt(1, hex(bottom));
    p.fillRect(image.rect(), g);
    if (kind == Kind::front) {
        // Drawn once and kept for the life of the program, even when it came out null.
        static const QImage glyph = commandGlyphImage();
        if (!glyph.isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // Centred: 130.56 + 250.88 / 2 = 256. The glyph is stretched to this square whatever
            // its own proportions.
            p.drawImage(QRectF(130.56, 130.56, 250.88, 250.88), glyph);
        }
    }
    return image;
}

double easeCubic(double x) {
    x = clamp01(x);
    // Two mirrored halves that meet at 0.5: x = 0.25 gives 0.0625 and x = 0.75 gives 0.9375.
    return x < 0.5 ? 4 * x * x * x : 1 - std::pow(2 - 2 * x, 3) / 2;
}

double easeSine(double x) {
    return (1 - std::cos(kPi * clamp01(x))) / 2;
}

double easeBezier(double x) {
    x = clamp01(x);
    auto X = [](double o) {
        return 3 * (1 - o) * (1 - o) * o * 0.45 + 3 * (1 - o) * o * o * 0.12 + o * o * o;
    };
    auto dX = [](double o) {
        return 3 * (1 - o) * (1 - o) * 0.45 - 6 * o * (1 - o) * 0.33 + 3 * o * o * 0.88;
    };
    // The curve gives x and y as functions of a parameter o, so o is first found from x by
    // Newton's method, starting at x itself. The loop ends early on a nearly flat slope, where the
    // division would blow up, and the clamp keeps each step on the curve.
    double o = x;
    for (int i = 0; i < 8; ++i) {
        const double d = dX(o);
        if (std::abs(d) <= 1e-6)
            break;
        o = std::clamp(o - (X(o) - x) / d, 0.0, 1.0);
    }
    return 3 * (1 - o) * o * o + o * o * o;
}

// The holder carries the flight and the fade-in, with the tile below it (through thickness) and
// the skin beside the tile. The icon is drawn into the face's own picture here, so the pointer
// need not outlive the call; a null icon gives a white tile with a grey rim.
LogoChoreography::Face::Face(Kind kind, int64_t order, const QImage* icon,
                             const std::vector<QPointF>& outline)
    : kind(kind), order(order), holder(SceneNode::make()), thickness(SceneNode::make()),
      tile(SceneNode::make()), skin(SceneNode::make()), cell(kCell[int(kind)]) {
    QImage white = blankPicture(kPicture);
    if (!white.isNull())
        white.fill(Qt::white);
    QImage front = white;
    if (icon && !icon->isNull() && !front.isNull()) {
        QPainter p(&front);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Larger than the 512 picture and centred on it, so about 78 of 668 pixels are cut off at
        // each edge and the icon's outer margin disappears. Transparent parts show the white
        // underneath.
        p.drawImage(QRectF(-78.04271844660195, -78.04271844660195, 668.0854368932039, 668.0854368932039),
                    *icon);
        p.end();
        rim = rimColor(front);
    } else {
        rim = QColor::fromRgbF(0.9f, 0.9f, 0.9f, 1);
    }
    picture = shaped(front);
    QImage logo = faceImage(kind);
    logoFace = shaped(logo.isNull() ? white : logo);
    small_ = logoFace.scaled(kWipePicture, kWipePicture, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    inside = logoPaper();
    side = rim;

    auto slab = std::make_shared<Slab>();
    slab->width = slab->height = kTileSize;
    slab->depth = depth;
    slab->shape = outline;
    slab->texture = picture;
    slab->faceColor = Qt::white;
    slab->sideColor = side;
    slab->backColor = inside;
    tile->slab = slab;
    tile->setState({{0, 0, -0.06}, {}, 1});
    thickness->addChild(tile);
    holder->addChild(thickness);

    auto face = std::make_shared<Slab>();
    face->width = face->height = kTileSize;
    face->depth = 0;
    face->shape = outline;
    face->faceColor = Qt::white;
    face->sideColor = Qt::transparent;
    skin->slab = face;
    skin->setState({{0, 0, 0.004}, {}, 0});
    holder->addChild(skin);
}

void LogoChoreography::Face::update(double t, double w) {
    const int k = int(kind);
    // Tiles start 0.07 s apart and fly for 0.85 s: the front from 0.3 to 1.15, the back from 0.65
    // to 1.5. With these numbers none is still flying when its own hinge starts.
    const double c = clamp01((t - (order * 0.07 + 0.3)) / 0.85);
    // The part of the way still to go. It shrinks fast: at c = 0.5 only 0.5^5, about 3 %, is left,
    // so the tile lands softly.
    const double away = std::pow(1 - c, 5);
    NodeState h;
    h.position = {float(kRest[k].x), float(kRest[k].y - 0.45 * away), float(kRest[k].z - 1.6 * away)};
    h.euler = {-0.5 * std::pow(1 - c, 3), 0, 0};
    h.opacity = easeSine(c / 0.45);
    holder->setState(h);
    if (hinge) {
        const HingeMotion& m = kHinge[k];
        const double b = easeCubic((t - m.start) / 0.9);
        // Starts from the current state to keep the hinge position set by the constructor; only
        // the angle changes.
        NodeState hs = hinge->state();
        hs.euler = {m.axis == 0 ? m.angle * b : 0, m.axis == 1 ? m.angle * b : 0, 0};
        hinge->setState(hs);
    }
    const double s = t > kSkinStart[k] ? easeSine((t - kSkinStart[k]) / 0.55) : 0;
    NodeState ss = skin->state();
    // The skin node is only switched on or off; the gradual reveal is in the alpha of its texture.
    ss.opacity = s > 0 ? 1 : 0;
    skin->setState(ss);
    // The texture is rebuilt only when the reveal has changed, so frames after the wipe cost
    // nothing here, while posing an earlier time still redraws it.
    if (s > 0 && s != wipeDrawn_) {
        wipeDrawn_ = s;
        if (s >= 1) {
            skin->slab->texture = logoFace;
        } else {
            // The ramp read along the diagonal: a soft edge sweeps from the
            // top-left corner until the whole face is opaque.
            const double m = 0.85 - 1.7 * s + 0.5 - 0.7071;
            const QImage& ramp = wipeRamp();
            const uchar* rampAlpha = ramp.constScanLine(0);
            QImage img = small_.copy();
            const int n = img.width();
            for (int y = 0; y < n; ++y) {
                auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
                const double v = (y + 0.5) / n;
                for (int x = 0; x < n; ++x) {
                    const double u = (x + 0.5) / n;
                    const double at = std::clamp(0.7071 * (u + v) + m, 0.0, 1.0);
                    const uint32_t a = rampAlpha[4 * int(at * 255 + 0.5) + 3];
                    const uint32_t px = line[x];
                    const uint32_t rb = ((px & 0x00ff00ffu) * a / 255) & 0x00ff00ffu;
                    const uint32_t ag = ((((px >> 8) & 0x00ff00ffu) * a / 255) << 8) & 0xff00ff00u;
                    line[x] = rb | ag;
                }
            }
            skin->slab->texture = img;
        }
    }
    const double squash = 1 - 0.9 * s;
    tile->slab->depth = depth * squash;
    // The tile moves back by half its current depth, so it thins from 0.12 to 0.012 while its
    // front stays in the same plane, just behind the skin.
    tile->setState({{0, 0, float(-depth / 2 * squash)}, {}, 1});
    side = blendColor(rim, logoInk(), std::max(w, s));
    inside = blendColor(logoPaper(), logoInk(), w);
    tile->slab->sideColor = side;
    tile->slab->backColor = inside;
}

LogoChoreography::LogoChoreography(const std::vector<QImage>& given, double fieldOfView)
    : cube(SceneNode::make()) {
    scene.camera.fieldOfView = fieldOfView;
    scene.camera.zNear = 0.1;
    scene.camera.zFar = 80;
    scene.camera.position = {0, 0, float(1900.0 / 220.0)};
    scene.camera.target = {0, 0, 0};
    scene.root->addChild(cube);
    auto base = SceneNode::make();
    // One unit forward, half the cube's edge, so the folded cube is centred on the cube node and
    // turns about its own middle.
    base->setState({{0, 0, 1}, {}, 1});
    cube->addChild(base);
    const std::vector<QPointF> outline = squirclePoints(kTileSize);
    std::vector<QImage> icons = given;
    if (icons.empty()) {
        const QImage own = ownAppIconImage(kPicture);
        if (!own.isNull())
            icons.push_back(own);
    }
    faces.reserve(kindCount);
    for (int i = 0; i < kindCount; ++i) {
        // Fewer than six icons are repeated: with four, the left face takes the first again and
        // the back the second.
        const QImage* icon = icons.empty() ? nullptr : &icons[size_t(i) % icons.size()];
        Face face(Kind(i), i, icon, outline);
        const Kind kind = Kind(i);
        if (kind == Kind::front) {
            base->addChild(face.holder);
        } else {
            face.hinge = SceneNode::make();
            static const Point3 at[6] = {{}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {2, 0, 0}};
            face.hinge->setState({at[i], {}, 1});
            if (kind == Kind::back)
                faces[size_t(Kind::right)].hinge->addChild(face.hinge);
            else
                base->addChild(face.hinge);
            face.hinge->addChild(face.holder);
        }
        faces.push_back(std::move(face));
    }
    pose(0);
}

void LogoChoreography::pose(double t) {
    const double a = t - 1.25;
    const double e1 = easeCubic(a / 1.3);
    // A half sine over 2.9 s, squared below, so the cube comes forward by up to 2.2 units at t =
    // 2.7 and is back at t = 4.15 without a jolt.
    const double lift = a <= 0 ? 0 : std::sin(kPi * std::min(a / 2.9, 1.0));
    const double e2 = easeCubic(a / 0.9);
    const double g = easeBezier((t - 1.9) / 1.9);
    NodeState cs;
    // The flat net has its tile centres from x = -2 to 4, so a shift of -1 centres it on screen.
    // The shift fades out as the net becomes a cube.
    cs.position = {float(-(1 - e1)), 0, float((1 - e1) + 2.2 * lift * lift)};
    // In degrees, the tilt goes to 26 and settles at 19, while the turn goes through -35 to -387,
    // a full turn past -27.
    cs.euler = {0.45378557 * e2 - 0.12217301 * g, -0.6108652 * e2 - 6.143559 * g, 0};
    cube->setState(cs);
    const double w = t <= 3.15 ? 0 : easeSine((t - 3.15) / 0.6);
    for (Face& f : faces)
        f.update(t, w);
}

void LogoChoreography::tick(double time) {
    // The first timestamp becomes time 0, whatever the clock's own zero is.
    if (!origin)
        origin = time;
    // Held, the clock stands still: the origin moves with the time, so the
    // animation goes on from there, not past it, once the hold is lifted.
    const double hold = finaleHold.load();
    if (time - *origin > hold)
        origin = time - hold;
    const double t = time - *origin;
    pose(t);
    finaleClock.store(t);
    for (int i = 0; i < 4; ++i) {
        const auto cue = FinaleCue(i);
        // A late frame that passes several cue times sends those cues together, in order: a jump
        // from 4.1 to 4.4 sends icon and words. The set keeps a cue from being sent twice. onCue
        // is looked up when the posted call runs, not now.
        if (t >= cueTimes[i] && !sent.count(cue)) {
            sent.insert(cue);
            Dispatch::onMain(life_.guard([cue](LogoChoreography& c) {
                if (c.onCue)
                    c.onCue(cue);
            }));
        }
    }
    if (t > stopAfter && !stopped) {
        // Set at once, although stop() runs later: frames that arrive in between are still posed
        // but do not post a second stop.
        stopped = true;
        Dispatch::onMain(life_.guard([](LogoChoreography& c) { c.stop(); }));
    }
}

void LogoChoreography::stop() {
    if (onStop)
        onStop();
}

} // namespace bq
