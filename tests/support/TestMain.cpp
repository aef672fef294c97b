// Entry point of every unit-test binary: a QApplication on the offscreen
// platform, so drawing and timers work without a display.
#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (!std::getenv("BQ_TEST_USE_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Settings and status files of a test never touch the user's own.
    QTemporaryDir home;
    setenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit().constData(), 1);
    setenv("XDG_CACHE_HOME", (home.path() + "/cache").toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
