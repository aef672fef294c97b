/*
 * Reads the primary display and turns pictures and objects into something a job can save or log.
 * Failures travel as null pictures: the capture and the scaling return one when they cannot work,
 * and the summary answers "pixels=?" for one. Nothing is kept between calls.
 */
#include "diagnostics/Jobs.h"

#include "platform/ScreenCapture.h"
#include "platform/WindowServer.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>

namespace bq::Pictures {

QImage primaryScreen(const Platform& platform) {
    if (!platform.screenCapture || !platform.windowServer)
        return {};
    const std::vector<DisplayInfo> displays = platform.windowServer->displays();
    if (displays.empty())
        return {};
    const auto primary =
        std::find_if(displays.begin(), displays.end(), [](const DisplayInfo& d) { return d.primary; });
    // Without a display marked primary the first one is used; the list is known not to be empty
    // here. The aligned rectangle then rounds outwards, so a fractional frame loses no edge
    // pixels.
    const DisplayInfo& display = primary != displays.end() ? *primary : displays.front();
    return platform.screenCapture->captureScreenArea(display.frame.toAlignedRect());
}

QImage scaled(const QImage& image, QSize size) {
    if (image.isNull() || size.isEmpty())
        return {};
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return {};
    // A new QImage has undefined contents, so it is cleared before a picture with transparency is
    // drawn over it.
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(0, 0), size), image);
    return out;
}

QString opacitySummary(const QImage& image) {
    if (image.isNull())
        return QStringLiteral("pixels=?");
    QImage small(40, 25, QImage::Format_RGBA8888_Premultiplied);
    if (small.isNull())
        return QStringLiteral("pixels=?");
    small.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&small);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(0, 0, 40, 25), image);
    }
    int opaque = 0, lowest = 255, highest = 0;
    for (int y = 0; y < 25; ++y) {
        // The format stores red, green, blue and alpha as bytes in that order on any machine, so
        // px[3] is the alpha.
        const uchar* px = small.constScanLine(y);
        for (int x = 0; x < 40; ++x, px += 4) {
            if (px[3] > 10)
                ++opaque;
            const int grey = (px[0] + px[1] + px[2]) / 3;
            lowest = std::min(lowest, grey);
            highest = std::max(highest, grey);
        }
    }
    // The small picture has 40 x 25 = 1000 pixels, so 995 opaque ones give 99 after the integer
    // division. A single-coloured opaque picture has a spread of 0; black beside white gives 255.
    return QStringLiteral("opaque=%1% spread=%2").arg(opaque * 100 / 1000).arg(highest - lowest);
}

QString className(const QObject* object) {
    // The dynamic type, so that classes without their own meta-object
    // still show their name.
    int status = 0;
    // The object must not be null, as its dynamic type is read. The demangled text is allocated
    // with malloc, hence the free below, which comes after the QString has copied it and accepts
    // null.
    char* demangled = abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status);
    QString name =
        QString::fromLatin1(status == 0 && demangled ? demangled : object->metaObject()->className());
    std::free(demangled);
    const qsizetype colons = name.lastIndexOf(QStringLiteral("::"));
    return colons >= 0 ? name.mid(colons + 2) : name;
}

} // namespace bq::Pictures
