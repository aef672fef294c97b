#include "surfaces/Glass.h"

#include "platform/Defaults.h"
#include "platform/DesktopLook.h"
#include "platform/PixelBuffers.h"
#include "render/layers/DrawingPool.h"
#include "render/layers/Renderer.h"
#include "render/layers/Transaction.h"
#include "surfaces/SwitcherSurface.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bq {

// --- tint amount --------------------------------------------------------------

double glassTintAmountFrom(const std::optional<QVariant>& stored) {
    constexpr double fallback = 0.5;
    if (!stored || !stored->isValid())
        return fallback;
    const QVariant& v = *stored;
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        double d = v.toDouble();
        return std::isfinite(d) ? d : fallback;
    }
    case QMetaType::QString: {
        // A C-locale decimal number, nothing before or after it.
        QByteArray s = v.toString().toUtf8();
        if (s.isEmpty() || QChar(s.front()).isSpace())
            return fallback;
        const char* b = s.constData();
        const char* e = b + s.size();
        if (*b == '+')
            ++b;
        double d = 0;
        auto r = std::from_chars(b, e, d);
        if (r.ec != std::errc() || r.ptr != e || !std::isfinite(d))
            return fallback;
        return d;
    }
    default:
        return fallback;
    }
}

GlassStyle glassStyleForTint(double tint) {
    return tint < 0.2 ? GlassStyle::clear : GlassStyle::regular;
}

namespace {
std::function<std::optional<QVariant>()>& tintSource() {
    static std::function<std::optional<QVariant>()> f;
    return f;
}
} // namespace

void setGlassTintSource(std::function<std::optional<QVariant>()> source) {
    tintSource() = std::move(source);
}

std::optional<QVariant> storedGlassTint(const Defaults& defaults) {
    const QJsonValue v = defaults.value(QStringLiteral("NSGlassTintAmount"));
    if (v.isDouble())
        return QVariant(v.toDouble());
    if (v.isString())
        return QVariant(v.toString());
    return v.isUndefined() ? std::nullopt : std::optional<QVariant>(QVariant());
}

double glassTintAmount() {
    if (tintSource())
        return glassTintAmountFrom(tintSource()());
    return glassTintAmountFrom(storedGlassTint(Defaults::standard()));
}

// --- the glass layer -------------------------------------------------------------

std::shared_ptr<GlassLayer> GlassLayer::make(GlassMaterial material, double cornerRadius) {
    return std::make_shared<GlassLayer>(material, cornerRadius);
}

GlassLayer::GlassLayer(GlassMaterial material, double cornerRadius) : material_(material) {
    setCornerRadius(cornerRadius);
}

void GlassLayer::setStyle(GlassStyle s) {
    if (s == style_)
        return;
    style_ = s;
    setNeedsDisplay();
}

void GlassLayer::setDark(std::optional<bool> dark) {
    if (dark == dark_)
        return;
    dark_ = dark;
    setNeedsDisplay();
}

bool GlassLayer::isDark() const {
    // Not value_or: asking the desktop reads its settings, on every frame.
    return dark_ ? *dark_ : DesktopLook::prefersDark();
}

