// The search bar and the permission hint over the switcher panel: placement,
// texts, the caret's blinking and the hint's click.
#include "surfaces/PermissionHint.h"
#include "surfaces/SearchBar.h"

#include "platform/Dispatch.h"
#include "render/layers/Renderer.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

using namespace bq;

namespace {

class OverlaysTest : public ::testing::Test {
protected:
    VirtualDispatch clock;
    ScopedDispatch scoped{clock};
    QWidget panel;
    SearchBar* bar = nullptr;
    PermissionHint* hint = nullptr;

    void SetUp() override {
        panel.resize(1000, 800);
        bar = new SearchBar(&panel);
        bar->resize(1000, 800);
        hint = new PermissionHint(&panel);
        panel.show();
        QApplication::processEvents();
    }

    // The glass's frame in the bar (y up).
    QRectF glassFrame() const { return bar->glass().frame(); }
};

double alphaOf(const TextLayer& t) {
    return t.string().runs.at(0).color.alphaF();
}

} // namespace

TEST_F(OverlaysTest, EmptyQueryShowsThePromptAndNoCount) {
    EXPECT_TRUE(bar->isHidden());
    bar->update("", 4, "Search windows and apps", true, std::nullopt, 2);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_FALSE(bar->glass().isHidden());
    EXPECT_EQ(bar->text().string().plainText(), "Search windows and apps");
    EXPECT_NEAR(alphaOf(bar->text()), 0.42, 0.005);
    EXPECT_TRUE(bar->countPill().isHidden());
    EXPECT_TRUE(bar->count().isHidden());
    EXPECT_EQ(bar->caret().frame().x(), 54);
    EXPECT_EQ(bar->text().frame(), QRectF(54, 15, 506 - 24, 26));
    // No place asked for: 150 pt below the top, centred.
    EXPECT_EQ(glassFrame(), QRectF(220, 650, 560, 58));
}

TEST_F(OverlaysTest, ResultCountTexts) {
    struct Case {
        int count;
        const char* text;
        double alpha;
    } cases[] = {{0, "No matches", 0.5}, {1, "1 result", 0.75}, {12, "12 results", 0.75}};
    for (const Case& c : cases) {
        bar->update("term", c.count, "Search windows and apps", true, std::nullopt, 2);
        EXPECT_EQ(bar->count().string().plainText(), c.text);
        EXPECT_NEAR(alphaOf(bar->count()), c.alpha, 0.005) << c.text;
        EXPECT_FALSE(bar->countPill().isHidden());
        // The pill ends 16 pt from the right edge and the text field gives way to it.
        const QRectF pill = bar->countPill().frame();
        EXPECT_EQ(pill.x() + pill.width(), 544);
        EXPECT_EQ(bar->text().frame().width(), 506 - (pill.width() + 28));
        EXPECT_EQ(bar->text().string().plainText(), "term");
        EXPECT_GT(bar->caret().frame().x(), 56); // after the typed text
        EXPECT_LE(bar->caret().frame().x(), 56 + bar->text().frame().width());
    }
}

TEST_F(OverlaysTest, BarStaysInsideThePanel) {
    bar->update("a", 1, "p", true, 10.0, 2); // asked for a place too low
    EXPECT_EQ(glassFrame().y(), 40);
    bar->update("a", 1, "p", true, 760.0, 2); // too high: the top stays 70 pt below the panel's top
    EXPECT_EQ(glassFrame().y(), 800 - 70 - 58);
    bar->update("a", 1, "p", true, 300.5, 2);
    EXPECT_EQ(glassFrame().y(), 300);
}

TEST_F(OverlaysTest, LongPromptShrinksToNinePoints) {
    EXPECT_EQ(SearchBar::promptFontSize("Search windows and apps", 482), 20);
    const double mid = SearchBar::promptFontSize("Search windows, tabs and apps and a little more text", 300);
    EXPECT_LT(mid, 20);
    EXPECT_EQ(mid * 2, std::floor(mid * 2)); // half-point steps
    EXPECT_EQ(SearchBar::promptFontSize(QString(400, 'W'), 100), 9);
}

