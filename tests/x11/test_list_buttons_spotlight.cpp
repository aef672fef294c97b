// On the private desktop: the list layout with search, a card's red hover
// button closing its xterm, the spotlight ring around the selected window,
// the pointer following a focused window, and the desktop picture read from
// the root window's background pixmap.
#include "support/ScreenPixels.h"
#include "support/SwitchSession.h"
#include "support/WindowPlacement.h"
#include "support/XDesktop.h"

#include "platform/Dispatch.h"
#include "platform/Permissions.h"
#include "platform/x11/X11ScreenCapture.h"
#include "surfaces/CardButtons.h"
#include "surfaces/DesktopPictureSource.h"
#include "surfaces/GridSwitcherView.h"
#include "surfaces/ListSwitcherView.h"
#include "surfaces/SearchBar.h"
#include "switcher/CardButtonsBinding.h"
#include "switcher/SwitcherPanel.h"
#include "switcher/WindowSpotlight.h"

#include <xcb/xcb.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

using namespace bq;
using namespace bq::xtest;

namespace {

// Pictures go to BQ_SHOT_DIR when it is set, otherwise to a folder under the temp directory.
// mkpath also succeeds when the folder exists, so every call may run it.
QString shotDir() {
    const QString dir = qEnvironmentVariableIsSet("BQ_SHOT_DIR") ? qEnvironmentVariable("BQ_SHOT_DIR")
                                                                 : QDir::tempPath() + "/bq-views2-shots";
    QDir().mkpath(dir);
    return dir;
}

// A screenshot of the whole screen as a user would take it.
QImage screenshot(const QString& name) {
    const QString path = shotDir() + "/" + name + ".png";
    QProcess import;
    import.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
    // QProcess notices the end of import through Qt's event handling, so the state is polled with
    // spinUntil. A timeout after 20 s or a non-zero exit gives a null image, which callers test
    // with isNull().
    if (!spinUntil([&] { return import.state() == QProcess::NotRunning; }, 20) || import.exitCode() != 0)
        return {};
    return QImage(path);
}

// Holds the desktop, the xterms and the switcher session for one test. Tests that use the switcher
// call start() first; the desktop picture test needs only the desk and leaves session null, so
// nothing that goes through ctl() may be used there.
class Extras : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs the private desktop (tools/xsession.sh)";
        desk = std::make_unique<XDesktop>();
    }
    // Opens the xterms in title order, then brings up the session, then activates each xterm in
    // the same order. The last title therefore ends up active and most recently used: after
    // {"one", "two", "three"}, a single Tab selects "two".
    void start(const QStringList& titles) {
        for (const QString& t : titles) {
            auto w = desk->startXterm(t);
            ASSERT_TRUE(w) << t.toStdString();
            xterms.push_back(*w);
        }
        session = std::make_unique<SwitchSession>();
        ASSERT_TRUE(session->ok());
        ASSERT_TRUE(session->registerShortcuts());
        for (xcb_window_t w : xterms) {
            desk->activate(w);
            // The window manager acts on the request later, so the window must be seen active
            // before the wait for its stamp begins; otherwise the next activation could overtake
            // this one and blur the recent-use order.
            ASSERT_TRUE(spinUntil([&] { return desk->activeWindow() == w; }));
            ASSERT_TRUE(
                session->settleTimers(AppTracker::windowStampDelay * 2)); // the tracker stamps the window
        }
    }
    void TearDown() override {
        // A failed ASSERT leaves a test early, possibly with alt still pressed. Releasing the
        // modifiers here keeps a held key from leaking into the next test.
        xdotoolAsync({"keyup", "alt", "keyup", "shift"});
        // The session goes before the desktop it was started on. The member order below gives the
        // same sequence if the fixture is destroyed without this.
        session.reset();
        desk.reset();
    }
    SwitcherController& ctl() { return *session->controller; }
    // Waits until nothing on screen moves any more: no animation of the
    // cards, the hover buttons or the spotlight runs, the timers armed so far
    // have run, and two reads of the screen agree (the last frame is painted).
    bool settled(double seconds = 5.0) {
        if (!session->settleTimers(0.5))
            return false;
        QImage last;
        return spinUntil(
            [&] {
                // The views are collected afresh on every poll because the controller may have no
                // spotlight or surface at one moment and another one later. Null entries are
                // skipped in the loop below.
                std::vector<const LayerView*> views{ctl().spotlight() ? &ctl().spotlight()->view() : nullptr,
                                                    ctl().surface()};
                if (ctl().cardButtons())
                    views.push_back(&ctl().cardButtons()->buttons().group());
                const double now = Dispatch::time();
                for (const LayerView* v : views)
                    if (v && v->rootLayer()->hasRunningAnimations(now))
                        return false;
                QImage screen = rootImage(desk->conn(), desk->root());
                // The first read always fails here because last is still null, so two equal reads
                // are needed. The isNull test keeps two failed reads from counting as a still
                // screen.
                const bool still = !screen.isNull() && screen == last;
                last = std::move(screen);
                return still;
            },
            seconds);
    }
    bool moveTo(xcb_window_t w, int x, int y) {
        return moveWindowTo(*desk, w, x, y,
                            [this](xcb_window_t id) { return session->windows->windowBounds(id); });
    }
    // A layer point (y up) of the panel's content as a global screen point.
    QPoint global(QPointF layer) {
        // Layer y runs up while widget y runs down, so y is flipped within the content's height:
        // in content 400 high, a layer point at y 100 becomes widget y 300 before the mapping to
        // the screen.
        QWidget* content = ctl().panel()->content();
        return content->mapToGlobal(QPoint(int(layer.x()), int(content->height() - layer.y())));
    }

    std::unique_ptr<XDesktop> desk;
    std::unique_ptr<SwitchSession> session;
    // In the order of the titles given to start(), so xterms[1] is the window with the second
    // title.
    std::vector<xcb_window_t> xterms;
};

} // namespace

