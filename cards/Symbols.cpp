// Symbols come from one icon set (see symbols.tsv): each name maps to an SVG
// file embedded at build time, drawn as a tinted mask so one file serves
// every colour.
#include "cards/Symbols.h"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace bq::Symbols {

namespace {

// Name -> resource path of its icon, read once from the embedded table.
const QHash<QString, QString>& table() {
    static const QHash<QString, QString> t = [] {
        QHash<QString, QString> out;
        QFile f(QStringLiteral(":/symbols/symbols.tsv"));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return out;
        while (!f.atEnd()) {
            const QString line = QString::fromUtf8(f.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const QStringList parts = line.split(u'\t', Qt::SkipEmptyParts);
            if (parts.size() == 2)
                out.insert(parts[0], QStringLiteral(":/symbols/") + parts[1]);
        }
        return out;
    }();
    return t;
}

// The icon's SVG text with its stroke weight set: outline icons are drawn
// with strokes, and a bold symbol gets a heavier one.
QByteArray svgText(const QString& path, bool bold) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = f.readAll();
    svg.replace("stroke-width=\"2\"", bold ? "stroke-width=\"2.4\"" : "stroke-width=\"1.8\"");
    svg.replace("currentColor", "#000000");
    return svg;
}

} // namespace

bool has(const QString& name) {
    return table().contains(name);
}

QStringList names() {
    QStringList out = table().keys();
    out.sort();
    return out;
}

QImage image(const QString& name, int pixels, const QColor& color, bool bold) {
    auto it = table().constFind(name);
    if (it == table().constEnd() || pixels <= 0 || pixels > 4096)
        return {};
    // Card pictures are drawn on worker threads too.
    static QMutex lock;
    static QCache<QString, QImage> cache(512);
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(name).arg(pixels).arg(color.rgba()).arg(bold);
    {
        QMutexLocker guard(&lock);
        if (QImage* hit = cache.object(key))
            return *hit;
    }
    QSvgRenderer renderer(svgText(*it, bold));
    if (!renderer.isValid())
        return {};
    QImage out(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    {
        QPainter p(&out);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(0, 0, pixels, pixels));
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(out.rect(), color);
    }
    QMutexLocker guard(&lock);
    cache.insert(key, new QImage(out));
    return out;
}

bool draw(QPainter& p, const QString& name, const QRectF& box, double pointSize, const QColor& color,
          bool bold) {
    if (!has(name) || !p.isActive() || !(pointSize > 0) || !std::isfinite(pointSize))
        return false;
    // The icons keep a margin of about a tenth of their square, so a symbol
    // of cap height `pointSize` needs a square a little larger than that.
    const double side = pointSize * 1.25;
    const QTransform& t = p.deviceTransform();
    const double scale = std::max(std::hypot(t.m11(), t.m12()), 1e-3);
    const int pixels = std::max(1, int(std::ceil(side * scale)));
    QImage img = image(name, pixels, color, bold);
    if (img.isNull())
        return false;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side), img);
    p.restore();
    return true;
}

} // namespace bq::Symbols
