// The card hover buttons: when the capsule shows, where it goes, the pointer
// tolerance around it, clicks on its lights, its look in dark and light.
#include "surfaces/CardButtons.h"

#include "platform/Dispatch.h"
#include "render/layers/Renderer.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

using namespace bq;

namespace {

using A = CardButtons::Action;
const CardButtons::Actions kAll{A::close, A::minimize, A::fullScreen, A::quit};
// Empty slots keep their place: lights 0 and 1 still exist but carry no action, and fullScreen
// stays light 2.
const CardButtons::Actions kOtherDesktop{std::nullopt, std::nullopt, A::fullScreen, A::quit};

class CardButtonsTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order: the host first, then the scoped dispatch, and the
    // clock it refers to last. Keep this order when adding members.
    VirtualDispatch clock;
    ScopedDispatch scoped{clock};
    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
    CardButtons* buttons = nullptr;

    void SetUp() override {
        host->resize(800, 600);
        host->show();
        buttons = new CardButtons(host.get());
        QApplication::processEvents();
    }
    // A capsule point (y up) at the centre of light i.
    QPointF lightCentre(int i) const { return buttons->group().disc(i).frame().center(); }
};

} // namespace

// The limits are inclusive and both must hold: 84 by 40 shows, while one point less in either
// direction alone is refused.
TEST_F(CardButtonsTest, ACardMustBeAtLeast84By40) {
    struct Case {
        QSizeF size;
        bool shows;
    } cases[] = {{{84, 40}, true}, {{83, 40}, false}, {{84, 39}, false}, {{300, 200}, true}};
    for (const Case& c : cases) {
        // Each case starts from a hidden capsule, so a refused card is not judged by the capsule
        // of the case before it.
        buttons->hide(false);
        buttons->show(CardHover{1, QRectF(QPointF(200, 200), c.size), CardHover::Placement::corner}, kAll);
        // Time moves only when the test advances the clock; 0.2 s lets the capsule fade in before
        // its visibility is asked.
        clock.advance(0.2);
        EXPECT_EQ(buttons->groupVisible(), c.shows) << c.size.width() << "x" << c.size.height();
    }
}

TEST_F(CardButtonsTest, PlacementAtTheCornerOrRowEndClampedInside) {
    const QSizeF b(800, 600);
    // Rectangles are y up, so the card's upper edge is at 300. The capsule of 124 by 34 sits 4 pt
    // inside the upper left corner: x = 100 + 4, y = 300 - 4 - 34 = 262.
    EXPECT_EQ(CardButtons::placement({0, QRectF(100, 100, 300, 200), CardHover::Placement::corner}, b),
              QRectF(104, 262, 124, 34));
    // At a row's end the capsule is 4 pt inside the right edge, 500 - 4 - 124 = 372, and centred
    // in the row's height, 100 + (50 - 34) / 2 = 108.
    EXPECT_EQ(CardButtons::placement({0, QRectF(100, 100, 400, 50), CardHover::Placement::rowEnd}, b),
              QRectF(372, 108, 124, 34));
    // At the very left and bottom: never below 4 pt; at the right and top: 4 pt inside.
    EXPECT_EQ(
        CardButtons::placement({0, QRectF(-50, -100, 120, 120), CardHover::Placement::corner}, b).topLeft(),
        QPointF(4, 4));
    // Unclamped, this capsule would start at (704, 622) and leave the 800 by 600 host on both
    // axes. With y up, `bottom()` is its upper edge.
    const QRectF tr =
        CardButtons::placement({0, QRectF(700, 560, 200, 100), CardHover::Placement::corner}, b);
    EXPECT_EQ(tr.right(), 800 - 4);
    EXPECT_EQ(tr.bottom(), 600 - 4);
}