TEST_F(Extras, ListLayoutSearchNarrowsTheRowsAndReturnFocusesTheRow) {
    const QStringList titles{"apple", "banana", "cherry",  "damson", "elder", "fig",     "grape",
                             "hazel", "iris",   "juniper", "kiwi",   "lemon", "mango",   "nectar",
                             "olive", "papaya", "quince",  "rowan",  "sloe",  "tamarind"};
    start(titles);
    session->prefs->setLayout(LayoutStyle::list);
    // The key press below also releases alt. With keepOpen the release does not end the switch, so
    // the letters typed afterwards reach the search.
    session->prefs->setReleaseAction(ReleaseAction::keepOpen);
    ASSERT_TRUE(xdotoolAsync({"key", "alt+Tab"}));
    ASSERT_TRUE(spinUntil([&] { return ctl().isVisible(); }));
    auto* list = dynamic_cast<ListSwitcherView*>(ctl().surface());
    ASSERT_NE(list, nullptr) << "the list layout draws the list view";
    EXPECT_EQ(ctl().items().size(), 20u);
    EXPECT_TRUE(settled());
    EXPECT_FALSE(screenshot("list-20").isNull());

    ASSERT_TRUE(xdotoolAsync({"type", "mango"}));
    ASSERT_TRUE(spinUntil([&] { return ctl().query() == "mango"; })) << ctl().query().toStdString();
    // The query and the narrowed items are awaited separately, since seeing the new query does not
    // prove that the rows have been filtered yet.
    ASSERT_TRUE(spinUntil([&] { return ctl().items().size() < 20; }))
        << ctl().items().size() << " " << ctl().itemDescriptions().join(" | ").toStdString();
    EXPECT_EQ(list->search().query, "mango") << "the field draws the query itself";
    EXPECT_TRUE(list->search().active);
    EXPECT_TRUE(ctl().searchBar()->isHidden()) << "the separate bar stays hidden";
    EXPECT_TRUE(settled());
    EXPECT_FALSE(screenshot("list-search").isNull());
    // Copied before Return is sent, because the controller's items and selection may change once
    // the switch ends. The copy still names the window that must become active.
    const SwitchItem chosen = ctl().items()[size_t(ctl().selection())];
    ASSERT_TRUE(chosen.window);
    EXPECT_EQ(list->selection(), ctl().selection());
    ASSERT_TRUE(xdotoolAsync({"key", "Return"}));
    EXPECT_TRUE(spinUntil([&] { return desk->activeWindow() == chosen.window->id; }));
    EXPECT_EQ(desk->title(chosen.window->id), "mango");
}

