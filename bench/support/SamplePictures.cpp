/*
 * Paints synthetic pictures with QPainter whose colours depend only on an index, so equal
 * arguments give equal pictures.
 */
#include "bench/support/SamplePictures.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace bench {

QImage documentPicture(int w, int h, int i) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // 37 shares no factor with 360, so 360 successive values of i give 360 different hues.
    img.fill(QColor::fromHsv((i * 37) % 360, 160, 200));
    QPainter p(&img);
    p.fillRect(QRect(0, 0, w, h / 10), QColor(40, 40, 40));
    // Needs h of at least 8, as the integer step h / 8 must not be 0.
    for (int y = h / 5; y < h; y += h / 8)
        p.fillRect(QRect(w / 10, y, w * 7 / 10, std::max(1, h / 40)), QColor(250, 250, 250));
    p.end();
    return img;
}

QImage gradientPicture(int w, int h, int seed) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor::fromHsv((seed * 47) % 360, 120, 230));
    g.setColorAt(1, QColor::fromHsv((seed * 47 + 90) % 360, 160, 120));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(Qt::white, 6));
    for (int y = 60; y < h; y += 70)
        p.drawLine(80, y, w - 80, y);
    p.end();
    return img;
}

} // namespace bench
