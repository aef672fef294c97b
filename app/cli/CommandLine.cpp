/*
 * Runs a command word against a desktop and a notification centre that the caller supplies as
 * functions, and writes through two caller-given sinks. run picks the command from the first
 * argument; list and focus then ask for the desktop, show only for the notification centre.
 * Because nothing here assumes whose desktop it is, the same class serves the resident process,
 * with its own Platform, and a separate process through runCommandLine, which opens an X11
 * connection when first asked. An empty result from run means that the arguments were no command
 * at all.
 */
#include "app/cli/CommandLine.h"

#include "platform/DistributedNotifications.h"
#include "platform/Permissions.h"
#include "platform/WindowServer.h"
#include "platform/Workspace.h"
#include "platform/x11/X11Accessibility.h"
#include "platform/x11/X11Clients.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11DistributedNotifications.h"
#include "platform/x11/X11Permissions.h"
#include "platform/x11/X11WindowServer.h"
#include "platform/x11/X11Workspace.h"
#include "windows/DesktopSpaces.h"
#include "windows/ScreenRecordingPermission.h"
#include "windows/WindowSource.h"

#include <cstdio>
#include <map>
#include <memory>
#include <unordered_set>

namespace bq {

const std::string CommandLine::usageText =
    "Brisquander command line\n"
    "\n"
    "  Brisquander list            windows of all apps: id, app, where, title\n"
    "  Brisquander focus <id>      bring that window forward (switches desktop if needed)\n"
    "  Brisquander show            open the switcher of the running Brisquander";
const std::string CommandLine::focusUsage =
    "usage: Brisquander focus <window-id>   (ids come from `Brisquander list`)";
// The columns must stay in the order in which list appends its fields.
const std::string CommandLine::listHeader = "ID\tAPP\tWHERE\tTITLE";
const std::string CommandLine::syncWord = "sync";
const std::string CommandLine::listNote =
    "note: window titles need Screen Recording permission for your terminal app";

namespace {
const char* const program = "brisquander";

// A title as one field of one row: its tabs, line breaks and other control
// characters become spaces, so that no title can forge a field or a row.
std::string field(const QString& text) {
    QString out = text;
    // Each character is replaced by one space and none is removed, so a title "a", tab, "b" comes
    // out as "a b".
    for (QChar& ch : out)
        if (ch.category() == QChar::Other_Control || ch == QChar::LineSeparator ||
            ch == QChar::ParagraphSeparator)
            ch = QLatin1Char(' ');
    return out.toStdString();
}
} // namespace

CommandLine::CommandLine(DesktopProvider desktop, NotificationsProvider notifications, Sink out, Sink err)
    : desktop_(std::move(desktop)), notifications_(std::move(notifications)), out_(std::move(out)),
      err_(std::move(err)) {}

std::optional<int> CommandLine::run(const std::vector<std::string>& args) {
    // No value, as opposed to a status, tells the caller to go on: runCommandLine passes it up,
    // and CommandServer declines the request.
    if (args.empty() || args[0].starts_with('-'))
        return std::nullopt;
    const std::string& word = args[0];
    if (word == "list")
        return list();
    if (word == "focus")
        return focus(args.size() > 1 ? std::optional<std::string>(args[1]) : std::nullopt);
    if (word == "show")
        return show();
    if (word == syncWord) {
        err_(std::string(program) + ": sync: no Brisquander runs on this display\n");
        return 1;
    }
    // An unknown word gets the usage text on the normal output and status 0.
    out_(usageText + "\n");
    return 0;
}

std::optional<uint32_t> CommandLine::parseWindowID(std::string_view text) {
    // One plus sign at most is dropped: "+42" gives 42, while "++42" fails at the second sign and
    // "+" alone is left empty.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + uint64_t(c - '0');
        // Checked after each digit, so value is at most 4294967295 before the next multiplication
        // and the 64-bit sum cannot wrap. 4294967296 is refused at its last digit, and a longer
        // number as soon as it passes the limit.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    return uint32_t(value);
}

int CommandLine::list() {
    std::string error;
    std::optional<Platform> p = desktop_(&error);
    if (!p) {
        err_(std::string(program) + ": " + error + "\n");
        return 1;
    }
    std::vector<RunningApp> apps;
    std::map<int32_t, std::string> names;
    std::set<int32_t> pids;
    for (const RunningApp& app : p->workspace->runningApplications()) {
        // Apps with another policy are left out of both apps and pids, so neither window query
        // below is asked about them.
        if (app.activationPolicy != ActivationPolicy::regular)
            continue;
        apps.push_back(app);
        pids.insert(app.pid);
        names[app.pid] = app.localizedName.isEmpty() ? "?" : app.localizedName.toStdString();
    }
    DesktopSpaces desktopSpaces(*p->windowServer);
    WindowSource source(*p->windowServer, *p->accessibility, *p->permissions, desktopSpaces);
    std::vector<WindowInfo> windows = source.windows(pids, true, {});
    // The two queries may name the same window. The first result is kept with its place in the
    // order, and an off-screen entry is added only when insert reports a new id.
    std::unordered_set<uint32_t> seen;
    for (const WindowInfo& w : windows)
        seen.insert(w.id);
    for (const WindowInfo& w : source.offscreenWindows(apps))
        if (seen.insert(w.id).second)
            windows.push_back(w);

    std::string text = listHeader + "\n";
    for (const WindowInfo& w : windows) {
        // A window whose process is not among the collected apps still gets a row, with "?" as its
        // app. For example, window 42 of process 7, named "Files", without a place label and
        // titled "Notes", gives 42, Files, Visible, Notes, separated by tabs.
        auto name = names.find(w.pid);
        text += std::to_string(w.id);
        text += '\t';
        text += name == names.end() ? "?" : name->second;
        text += '\t';
        text += w.placeLabel().value_or(QStringLiteral("Visible")).toStdString();
        text += '\t';
        text += field(w.title);
        text += '\n';
    }
    out_(text);

    // Uses the process's shared permission object when there is one. Otherwise a local one is
    // made, and it is declared outside the if so that it lives until the check below.
    ScreenRecordingPermission* permission = ScreenRecordingPermission::shared();
    std::unique_ptr<ScreenRecordingPermission> local;
    if (!permission) {
        local = std::make_unique<ScreenRecordingPermission>(*p->permissions);
        permission = local.get();
    }
    // The note goes to the error sink, so the rows stay parseable, and a missing permission does
    // not change the status.
    if (!permission->screenCaptureAllowed())
        err_(listNote + "\n");
    return 0;
}

int CommandLine::focus(const std::optional<std::string>& id) {
    // A missing id and one that does not parse end alike, before the desktop is asked for.
    std::optional<uint32_t> window = id ? parseWindowID(*id) : std::nullopt;
    if (!window) {
        out_(focusUsage + "\n");
        return 1;
    }
    std::string error;
    std::optional<Platform> p = desktop_(&error);
    if (!p) {
        err_(std::string(program) + ": " + error + "\n");
        return 1;
    }
    DesktopSpaces desktopSpaces(*p->windowServer);
    WindowSource source(*p->windowServer, *p->accessibility, *p->permissions, desktopSpaces);
    // A well-formed id that no process owns is answered with the usage line too, since the caller
    // most likely needs a fresh id from list.
    std::optional<int32_t> pid = source.ownerPID(*window);
    if (!pid) {
        out_(focusUsage + "\n");
        return 1;
    }
    // When the window itself cannot be focused, its whole app is activated instead, provided the
    // workspace still knows that process.
    if (!desktopSpaces.focusWindow(*window, *pid))
        if (p->workspace->application(*pid))
            p->workspace->activate(*pid);
    // Without this permission the restore and raise are skipped, yet the status is 0, as the focus
    // step has already been tried.
    if (!p->permissions->accessibilityTrusted())
        return 0;
    // Back from minimized where it is, and above the others.
    p->windowServer->restoreWindow(*window);
    p->windowServer->raiseWindow(*window);
    return 0;
}

int CommandLine::show() {
    DistributedNotifications* n = notifications_();
    // Success means that the notification was posted; no reply from the running switcher is
    // awaited.
    if (!n || !n->post(showCommandNotification)) {
        err_(std::string(program) + ": no session bus to reach the running Brisquander\n");
        return 1;
    }
    return 0;
}

namespace {

// The window model's facilities on the real desktop, made as the resident
// switcher makes them but nothing more: no capture, keyboard or pictures,
// so that the command line loads no graphical library.
struct Desktop {
    // Members are destroyed in reverse order, and the later ones are built on references to the
    // earlier ones. Keep the connection first and clients ahead of its users.
    std::unique_ptr<x11::X11Connection> connection;
    std::unique_ptr<x11::X11Clients> clients;
    std::unique_ptr<x11::X11WindowServer> windowServer;
    std::unique_ptr<x11::X11Accessibility> accessibility;
    std::unique_ptr<x11::X11Workspace> workspace;
    std::unique_ptr<x11::X11Permissions> permissions;