TEST_F(Extras, TheRedHoverButtonClosesThatXterm) {
    start({"one", "two", "three"});
    session->prefs->setLayout(LayoutStyle::row);
    session->prefs->setHoverButtons(true);
    // Alt stays down until the last line of the test, so the row stays open while the pointer
    // moves and clicks.
    ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab"}));
    ASSERT_TRUE(spinUntil([&] { return ctl().isVisible(); }));
    ASSERT_TRUE(settled()); // the entrance: the cards' frames are final
    auto* grid = dynamic_cast<GridSwitcherView*>(ctl().surface());
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->frames().size(), 3u);
    const int target = 2;
    // The id is taken before the click: once the window closes, index 2 no longer stands for it.
    const xcb_window_t victim = ctl().items()[target].window->id;
    const QPoint onCard = global(grid->frames()[target].center());
    ASSERT_TRUE(xdotoolAsync({"mousemove", QString::number(onCard.x()), QString::number(onCard.y())}));
    CardButtons& buttons = ctl().cardButtons()->buttons();
    // Waits for both the full fade and the right card, since the buttons could already be opaque
    // over another card the pointer crossed.
    ASSERT_TRUE(spinUntil([&] {
        return buttons.alpha() == 1 && buttons.shown() && buttons.shown()->index == target;
    })) << "faded in: "
        << buttons.debugSummary().toStdString();
    EXPECT_EQ(buttons.debugSummary(),
              QStringLiteral("card=%1 buttons=[close,minimize,fullScreen,quit] hidden=false alpha=1.00")
                  .arg(target));
    // Onto the red light: it grows; a click closes the window.
    const QRect g = buttons.group().geometry();
    // Disc 0 is the close button, the first in the summary checked above. Its frame is in the
    // group's layer coordinates, with y up.
    const QPointF red = buttons.group().disc(0).frame().center();
    // The group's geometry is relative to its parent, so the disc is offset by the group's corner
    // and flipped in its height. With the group at y 50 and 20 high, a disc centre at layer y 12
    // lands at 50 + 20 - 12 = 58.
    const QPoint onRed = buttons.group().parentWidget()->mapToGlobal(
        QPoint(g.x() + int(red.x()), g.y() + int(g.height() - red.y())));
    ASSERT_TRUE(xdotoolAsync({"mousemove", QString::number(onRed.x()), QString::number(onRed.y())}));
    ASSERT_TRUE(spinUntil([&] { return buttons.group().expanded(); }));
    EXPECT_TRUE(settled()) << "the lights have grown";
    EXPECT_FALSE(screenshot("hover-buttons").isNull());
    ASSERT_TRUE(xdotoolAsync({"click", "1"}));
    EXPECT_TRUE(spinUntil([&] {
        auto l = desk->clientList();
        return std::find(l.begin(), l.end(), victim) == l.end();
    })) << "that xterm went away";
    EXPECT_TRUE(ctl().isActive()) << "the switch stays open";
    // Escape is sent while alt is still down, so the switch is cancelled before the release could
    // focus the selected window.
    ASSERT_TRUE(xdotoolAsync({"key", "Escape", "keyup", "alt"}));
}

