#include "diagnostics/DeveloperOptions.h"

#include <algorithm>

namespace bq {

namespace {

struct JobRow {
    DeveloperJob job;
    const char* option;
    bool folder;
    const char* usage;
};

// Table order is the order the jobs are started in.
const JobRow jobRows[] = {
    {DeveloperJob::dumpTabs, "--dump-tabs", false, "--dump-tabs FILE [--verbose] [--chrome-labels]"},
    {DeveloperJob::dumpWindows, "--dump-windows", false, "--dump-windows FILE"},
    {DeveloperJob::selftest, "--selftest", true, "--selftest DIR [--query Q] [--layout L] [--fake-badges]"},
    {DeveloperJob::quitRival, "--quit-rival", false, "--quit-rival FILE"},
    {DeveloperJob::desktopShot, "--desktop-shot", false, "--desktop-shot FILE"},
    {DeveloperJob::captureCompare, "--capture-compare", true, "--capture-compare DIR"},
    {DeveloperJob::idleCheck, "--idle-check", false, "--idle-check FILE [--layout L]"},
    {DeveloperJob::settingsShot, "--settings-shot", false, "--settings-shot FILE [--pane P]"},
    {DeveloperJob::guideShot, "--guide-shot", false, "--guide-shot FILE"},
    {DeveloperJob::nativeShot, "--native-shot", false, "--native-shot FILE"},
    {DeveloperJob::keytest, "--keytest", true, "--keytest DIR [--layout L]"},
    {DeveloperJob::tapTest, "--tap-test", true, "--tap-test DIR"},
    {DeveloperJob::snapshots, "--snapshots", true, "--snapshots DIR"},
    {DeveloperJob::menuShot, "--menu-shot", false, "--menu-shot FILE"},
};

const JobRow& row(DeveloperJob job) {
    return *std::find_if(std::begin(jobRows), std::end(jobRows),
                         [job](const JobRow& r) { return r.job == job; });
}

} // namespace

const QStringList& DeveloperOptions::automationOptions() {
    // Every job runs on a copy of the settings: the list is the job table's.
    static const QStringList options = [] {
        QStringList out;
        for (const JobRow& r : jobRows)
            out << QString::fromLatin1(r.option);
        return out;
    }();
    return options;
}

const QStringList& DeveloperOptions::filmOptions() {
    static const QStringList options = {"--tour-film", "--finale-film", "--opening-film"};
    return options;
}

QString DeveloperOptions::optionName(DeveloperJob job) {
    return QString::fromLatin1(row(job).option);
}

bool DeveloperOptions::writesFolder(DeveloperJob job) {
    return row(job).folder;
}

QString DeveloperOptions::usage(DeveloperJob job) {
    return QString::fromLatin1(row(job).usage);
}

std::optional<QString> DeveloperOptions::value(const QStringList& arguments, const QString& option) {
    const qsizetype at = arguments.indexOf(option);
    if (at < 0 || at + 1 >= arguments.size())
        return std::nullopt;
    return arguments[at + 1];
}

DeveloperOptions DeveloperOptions::parse(const QStringList& arguments) {
    DeveloperOptions o;
    for (const QString& option : automationOptions())
        o.automation = o.automation || arguments.contains(option);
    o.welcome = arguments.contains(QStringLiteral("--welcome"));
    o.demo = arguments.contains(QStringLiteral("--demo"));
    o.settings = arguments.contains(QStringLiteral("--settings"));
    o.fakeBadges = arguments.contains(QStringLiteral("--fake-badges"));
    for (const JobRow& r : jobRows) {
        const QString name = QString::fromLatin1(r.option);
        if (std::optional<QString> path = value(arguments, name))
            o.jobs.push_back({r.job, *path});
        else if (arguments.contains(name))
            o.missingPaths.push_back(r.job);
    }
    for (const QString& option : filmOptions()) {
        if (value(arguments, option)) {
            if (o.film.isEmpty())
                o.film = option;
        } else if (arguments.contains(option)) {
            o.filmsWithoutFolder << option;
        }
    }
    if (std::optional<QString> layout = value(arguments, QStringLiteral("--layout")))
        o.layout = fromRawValue<LayoutStyle>(*layout);
    o.pane = value(arguments, QStringLiteral("--pane"));
    if (std::optional<QString> query = value(arguments, QStringLiteral("--query")))
        o.query = *query;
    return o;
}

bool DeveloperOptions::has(DeveloperJob job) const {
    return path(job).has_value();
}

std::optional<QString> DeveloperOptions::path(DeveloperJob job) const {
    for (const PathJob& j : jobs)
        if (j.job == job)
            return j.path;
    return std::nullopt;
}

} // namespace bq
