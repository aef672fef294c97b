/*
 * Asks the X server for geometry, pixels and coordinates in blocking round trips, and turns a
 * failed reply into a null image or an empty optional.
 */
#include "support/ScreenPixels.h"

#include <cstdlib>

namespace bq::xtest {

QImage rootImage(xcb_connection_t* c, xcb_window_t root) {
    auto* geo = xcb_get_geometry_reply(c, xcb_get_geometry(c, root), nullptr);
    if (!geo)
        return {};
    const int w = geo->width, h = geo->height;
    free(geo);
    auto* reply = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 0, 0, uint16_t(w), uint16_t(h), ~0u), nullptr);
    if (!reply)
        return {};
    QImage out;
    // The QImage constructor only wraps the reply's memory, so copy() must detach the pixels
    // before the reply is freed. Data that is not 4 bytes a pixel leaves the image null.
    if (xcb_get_image_data_length(reply) == w * h * 4)
        out = QImage(xcb_get_image_data(reply), w, h, w * 4, QImage::Format_RGB32).copy();
    free(reply);
    return out;
}

std::optional<QRect> screenRect(xcb_connection_t* c, xcb_window_t root, xcb_window_t w) {
    auto* geo = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    auto* at = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr);
    std::optional<QRect> out;
    if (geo && at)
        out = QRect(at->dst_x, at->dst_y, geo->width, geo->height);
    free(geo);
    free(at);
    return out;
}

} // namespace bq::xtest
