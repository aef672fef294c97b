/*
 * Runs the switcher in a child process for benchmarks and summarises their timings.
 * startSwitcherHost launches the given executable with --host and blocks until the child's output
 * says ready; runSwitcherHost is the other side, which builds the services, binds the hot key and
 * prints that word from its event loop. Stats keeps raw samples and sorts a copy whenever a median
 * or a printed row is wanted.
 */
#include "bench/support/SwitchHost.h"

#include "platform/FileDefaults.h"
#include "platform/HotKeys.h"
#include "platform/LinuxTrackpadSettings.h"
#include "platform/x11/X11Backend.h"
#include "preferences/Preferences.h"
#include "surfaces/SurfaceFactory.h"
#include "switcher/HotKeyCenter.h"
#include "switcher/SwitcherController.h"
#include "windows/AppTracker.h"
#include "windows/DesktopSpaces.h"
#include "windows/ScreenRecordingPermission.h"
#include "windows/WindowCapture.h"
#include "windows/WindowSource.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace bench {

using namespace bq;

bool startSwitcherHost(QProcess& host, const char* self) {
    // The child's stderr passes straight through to ours, which leaves its stdout to carry the
    // ready word.
    host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    host.start(QString::fromLocal8Bit(self), {QStringLiteral("--host")});
    // Allows 5 s to start and 20 s for the first output; the tests short-circuit, so output is
    // read only once some has arrived.
    if (!host.waitForStarted(5000) || !host.waitForReadyRead(20000) ||
        !host.readAllStandardOutput().contains("ready")) {
        std::fprintf(stderr, "the switcher did not start\n");
        return false;
    }
    return true;
}

int runSwitcherHost(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir store;
    std::string error;
    auto backend = x11::X11Backend::create(&error);
    if (!backend) {
        std::fprintf(stderr, "host: %s\n", error.c_str());
        return 1;
    }
    backend->startEvents();
    FileDefaults defaults(Defaults::appDomain(), store.path());
    LinuxTrackpadSettings trackpad;
    Preferences prefs(defaults, trackpad);
    DesktopSpaces desktopSpaces(*backend->windowServer);
    WindowSource windows(*backend->windowServer, *backend->accessibility, *backend->permissions,
                         desktopSpaces);
    ScreenRecordingPermission permission(*backend->permissions);
    ScreenRecordingPermission::setShared(&permission);
    AppTracker tracker(*backend->workspace, windows, *backend->permissions);
    tracker.start();
    // Stays null when the backend has no screen capture, and the controller is then handed a null
    // pointer.
    std::unique_ptr<WindowCapture> capture;
    if (backend->screenCapture)
        capture = std::make_unique<WindowCapture>(*backend->screenCapture, *backend->permissions);
    SwitcherController::Services s;
    s.platform = backend->platform();
    s.input = backend->input.get();
    s.windows = &windows;
    s.desktopSpaces = &desktopSpaces;
    s.tracker = &tracker;
    s.prefs = &prefs;
    s.capture = capture.get();
    s.makeSurface = [](LayoutStyle layout, QWidget* parent) { return makeSurface(layout, parent); };
    SwitcherController controller(std::move(s));
    HotKeyCenter hotKeys(*backend->hotKeys);
    auto step = [&](bool forward) {
        controller.shortcutPressed(forward ? SwitchDirection::forward : SwitchDirection::backward,
                                   SwitchScope::allWindows, EventFlag::option);
    };
    if (!hotKeys.registerHotKey(48, EventFlag::option, [&] { step(true); })) {
        std::fprintf(stderr, "host: Option-Tab is taken\n");
        return 1;
    }
    // The warm-up comes before the word, so a parent that reads it knows prewarm has returned. The
    // flush is needed because stdout into a pipe is buffered and would hold back so short a line.
    QTimer::singleShot(300, [&] {
        controller.prewarm();
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return app.exec();
}

std::optional<double> Stats::median() const {
    if (ms.empty())
        return std::nullopt;
    std::vector<double> s = ms;
    std::sort(s.begin(), s.end());
    return s[s.size() / 2];
}

void Stats::print(const char* what) const {
    if (ms.empty()) {
        std::printf("%-58s no samples\n", what);
        return;
    }
    std::vector<double> s = ms;
    std::sort(s.begin(), s.end());
    // Nearest rank: with 10 samples, 0.9 x 9 + 0.5 = 8.6 is cut to index 8. With 4 samples,
    // at(0.5) is index 2, the same one median() picks.
    auto at = [&](double q) { return s[std::min(s.size() - 1, size_t(q * double(s.size() - 1) + 0.5))]; };
    std::printf("%-58s median %6.2f ms  p90 %6.2f ms  max %6.2f ms  (n=%zu)\n", what, at(0.5), at(0.9),
                s.back(), s.size());
}

} // namespace bench