TEST_F(Extras, TheSpotlightRingsTheSelectedWindowAndMovesWithTheSelection) {
    start({"one", "two", "three"});
    xcb_connection_t* c = desk->conn();
    // Spread the xterms so each ring is clear of the others.
    const int places[3][2] = {{60, 40}, {700, 40}, {1340, 40}}; // clear of the panel in the middle
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(moveTo(xterms[size_t(i)], places[i][0], places[i][1])) << i;
    session->prefs->setLayout(LayoutStyle::row);
    StyleParameters style = StyleParameters::defaults(LayoutStyle::row);
    style.background = BackgroundStyle::glass;
    session->prefs->setStyle(style);
    session->prefs->setHighlightWindow(true);
    ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab"}));
    ASSERT_TRUE(spinUntil([&] { return ctl().isVisible(); }));
    WindowSpotlight* spot = ctl().spotlight();
    ASSERT_TRUE(spinUntil([&] { return spot->visible(); }));
    const QColor accent = QGuiApplication::palette().color(QPalette::Highlight);
    // Returns how many of the four sides of w show the accent colour, from 0 to 4. It settles the
    // screen first, and gives 0 when the window's rectangle or the screenshot can't be had. Each
    // call uses its own name so the pictures don't overwrite one another.
    auto ringedAt = [&](xcb_window_t w, const QString& name) {
        EXPECT_TRUE(settled()) << "the move and the fade-in end";
        const std::optional<QRect> r = screenRect(c, desk->root(), w);
        const QImage shot = screenshot(name);
        if (!r || shot.isNull())
            return 0;
        // The ring is 3 px wide, 4 px outside the window: sample its middle on each side.
        const QPoint samples[] = {{r->left() - 3, r->center().y()},
                                  {r->right() + 3, r->center().y()},
                                  {r->center().x(), r->top() - 3},
                                  {r->center().x(), r->bottom() + 3}};
        int hits = 0;
        for (QPoint p : samples) {
            const QColor px = shot.pixelColor(p);
            // Each channel may differ by up to 59, which leaves room for blending with what lies
            // behind the ring.
            if (std::abs(px.red() - accent.red()) < 60 && std::abs(px.green() - accent.green()) < 60 &&
                std::abs(px.blue() - accent.blue()) < 60)
                ++hits;
        }
        return hits;
    };
    const xcb_window_t first = ctl().items()[size_t(ctl().selection())].window->id;
    EXPECT_EQ(spot->current(), first);
    EXPECT_GE(ringedAt(first, "spotlight-1"), 3) << "accent colour around the selected xterm";
    ASSERT_TRUE(xdotoolAsync({"key", "Tab"}));
    const xcb_window_t second = ctl().items()[size_t(ctl().selection())].window->id;
    ASSERT_NE(first, second);
    EXPECT_TRUE(spinUntil([&] { return spot->current() == second; }));
    EXPECT_GE(ringedAt(second, "spotlight-2"), 3) << "the ring moved with the selection";
    // One chance match with the background is allowed here, just as one missed side is allowed
    // above.
    EXPECT_LE(ringedAt(first, "spotlight-2b"), 1) << "and left the first";
    ASSERT_TRUE(xdotoolAsync({"key", "Escape", "keyup", "alt"}));

    // The cover flow marks nothing.
    session->prefs->setLayout(LayoutStyle::coverFlow);
    ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab"}));
    ASSERT_TRUE(spinUntil([&] { return ctl().isVisible(); }));
    EXPECT_TRUE(settled()); // every refill and delayed check of this switch has run
    // An absence can't be awaited, so it is checked only after the screen has settled; checked
    // sooner, it could pass before a late ring appeared.
    EXPECT_FALSE(spot->visible());
    ASSERT_TRUE(xdotoolAsync({"key", "Escape", "keyup", "alt"}));
}

