/*
 * Answers questions about running apps from the shared desktop state and turns requests into
 * changes of that state. Requests to activate, hide, unhide or terminate are logged before the pid
 * is looked up, so a failed one leaves its line too. Opening an application just records the path.
 */
#include "platform/sim/SimWorkspace.h"

#include "platform/sim/SimDesktopState.h"

namespace bq::sim {

namespace {

// A sim app is one process.
RunningApp withProcess(RunningApp app) {
    app.processes = {app.pid};
    return app;
}

} // namespace

std::vector<RunningApp> SimWorkspace::runningApplications() {
    std::vector<RunningApp> out;
    for (const SimApp& a : desk_.apps)
        if (!a.terminated)
            out.push_back(withProcess(desk_.runningApp(a)));
    return out;
}

std::optional<RunningApp> SimWorkspace::application(int32_t pid) {
    const SimApp* a = desk_.app(pid);
    if (!a || a->terminated)
        return std::nullopt;
    return withProcess(desk_.runningApp(*a));
}

std::optional<RunningApp> SimWorkspace::frontmostApplication() {
    // Goes through application(), so a frontmost pid that is unknown or terminated gives no app.
    return application(desk_.frontmostPID);
}

int32_t SimWorkspace::ownPID() {
    return desk_.ownPID;
}

bool SimWorkspace::isHidden(int32_t pid) {
    const SimApp* a = desk_.app(pid);
    return a && a->hidden;
}

bool SimWorkspace::isTerminated(int32_t pid) {
    const SimApp* a = desk_.app(pid);
    // An unknown pid counts as terminated, whereas isHidden() answers false for it.
    return !a || a->terminated;
}

QImage SimWorkspace::icon(int32_t pid, int size) {
    const SimApp* a = desk_.app(pid);
    if (!a || a->icon.isNull())
        return {};
    // The size is a box to fit into: a 64 x 32 icon asked for at 32 comes out 32 x 16.
    return a->icon.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

bool SimWorkspace::activate(int32_t pid) {
    desk_.calls.push_back("activate " + std::to_string(pid));
    const SimApp* a = desk_.app(pid);
    if (!a || a->terminated)
        return false;
    // The first shown window in list order is raised. An app with no shown window is just made
    // frontmost, and its windows are left as they are.
    for (const SimWindow& w : desk_.windows)
        if (w.pid == pid && desk_.isOnscreen(w)) {
            desk_.raiseWindow(w.id);
            return true;
        }
    desk_.setFrontmost(pid);
    return true;
}

bool SimWorkspace::hide(int32_t pid) {
    desk_.calls.push_back("hide " + std::to_string(pid));
    if (!desk_.app(pid))
        return false;
    desk_.setHidden(pid, true);
    return true;
}

bool SimWorkspace::unhide(int32_t pid) {
    desk_.calls.push_back("unhide " + std::to_string(pid));
    if (!desk_.app(pid))
        return false;
    desk_.setHidden(pid, false);
    return true;
}

bool SimWorkspace::terminate(int32_t pid) {
    desk_.calls.push_back("terminate " + std::to_string(pid));
    if (!desk_.app(pid))
        return false;
    desk_.quitApp(pid);
    return true;
}

bool SimWorkspace::openApplication(const QString& bundlePath) {
    opened.push_back(bundlePath);
    return true;
}

} // namespace bq::sim