void GlassLayer::paint(QPainter& p, const QRectF& b, const DrawEnv& env, const QTransform& toTarget,
                       bool dark, bool straight) const {
    const double r = std::min({cornerRadius(), b.width() / 2, b.height() / 2});
    // Straight, every row of the device crosses only the two upright sides,
    // which lie on pixel edges: the rounded rectangle is a plain rectangle
    // there, filled without the path rasterizer, and the hairline its two
    // outer columns. The pixels are the ones the path would give.
    QPainterPath path;
    if (!straight)
        path.addRoundedRect(b, r, r);
    const auto fill = [&](const QBrush& brush) {
        if (straight)
            p.fillRect(b, brush);
        else
            p.fillPath(path, brush);
    };
    const bool hud = material_ == GlassMaterial::hudWindow;
    const bool blurred = env.backdrop && !env.backdrop->isNull() && env.backdropRect.width() > 0;
    p.setRenderHint(QPainter::Antialiasing, !straight);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (blurred) {
        // The blurred screen, lined up with where it lies in the target.
        const QImage& img = *env.backdrop;
        const QTransform toDevice(env.backdropRect.width() / img.width(), 0, 0,
                                  env.backdropRect.height() / img.height(), env.backdropRect.x(),
                                  env.backdropRect.y());
        bool invertible = false;
        const QTransform fromDevice = toTarget.inverted(&invertible);
        if (invertible) {
            QBrush brush(img);
            brush.setTransform(toDevice * fromDevice);
            fill(brush);
        }
    }
    // The tint over the blurred screen. Without a blurred picture under it
    // the glass is a solid plate: the sharp screen never shows through. The
    // light HUD (search bar, permission hint) is dense enough for dark text
    // over any screen.
    const bool clear = style_ == GlassStyle::clear;
    double alpha = 1;
    QColor tint;
    if (dark) {
        tint = hud ? QColor(16, 16, 18) : QColor(34, 34, 37);
        if (blurred)
            alpha = clear ? 0.30 : (hud ? 0.62 : 0.52);
    } else {
        tint = QColor(244, 244, 247);
        if (blurred)
            alpha = hud ? (clear ? 0.80 : 0.88) : (clear ? 0.32 : 0.62);
    }
    tint.setAlphaF(alpha);
    fill(tint);
    // A soft sheen along the top edge (y grows upward: the top is maxY).
    const double sheenDepth = std::min(b.height(), 120.0) * 0.6;
    QLinearGradient sheen(QPointF(0, b.bottom()), QPointF(0, b.bottom() - sheenDepth));
    sheen.setColorAt(0, QColor::fromRgbF(1, 1, 1, dark ? 0.09 : 0.25));
    sheen.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
    if (straight) {
        // Below its end the sheen is clear and changes nothing; a row more
        // than it reaches keeps the rounding of the rectangle's edge clear.
        const QRectF reach(b.left(), b.bottom() - sheenDepth - 1, b.width(), sheenDepth + 1);
        p.fillRect(reach & b, sheen);
    } else {
        p.fillPath(path, sheen);
    }
    // Hairline edge: the ring a 1 px pen along the inset outline would
    // cover, filled, as the raster engine hands the spans of a stroke to
    // its own threads however few rows the painter has.
    const QColor hairline = dark ? QColor::fromRgbF(1, 1, 1, 0.16) : QColor::fromRgbF(0, 0, 0, 0.10);
    if (straight) {
        p.fillRect(QRectF(b.left(), b.top(), 1, b.height()), hairline);
        p.fillRect(QRectF(b.right() - 1, b.top(), 1, b.height()), hairline);
        return;
    }
    QPainterPath edge = path;
    edge.addRoundedRect(b.adjusted(1, 1, -1, -1), std::max(0.0, r - 1), std::max(0.0, r - 1));
    edge.setFillRule(Qt::OddEvenFill);
    p.fillPath(edge, hairline);
}

namespace {
bool onPixelEdge(double x) {
    return std::abs(x - std::round(x)) < 1e-6;
}
} // namespace

