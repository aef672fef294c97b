// Each symbol is drawn in a unit square (y down) and scaled to the box.
#include "cards/Symbols.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <map>

namespace bq::Symbols {

namespace {

using Draw = std::function<void(QPainter&, const QPen& stroke, const QBrush& fill)>;

QPainterPath line(double x1, double y1, double x2, double y2) {
    QPainterPath p(QPointF(x1, y1));
    p.lineTo(x2, y2);
    return p;
}

const std::map<QString, Draw>& table() {
    static const std::map<QString, Draw> t = {
        {QStringLiteral("minus"),
         [](QPainter& p, const QPen& s, const QBrush&) { p.strokePath(line(0.12, 0.5, 0.88, 0.5), s); }},
        {QStringLiteral("plus"),
         [](QPainter& p, const QPen& s, const QBrush&) {
             p.strokePath(line(0.12, 0.5, 0.88, 0.5), s);
             p.strokePath(line(0.5, 0.12, 0.5, 0.88), s);
         }},
        {QStringLiteral("xmark"),
         [](QPainter& p, const QPen& s, const QBrush&) {
             p.strokePath(line(0.18, 0.18, 0.82, 0.82), s);
             p.strokePath(line(0.82, 0.18, 0.18, 0.82), s);
         }},
        {QStringLiteral("arrow.clockwise"),
         [](QPainter& p, const QPen& s, const QBrush& f) {
             QPainterPath arc;
             QRectF c(0.14, 0.16, 0.72, 0.72);
             arc.arcMoveTo(c, 80);
             arc.arcTo(c, 80, -300); // clockwise from the top, round to the upper right
             p.strokePath(arc, s);
             QPainterPath head;
             head.moveTo(0.44, 0.0);
             head.lineTo(0.70, 0.17);
             head.lineTo(0.44, 0.34);
             head.closeSubpath();
             p.fillPath(head, f);
         }},
        {QStringLiteral("eye.slash.fill"),
         [](QPainter& p, const QPen& s, const QBrush& f) {
             QPainterPath eye;
             eye.moveTo(0.02, 0.5);
             eye.quadTo(0.5, 0.02, 0.98, 0.5);
             eye.quadTo(0.5, 0.98, 0.02, 0.5);
             eye.addEllipse(QPointF(0.5, 0.5), 0.15, 0.15);
             eye.setFillRule(Qt::OddEvenFill);
             // A gap on both sides of the slash.
             QPainterPathStroker gap;
             gap.setWidth(s.widthF() * 2.6);
             gap.setCapStyle(Qt::RoundCap);
             QPainterPath slash = line(0.14, 0.06, 0.86, 0.94);
             p.fillPath(eye.subtracted(gap.createStroke(slash)), f);
             p.strokePath(slash, s);
         }},
        {QStringLiteral("arrow.up.left.and.arrow.down.right"),
         [](QPainter& p, const QPen& s, const QBrush&) {
             p.strokePath(line(0.42, 0.42, 0.12, 0.12), s);
             QPainterPath a(QPointF(0.12, 0.44));
             a.lineTo(0.12, 0.12);
             a.lineTo(0.44, 0.12);
             p.strokePath(a, s);
             p.strokePath(line(0.58, 0.58, 0.88, 0.88), s);
             QPainterPath b(QPointF(0.88, 0.56));
             b.lineTo(0.88, 0.88);
             b.lineTo(0.56, 0.88);
             p.strokePath(b, s);
         }},
        {QStringLiteral("rectangle.topthird.inset.filled"),
         [](QPainter& p, const QPen& s, const QBrush& f) {
             QPainterPath frame;
             frame.addRoundedRect(QRectF(0.04, 0.14, 0.92, 0.72), 0.14, 0.14);
             p.strokePath(frame, QPen(s.brush(), s.widthF() * 0.8));
             QPainterPath top;
             top.addRoundedRect(QRectF(0.17, 0.26, 0.66, 0.18), 0.05, 0.05);
             p.fillPath(top, f);
         }},
        {QStringLiteral("hand.raised.fill"),
         [](QPainter& p, const QPen&, const QBrush& f) {
             QPainterPath h;
             h.setFillRule(Qt::WindingFill);
             h.addRoundedRect(QRectF(0.22, 0.42, 0.62, 0.56), 0.2, 0.2); // palm
             const double fx[4] = {0.24, 0.39, 0.54, 0.69};
             const double top[4] = {0.14, 0.02, 0.06, 0.18};
             for (int i = 0; i < 4; ++i)
                 h.addRoundedRect(QRectF(fx[i], top[i], 0.13, 0.62 - top[i]), 0.065, 0.065);
             QPainterPath thumb;
             thumb.addRoundedRect(QRectF(-0.04, 0.0, 0.13, 0.42), 0.065, 0.065);
             QTransform t;
             t.translate(0.1, 0.52);
             t.rotate(-40);
             h.addPath(t.map(thumb));
             p.fillPath(h.simplified(), f);
         }},
        {QStringLiteral("lock.fill"),
         [](QPainter& p, const QPen& s, const QBrush& f) {
             // A shackle (a thinner stroke) over a rounded body.
             QPainterPath shackle(QPointF(0.32, 0.46));
             shackle.lineTo(0.32, 0.28);
             shackle.arcTo(QRectF(0.32, 0.1, 0.36, 0.36), 180, -180);
             shackle.lineTo(0.68, 0.46);
             p.strokePath(shackle, QPen(s.brush(), s.widthF() * 0.65, Qt::SolidLine, Qt::FlatCap));
             QPainterPath body;
             body.addRoundedRect(QRectF(0.18, 0.43, 0.64, 0.5), 0.11, 0.11);
             p.fillPath(body, f);
         }},
        {QStringLiteral("magnifyingglass"),
         [](QPainter& p, const QPen& s, const QBrush&) {
             QPainterPath c;
             c.addEllipse(QRectF(0.08, 0.08, 0.6, 0.6));
             p.strokePath(c, s);
             p.strokePath(line(0.6, 0.6, 0.9, 0.9), s);
         }},
    };
    return t;
}

} // namespace

bool has(const QString& name) {
    return table().count(name) > 0;
}

bool draw(QPainter& p, const QString& name, const QRectF& box, double pointSize, const QColor& color,
          bool bold) {
    auto it = table().find(name);
    if (it == table().end() || !p.isActive() || !(pointSize > 0) || !std::isfinite(pointSize))
        return false;
    // A symbol is about 1.1 cap heights square.
    const double side = pointSize * 1.1;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    p.scale(side, side);
    QPen pen(color, bold ? 0.17 : 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    it->second(p, pen, QBrush(color));
    p.restore();
    return true;
}

} // namespace bq::Symbols
