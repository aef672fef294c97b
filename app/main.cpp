// Entry point: the command-line words first; anything else starts the
// resident switcher.
#include "app/AppDelegate.h"
#include "app/CommandLine.h"
#include "platform/DistributedNotifications.h"
#include "platform/x11/X11Backend.h"

#include <QApplication>
#include <QDBusConnection>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    if (std::optional<int> status = bq::runCommandLine(argc, argv))
        return *status;

    // Ask for the desktop before Qt does, so that a missing display is one
    // clear line instead of Qt's abort.
    std::string error;
    auto backend = bq::x11::X11Backend::create(&error);
    if (!backend) {
        std::fprintf(stderr, "brisquander: %s\n", error.c_str());
        return 1;
    }

    QApplication::setDesktopFileName(QStringLiteral("app.brisquander"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brisquander"));
    // An accessory: closing a window of ours never ends the process.
    QApplication::setQuitOnLastWindowClosed(false);

    // One switcher per session: a second start hands over to the first.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && !bus.registerService(QStringLiteral("app.brisquander"))) {
        backend->notifications->post(bq::reopenCommandNotification);
        return 0;
    }

    backend->startEvents();
    bq::AppDelegate delegate(backend->platform(), QApplication::arguments());
    delegate.exitProcess = [](int status) { QCoreApplication::exit(status); };
    QObject::connect(&app, &QCoreApplication::aboutToQuit,
                     [&delegate] { delegate.applicationWillTerminate(); });
    QTimer::singleShot(0, [&delegate] { delegate.applicationDidFinishLaunching(); });
    app.exec();
    return 0;
}
