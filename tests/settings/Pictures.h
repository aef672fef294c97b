// Where the settings tests write their pictures for a person to look at.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

inline QString pictureDir() {
    const QByteArray src = qgetenv("BQ_SOURCE_DIR");
    const QString dir = (src.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(src)) + "/out/settings";
    QDir().mkpath(dir);
    return dir;
}

// A window picture: a title bar in `accent` and some lines of text.
inline QImage fakeWindow(QColor accent, int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(250, 250, 250));
    QPainter p(&img);
    p.fillRect(0, 0, w, h / 10, accent);
    for (int y = h / 10 + 20; y < h - 20; y += 26)
        p.fillRect(24, y, (w - 48) * (3 + (y / 26) % 4) / 6, 10, QColor(200, 200, 205));
    return img;
}
