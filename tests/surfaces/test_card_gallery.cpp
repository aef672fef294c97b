// Renders a fixed set of cards on glass into PNG files to look at:
// window pictures, icon cards, placeholders, tab cards, badges, pills, long
// and right-to-left titles, and a perspective row with reflections.
#include "cards/Badges.h"
#include "cards/CardPictures.h"
#include "render/layers/Backdrop.h"
#include "render/layers/Renderer.h"
#include "surfaces/CardTitles.h"
#include "surfaces/Glass.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

using namespace bq;

namespace {

constexpr double kPi = 3.14159265358979323846;

// An empty BQ_ARTIFACTS counts as unset. The folder is created on each call, so callers can save
// into it directly.
QString outDir() {
    QString d = qEnvironmentVariable("BQ_ARTIFACTS");
    if (d.isEmpty())
        d = QCoreApplication::applicationDirPath() + QStringLiteral("/artifacts"); // in the build tree
    QDir().mkpath(d);
    return d;
}

// A busy desktop to blur behind the glass.
QImage desktop(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(40, 90, 170));
    g.setColorAt(0.5, QColor(200, 90, 60));
    g.setColorAt(1, QColor(30, 140, 90));
    p.fillRect(img.rect(), g);
    // Positions and hues come from the index alone, so each run draws the same desktop. The
    // remainder keeps the centres inside: ellipse 11 lands at x = 1507 - 1440 = 67 on a width of
    // 1440.
    for (int i = 0; i < 14; ++i) {
        p.setBrush(QColor::fromHsv((i * 53) % 360, 180, 240));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF((i * 137) % w, (i * 241) % h), 80 + i * 6, 60 + i * 4);
    }
    return img;
}

// A made-up window: title bar, sidebar, lines of text.
QImage windowPicture(int w, int h, QColor accent) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    // The spot checks at the end of the test look for this body's red value of 248, so a change
    // here must be made there too.
    p.fillRect(img.rect(), QColor(248, 248, 250));
    p.fillRect(0, 0, w, h / 12, QColor(225, 225, 230));
    p.fillRect(0, h / 12, w / 4, h, accent.lighter(170));
    p.setPen(QPen(QColor(120, 120, 130), std::max(2, h / 80)));
    // The remainder makes the right ends ragged. At 1600 by 1000 the first line is at y = 166 and
    // ends at 1600 - 40 - (1162 % 533) = 1464.
    for (int y = h / 6; y < h - 20; y += h / 14)
        p.drawLine(w / 4 + 30, y, w - 40 - (y * 7) % (w / 3), y);
    p.setBrush(QColor(255, 95, 86));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i == 0 ? QColor(255, 95, 86) : i == 1 ? QColor(255, 189, 46) : QColor(39, 201, 63));
        p.drawEllipse(QPointF(h / 24.0 + i * h / 16.0, h / 24.0), h / 60.0, h / 60.0);
    }
    return img;
}

// An app icon: a rounded square with a glyph, transparent margin at the bottom.
QImage appIcon(int side, QColor c) {
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The square ends at 88 % of the side, which leaves 12 % clear below it. The icon card in the
    // test has to make up for that margin.
    QRectF r(side * 0.1, side * 0.08, side * 0.8, side * 0.8);
    QRadialGradient g(r.center() - QPointF(0, side * 0.2), side * 0.7);
    g.setColorAt(0, c.lighter(140));
    g.setColorAt(1, c.darker(130));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(r, side * 0.18, side * 0.18);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(r.center(), side * 0.18, side * 0.18);
    return img;
}

LayerPtr imageLayer(const QImage& img, const QRectF& frame, double radius, bool clip) {
    auto l = Layer::make();
    l->setFrame(frame);
    l->setContents(img);
    // The picture fills the frame at its own aspect ratio, so `clip` decides whether the overhang
    // shows. A 500 by 1000 picture in a 114 by 190 frame becomes 114 by 228, and 38 of its height
    // fall outside.
    l->setContentsGravity(ContentsGravity::resizeAspectFill);
    l->setCornerRadius(radius);
    l->setMasksToBounds(clip);
    return l;
}

// One framed card of the row: picture, shadow, small icon, badge.
LayerPtr framedTile(const CardContent& c, const QRectF& frame, const std::optional<QImage>& icon,
                    const std::optional<CardBadge>& badge) {
    auto tile = Layer::make();
    tile->setFrame(frame);
    // The shadow belongs to the outer layer, which is not clipped; only the picture inside is.
    // Clipping the tile itself would cut off what the shadow draws outside it.
    tile->setShadowOpacity(0.35);
    tile->setShadowRadius(8);
    tile->setShadowOffset({0, -3});
    QPainterPath shadow;
    shadow.addRoundedRect(QRectF(0, 0, frame.width(), frame.height()), 10, 10);
    tile->setShadowPath(shadow);
    tile->addSublayer(imageLayer(c.image, QRectF(0, 0, frame.width(), frame.height()), 10, true));
    // A placeholder already shows the app icon in its middle, so it gets no second, small one.
    if (icon && !c.isPlaceholder)
        tile->addSublayer(imageLayer(*icon, QRectF(8, 8, 32, 32), 0, false));
    // With y up this is the upper right corner: a badge of 22 starting 30 from the far edges
    // leaves a gap of 8, the same as the icon's in the lower left.
    if (badge)
        if (auto b = badgeImage(*badge))
            tile->addSublayer(
                imageLayer(*b, QRectF(frame.width() - 30, frame.height() - 30, 22, 22), 0, false));
    return tile;
}

