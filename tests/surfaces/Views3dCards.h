// Cards and pictures for the tests of the 3D views, and the PNGs they write:
// a view's drawing over a desktop picture (and the stage glass where the
// view asks for it), as the panel shows it.
#pragma once

#include "cards/CardPictures.h"
#include "render/layers/Renderer.h"
#include "surfaces/Glass.h"
#include "surfaces/SwitcherSurface.h"

#include <QCoreApplication>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>

namespace bq::views3d {

// Steps the hue by 53 degrees per index and wraps at 360, so neighbouring cards differ clearly:
// index 0 gets 0, index 1 gets 53 and index 7 gets 371 - 360 = 11. Saturation and value stay
// fixed.
inline QColor hue(int i) {
    return QColor::fromHsv((i * 53) % 360, 170, 220);
}

// A window: a coloured body, a darker title bar and a few text lines.
inline QImage windowImage(int w, int h, int i) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(hue(i));
    QPainter p(&img);
    p.fillRect(QRect(0, 0, w, std::max(1, h / 10)), hue(i).darker(170));
    p.setPen(QPen(hue(i).lighter(150), std::max(2, h / 60)));
    // For a height of 1000 the lines start at 200 and step by 125 while below 900, which draws
    // six, the last at 825.
    for (int y = h / 5; y < h - h / 10; y += h / 8)
        p.drawLine(w / 10, y, w - w / 4, y);
    return img;
}

inline CardContent windowContent(int w, int h, int i) {
    CardContent c;
    c.image = windowImage(w, h, i);
    c.reflection = makeReflection(c.image, 0);
    c.size = QSizeF(w, h);
    c.isFramed = true;
    return c;
}

// The `i + 3` gives the icon another hue than the window body of the same index. The square leaves
// a clear margin of 8 % on each side, about 10 pixels at 128.
inline QImage iconImage(int i, int side = 128) {
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the margin must be cleared before anything is
    // painted.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(hue(i + 3));
    p.drawRoundedRect(QRectF(side * 0.08, side * 0.08, side * 0.84, side * 0.84), side * 0.2, side * 0.2);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(side * 0.35, side * 0.35, side * 0.3, side * 0.3));
    return img;
}

inline SurfaceCard windowCard(int i, int w = 1600, int h = 1000) {
    SurfaceCard card;
    card.content = windowContent(w, h, i);
    card.title = QString("App %1").arg(i);
    card.detail = QString("Window %1").arg(i);
    card.icon = iconImage(i, 64);
    return card;
}

inline SurfaceCard appCard(int i) {
    SurfaceCard card;
    card.appIcon = iconImage(i);
    card.bareIcon = card.appIcon;
    card.content = makeIconCard(*card.appIcon, 256);
    card.title = QString("App %1").arg(i);
    // Cycles through 1, 2 and 3 for indices 0, 1 and 2, then starts again.
    card.count = 1 + i % 3;
    return card;
}

inline std::vector<SurfaceCard> windowCards(int n) {
    std::vector<SurfaceCard> cards;
    // Cards 2, 5, 8 and so on are square, 1000 by 1000, so a row mixes two aspect ratios.
    for (int i = 0; i < n; ++i)
        cards.push_back(windowCard(i, i % 3 == 2 ? 1000 : 1600, 1000));
    return cards;
}

inline QString pngPath(const QString& name) {
    const QString dir = QCoreApplication::applicationDirPath() + "/png";
    QDir().mkpath(dir);
    return dir + "/" + name + ".png";
}

// The view's drawing at `time` over a desktop picture, with the stage
// glass under glassBounds; written to png/<name>.png.
inline QImage saveComposite(const SwitcherSurface& view, const QString& name, double time, bool dark) {
    const QSizeF size(view.width(), view.height());
    QImage desktop(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    {
        // The inner scope ends the painter before the desktop picture is passed to a layer.
        QPainter p(&desktop);
        QLinearGradient g(0, 0, size.width(), size.height());
        g.setColorAt(0, dark ? QColor(40, 52, 80) : QColor(190, 205, 230));
        g.setColorAt(1, dark ? QColor(70, 40, 70) : QColor(235, 215, 200));
        p.fillRect(desktop.rect(), g);
    }
    LayerPtr root = Layer::make();
    root->setAnchorPoint({0, 0});
    root->setBounds(QRectF(QPointF(0, 0), size));
    root->setContents(desktop);
    if (std::optional<QRectF> r = view.glassBounds()) {
        // The radius is 18 % of the glass height, up to 32: a height of 100 gives 18, and from
        // about 178 on it stays at 32.
        auto glass = GlassLayer::make(GlassMaterial::hudWindow, std::min(r->height() * 0.18, 32.0));
        glass->setDark(dark);
        glass->setFrame(*r);
        glass->setCornerRadius(std::min(r->height() * 0.18, 32.0));
        root->addSublayer(glass);
    }
    auto drawing = Layer::make();
    drawing->setFrame(root->bounds());
    // The view's layer tree is first drawn alone into a picture at `time`, and that picture
    // becomes a layer of its own. It is added after the glass so that it lies on top of it.
    drawing->setContents(render(*view.rootLayer(), time, 1));
    root->addSublayer(drawing);
    QImage out = render(*root, time, 1);
    out.save(pngPath(name));
    return out;
}

} // namespace bq::views3d