void GlassLayer::drawOwnContent(QPainter& p, const QRectF& b, const DrawEnv& env) const {
    if (b.width() <= 0 || b.height() <= 0)
        return;
    const QTransform toTarget = p.transform();
    if (toTarget.type() > QTransform::TxScale) {
        p.save();
        paint(p, b, env, toTarget, isDark(), false);
        p.restore();
        return;
    }
    // Drawn once where it lies on the target and kept: the glass of a switch
    // does not change while the cards on it move.
    const QRectF area = toTarget.mapRect(b);
    const QPoint origin(int(std::floor(area.left())), int(std::floor(area.top())));
    const QSize size(int(std::ceil(area.right())) - origin.x(), int(std::ceil(area.bottom())) - origin.y());
    if (size.isEmpty() || qint64(size.width()) * size.height() > (qint64(1) << 24)) {
        p.save();
        paint(p, b, env, toTarget, isDark(), false);
        p.restore();
        return;
    }
    const bool blurred = env.backdrop && !env.backdrop->isNull() && env.backdropRect.width() > 0;
    Drawn key{blurred ? env.backdrop->cacheKey() : 0,
              blurred ? env.backdropRect : QRectF(),
              toTarget,
              b,
              cornerRadius(),
              style_,
              isDark()};
    if (!(drawn_ && drawnKey_ == key)) {
        QImage image = recycledImage(size, QImage::Format_ARGB32_Premultiplied);
        // In bands of rows on the drawing threads, painted a few rows at a
        // time: a fill over more rows crosses the raster engine's threshold
        // (96 spans) for handing it to Qt's own threads and waiting for them,
        // a wake-up and a wait for every fill, even from a drawing thread.
        constexpr int kBandRows = 72, kPaintRows = 12;
        // The rows where the outline runs straight (in the picture's rows),
        // when its upright sides and those of the hairline lie on pixel
        // edges; empty otherwise.
        int straightTop = 0, straightEnd = 0;
        const double sx = std::abs(toTarget.m11()), sy = std::abs(toTarget.m22());
        if (onPixelEdge(area.left()) && onPixelEdge(area.right()) && onPixelEdge(area.left() + sx) &&
            area.width() > 2 * sx) {
            const double r = std::min({cornerRadius(), b.width() / 2, b.height() / 2});
            const double curve = std::max(std::max(r, 1.0) * sy, 1.0);
            straightTop = int(std::ceil(area.top() + curve)) - origin.y();
            straightEnd = std::max(straightTop, int(std::floor(area.bottom() - curve)) - origin.y());
        }
        const int bands = (size.height() + kBandRows - 1) / kBandRows;
        uchar* bits = image.bits();
        const qsizetype stride = image.bytesPerLine();
        RowRuns opaque(size_t(size.height()));
        shareOut(bands, [&](int i) {
            const int end = std::min((i + 1) * kBandRows, size.height());
            for (int y0 = i * kBandRows; y0 < end;) {
                const bool straight = y0 >= straightTop && y0 < straightEnd;
                // Straight rows need no rasterizer and a band's worth stays
                // under the threshold; curved ones stop where straight ones begin.
                int rows = straight ? std::min(end, straightEnd) - y0 : std::min(kPaintRows, end - y0);
                if (!straight && y0 < straightTop)
                    rows = std::min(rows, straightTop - y0);
                QImage part(bits + y0 * stride, size.width(), rows, stride,
                            QImage::Format_ARGB32_Premultiplied);
                part.fill(Qt::transparent);
                QPainter ip(&part);
                const QPoint at = origin + QPoint(0, y0);
                const QTransform shifted = toTarget * QTransform::fromTranslate(-at.x(), -at.y());
                ip.setTransform(shifted);
                DrawEnv local = env;
                local.backdropRect = env.backdropRect.translated(-at);
                paint(ip, b, local, shifted, key.dark, straight);
                ip.end();
                const RowRuns runs = opaqueRunsOf(part);
                std::copy(runs.begin(), runs.end(), opaque.begin() + y0);
                y0 += rows;
            }
        });
        opaque_ = std::move(opaque);
        drawn_ = std::move(image);
        drawnKey_ = key;
    }
    p.save();
    p.resetTransform();
    if (!blendPicture(p, *drawn_, origin, p.opacity(), env, &opaque_))
        p.drawImage(origin, *drawn_);
    p.restore();
}

void GlassLayer::releaseDrawing() {
    drawn_.reset();
    opaque_ = {};
}

// --- the glass view ------------------------------------------------------------

