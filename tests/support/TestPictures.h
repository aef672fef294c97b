// Pictures and maps the drawing tests share.
#pragma once

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTransform>

namespace bq::testpictures {

// A diagonal red-to-blue gradient with a translucent light band across it.
inline QImage gradientPicture(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(230, 40, 40));
    g.setColorAt(1, QColor(30, 60, 220));
    p.fillRect(img.rect(), g);
    p.fillRect(QRect(w / 4, h / 4, w / 2, h / 8), QColor(250, 250, 250, 180));
    return img;
}

// Moved to (x, y), turned by `degrees` and scaled.
inline QTransform turnedMap(double x, double y, double degrees, double sx, double sy) {
    QTransform t;
    t.translate(x, y);
    t.rotate(degrees);
    t.scale(sx, sy);
    return t;
}

} // namespace bq::testpictures