    bool open(std::string* error) {
        connection = x11::X11Connection::open(nullptr, error);
        // A failed open leaves connection null, which runCommandLine reads as not opened yet.
        if (!connection)
            return false;
        clients = std::make_unique<x11::X11Clients>(*connection);
        windowServer = std::make_unique<x11::X11WindowServer>(*clients);
        accessibility = std::make_unique<x11::X11Accessibility>(*clients);
        workspace = std::make_unique<x11::X11Workspace>(*clients, *windowServer);
        permissions = std::make_unique<x11::X11Permissions>();
        return true;
    }
    // The result only borrows these objects, so this Desktop must outlive each Platform it hands
    // out. notifications may be null.
    Platform platform(DistributedNotifications* notifications) {
        Platform p;
        p.windowServer = windowServer.get();
        p.accessibility = accessibility.get();
        p.workspace = workspace.get();
        p.permissions = permissions.get();
        p.notifications = notifications;
        return p;
    }
};

} // namespace

std::optional<int> runCommandLine(int argc, char** argv) {
    // Skips the program path, so argc must be at least 1.
    std::vector<std::string> args(argv + 1, argv + argc);
    Desktop desktop;
    std::unique_ptr<x11::X11DistributedNotifications> notifications;
    auto write = [](std::FILE* f) {
        return [f](std::string_view s) {
            std::fwrite(s.data(), 1, s.size(), f);
            // Flushed after each write, so that text sent to stdout and stderr appears in the
            // order it was written.
            std::fflush(f);
        };
    };
    CommandLine cli(
        [&](std::string* error) -> std::optional<Platform> {
            // Opened on first use: show and the usage text work without reaching the X server.
            if (!desktop.connection && !desktop.open(error))
                return std::nullopt;
            return desktop.platform(notifications.get());
        },
        [&]() -> DistributedNotifications* {
            // Made only when show asks for it, so list and focus get a Platform whose
            // notifications pointer is null.
            if (!notifications)
                notifications = std::make_unique<x11::X11DistributedNotifications>();
            return notifications.get();
        },
        write(stdout), write(stderr));
    return cli.run(args);
}

} // namespace bq