LayerPtr caption(const QString& primary, const std::optional<QString>& detail, const QRectF& frame) {
    auto t = TextLayer::make();
    t->setFrame(frame);
    // The text gets 20 less than the frame's width, so a title cut to fit still keeps some room at
    // the sides.
    t->setString(titleAttributes(primary, detail, true, frame.width() - 20, TitleCut::middle));
    return t;
}

} // namespace

TEST(CardGallery, RendersCardsOnGlass) {
    const double W = 1440, H = 900;
    QImage screen = desktop(int(W), int(H));
    auto backdrop = Backdrop::make(screen, QRectF(0, 0, W, H));
    ASSERT_TRUE(backdrop);

    auto root = Layer::make();
    root->setAnchorPoint({0, 0});
    root->setBounds(QRectF(0, 0, W, H));
    root->setContents(screen); // what lies under the panel, unblurred

    // --- the row on glass -------------------------------------------------
    auto glass = GlassLayer::make(GlassMaterial::popover, 28);
    glass->setFrame(QRectF(60, 430, 1320, 420));
    root->addSublayer(glass);

    QImage icon = appIcon(256, QColor(60, 130, 230));
    QImage icon2 = appIcon(256, QColor(230, 120, 40));
    const double th = 190, y = 560;
    double x = 100;
    // The tile's frame is built from `x` before this lambda runs, and only then does `x` move on.
    // The four framed tiles therefore start at 100, 428, 756 and 1084, and the icon card uses what
    // `x` holds after them.
    auto add = [&](LayerPtr tile, double w) {
        root->addSublayer(tile);
        x += w + 24;
    };
    CardContent win;
    win.image = windowPicture(1600, 1000, QColor(60, 130, 230));
    win.isFramed = true;
    add(framedTile(win, QRectF(x, y, 304, th), appIcon(64, QColor(60, 130, 230)), CardBadge::onDesktop(2)),
        304);
    auto ph = makePlaceholderCard(icon2, 304, th, 1);
    ASSERT_TRUE(ph);
    add(framedTile(*ph, QRectF(x, y, 304, th), std::nullopt, CardBadge::of(CardBadge::Kind::minimized)), 304);
    auto tab = makeLabeledCard(icon, QStringLiteral("Release notes for the spring update — what changed"),
                               304, th, 1);
    ASSERT_TRUE(tab);
    add(framedTile(*tab, QRectF(x, y, 304, th), std::nullopt, CardBadge::of(CardBadge::Kind::tab)), 304);
    CardContent tall;
    // This window is narrower than its 114 by 190 tile, so it shows the clipping of a picture that
    // does not match its frame.
    tall.image = windowPicture(500, 1000, QColor(120, 180, 90));
    tall.isFramed = true;
    add(framedTile(tall, QRectF(x, y, 114, th), std::nullopt, CardBadge::of(CardBadge::Kind::privateWindow)),
        114);
    // An icon card with a launcher badge pill.
    QImage badged = badgedIconImage(appIcon(512, QColor(200, 60, 120)), QStringLiteral("12"));
    auto iconCard = makeIconCard(badged, 256);
    ASSERT_TRUE(iconCard);
    // The card is lowered by its empty share so that the visible icon stands on the same line as
    // the tiles. An inset of 0.12 at a height of 190 moves it down by 22.8.
    root->addSublayer(
        imageLayer(iconCard->image, QRectF(x, y - iconCard->bottomInset * th, th, th), 0, false));
    // Every badge glyph in a strip.
    const CardBadge all[] = {CardBadge::onDesktop(12),
                             CardBadge::of(CardBadge::Kind::minimized),
                             CardBadge::of(CardBadge::Kind::hidden),
                             CardBadge::of(CardBadge::Kind::fullScreen),
                             CardBadge::of(CardBadge::Kind::tab),
                             CardBadge::of(CardBadge::Kind::recent),
                             CardBadge::of(CardBadge::Kind::privateWindow)};
    for (int i = 0; i < 7; ++i)
        root->addSublayer(imageLayer(*badgeImage(all[i]), QRectF(100 + i * 34, 780, 22, 22), 0, false));
    // Captions: a long title cut in the middle, a right-to-left one, an empty one.
    root->addSublayer(caption(QStringLiteral("Files"),
                              QStringLiteral("Documents — Quarterly planning for the infrastructure "
                                             "migration and the long tail of cleanup tasks.txt"),
                              QRectF(440, 470, 560, 44)));
    root->addSublayer(caption(QStringLiteral("דפדפן"), QStringLiteral("مرحبا بالعالم — صفحة جديدة"),
                              QRectF(1000, 470, 360, 44)));
    root->addSublayer(caption(QString(), std::nullopt, QRectF(100, 470, 300, 44)));

    // --- a perspective row with reflections ---------------------------------
    auto stage = Layer::make();
    stage->setFrame(QRectF(0, 0, W, 400));
    const double b = 280, c = 175;
    // The perspective is set on the stage, not on each card, so all five are seen from one
    // viewpoint.
    stage->setSublayerTransform(Transform3D::perspective(3.6 * b));
    root->addSublayer(stage);
    QColor accents[] = {QColor(60, 130, 230), QColor(230, 120, 40), QColor(120, 180, 90),
                        QColor(160, 90, 200), QColor(40, 170, 170)};
    for (int i = -2; i <= 2; ++i) {
        // `a` is the distance from the middle card and `e` the same limited to 1, then eased with
        // 3e² - 2e³. At the whole steps used here `e` is 0 for the middle card and 1 for the
        // others.
        double l = i, a = std::fabs(l), e = std::min(a, 1.0);
        e = e * e * (3 - 2 * e);
        double g = l < 0 ? -1 : 1;
        // The first step to the side is 0.72 of a card width and each further one 0.26, so the
        // outer cards overlap: offsets are 201.6 and then 274.4. `pz` moves all side cards back by
        // the same 196.
        double px = g * (std::max(a - 1, 0.0) * b * 0.26 + e * b * 0.72);
        double pz = -0.7 * e * b;
        auto card = Layer::make();
        card->setBounds(QRectF(0, 0, b, c));
        // The anchor is the middle of the lower edge, so a card turns about its vertical centre
        // line and its position gives where it stands.
        card->setAnchorPoint({0.5, 0});
        card->setPosition({W / 2, 200 - c / 2 + 20});
        // `g` flips the sign, so left and right cards turn by 50 degrees in opposite directions.
        // The middle card has `e` = 0 and stays flat.
        card->setTransform(Transform3D::translation(px, 0, pz).rotated(-(e * g * 50) * kPi / 180, 0, 1, 0));
        card->setZPosition(-a);
        QImage pic = windowPicture(1600, 1000, accents[i + 2]);
        card->addSublayer(imageLayer(pic, QRectF(0, 0, b, c), 7, true));
        // The reflection hangs 2 below the card, outside its bounds, and shows because the card
        // layer does not clip. Its height of 0.42 matches the share of the picture that
        // makeReflection keeps.
        auto refl = imageLayer(makeReflection(pic, 0), QRectF(0, -2 - 0.42 * c, b, 0.42 * c), 7, true);
        refl->setOpacity(0.4);
        card->addSublayer(refl);
        auto shade = Layer::make();
        shade->setFrame(QRectF(0, 0, b, c));
        shade->setBackgroundColor(Qt::black);
        shade->setCornerRadius(7);
        // Side cards are darkened by 0.16 and the middle one not at all; the limit of 0.45 is not
        // reached with these values.
        shade->setOpacity(std::min(e * 0.16, 0.45));
        card->addSublayer(shade);
        stage->addSublayer(card);
    }

    RenderOptions o;
    o.scale = 1;
    // The options hold a pointer to the picture inside `backdrop`, which must outlive both
    // renders.
    o.backdrop = &backdrop->image;
    o.backdropRect = QRectF(0, 0, W, H);
    QImage img = render(*root, o);
    ASSERT_FALSE(img.isNull());
    const QString path = outDir() + QStringLiteral("/card-gallery.png");
    ASSERT_TRUE(img.save(path));
    o.scale = 2;
    // The backdrop rectangle is in output pixels, so it doubles together with the scale.
    o.backdropRect = QRectF(0, 0, W * 2, H * 2);
    ASSERT_TRUE(render(*root, o).save(outDir() + QStringLiteral("/card-gallery@2x.png")));

    // Spot checks where a missing layer or a wrong transform would show.
    auto px = [&](double lx, double ly) { return QColor(img.pixel(int(lx), int(H - 1 - ly))); };
    EXPECT_EQ(px(100 + 152, 560 + 95).red(), 248);               // the window picture's body
    // The second tile starts at 428, and 20 in from its corner is plate, well away from the icon
    // in its middle. A grey of 0.17 is 43 of 255.
    EXPECT_NEAR(px(100 + 304 + 24 + 20, 560 + 20).red(), 43, 3); // placeholder plate grey
    // This point is 10 in from the glass's corner on both axes. It is about 25.5 from the centre
    // of the corner's arc, less than the radius of 28, so it is still on the glass.
    QColor glassEdge = px(70, 440), open = QColor(screen.pixel(70, int(H - 1 - 440)));
    EXPECT_NE(glassEdge, open); // the glass covers the desktop
    // The centre card of the row faces the viewer: its picture is upright and centred.
    EXPECT_EQ(px(W / 2, 200 - c / 2 + 20 + c / 2).red(), 248);
    qInfo("wrote %s", qPrintable(path));
}
