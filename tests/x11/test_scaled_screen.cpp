// On the private desktop with Qt scaling the switcher by 2 (a HiDPI screen):
// X11 windows and the pointer stay in X pixels while Qt's screen is half as
// many points. The pointer still glides onto the focused window, and the
// spotlight ring still sits around the selected window.
#include "support/ScreenPixels.h"
#include "support/SwitchSession.h"
#include "support/WindowPlacement.h"
#include "support/XDesktop.h"

#include "platform/Dispatch.h"
#include "switcher/SwitcherPanel.h"
#include "switcher/WindowSpotlight.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace bq;
using namespace bq::xtest;

namespace {

// Before main() makes the application: Qt reads the factor once.
const bool scaled = setenv("QT_SCALE_FACTOR", "2", 1) == 0;

class Scaled : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scaled);
        desk = std::make_unique<XDesktop>();
        QScreen* screen = QGuiApplication::primaryScreen();
        ASSERT_TRUE(screen);
        ASSERT_EQ(screen->devicePixelRatio(), 2.0) << "Qt scales the screen";
        for (const QString& t : {QStringLiteral("one"), QStringLiteral("two")}) {
            auto w = desk->startXterm(t);
            ASSERT_TRUE(w) << t.toStdString();
            xterms.push_back(*w);
        }
        session = std::make_unique<SwitchSession>();
        ASSERT_TRUE(session->ok());
        ASSERT_TRUE(session->registerShortcuts());
        // In X pixels, in the right half and near the top: far from where a
        // point read as a pixel would put it, clear of the panel's cards.
        ASSERT_TRUE(moveTo(xterms[0], 1300, 60));
        ASSERT_TRUE(moveTo(xterms[1], 120, 60));
        for (xcb_window_t w : xterms) {
            desk->activate(w);
            ASSERT_TRUE(spinUntil([&] { return desk->activeWindow() == w; }));
            ASSERT_TRUE(session->settleTimers(AppTracker::windowStampDelay * 2));
        }
    }
    void TearDown() override {
        xdotoolAsync({"keyup", "alt"});
        session.reset();
        desk.reset();
    }
    bool moveTo(xcb_window_t w, int x, int y) {
        return moveWindowTo(*desk, w, x, y,
                            [this](xcb_window_t id) { return session->windows->windowBounds(id); });
    }
    SwitcherController& ctl() { return *session->controller; }

    std::unique_ptr<XDesktop> desk;
    std::unique_ptr<SwitchSession> session;
    std::vector<xcb_window_t> xterms;
};

} // namespace

TEST_F(Scaled, ThePointerGlidesOntoTheFocusedWindowInXPixels) {
    session->prefs->setPointerFollows(PointerFollow::always);
    ASSERT_EQ(XDesktop::xdotool({"mousemove", "5", "1070"}).status, 0);
    // Tab once from "two" selects "one" in the right half; the release focuses it.
    ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab", "keyup", "alt"}));
    ASSERT_TRUE(spinUntil([&] { return desk->activeWindow() == xterms[0]; }));
    const std::optional<QRect> r = screenRect(desk->conn(), desk->root(), xterms[0]);
    ASSERT_TRUE(r);
    std::optional<QPoint> at;
    EXPECT_TRUE(spinUntil(
        [&] {
            at = mouseLocation();
            return at && std::abs(at->x() - r->center().x()) <= 2 &&
                   std::abs(at->y() - (r->top() + 0.45 * r->height())) <= 3;
        },
        10))
        << "awaited the pointer on the window's centre line near " << r->center().x() << ","
        << r->top() + 0.45 * r->height() << "; it is at " << (at ? at->x() : -1) << ","
        << (at ? at->y() : -1);
}

TEST_F(Scaled, TheSpotlightRingSitsAroundTheSelectedWindow) {
    session->prefs->setLayout(LayoutStyle::row);
    StyleParameters style = StyleParameters::defaults(LayoutStyle::row);
    style.background = BackgroundStyle::glass;
    session->prefs->setStyle(style);
    session->prefs->setHighlightWindow(true);
    ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab"}));
    ASSERT_TRUE(spinUntil([&] { return ctl().isVisible(); }));
    WindowSpotlight* spot = ctl().spotlight();
    ASSERT_TRUE(spinUntil([&] { return spot->visible() && spot->current() == xterms[0]; }))
        << "awaited the spotlight on the selected xterm";
    const QColor accent = QGuiApplication::palette().color(QPalette::Highlight);
    const std::optional<QRect> r = screenRect(desk->conn(), desk->root(), xterms[0]);
    ASSERT_TRUE(r);
    // The ring lies 4 points (8 pixels) outside the window and is 3 points
    // wide: sample its middle, 5 pixels out, on the left, right and top.
    const QPoint samples[] = {
        {r->left() - 5, r->center().y()}, {r->right() + 5, r->center().y()}, {r->center().x(), r->top() - 5}};
    auto near = [&](QColor px) {
        return std::abs(px.red() - accent.red()) < 60 && std::abs(px.green() - accent.green()) < 60 &&
               std::abs(px.blue() - accent.blue()) < 60;
    };
    QImage shot;
    const bool ringed = spinUntil(
        [&] {
            if (spot->view().rootLayer()->hasRunningAnimations(Dispatch::time()))
                return false;
            shot = rootImage(desk->conn(), desk->root());
            if (shot.isNull())
                return false;
            for (QPoint p : samples)
                if (!near(shot.pixelColor(p)))
                    return false;
            return true;
        },
        10);
    if (!ringed && !shot.isNull())
        shot.save(QDir::tempPath() + "/bq-scaled-spotlight.png");
    EXPECT_TRUE(ringed) << "awaited the accent ring around the xterm at " << r->x() << "," << r->y() << " "
                        << r->width() << "x" << r->height() << " (screen saved to the temp directory)";
    ASSERT_TRUE(xdotoolAsync({"key", "Escape", "keyup", "alt"}));
}
