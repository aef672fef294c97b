// The resident switcher, started by `brisquander` (app/cli/main.cpp) when
// the command line names no word: one per display, found by a second start
// through the session bus name and, without a bus, through an instance lock.
#include "app/AppDelegate.h"
#include "app/CommandServer.h"
#include "app/InstanceLock.h"
#include "app/TerminationSignals.h"
#include "app/cli/front/ResidentChannel.h"
#include "diagnostics/DeveloperJobs.h"
#include "diagnostics/StoreCopy.h"
#include "platform/DistributedNotifications.h"
#include "platform/FileDefaults.h"
#include "platform/TrackpadSettings.h"
#include "platform/x11/X11Backend.h"
#include "preferences/L10n.h"
#include "preferences/Preferences.h"
#include "settings/SettingsWindowController.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QLocale>
#include <QTimer>

#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <sys/prctl.h>

#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    // Known to ps and pkill by the command's name.
    prctl(PR_SET_NAME, "brisquander", 0, 0, 0);
    // A switch's screen pictures are large and short-lived. A fixed
    // threshold keeps each in pages of its own that go back to the system
    // when it is freed: the default one rises to the size of the first such
    // picture freed, and the heap then grows with every switch. Below it
    // (cards, small windows) the heap reuses its memory without page faults.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    // Each thread that allocates would otherwise get a heap of its own (up
    // to eight per core), and the pictures freed there stay spread over
    // them: 100 switches over 40 windows held about 8 MB more that way.
    mallopt(M_ARENA_MAX, 2);
    // The font configuration (a hundred files and the font caches, some
    // 20 ms) loads beside the connections to the desktop and the session
    // bus: the first panel waits for it, and Qt would load it later on
    // this thread. Fontconfig's start is safe from any thread.
    std::thread([] { FcInit(); }).detach();

    // Developer options that cannot run are refused before anything starts:
    // one line each on standard error, and a failure status.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const bq::DeveloperOptions developer = bq::DeveloperOptions::parse(arguments);
    if (const QStringList problems = bq::DeveloperJobs::problems(developer); !problems.isEmpty()) {
        for (const QString& line : problems)
            std::fprintf(stderr, "brisquander: %s\n", line.toLocal8Bit().constData());
        return 2;
    }
    // The jobs and films change settings as they go (a film's end closes the
    // tour, which counts as done): they work on a copy of the store, and the
    // user's own is never written. Never freed: the shared settings hold it
    // until the process has gone.
    if (developer.automation || !developer.film.isEmpty())
        bq::Defaults::installStandard(
            new bq::StoreCopy(bq::FileDefaults::defaultFolder() + "/" + bq::Defaults::appDomain() + ".json"));

    // Ask for the desktop before Qt does, so that a missing display is one
    // clear line instead of Qt's abort.
    std::string error;
    auto backend = bq::x11::X11Backend::create(&error);
    if (!backend) {
        std::fprintf(stderr, "brisquander: %s\n", error.c_str());
        return 1;
    }
    // Open at login starts the command users run, from this installation.
    backend->loginItem = std::make_unique<bq::x11::X11LoginItem>(
        QString(), QDir::cleanPath(QString::fromStdString(bq::programBesideSelf("brisquander"))));
    if (bq::x11::X11Connection::waylandSession())
        std::fprintf(stderr,
                     "brisquander: this is a Wayland session: only XWayland windows are seen, and the "
                     "shortcut works only while one of them has focus\n");

    // One switcher per display: a second start asks the first to reopen and
    // leaves (status 0), over the session bus where there is one.
    QDBusConnection bus = QDBusConnection::sessionBus();
    auto handOver = [&](int32_t holder) {
        // A developer job or film runs in its own process only: handing it
        // over would end with nothing written and a success status.
        if (!developer.jobs.empty() || !developer.film.isEmpty()) {
            const QString option = developer.jobs.empty()
                                       ? developer.film
                                       : bq::DeveloperOptions::optionName(developer.jobs.front().job);
            std::fprintf(stderr, "brisquander: another instance runs on this display; quit it to run %s\n",
                         option.toLocal8Bit().constData());
            return 1;
        }
        if (!(bus.isConnected() && backend->notifications->post(bq::reopenCommandNotification)))
            bq::InstanceLock::askToReopen(holder);
        return 0;
    };
    // A relaunch into the settings first waits, bounded, for the instance it
    // replaces to let go of its keys, its lock and the bus name.
    bq::waitForReplacedInstance([&] {
        return !bus.isConnected() || !bus.interface()->isServiceRegistered(QStringLiteral("app.brisquander"));
    });
    bq::InstanceLock::Outcome outcome{};
    int32_t holder = 0;
    std::unique_ptr<bq::InstanceLock> lock =
        bq::InstanceLock::acquire(bq::InstanceLock::defaultPath(), &outcome, &holder);
    if (outcome == bq::InstanceLock::Outcome::heldByAnother)
        return handOver(holder);
    if (bus.isConnected() && !bus.registerService(QStringLiteral("app.brisquander")))
        return handOver(0);

    QApplication::setDesktopFileName(QStringLiteral("app.brisquander"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brisquander"));
    QApplication::setApplicationVersion(QStringLiteral(BQ_VERSION));
    // The chosen language (the override, else the desktop's), before any text is made.
    bq::L10n::moveEarlierOverride();
    const QString language = bq::L10n::currentLanguage();
    bq::L10n::installTranslations(language);
    // Hebrew and Arabic read from the right: layouts and views mirror.
    QGuiApplication::setLayoutDirection(QLocale(language).textDirection());
    // A resident of the tray: closing a window of ours never ends the process.
    QApplication::setQuitOnLastWindowClosed(false);

    // The command line's words are answered here while this process runs:
    // before each, a round trip and the events it brings in, so the answer
    // sees every change made before it was asked.
    bq::x11::X11Connection* connection = backend->connection.get();
    bq::CommandServer commands(backend->platform(), [connection] {
        connection->sync();
        connection->pump();
    });
    if (lock)
        commands.listen(bq::commandSocketPath());
    backend->startEvents();
    bq::Preferences prefs(bq::Defaults::standard(), bq::TrackpadSettings::current());
    bq::AppDelegate delegate(backend->platform(), prefs, QApplication::arguments());
    delegate.exitProcess = [](int status) { QCoreApplication::exit(status); };
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&delegate] { delegate.aboutToQuit(); });
    bq::TerminationSignals::installReopen([&delegate] { delegate.reopen(); });
    if (lock)
        lock->announce();
    QTimer::singleShot(0, [&delegate] { delegate.start(); });
    // The loop's status: a developer job that failed ends it with its own.
    return app.exec();
}
