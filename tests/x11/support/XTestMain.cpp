// Entry point of every X11 test program (each tests/x11/test_*.cpp gets it
// from tests/x11/CMakeLists.txt: a new test file needs nothing of its own).
//
// The tests drive a desktop: they start terminals, move windows between
// desktops, grab the keyboard. They run only inside the private desktop that
// tools/xsession.sh starts (ctest gives each test one of its own), recognised by the variable it exports
// (BQ_OPENBOX_PID, its window manager); anywhere else, a developer's own
// desktop included, the program touches nothing and exits with status 77,
// which ctest reports as skipped:
//   tools/xsession.sh build/tests/x11/x11_test_switch --gtest_filter='RealSwitch.*'
//
// The paths the tests need (the brisquander command, the multi-window helper,
// the source tree) are built in, so a program runs the same outside ctest;
// variables of the same names still override them.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Why this is not the private desktop; empty when it is.
std::string notPrivateDesktop() {
    const char* openbox = std::getenv("BQ_OPENBOX_PID");
    if (!openbox || !*openbox)
        return "BQ_OPENBOX_PID is not set";
    if (!std::getenv("DISPLAY"))
        return "DISPLAY is not set";
    QFile comm(QStringLiteral("/proc/%1/comm").arg(QString::fromLatin1(openbox).toInt()));
    if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "openbox")
        return "its window manager (process " + std::string(openbox) + ") is not running";
    return {};
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Listing needs no desktop (ctest lists every program before it runs).
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    if (std::string why = notPrivateDesktop(); !why.empty()) {
        std::printf("skipped: these tests need the private desktop of tools/xsession.sh (%s)\n", why.c_str());
        return 77;
    }
    setenv("BQ_BINARY", BQ_BUILT_BINARY, 0);
    setenv("BQ_MULTIWINDOW", BQ_BUILT_MULTIWINDOW, 0);
    setenv("BQ_SOURCE_DIR", BQ_BUILT_SOURCE_DIR, 0);
    // The developer jobs and films the tests run keep to a quarter of their
    // paced waits (README, developer notes).
    setenv("BQ_TIME_SCALE", "0.25", 0);
    // Settings and status files of a test never touch the session's own.
    QTemporaryDir home;
    setenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit().constData(), 1);
    setenv("XDG_CACHE_HOME", (home.path() + "/cache").toLocal8Bit().constData(), 1);
    // A returning user: the first-run tour stays closed unless a test starts
    // one in a settings folder of its own.
    QDir().mkpath(home.path() + "/config/app.brisquander");
    QFile done(home.path() + "/config/app.brisquander/app.brisquander.json");
    if (done.open(QIODevice::WriteOnly))
        done.write("{\"onboardingDone\": true}\n");
    done.close();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
