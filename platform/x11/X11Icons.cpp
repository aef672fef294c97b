/*
 * Finds a picture for a program by trying sources in turn and converting each to a QImage.
 * appIcon() drives this: it asks every window for its _NET_WM_ICON, then every window for its
 * WM_HINTS pixmap, then the desktop entry's icon, and last the generic icon. Window pictures are
 * decoded here from raw server data, so their sizes are checked before pixels are read. Theme and
 * file icons go through themeIcon(), which also serves the generic icon and scales its result to
 * the requested size.
 */
#include "platform/x11/X11Icons.h"

#include "platform/x11/XcbReply.h"

#include "platform/SafeFiles.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>

#include <xcb/xcb_icccm.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace bq::x11 {

namespace {

constexpr uint32_t maxIconSide = 1024; // anything larger is not an icon
// Counted in 32-bit units, as the property request does: 4,194,304 of them are 16 MiB, enough for
// three pictures of 1024 by 1024 (1,048,578 units each with their header).
constexpr uint32_t maxIconLongs = 1 << 22;
constexpr qint64 maxIconFileBytes = 8 << 20;

// One pixmap as the server holds it, with the layout needed to read it.
struct PixmapImage {
    int width = 0, height = 0, depth = 0;
    std::vector<uint8_t> data;
    int stride = 0; // bytes per row
};

// Fetches size and depth first, then the pixels. Nothing is returned when a request fails, a side
// is over maxIconSide or the rows are too short for the layout the callers read.
std::optional<PixmapImage> readPixmap(xcb_connection_t* c, xcb_pixmap_t pixmap) {
    auto geo = reply(c, xcb_get_geometry_reply, xcb_get_geometry(c, pixmap));
    if (!geo)
        return std::nullopt;
    PixmapImage out;
    out.width = geo->width;
    out.height = geo->height;
    out.depth = geo->depth;
    if (out.width <= 0 || out.height <= 0 || uint32_t(out.width) > maxIconSide ||
        uint32_t(out.height) > maxIconSide)
        return std::nullopt;
    // A bitmap is read as its one plane, anything deeper as pixels.
    const bool bitmap = out.depth == 1;
    // Plane mask 1 picks the single plane of a bitmap; all ones takes every plane of a deeper
    // pixmap.
    auto img = reply(c, xcb_get_image_reply,
                     xcb_get_image(c, bitmap ? XCB_IMAGE_FORMAT_XY_PIXMAP : XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap,
                                   0, 0, uint16_t(out.width), uint16_t(out.height), bitmap ? 1u : ~0u));
    if (!img)
        return std::nullopt;
    const uint8_t* bytes = xcb_get_image_data(img.get());
    const int length = xcb_get_image_data_length(img.get());
    out.data.assign(bytes, bytes + length);
    // Rows may be padded, so the stride comes from the data and not from the width. A 48-pixel
    // bitmap row needs 6 bytes but takes 8 when padded to 32 bits; a 48-pixel colour row needs
    // 192, and one packed at 3 bytes a pixel has only 144 and is refused.
    out.stride = length / out.height;
    const int needed = bitmap ? (out.width + 7) / 8 : out.width * 4;
    if (out.stride < needed)
        return std::nullopt; // a pixel layout other than 32 bits a pixel
    return out;
}

// The caller keeps x and y inside the pixmap. For x = 10 the bit is in byte 1, shifted down by 2
// when the lowest bit comes first and by 5 otherwise.
bool bitAt(const PixmapImage& p, int x, int y, bool lsbFirst) {
    uint8_t byte = p.data[size_t(y) * size_t(p.stride) + size_t(x / 8)];
    return lsbFirst ? (byte >> (x % 8)) & 1 : (byte >> (7 - x % 8)) & 1;
}

} // namespace

