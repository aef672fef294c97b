// The developer options read at start-up: which exist, how their values are
// found, which jobs they start and in what order. Pure parsing, no effects.
#pragma once

#include "preferences/SettingEnums.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace bq {

// The jobs an option with a path starts, in the order they are examined.
enum class DeveloperJob {
    dumpTabs,
    dumpWindows,
    selftest,
    quitRival,
    desktopShot,
    captureCompare,
    idleCheck,
    settingsShot,
    guideShot,
    nativeShot,
    keytest,
    tapTest,
    snapshots,
    menuShot,
};

struct DeveloperOptions {
    // The thirteen options that put the process in automation mode.
    static const QStringList& automationOptions();
    // The film options ("--tour-film DIR"...): each shows the tour, records
    // its window into the folder and quits.
    static const QStringList& filmOptions();
    // The option of a job, "--dump-tabs"...
    static QString optionName(DeveloperJob job);
    // Whether the job's path names a folder (else a file).
    static bool writesFolder(DeveloperJob job);
    // The usage line of a job's option: "--keytest DIR [--layout L]".
    static QString usage(DeveloperJob job);

    // The value rule: the argument right after the first occurrence of
    // `option`; nothing when the option is absent or the last argument.
    static std::optional<QString> value(const QStringList& arguments, const QString& option);

    // `arguments` are those after the program's name.
    static DeveloperOptions parse(const QStringList& arguments);

    bool automation = false;
    bool welcome = false, demo = false, settings = false;
    // Path jobs with their paths, in table order ("--menu-shot" last: it is
    // started with the tray panel, not with the others).
    struct PathJob {
        DeveloperJob job;
        QString path;
    };
    std::vector<PathJob> jobs;
    // Path options given as the last argument: they start nothing.
    std::vector<DeveloperJob> missingPaths;
    // The first film option given with its folder (empty: no film), and
    // film options given as the last argument.
    QString film;
    QStringList filmsWithoutFolder;
    std::optional<LayoutStyle> layout; // "--layout", when it names a layout
    std::optional<QString> pane;       // "--pane" as given (the settings parse it)
    QString query = QStringLiteral("reddit");
    bool fakeBadges = false;

    bool has(DeveloperJob job) const;
    std::optional<QString> path(DeveloperJob job) const;
};

} // namespace bq
