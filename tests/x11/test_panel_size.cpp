// The switcher's view lays its cards out for the screen the panel opens on:
// two RandR monitors of different sizes side by side, the panel opened under
// the pointer on one and then on the other.
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include "preferences/Preferences.h"
#include "switcher/SwitcherPanel.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

using namespace bq;
using namespace bq::xtest;

namespace {

bool xrandr(const QStringList& args) {
    return runProgram(QStringLiteral("xrandr"), args).status == 0;
}

class PanelSize : public ::testing::Test {
protected:
    void SetUp() override {
        // The physical sizes only keep the monitors' densities alike.
        ASSERT_TRUE(xrandr({"--setmonitor", "bq-left", "1280/338x1024/270+0+0", "screen"}));
        ASSERT_TRUE(xrandr({"--setmonitor", "bq-right", "640/169x1080/285+1280+0", "none"}));
        ASSERT_TRUE(spinUntil([] { return QGuiApplication::screens().size() == 2; }))
            << "Qt did not see the two monitors";
        desk = std::make_unique<XDesktop>();
        ASSERT_TRUE(desk->startXterm(QStringLiteral("one")));
        ASSERT_TRUE(desk->startXterm(QStringLiteral("two")));
        session = std::make_unique<SwitchSession>();
        ASSERT_TRUE(session->ok());
        session->prefs->setScreenChoice(ScreenChoice::pointer);
    }
    void TearDown() override {
        session.reset();
        desk.reset();
        xrandr({"--delmonitor", "bq-left"});
        xrandr({"--delmonitor", "bq-right"});
    }
    // Opens a switch with the pointer at (x, y); returns the view's size.
    QSize viewSizeWithPointerAt(int x, int y) {
        SwitcherController& ctl = *session->controller;
        EXPECT_EQ(XDesktop::xdotool({"mousemove", QString::number(x), QString::number(y)}).status, 0);
        EXPECT_TRUE(spinUntil([&] { return QCursor::pos() == QPoint(x, y); }));
        ctl.showFromCommandLine();
        EXPECT_TRUE(spinUntil([&] { return ctl.isVisible(); }));
        const QSize size = ctl.surface() ? ctl.surface()->size() : QSize();
        EXPECT_EQ(ctl.panel()->geometry().size(), size) << "the view fills the panel";
        ctl.cancel(EndReason::requested);
        EXPECT_TRUE(spinUntil([&] { return !ctl.isActive(); }));
        return size;
    }

    std::unique_ptr<XDesktop> desk;
    std::unique_ptr<SwitchSession> session;
};

} // namespace

TEST_F(PanelSize, TheViewFollowsThePanelToAScreenOfAnotherSize) {
    EXPECT_EQ(viewSizeWithPointerAt(300, 300), QSize(1280, 1024));
    EXPECT_EQ(viewSizeWithPointerAt(1500, 500), QSize(640, 1080));
    EXPECT_EQ(viewSizeWithPointerAt(10, 10), QSize(1280, 1024));
}