TEST_F(OverlaysTest, CaretBlinksAndASecondUpdateDoesNotRestartIt) {
    bar->update("", 0, "Search", true, std::nullopt, 2);
    EXPECT_EQ(bar->caret().presentation(clock.now()).opacity, 1);
    clock.advance(0.3);
    bar->update("a", 1, "Search", true, std::nullopt, 2);
    clock.advance(0.3); // 0.6 s into the first cycle: off
    EXPECT_LT(bar->caret().presentation(clock.now()).opacity, 0.01);
    clock.advance(0.5); // 1.1 s: on again
    EXPECT_EQ(bar->caret().presentation(clock.now()).opacity, 1);
}

TEST_F(OverlaysTest, HintIsCentredAboveThePanelBottomAndClickable) {
    int clicks = 0;
    hint->onClick = [&] { ++clicks; };
    EXPECT_TRUE(hint->isHidden());
    hint->show("Allow Screen Recording to see window previews", QRectF(0, 0, 1000, 800), 2);
    EXPECT_FALSE(hint->isHidden());
    EXPECT_FALSE(hint->glass().isHidden());
    // Widget geometry is y down: the bottom edge 56 pt above the panel's bottom.
    const QRect g = hint->geometry();
    EXPECT_NEAR(g.center().x() + 0.5, 500, 1);
    EXPECT_EQ(800 - (g.y() + g.height()), 56);
    EXPECT_EQ(g.height(), 34);
    EXPECT_EQ(hint->text().frame().width(), g.width() - 48);
    EXPECT_EQ(hint->text().string().plainText(), "Allow Screen Recording to see window previews");

    QPointF inside(g.width() / 2.0, 17);
    QMouseEvent press(QEvent::MouseButtonPress, inside, hint->mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(hint, &press);
    EXPECT_EQ(clicks, 1);
    // The bar never takes the mouse.
    EXPECT_TRUE(bar->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(OverlaysTest, RenderBothOverlays) {
    bar->update("term", 3, "Search windows and apps", true, 500.0, 1);
    hint->show("Allow Accessibility to switch to exact windows", QRectF(0, 0, 1000, 800), 1);
    QApplication::processEvents();
    QImage shot(1000, 800, QImage::Format_ARGB32_Premultiplied);
    shot.fill(QColor(70, 90, 120));
    QPainter p(&shot);
    p.drawImage(0, 0, render(*bar->rootLayer(), clock.now(), 1));
    p.drawImage(hint->geometry().topLeft(), render(*hint->rootLayer(), clock.now(), 1));
    p.end();
    const QString dir = QCoreApplication::applicationDirPath() + "/png";
    QDir().mkpath(dir);
    shot.save(dir + "/overlays.png");

    // The glass shows where the bar is and nowhere beside it.
    const QRectF g = glassFrame();
    const int midRow = 800 - 1 - int(g.center().y());
    EXPECT_NE(shot.pixelColor(int(g.x()) + 30, midRow), QColor(70, 90, 120));
    EXPECT_EQ(shot.pixelColor(int(g.x()) - 20, midRow), QColor(70, 90, 120));
}

TEST(Symbols, PadlockHasAShackleOverItsBody) {
    const std::optional<QImage> lock = symbolImage("lock.fill", Qt::black, 11);
    ASSERT_TRUE(lock.has_value());
    const QImage& img = *lock;
    auto inked = [&](double fx, double fy) {
        return qAlpha(img.pixel(int(fx * img.width()), int(fy * img.height()))) > 128;
    };
    EXPECT_TRUE(inked(0.3, 0.8));    // the body is filled beside its keyhole
    EXPECT_TRUE(inked(0.5, 0.08));   // the shackle's arch
    EXPECT_FALSE(inked(0.5, 0.3));   // open inside the shackle
    EXPECT_FALSE(inked(0.05, 0.05)); // clear corners
}
