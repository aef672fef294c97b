// The short jobs: the rival quit, the desktop picture and the tab report.
#include "diagnostics/Jobs.h"
#include "diagnostics/OutputFiles.h"

#include "platform/Permissions.h"
#include "platform/Workspace.h"
#include "switcher/ShortcutHealth.h"
#include "windows/TabSource.h"

namespace bq::Jobs {

namespace {

// Gives "none" alike for no health object, no rival and a rival without an identifier, so the
// report has a word in that place in each case.
QString rivalIdentifier(ShortcutHealth* health) {
    if (!health || !health->rival() || health->rival()->desktopID.isEmpty())
        return QStringLiteral("none");
    return health->rival()->desktopID;
}

} // namespace

// The identifier is read before the request, as the rival may be gone afterwards. The wait gives
// it three seconds to quit; the outcome and the rival are then read afresh.
Script quitRival(DiagnosticsServices* s, QString file) {
    const QString before = rivalIdentifier(s->health);
    if (s->health)
        s->health->quitRival();
    co_await sleepFor{3.0};
    const QString quit = s->health ? s->health->lastQuit() : QString();
    OutputFiles::writeText(file, QStringLiteral("rival before: ") + before + QStringLiteral("; ") + quit +
                                     QStringLiteral("; rival now: ") + rivalIdentifier(s->health) +
                                     QLatin1Char('\n'));
}

Script desktopShot(DiagnosticsServices* s, QString file) {
    if (s->desktopPicture) {
        // The worker calls its own copy of the function, so it does not reach into the services
        // from another thread.
        auto picture = s->desktopPicture;
        auto shot = onWorker([picture] { return picture(1400); });
        const QImage image = *co_await shot;
        OutputFiles::writeImage(file, image, "JPEG");
    }
}

// Permission, applications and arguments are collected on the main thread and copied into the
// work; only the dump itself runs on the worker.
Script dumpTabs(DiagnosticsServices* s, QString file) {
    Accessibility* ax = s->platform.accessibility;
    const bool trusted = s->platform.permissions->accessibilityTrusted();
    const std::vector<RunningApp> apps = s->platform.workspace->runningApplications();
    const QStringList arguments = s->arguments;
    auto dump = onWorker([ax, trusted, apps, arguments, file] {
        TabSource::dumpTabs(*ax, trusted, apps, arguments, file);
        // The awaiter stores its result in an optional, which cannot hold void, so the work
        // returns a value that nobody reads.
        return true;
    });
    co_await dump;
}

} // namespace bq::Jobs