// Walks the pictures in the property and keeps the widest; on equal widths the first one stays. A
// missing property or one that is not in 32-bit format gives a null image.
QImage netWMIcon(X11Connection& x, xcb_window_t window) {
    auto cookie =
        xcb_get_property(x.conn(), 0, window, x.ewmh()->_NET_WM_ICON, XCB_ATOM_CARDINAL, 0, maxIconLongs);
    auto property = reply(x.conn(), xcb_get_property_reply, cookie);
    QImage best;
    if (property && property->format == 32) {
        // Width, height, then ARGB pixels, repeated per size.
        auto* v = static_cast<const uint32_t*>(xcb_get_property_value(property.get()));
        size_t n = size_t(xcb_get_property_value_length(property.get())) / 4;
        size_t i = 0;
        while (i + 2 <= n) {
            uint32_t w = v[i], h = v[i + 1];
            // The next picture is found only through this one's size, so a bad or cut-off entry
            // ends the walk, and what was found before it still counts.
            if (w == 0 || h == 0 || w > maxIconSide || h > maxIconSide || i + 2 + size_t(w) * h > n)
                break;
            if (int(w) > best.width()) {
                QImage img(int(w), int(h), QImage::Format_ARGB32);
                // Copied row by row, because a QImage row is addressed through scanLine(). The
                // values are already laid out as ARGB32.
                for (uint32_t y = 0; y < h; ++y)
                    std::copy(v + i + 2 + y * w, v + i + 2 + (y + 1) * w,
                              reinterpret_cast<uint32_t*>(img.scanLine(int(y))));
                best = img;
            }
            // A 16 by 16 picture at index 0 has its pixels at 2 to 257, so the next header is at
            // 258.
            i += 2 + size_t(w) * h;
        }
    }
    return best;
}

QImage hintsIcon(X11Connection& x, xcb_window_t window) {
    xcb_connection_t* c = x.conn();
    xcb_icccm_wm_hints_t hints{};
    if (!xcb_icccm_get_wm_hints_reply(c, xcb_icccm_get_wm_hints(c, window), &hints, nullptr))
        return {};
    if (!(hints.flags & XCB_ICCCM_WM_HINT_ICON_PIXMAP) || hints.icon_pixmap == XCB_NONE)
        return {};
    auto icon = readPixmap(c, hints.icon_pixmap);
    if (!icon)
        return {};
    std::optional<PixmapImage> mask;
    if ((hints.flags & XCB_ICCCM_WM_HINT_ICON_MASK) && hints.icon_mask != XCB_NONE)
        mask = readPixmap(c, hints.icon_mask);
    // bitAt() does no bounds check, so a mask of another size would be read past its end. Such a
    // mask is dropped and the icon stays opaque.
    if (mask && (mask->depth != 1 || mask->width != icon->width || mask->height != icon->height))
        mask.reset();
    // The server states the order of bits in a bitmap and of bytes in a pixel separately, and
    // either may differ from this machine's.
    const xcb_setup_t* setup = xcb_get_setup(c);
    const bool lsbBits = setup->bitmap_format_bit_order == XCB_IMAGE_ORDER_LSB_FIRST;
    const bool lsbBytes = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;

    QImage out(icon->width, icon->height, QImage::Format_ARGB32);
    for (int y = 0; y < icon->height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int px = 0; px < icon->width; ++px) {
            QRgb rgb;
            if (icon->depth == 1) {
                // A set bit is drawn in the foreground: black on white.
                rgb = bitAt(*icon, px, y, lsbBits) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            } else {
                // The pixel is put together byte by byte in the server's order. Bytes 10 20 30 00
                // with the lowest first, or 00 30 20 10 with the highest first, both give
                // 0xFF302010; the fourth byte is not used and alpha is set to opaque.
                const uint8_t* p = icon->data.data() + size_t(y) * size_t(icon->stride) + size_t(px) * 4;
                uint32_t v = lsbBytes ? uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16
                                      : uint32_t(p[3]) | uint32_t(p[2]) << 8 | uint32_t(p[1]) << 16;
                rgb = 0xFF000000u | v;
            }
            if (mask && !bitAt(*mask, px, y, lsbBits))
                rgb = qRgba(0, 0, 0, 0);
            row[px] = rgb;
        }
    }
    return out;
}

