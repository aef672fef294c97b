// Starts the developer jobs the options ask for, side by side; the first to
// finish ends the application. Lives as long as the application.
#pragma once

#include "diagnostics/DeveloperOptions.h"
#include "diagnostics/DiagnosticsServices.h"

#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace bq {

class Script;

class DeveloperJobs {
public:
    explicit DeveloperJobs(DiagnosticsServices services);
    ~DeveloperJobs();

    // What keeps the options from running, one line each for standard error:
    // a path option given last (its usage), an output it cannot write. Empty when every job can start.
    // Creates the folders of folder jobs.
    static QStringList problems(const DeveloperOptions& options);

    // Every path job but the menu shot, in table order.
    void start(const DeveloperOptions& options);
    // The menu shot, once the tray panel exists (it ends the application too).
    void startMenuShot(const QString& path);
    // A termination signal is ending the process: give back what the jobs
    // hold (keys pressed through the X server).
    void abandon();

private:
    void run(Script script);

    DiagnosticsServices s_;
    bool ended_ = false;
    // What the running jobs hold, to let go on the way out.
    std::map<int, std::function<void()>> releases_;
    int nextRelease_ = 0;
};

} // namespace bq
