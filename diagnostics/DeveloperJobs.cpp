#include "diagnostics/DeveloperJobs.h"

#include "diagnostics/Jobs.h"
#include "diagnostics/OutputFiles.h"

namespace bq {

DeveloperJobs::DeveloperJobs(DiagnosticsServices services) : s_(std::move(services)) {
    s_.onWayOut = [this](std::function<void()> release) {
        releases_[++nextRelease_] = std::move(release);
        return nextRelease_;
    };
    s_.forgetRelease = [this](int id) { releases_.erase(id); };
}

DeveloperJobs::~DeveloperJobs() = default;

QStringList DeveloperJobs::problems(const DeveloperOptions& options) {
    QStringList out;
    for (DeveloperJob job : options.missingPaths)
        out << DeveloperOptions::optionName(job) + QStringLiteral(" needs a path: ") +
                   DeveloperOptions::usage(job);
    for (const QString& film : options.filmsWithoutFolder)
        out << film + QStringLiteral(" needs a folder: ") + film + QStringLiteral(" DIR");
    if (!out.isEmpty())
        return out;
    for (const DeveloperOptions::PathJob& j : options.jobs)
        if (QString why = OutputFiles::problem(j.job, j.path); !why.isEmpty())
            out << why;
    return out;
}

void DeveloperJobs::start(const DeveloperOptions& o) {
    DiagnosticsServices* s = &s_;
    for (const DeveloperOptions::PathJob& j : o.jobs) {
        switch (j.job) {
        case DeveloperJob::dumpTabs:
            run(Jobs::dumpTabs(s, j.path));
            break;
        case DeveloperJob::dumpWindows:
            run(Jobs::dumpWindows(s, j.path));
            break;
        case DeveloperJob::quitRival:
            run(Jobs::quitRival(s, j.path));
            break;
        case DeveloperJob::desktopShot:
            run(Jobs::desktopShot(s, j.path));
            break;
        case DeveloperJob::captureCompare:
            run(Jobs::captureCompare(s, j.path));
            break;
        case DeveloperJob::idleCheck:
            run(Jobs::idleCheck(s, o.layout, j.path));
            break;
        case DeveloperJob::settingsShot:
            run(Jobs::settingsShot(s, j.path));
            break;
        case DeveloperJob::guideShot:
            if (s->guideShot)
                s->guideShot(j.path, [this](bool ok) {
                    if (ended_)
                        return;
                    ended_ = true;
                    abandon();
                    if (s_.terminate)
                        s_.terminate(ok ? 0 : 1);
                });
            break;
        case DeveloperJob::nativeShot:
            run(Jobs::nativeShot(s, j.path));
            break;
        case DeveloperJob::keytest:
            run(Jobs::keytest(s, o.layout, j.path));
            break;
        case DeveloperJob::tapTest:
            run(Jobs::tapTest(s, j.path));
            break;
        case DeveloperJob::selftest:
            run(Jobs::selftest(s, o.query, o.layout, j.path));
            break;
        case DeveloperJob::snapshots:
            run(Jobs::snapshots(s, j.path));
            break;
        case DeveloperJob::menuShot: // started with the tray panel
            break;
        }
    }
}

void DeveloperJobs::startMenuShot(const QString& path) {
    run(Jobs::menuShot(&s_, path));
}

void DeveloperJobs::abandon() {
    ended_ = true;
    std::map<int, std::function<void()>> releases;
    releases.swap(releases_);
    for (auto& [id, release] : releases)
        release();
}

void DeveloperJobs::run(Script script) {
    script.start([this] {
        // Several jobs run side by side: the first to finish ends the process.
        if (ended_)
            return;
        ended_ = true;
        abandon();
        if (s_.terminate)
            s_.terminate(0);
    });
}

} // namespace bq