QImage themeIcon(const QString& icon, int size) {
    if (icon.isEmpty() || size <= 0)
        return {};
    // An absolute path is tried alone, with no fall back to the theme. Scaling keeps the
    // proportions, so one side may end up shorter than size.
    if (icon.startsWith(u'/')) {
        QImage img = SafeFiles::readImage(icon, maxIconFileBytes, "icon", QSize(size, size));
        return img.isNull() ? img : img.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // A relative path is no theme name and would also lead out of the pixmaps directory below.
    // QIcon needs a QGuiApplication, so a plain QCoreApplication gets no icon either.
    if (icon.contains(u'/') || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    // A session that names no icon theme still finds the stock one.
    static std::once_flag fallback;
    // The setting is global to the process, so it is made once, and a fallback other than hicolor
    // that is already set is kept.
    std::call_once(fallback, [] {
        if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == QLatin1String("hicolor"))
            QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    });
    QIcon themed = QIcon::fromTheme(icon);
    if (!themed.isNull()) {
        // The largest picture the theme has, so the card is sharp.
        QList<QSize> sizes = themed.availableSizes();
        // Starts from the requested size and only grows. With 48, 256 and 512 available, a request
        // for 128 takes 512 and scales it down; with 48 alone it asks for 128 and scales up
        // whatever comes back.
        QSize best(size, size);
        for (const QSize& s : sizes)
            if (s.width() > best.width() && s.width() <= int(maxIconSide))
                best = s;
        QImage img = themed.pixmap(best).toImage();
        if (!img.isNull())
            return img.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    for (const char* ext : {".png", ".svg", ".xpm"}) {
        QString path = QStringLiteral("/usr/share/pixmaps/") + icon + QLatin1String(ext);
        QImage img = SafeFiles::readImage(path, maxIconFileBytes, "icon", QSize(size, size));
        if (!img.isNull())
            return img.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return {};
}

QImage genericAppIcon(int size) {
    if (size <= 0)
        return {};
    QImage themed = themeIcon(QStringLiteral("application-x-executable"), size);
    if (!themed.isNull())
        return themed;
    // Drawn: a grey window with a title bar.
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 100 the frame is 84 by 68 at (8, 16), and the light area is 74 by 49 at (13, 30).
    // That leaves a 14-pixel title bar and a border of 5 on the other sides.
    const QRectF body(size * 0.08, size * 0.16, size * 0.84, size * 0.68);
    QPainterPath frame;
    frame.addRoundedRect(body, size * 0.06, size * 0.06);
    p.fillPath(frame, QColor(0x6b, 0x72, 0x80));
    p.fillRect(QRectF(body.left() + size * 0.05, body.top() + size * 0.14, body.width() - size * 0.1,
                      body.height() - size * 0.19),
               QColor(0xf3, 0xf4, 0xf6));
    return img;
}

QImage appIcon(X11Connection& x, std::vector<const Client*> windows, const std::optional<X11App>& app,
               bool known, int size) {
    // The list is taken by value because it is reordered below.
    if (windows.empty() && !app && !known)
        return {};
    // A window's own picture is only ever made smaller: every user draws it
    // scaled with a smooth filter anyway, and a 48-pixel icon blown up to a
    // card's 512 would be kept as a megabyte of the same few pixels.
    auto fit = [size](const QImage& img) {
        if (img.width() <= size && img.height() <= size)
            return img;
        return img.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    // Ordinary windows first: a tool window may carry another picture.
    std::stable_partition(windows.begin(), windows.end(), [](const Client* c) { return c->isOrdinary(); });
    // This loop ends before the next begins, so even a tool window's _NET_WM_ICON wins over an
    // ordinary window's hints pixmap.
    for (const Client* c : windows)
        if (QImage img = netWMIcon(x, c->id); !img.isNull())
            return fit(img);
    for (const Client* c : windows)
        if (QImage img = hintsIcon(x, c->id); !img.isNull())
            return fit(img);
    if (app && app->identity.entry)
        if (QImage img = themeIcon(app->identity.entry->icon, size); !img.isNull())
            return img;
    return genericAppIcon(size);
}

} // namespace bq::x11