GlassView::GlassView(GlassMaterial material, double cornerRadius, QWidget* parent)
    : LayerView(parent), glass_(GlassLayer::make(material, cornerRadius)) {
    glass_->setActionsDisabled(true);
    glass_->setAnchorPoint({0, 0});
    rootLayer()->addSublayer(glass_);
    glass_->setBounds(QRectF(0, 0, width(), height()));
    setAttribute(Qt::WA_TranslucentBackground);
}

void GlassView::layoutLayers() {
    glass_->setBounds(QRectF(0, 0, width(), height()));
}

GlassView* makeGlassBackground(GlassMaterial material, double cornerRadius, QWidget* parent) {
    auto* v = new GlassView(material, cornerRadius, parent);
    v->glass().setStyle(glassStyleForTint(glassTintAmount()));
    return v;
}

void setGlassCornerRadius(QWidget* view, double radius) {
    if (auto* g = dynamic_cast<GlassView*>(view))
        g->glass().setCornerRadius(radius);
}

void refreshGlassStyle(QWidget* view) {
    if (auto* g = dynamic_cast<GlassView*>(view))
        g->glass().setStyle(glassStyleForTint(glassTintAmount()));
}

void setFrameInstantly(QWidget* view, const QRectF& frame) {
    if (!view || !std::isfinite(frame.x() + frame.y() + frame.width() + frame.height()))
        return;
    const QWidget* parent = view->parentWidget();
    const double yDown = parent ? parent->height() - frame.y() - frame.height() : frame.y();
    QRect target(int(std::lround(frame.x())), int(std::lround(yDown)),
                 int(std::lround(std::max(0.0, frame.width()))),
                 int(std::lround(std::max(0.0, frame.height()))));
    if (view->geometry() == target)
        return;
    // Widgets never animate their geometry; the transaction keeps any layer
    // change the resize causes from animating too.
    Transaction tx;
    tx.setDisableActions(true);
    view->setGeometry(target);
}

void popIn(Layer& layer, double scale, double pixelsPerPoint) {
    if (!std::isfinite(scale))
        scale = 1;
    const QRectF b = layer.bounds();
    const QPointF a = layer.anchorPoint();
    const double dx = b.width() * (0.5 - a.x()), dy = b.height() * (0.5 - a.y());
    const Transform3D from =
        Transform3D::translation(dx, dy, 0).scaled(scale, scale, 1).translated(-dx, -dy, 0);
    auto spring = SpringAnimation::make("transform", from, Transform3D::identity(), 1, 900, 60);
    // A corner moves the farthest.
    const double travel = std::abs(1 - scale) * std::hypot(b.width(), b.height()) / 2 * pixelsPerPoint;
    spring->duration = spring->settlingDurationOver(travel);
    layer.addAnimation(std::move(spring), "enter");
}

void placeStageGlass(GlassView* glass, const SwitcherSurface& surface, const StyleParameters& style,
                     bool dark) {
    if (!glass)
        return;
    if (style.background != BackgroundStyle::glass) {
        glass->hide();
        return;
    }
    std::optional<QRectF> r = surface.glassBounds();
    QWidget* parent = glass->parentWidget();
    if (!r || !(r->width() > 40) || !parent) {
        glass->hide();
        return;
    }
    refreshGlassStyle(glass);
    glass->glass().setDark(dark);
    // From the surface's y-up space to the parent's, rounded outward.
    QRectF w = surface.toWidgetRect(*r);
    QPointF tl = surface.mapTo(parent, w.topLeft());
    QRectF inParent(tl, w.size());
    QRect out(QPoint(int(std::floor(inParent.left())), int(std::floor(inParent.top()))),
              QPoint(int(std::ceil(inParent.right())) - 1, int(std::ceil(inParent.bottom())) - 1));
    setGlassCornerRadius(glass, std::min(out.height() * 0.18, 32.0));
    QRectF yUp(out.x(), parent->height() - out.y() - out.height(), out.width(), out.height());
    setFrameInstantly(glass, yUp);
    glass->show();
}

} // namespace bq
