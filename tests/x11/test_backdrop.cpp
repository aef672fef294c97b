// The desktop behind the switcher's panel, on the private desktop (no
// compositor): with the panel open the screen must still show the desktop
// around the cards, not a flat plate, and the glass must show it blurred.
// Pixels are read from the root window, as a screenshot would.
#include "support/ScreenPixels.h"
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include "preferences/Preferences.h"
#include "surfaces/GridSwitcherView.h"
#include "switcher/SwitcherPanel.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdlib>

using namespace bq;
using namespace bq::xtest;

namespace {

int distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

class Backdrop : public ::testing::Test {
protected:
    void SetUp() override {
        desk = std::make_unique<XDesktop>();
        // A black terminal in the top-left corner, well away from the cards,
        // and a red one across the middle, under the glass.
        auto dark = desk->startXterm(QStringLiteral("dark"), QStringLiteral("XTerm"),
                                     {QStringLiteral("-bg"), QStringLiteral("black"),
                                      QStringLiteral("-geometry"), QStringLiteral("40x10+20+20")});
        auto red = desk->startXterm(QStringLiteral("red"), QStringLiteral("XTerm"),
                                    {QStringLiteral("-bg"), QStringLiteral("#c01818"),
                                     QStringLiteral("-geometry"), QStringLiteral("150x40+150+300")});
        ASSERT_TRUE(dark && red);
        darkRect = screenRect(desk->conn(), desk->root(), *dark).value_or(QRect());
        redRect = screenRect(desk->conn(), desk->root(), *red).value_or(QRect());
        ASSERT_FALSE(darkRect.isEmpty() || redRect.isEmpty());
        session = std::make_unique<SwitchSession>();
        ASSERT_TRUE(session->ok());
        ASSERT_TRUE(session->registerShortcuts());
        session->prefs->setLayout(LayoutStyle::row);
        // The screen is read during the show delay, and a read that has not
        // ended when the panel shows is dropped: a long delay gives a loaded
        // machine the time to read it.
        session->prefs->setShowDelay(1.0);
        desk->activate(*red);
        ASSERT_TRUE(spinUntil([&] { return desk->activeWindow() == *red; }));
        ASSERT_TRUE(spinUntil([&] { return desktopDrawn(); })) << "both terminals drawn";
        clean = rootImage(desk->conn(), desk->root());
    }
    // The desktop looks as it did before any switch, around the terminals too
    // (the panel's last frame repainted).
    bool desktopAsAtStart() {
        const QImage screen = rootImage(desk->conn(), desk->root());
        const QPoint probes[] = {{darkRect.center().x(), darkRect.bottom() - 10},
                                 {redRect.left() - 12, redRect.center().y()},
                                 redRect.center(),
                                 {clean.width() - 20, clean.height() - 20}};
        return !screen.isNull() && std::all_of(std::begin(probes), std::end(probes), [&](QPoint p) {
            return distance(screen.pixel(p), clean.pixel(p)) <= 3;
        });
    }
    // The terminals show on the screen as painted: black and red.
    bool desktopDrawn() {
        const QImage screen = rootImage(desk->conn(), desk->root());
        return !screen.isNull() && qGray(screen.pixel(darkRect.center().x(), darkRect.bottom() - 10)) < 30 &&
               qRed(screen.pixel(redRect.center())) > 150 && qGreen(screen.pixel(redRect.center())) < 60;
    }
    void TearDown() override {
        xdotoolAsync({"keyup", "alt"});
        session.reset();
        desk.reset();
    }
    SwitcherController& ctl() { return *session->controller; }
    void setBackground(BackgroundStyle background) {
        StyleParameters style = StyleParameters::defaults(LayoutStyle::row);
        style.background = background;
        style.dim = 0; // nothing laid over the desktop outside the glass
        session->prefs->setStyle(style);
    }
    // The glass panel of the row, in screen pixels.
    QRect glassFrame() {
        auto* grid = dynamic_cast<GridSwitcherView*>(ctl().surface());
        if (!grid)
            return {};
        const QRectF r = grid->toWidgetRect(grid->panelFrame());
        return QRect(grid->mapToGlobal(r.topLeft().toPoint()), r.size().toSize());
    }