TEST_F(Extras, ThePointerFollowsTheFocusedWindow) {
    start({"one", "two", "three"});
    ASSERT_TRUE(moveTo(xterms[1], 900, 400));
    session->prefs->setPointerFollows(PointerFollow::always);
    // Parks the pointer near the left edge, outside the window moved to (900, 400), so finding it
    // inside later proves that it was moved.
    ASSERT_TRUE(XDesktop::xdotool({"mousemove", "5", "1070"}).status == 0);
    // Tab once from "three" selects "two"; the release focuses it.
    ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab", "keyup", "alt"}));
    ASSERT_TRUE(spinUntil([&] { return desk->activeWindow() == xterms[1]; }));
    const std::optional<QRect> r = screenRect(desk->conn(), desk->root(), xterms[1]);
    ASSERT_TRUE(r);
    // Declared outside the lambda so that the failure message can print the last position read, or
    // -1 when there was none.
    std::optional<QPoint> at;
    EXPECT_TRUE(spinUntil([&] {
        at = mouseLocation();
        return at && r->contains(*at) && std::abs(at->x() - r->center().x()) <= 2;
    })) << (at ? at->x() : -1)
        << "," << (at ? at->y() : -1);
    ASSERT_TRUE(at);
    // For a window with its top at 400 and 300 high this expects y 535, where the exact middle
    // would be 550. The tolerance of 3 tells the two apart for windows taller than 60 px.
    EXPECT_NEAR(at->y(), r->top() + 0.45 * r->height(), 3) << "a little above the middle";
}

TEST_F(Extras, TheDesktopPictureIsTheRootBackgroundPixmap) {
    xcb_connection_t* c = desk->conn();
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint16_t w = screen->width_in_pixels, h = screen->height_in_pixels;
    // What a wallpaper setter does: a pixmap of the picture, published on the root.
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, screen->root_depth, pixmap, screen->root, w, h);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    // Used directly as a pixel value, which relies on a root visual with 8 bits a channel and red
    // highest: c8, 3c and 28 are 200, 60 and 40.
    const uint32_t colour = 0x00c83c28; // (200, 60, 40)
    xcb_create_gc(c, gc, pixmap, XCB_GC_FOREGROUND, &colour);
    const xcb_rectangle_t all{0, 0, w, h};
    xcb_poly_fill_rectangle(c, pixmap, gc, 1, &all);
    auto atomOf = [&](const char* name) {
        // The 0 asks the server to create the atom if it does not exist yet, so this works on a
        // root where no wallpaper was ever set.
        auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    };
    const xcb_atom_t rootPmap = atomOf("_XROOTPMAP_ID");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, rootPmap, XCB_ATOM_PIXMAP, 32, 1, &pixmap);
    // The server handles one connection's requests in order, so this reply means the pixmap is
    // filled and published before the capture, opened separately below, looks for it.
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // a round trip

    auto capture = x11::X11ScreenCapture::open();
    ASSERT_TRUE(capture);
    // Answers yes to every permission question, so the result depends on the root pixmap alone.
    struct Granted : Permissions {
        bool preflightScreenCapture() override { return true; }
        bool requestScreenCapture() override { return true; }
        bool accessibilityTrusted() override { return true; }
        bool requestAccessibility(bool) override { return true; }
    } granted;
    DesktopPictureSource source(capture.get(), &granted, {}, {}, QString());
    const QImage picture = source.captureDesktopNow(1400, QSizeF(w, h));
    // Cleaned up before the first ASSERT on the picture, because a failure there returns at once
    // and would leave the root property naming a pixmap that is gone.
    xcb_delete_property(c, screen->root, rootPmap);
    xcb_free_pixmap(c, pixmap);
    xcb_free_gc(c, gc);
    xcb_flush(c);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), desktopCaptureSize(QSizeF(w, h), 1400));
    // The pixmap is a single colour, so scaling it down to the capture size can't change the
    // centre pixel.
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(200, 60, 40));
    picture.save(shotDir() + "/desktop-picture.png");
}