TEST_F(CardButtonsTest, ThePointerMayStray6PointsAroundTheCapsule) {
    std::optional<std::pair<CardHover, CardButtons::Actions>> answer;
    // The lambda captures `answer` by reference, so changing that variable changes which card the
    // next pointerMoved finds.
    buttons->resolve = [&](QPointF) { return answer; };
    const CardHover card{2, QRectF(100, 100, 300, 200), CardHover::Placement::corner};
    answer = std::pair{card, kAll};
    buttons->pointerMoved(QPointF(200, 200));
    clock.advance(0.2);
    ASSERT_TRUE(buttons->groupVisible());
    EXPECT_EQ(buttons->debugSummary(),
              "card=2 buttons=[close,minimize,fullScreen,quit] hidden=false alpha=1.00");

    answer.reset(); // the pointer is on no card any more
    const QRectF f = buttons->capsuleFrame();
    buttons->pointerMoved(QPointF(f.left() - 5, f.top() + 10));
    EXPECT_TRUE(buttons->shown()) << "within 6 pt of the capsule it stays";
    // At 8 pt the pointer is past the tolerance. `shown()` turns false at once, while the capsule
    // itself still has to fade.
    buttons->pointerMoved(QPointF(f.left() - 8, f.top() + 10));
    EXPECT_FALSE(buttons->shown());
    // Fading out: still shown, at the alpha drawn; clicks pass once below half.
    clock.advance(0.02);
    EXPECT_TRUE(buttons->debugSummary().endsWith(" hidden=false alpha=" +
                                                 QString::asprintf("%.2f", buttons->alpha())))
        << buttons->debugSummary().toStdString();
    // The fade crosses half between the two checks: 0.02 s after the start alpha is still above
    // 0.5, and at 0.07 s it is below 0.5 but not yet zero.
    EXPECT_GT(buttons->alpha(), 0.5);
    EXPECT_FALSE(buttons->group().testAttribute(Qt::WA_TransparentForMouseEvents))
        << "above half it takes clicks";
    clock.advance(0.05);
    EXPECT_LT(buttons->alpha(), 0.5);
    EXPECT_GT(buttons->alpha(), 0);
    // The three states part here: the widget is not hidden until the fade ends, yet below half it
    // already lets clicks through and no longer counts as visible.
    EXPECT_FALSE(buttons->group().isHidden());
    EXPECT_TRUE(buttons->group().testAttribute(Qt::WA_TransparentForMouseEvents)) << "below half clicks pass";
    EXPECT_FALSE(buttons->groupVisible());
    clock.advance(0.2);
    EXPECT_FALSE(buttons->groupVisible()) << "faded out";
    EXPECT_TRUE(buttons->debugSummary().endsWith(" hidden=true alpha=0.00"))
        << buttons->debugSummary().toStdString();
    // Shown again, it takes clicks again.
    answer = std::pair{card, kAll};
    buttons->pointerMoved(QPointF(200, 200));
    // The clock has not moved since the pointer came back, so clicks must be accepted from the
    // start of the new fade-in, not from its half.
    EXPECT_FALSE(buttons->group().testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(CardButtonsTest, PressAndReleaseOnDifferentLightsDoNothing) {
    std::vector<std::pair<A, int>> done;
    buttons->onAction = [&](A a, int i) { done.push_back({a, i}); };
    buttons->show(CardHover{3, QRectF(100, 100, 300, 200), CardHover::Placement::corner}, kAll);
    LightGroup& g = buttons->group();
    g.pointerAt(lightCentre(0)); // expands
    ASSERT_TRUE(g.expanded());
    // The press lands on light 0 and the release on light 1, so neither action may run.
    g.mouseDownAt(lightCentre(0));
    g.pointerAt(lightCentre(1));
    g.mouseUpAt(lightCentre(1));
    clock.advance(0.5);
    EXPECT_TRUE(done.empty());
    // After 0.5 s the animations are over: light 0 is back at its normal size, and light 1 keeps
    // the hover scale of 1.12.
    EXPECT_EQ(g.disc(0).presentation(clock.now()).transform, Transform3D::scale(1, 1, 1));
    EXPECT_EQ(g.disc(1).presentation(clock.now()).transform, Transform3D::scale(1.12, 1.12, 1))
        << "still hovered";

    g.mouseDownAt(lightCentre(1));
    g.mouseUpAt(lightCentre(1));
    ASSERT_EQ(done.size(), 1u);
    // The callback gets the action of the light and the index given in CardHover, here 3.
    EXPECT_EQ(done[0], (std::pair{A::minimize, 3}));
    // No time has passed since the click, so the capsule drops its card and hides at once instead
    // of fading.
    EXPECT_EQ(buttons->debugSummary().left(6), "card=-");
    EXPECT_TRUE(buttons->debugSummary().contains("hidden=true"));
}

TEST_F(CardButtonsTest, EmptyLightsAreGreyAndInert) {
    std::vector<A> done;
    buttons->onAction = [&](A a, int) { done.push_back(a); };
    for (bool dark : {true, false}) {
        buttons->dark = dark;
        buttons->hide(false);
        buttons->show(CardHover{0, QRectF(100, 100, 300, 200), CardHover::Placement::corner}, kOtherDesktop);
        LightGroup& g = buttons->group();
        // An empty light has one grey for its fill and a darker one for its border, in both looks.
        // Checking the red channel tells these greys from each other.
        const double fill = dark ? 0.36 : 0.8, border = dark ? 0.28 : 0.68;
        for (int i : {0, 1}) {
            EXPECT_NEAR(g.disc(i).backgroundColor().redF(), fill, 0.01) << dark;
            EXPECT_NEAR(g.disc(i).borderColor().redF(), border, 0.01) << dark;
            EXPECT_TRUE(g.glyph(i).contents().isNull());
        }
        // Light 2 has an action in the same set, which shows that only the empty slots lose their
        // glyph.
        EXPECT_FALSE(g.glyph(2).contents().isNull());
        g.pointerAt(lightCentre(0));
        g.mouseDownAt(lightCentre(0));
        g.mouseUpAt(lightCentre(0));
    }
    EXPECT_TRUE(done.empty());
}

TEST_F(CardButtonsTest, RendersCollapsedAndExpandedInDarkAndLight) {
    QString dir = QCoreApplication::applicationDirPath() + "/png";
    QDir().mkpath(dir);
    for (bool dark : {true, false}) {
        buttons->dark = dark;
        // Two columns of 124 and three rows of 34 with gaps: 5 + 124 + 20 + 124 + 5 = 278 wide,
        // and rows at 5, 44 and 83, so the last ends 5 above the lower edge at 122.
        QImage strip(124 * 2 + 30, 34 * 3 + 20, QImage::Format_ARGB32_Premultiplied);
        strip.fill(dark ? QColor(40, 44, 52) : QColor(225, 228, 235));
        QPainter p(&strip);
        int y = 5;
        for (const CardButtons::Actions& actions :
             {kAll, kOtherDesktop, CardButtons::Actions{A::closeFront, A::hide, A::restore, A::quit}}) {
            buttons->hide(false);
            buttons->show(CardHover{0, QRectF(100, 100, 300, 200), CardHover::Placement::corner}, actions);
            clock.advance(0.5);
            LightGroup& g = buttons->group();
            const QImage collapsed = render(*g.rootLayer(), clock.now(), 1);
            p.drawImage(5, y, collapsed);
            // Light 2 has an action in all three sets, so hovering it is a fair test for each of
            // them.
            g.pointerAt(QPointF(g.disc(2).frame().center()));
            clock.advance(0.5);
            const QImage expanded = render(*g.rootLayer(), clock.now(), 1);
            p.drawImage(25 + 124, y, expanded);
            y += 39;
            // A disc per action is drawn, and the pointer over them changes the drawing.
            auto drawn = [](const QImage& img) {
                int n = 0;
                for (int yy = 0; yy < img.height(); ++yy)
                    for (int xx = 0; xx < img.width(); ++xx)
                        n += qAlpha(img.pixel(xx, yy)) > 128;
                return n;
            };
            // Only lights with an action count: the set with two empty slots needs more than 200
            // pixels over half opaque, a full one more than 400.
            const auto discs = 4 - std::count(actions.begin(), actions.end(), std::nullopt);
            EXPECT_GT(drawn(collapsed), 100 * int(discs)) << (dark ? "dark" : "light");
            EXPECT_NE(collapsed, expanded) << (dark ? "dark" : "light") << ": the hover shows";
        }
        // The painter must finish before the strip is scaled and saved.
        p.end();
        strip.scaled(strip.size() * 3).save(dir + (dark ? "/buttons-dark.png" : "/buttons-light.png"));
    }
}
