// A window of this process is put on the screen whole once each time it
// maps, and what another window later uncovers is drawn again.
#include "support/ScreenPixels.h"
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include "platform/x11/X11MapExposures.h"

#include <xcb/damage.h>

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <cstdlib>

#include <gtest/gtest.h>

using namespace bq;
using namespace bq::xtest;

namespace {

const QRect kPlace(120, 140, 320, 200);
const QColor kFill(30, 160, 90);

// An override-redirect window like the switcher's panel, one colour.
class Plate : public QWidget {
public:
    Plate() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(kPlace);
    }

protected:
    void paintEvent(QPaintEvent* e) override { QPainter(this).fillRect(e->rect(), kFill); }
};

bool shows(XDesktop& desk, const QRect& area, const QColor& colour) {
    const QImage screen = rootImage(desk.conn(), desk.root());
    if (screen.isNull())
        return false;
    for (int y = area.top(); y <= area.bottom(); y += 7)
        for (int x = area.left(); x <= area.right(); x += 7)
            if (QColor(screen.pixel(x, y)) != colour)
                return false;
    return true;
}

// Pixels the server reports drawn into the window since the last call.
struct DrawnArea {
    xcb_connection_t* c;
    uint8_t notify = 0;
    xcb_damage_damage_t damage = 0;

    DrawnArea(xcb_connection_t* conn, xcb_window_t w) : c(conn) {
        const auto* ext = xcb_get_extension_data(c, &xcb_damage_id);
        free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
        notify = ext->first_event + XCB_DAMAGE_NOTIFY;
        damage = xcb_generate_id(c);
        xcb_damage_create(c, damage, w, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    long long take() {
        // Everything this process asked of the server is done before the count.
        auto* qt = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            free(xcb_get_input_focus_reply(qt, xcb_get_input_focus(qt), nullptr));
        }
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        long long area = 0;
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7f) == notify) {
                const auto* d = reinterpret_cast<const xcb_damage_notify_event_t*>(e);
                area += (long long)d->area.width * d->area.height;
            }
            free(e);
        }
        return area;
    }
};

} // namespace

TEST(MapExposures, EachMappingPutsTheWindowWholeOnceAndUncoveredPartsAreDrawnAgain) {
    XDesktop desk;
    x11::X11MapExposures filter;
    Plate plate;
    plate.winId();
    DrawnArea drawn(desk.conn(), xcb_window_t(plate.winId()));
    drawn.take();

    for (int mapping = 1; mapping <= 2; ++mapping) {
        SCOPED_TRACE(mapping);
        plate.show();
        EXPECT_TRUE(spinUntil([&] { return shows(desk, kPlace, kFill); })) << "awaited the plate on screen";
        EXPECT_EQ(drawn.take(), (long long)kPlace.width() * kPlace.height());
        plate.hide();
        EXPECT_TRUE(spinUntil([&] { return !shows(desk, kPlace, kFill); })) << "awaited the plate gone";
    }

    // A black window over part of the plate, mapped and taken away again:
    // the plate draws what it uncovers (its background is none, so the
    // black would stay).
    plate.show();
    ASSERT_TRUE(spinUntil([&] { return shows(desk, kPlace, kFill); })) << "awaited the plate on screen";
    xcb_connection_t* c = desk.conn();
    const QRect cover(kPlace.x() + 40, kPlace.y() + 30, 120, 90);
    const xcb_window_t black = xcb_generate_id(c);
    const uint32_t values[] = {0x000000, 1};
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, black, desk.root(), int16_t(cover.x()), int16_t(cover.y()),
                      uint16_t(cover.width()), uint16_t(cover.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(c, black);
    xcb_flush(c);
    EXPECT_TRUE(spinUntil([&] { return shows(desk, cover, QColor(Qt::black)); }))
        << "awaited the black window";
    xcb_destroy_window(c, black);
    xcb_flush(c);
    EXPECT_TRUE(spinUntil([&] { return shows(desk, kPlace, kFill); }))
        << "awaited the uncovered part drawn again";
}