    std::unique_ptr<XDesktop> desk;
    std::unique_ptr<SwitchSession> session;
    QRect darkRect, redRect;
    QImage clean; // the screen before any switch
};

TEST_F(Backdrop, TheDesktopStaysInViewAndTheGlassBlursIt) {
    struct Case {
        BackgroundStyle background;
        bool outsideUnchanged; // the desktop around the glass looks exactly as before
    };
    for (Case c : {Case{BackgroundStyle::glass, true}, Case{BackgroundStyle::clear, true},
                   Case{BackgroundStyle::blur, false}}) {
        SCOPED_TRACE(int(c.background));
        setBackground(c.background);
        const QImage before = rootImage(desk->conn(), desk->root());
        ASSERT_FALSE(before.isNull());

        // A read of the screen that has not ended when the panel shows is
        // dropped (it would picture the panel): on a very busy machine a
        // switch may come without the picture. Such a switch is cancelled
        // and the next one tried.
        for (int attempt = 0; attempt < 5; ++attempt) {
            ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab"}));
            ASSERT_TRUE(spinUntil([&] { return ctl().isVisible() && ctl().panel()->isOrderedIn(); }));
            if (!ctl().panel()->desktopPicture().isNull())
                break;
            ASSERT_TRUE(xdotoolAsync({"key", "Escape", "keyup", "alt"}));
            ASSERT_TRUE(spinUntil([&] { return !ctl().isActive() && !ctl().panel()->isOrderedIn(); }));
        }
        ASSERT_FALSE(ctl().panel()->desktopPicture().isNull()) << "no switch came with its screen picture";
        const QRect glass = glassFrame();
        ASSERT_TRUE(glass.width() > 100 && glass.height() > 100) << glass.width() << "x" << glass.height();
        // Inside the glass, left of the first card: the red terminal lies there.
        const QPoint behindGlass(glass.left() + 8, glass.center().y());
        ASSERT_GT(qRed(before.pixel(behindGlass)), 150);
        // Inside the black terminal (below its prompt line), on the bare
        // root just left of the red terminal, and in the far corner.
        const QPoint inDark(darkRect.center().x(), darkRect.bottom() - 10);
        const QPoint besideRed(redRect.left() - 12, behindGlass.y());
        const QPoint corner(before.width() - 20, before.height() - 20);
        ASSERT_LT(qGray(before.pixel(inDark)), 30);
        QImage during;
        // The panel paints on its first expose; poll until it has, all of it
        // (on a loaded machine the server may show a frame half painted).
        const QPoint outside[] = {inDark, besideRed, corner};
        auto outsideAsBefore = [&] {
            return std::all_of(std::begin(outside), std::end(outside),
                               [&](QPoint p) { return distance(during.pixel(p), before.pixel(p)) <= 3; });
        };
        spinUntil([&] {
            during = rootImage(desk->conn(), desk->root());
            return !during.isNull() && distance(during.pixel(behindGlass), before.pixel(behindGlass)) > 40 &&
                   (!c.outsideUnchanged || outsideAsBefore());
        });
        ASSERT_FALSE(during.isNull());
        EXPECT_GT(distance(during.pixel(behindGlass), before.pixel(behindGlass)), 40)
            << "the glass shows the desktop blurred and tinted";
        // Never the flat grey of an unpainted window.
        EXPECT_NE(qGray(during.pixel(inDark)), 239);
        if (c.outsideUnchanged) {
            for (QPoint p : outside)
                EXPECT_LE(distance(during.pixel(p), before.pixel(p)), 3)
                    << "at " << p.x() << "," << p.y() << ": " << std::hex << during.pixel(p) << " was "
                    << before.pixel(p);
        } else {
            // Blurred all over: the red bleeds past the terminal's sharp edge,
            // yet far from everything the desktop is as dark as it was.
            EXPECT_GT(distance(during.pixel(besideRed), before.pixel(besideRed)), 20);
            EXPECT_LE(distance(during.pixel(corner), before.pixel(corner)), 12);
        }

        ASSERT_TRUE(xdotoolAsync({"key", "Escape", "keyup", "alt"}));
        ASSERT_TRUE(spinUntil([&] { return !ctl().isActive() && !ctl().panel()->isOrderedIn(); }));
        ASSERT_TRUE(spinUntil([&] { return desktopAsAtStart(); })) << "the desktop is painted again";
    }
}

} // namespace
