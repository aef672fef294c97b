// What lies under the cards: which backdrop view shows for which background
// and layout, and the picture of the screen the panel paints beneath them.
#include "SwitcherFixture.h"

#include "platform/sim/SimScreenCapture.h"
#include "render/layers/Backdrop.h"
#include "surfaces/BackdropBlur.h"
#include "surfaces/Glass.h"

namespace bq::test {
namespace {

using BackdropTest = SwitcherFixture;

// Each row runs a whole switch, from press through show to cancel, so the views are checked as one
// opening leaves them after the previous row's background.
TEST_F(BackdropTest, EachBackgroundShowsItsOwnBackdrop) {
    struct Case {
        LayoutStyle layout;
        BackgroundStyle background;
        bool backdrop, blur, stageGlass;
    };
    // A clear background gets the masked blur under coverFlow and tiles but nothing under row and
    // list, so layout matters as well as background. Dark uses none of the three views.
    const Case cases[] = {
        {LayoutStyle::row, BackgroundStyle::blur, true, false, false},
        {LayoutStyle::coverFlow, BackgroundStyle::blur, true, false, false},
        {LayoutStyle::row, BackgroundStyle::clear, false, false, false},
        {LayoutStyle::coverFlow, BackgroundStyle::clear, false, true, false},
        {LayoutStyle::tiles, BackgroundStyle::clear, false, true, false},
        {LayoutStyle::list, BackgroundStyle::clear, false, false, false},
        {LayoutStyle::coverFlow, BackgroundStyle::glass, false, false, true},
        {LayoutStyle::coverFlow, BackgroundStyle::dark, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(c.layout)).arg(int(c.background)).toStdString());
        prefs.setLayout(c.layout);
        // Starting from the layout's own defaults and changing only the background keeps the rest
        // of the style from carrying over between rows.
        StyleParameters style = StyleParameters::defaults(c.layout);
        style.background = c.background;
        prefs.setStyle(style);
        pressHeld();
        ASSERT_TRUE(surface);
        // Set after the press, once there is a surface, and before the show: the 400 by 200 stage
        // glass expected below takes its size from this rectangle.
        surface->glass = QRectF(100, 100, 400, 200);
        clock.advance(prefs.showDelay() + 0.01);
        ASSERT_TRUE(ctl->isVisible());
        EXPECT_EQ(!ctl->backdrop()->isHidden(), c.backdrop);
        EXPECT_EQ(!ctl->blur()->isHidden(), c.blur);
        // The masked blur fades out towards the panel's edges; unmasked otherwise.
        EXPECT_EQ(!ctl->blur()->maskImage().isNull(), c.blur);
        EXPECT_EQ(!ctl->stageGlass()->isHidden(), c.stageGlass);
        if (c.stageGlass) {
            // Behind the stage, with the radius capped at 32.
            EXPECT_EQ(ctl->stageGlass()->size(), QSize(400, 200));
            EXPECT_DOUBLE_EQ(ctl->stageGlass()->glass().cornerRadius(), 32);
        }
        ctl->cancel(EndReason::requested);
    }
}

TEST_F(BackdropTest, BlurMaskKeepsTheMiddleAndFadesTheEdges) {
    const QImage mask = ctl->blurMask(1000, 600);
    ASSERT_EQ(mask.size(), QSize(1000, 600));
    EXPECT_EQ(qAlpha(mask.pixel(500, 318)), 255) << "the centre sits a little below the middle";
    EXPECT_EQ(qAlpha(mask.pixel(5, 5)), 0);
    // The fade reaches 0.46 * 1000 = 460 pixels sideways and 460 * 0.62 = 285 upwards, so row 318
    // - 285 - 4 = 29 is just outside it. The points 300 pixels to the right, checked next, lie
    // inside and are partly faded.
    EXPECT_EQ(qAlpha(mask.pixel(500, 318 - int(0.46 * 1000 * 0.62) - 4)), 0) << "0.62 as tall as wide";
    EXPECT_GT(qAlpha(mask.pixel(500 + 300, 318)), 0);
    EXPECT_LT(qAlpha(mask.pixel(500 + 300, 318)), 255);
    // Equal cache keys mean both images share the same data; a mask painted afresh with identical
    // pixels would have another key.
    EXPECT_EQ(ctl->blurMask(1000, 600).cacheKey(), mask.cacheKey()) << "kept for the same size";
}

TEST_F(BackdropTest, ThePanelPaintsTheScreenTakenBeforeItShows) {
    sim::SimScreenCapture capture;
    capture.scale = 1;
    capture.syncFrom(desk);
    screenCapture = &capture;
    makeController();

    // A quick press, let go well inside the show delay, never reads the screen.
    pressHeld();
    clock.advance(0.01);
    release();
    EXPECT_TRUE(capture.screenAreas().empty());
    EXPECT_TRUE(ctl->panel()->desktopPicture().isNull());

    pressHeld();
    EXPECT_TRUE(capture.screenAreas().empty()) << "read shortly before the panel shows, not at the press";
    // With a delay of 0.06 s this stops at 0.04 s, when the read has been requested but the panel
    // is still hidden. The later 0.03 s passes the delay.
    clock.advance(prefs.showDelay() - 0.02);
    ASSERT_FALSE(capture.screenAreas().empty());
    EXPECT_EQ(capture.screenAreas().back(), ctl->panel()->geometry()) << "the screen under the panel";
    // The capture finishes on a real thread that the simulated clock does not drive, so it is
    // awaited before time moves on.
    SerialQueue::waitAllIdle();
    clock.advance(0.03);
    ASSERT_TRUE(ctl->isVisible());
    const QImage& picture = ctl->panel()->desktopPicture();
    ASSERT_FALSE(picture.isNull());
    // The sizes match directly because the capture scale is 1.
    EXPECT_EQ(picture.size(), ctl->panel()->size());
    auto blurred = Backdrop::of(ctl->panel());
    ASSERT_TRUE(blurred);
    EXPECT_EQ(blurred->screenRect, QRectF(ctl->panel()->geometry()));

    // Hidden, the pictures of this screen are let go.
    ctl->cancel(EndReason::requested);
    EXPECT_TRUE(ctl->panel()->desktopPicture().isNull());
    EXPECT_FALSE(Backdrop::of(ctl->panel()));
}

} // namespace
} // namespace bq::test
