// The window dump: what the window model and the capture side each know
// about the other applications' windows, with a small test capture of each.
#include "diagnostics/Jobs.h"
#include "diagnostics/OutputFiles.h"

#include "platform/Permissions.h"
#include "platform/ScreenCapture.h"
#include "platform/WindowServer.h"
#include "platform/Workspace.h"
#include "switcher/ItemList.h"
#include "windows/ScreenRecordingPermission.h"
#include "windows/WindowSource.h"

#include <map>
#include <set>

namespace bq::Jobs {

namespace {

QString yesNo(bool b) {
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// Merges two window listings, matches them by id against what the capture side offers, and writes
// one line per window. A window that fails at any step still gets its line, with the reason at the
// end.
Script dumpWindows(DiagnosticsServices* s, QString file) {
    const Platform& p = s->platform;
    QStringList lines;
    ScreenRecordingPermission* screen = ScreenRecordingPermission::shared();
    // The shared permission object decides when there is one; otherwise the platform's own
    // preflight check does.
    const bool mayCapture = screen ? screen->screenCaptureAllowed() : p.permissions->preflightScreenCapture();
    lines << QStringLiteral("screenRecording=") + yesNo(mayCapture) + QStringLiteral(" accessibility=") +
                 yesNo(p.permissions->accessibilityTrusted());

    const int32_t own = p.workspace->ownPID();
    std::vector<RunningApp> apps;
    std::map<int32_t, RunningApp> byPID;
    for (const RunningApp& app : p.workspace->runningApplications()) {
        if (app.activationPolicy != ActivationPolicy::regular || app.pid == own)
            continue;
        apps.push_back(app);
        byPID[app.pid] = app;
    }
    std::set<int32_t> pids;
    for (const RunningApp& app : apps)
        pids.insert(app.pid);

    std::vector<WindowInfo> listed = s->windows->windows(pids, true, {});
    // Holds the ids already in listed, so the second scan adds only windows the first did not
    // have.
    std::set<uint32_t> seen;
    for (const WindowInfo& w : listed)
        seen.insert(w.id);
    WindowSource* source = s->windows;
    // Works on a copy of the apps, apart from the containers this coroutine keeps using.
    auto scan = onWorker([source, apps] { return source->offscreenWindows(apps); });
    const std::vector<WindowInfo> offscreen = *co_await scan;
    for (const WindowInfo& w : offscreen)
        if (seen.insert(w.id).second)
            listed.push_back(w);

    std::map<uint32_t, CapturableWindow> capturable;
    // Null without permission, which leaves capturable empty. Every window then ends as MISSING
    // below, so the capture lambda is reached only with a capture object present.
    ScreenCapture* capture = mayCapture ? p.screenCapture : nullptr;
    if (capture) {
        auto listing = onWorker([capture] { return capture->shareableWindows(false); });
        const auto content = *co_await listing;
        if (content)
            for (const CapturableWindow& w : *content)
                capturable[w.id] = w;
    }
    // The capture side knows no window layers: they come from the window list.
    std::map<uint32_t, int> layers;
    // Entries without a window number cannot be matched and are skipped; an entry without a layer
    // counts as layer 0.
    for (const WindowListEntry& e : p.windowServer->windowList(windowListAll))
        if (e.number)
            layers[*e.number] = e.layer.value_or(0);
    lines << QStringLiteral("sck windows=%1 listed=%2").arg(capturable.size()).arg(listed.size());

    for (const WindowInfo& w : listed) {
        const auto owner = byPID.find(w.pid);
        // "?" stands for an owner that is not among the apps gathered above, or one with an empty
        // name.
        QString line = owner != byPID.end() && !owner->second.localizedName.isEmpty()
                           ? owner->second.localizedName
                           : QStringLiteral("?");
        line += QStringLiteral(" [") + kindName(w.kind);
        if (w.kind == WindowInfo::Kind::otherDesktop)
            line += QLatin1Char(' ') + QString::number(w.desktopNumber);
        // Sizes are cut to whole numbers, and of the title only its presence is noted, so the text
        // of window titles stays out of the file.
        line += QStringLiteral("] ") + QString::number(int(w.bounds.width())) + QLatin1Char('x') +
                QString::number(int(w.bounds.height())) + QStringLiteral(" title=") +
                (w.title.isEmpty() ? QStringLiteral("no") : QStringLiteral("yes"));
        const auto found = capturable.find(w.id);
        if (found == capturable.end()) {
            lines << line + QStringLiteral(" sck=MISSING");
            continue;
        }
        // A copy, because the worker's lambda needs a value of its own.
        const CapturableWindow target = found->second;
        // Tested with count first, so a window the list does not know is given layer 0 without
        // adding an entry to the map.
        line += QStringLiteral(" sck onScreen=") + yesNo(target.onScreen) + QStringLiteral(" layer=") +
                QString::number(layers.count(w.id) ? layers[w.id] : 0);
        // Awaited inside the loop, so the captures run one after another and the lines keep the
        // order of listed.
        auto shot = onWorker([capture, target] { return capture->captureImage(target, QSize(400, 250)); });
        const QImage picture = *co_await shot;
        // A null picture is the only sign of failure, so the onScreen flag from the earlier
        // listing picks which of the two messages is written.
        if (picture.isNull()) {
            // X11 gives no error object: the two ways a capture fails here.
            line += target.onScreen
                        ? QStringLiteral(" capture=ERROR X11 2 the window's pixels could not be read")
                        : QStringLiteral(" capture=ERROR X11 1 the window is not shown");
        } else {
            // The size comes from the picture received, which need not be the 400 x 250 that was
            // asked for.
            line += QStringLiteral(" capture=ok %1x%2 ").arg(picture.width()).arg(picture.height()) +
                    Pictures::opacitySummary(picture);
        }
        lines << line;
    }
    OutputFiles::writeText(file, OutputFiles::logText(lines));
}

} // namespace bq::Jobs
