/*
 * Checks the command line against one table of start-up options. Both walks over the arguments,
 * the one that looks for help or version and the one that gathers unknown options, use the table
 * to step over an option's value, so a value that looks like an option is not taken for one.
 * Nothing is printed here: the functions return an answer or a text, and the caller writes it.
 */
#include "app/cli/front/FrontOptions.h"

#include <algorithm>
#include <iterator>

namespace bq {

namespace {

struct StartOption {
    std::string_view name;
    // The next argument then belongs to the option, as in `--layout X`. A joined `--layout=X`
    // matches no name and counts as unknown.
    bool takesValue;
};

// Every option the switcher and its developer jobs read at start-up.
constexpr StartOption startOptions[] = {
    {"--settings", false},    {"--welcome", false},        {"--demo", false},
    {"--first-run", false},   {"--finale", false},         {"--fake-badges", false},
    {"--verbose", false},     {"--chrome-labels", false},  {"--layout", true},
    {"--pane", true},         {"--query", true},           {"--selftest", true},
    {"--snapshots", true},    {"--dump-tabs", true},       {"--dump-windows", true},
    {"--keytest", true},      {"--tap-test", true},        {"--quit-rival", true},
    {"--native-shot", true},  {"--desktop-shot", true},    {"--settings-shot", true},
    {"--idle-check", true},   {"--capture-compare", true}, {"--guide-shot", true},
    {"--menu-shot", true},    {"--tour-film", true},       {"--finale-film", true},
    {"--opening-film", true},
};

// Matches the exact name only. The result points into the constant table, so it stays valid for
// the whole run.
const StartOption* find(std::string_view option) {
    auto it = std::find_if(std::begin(startOptions), std::end(startOptions),
                           [option](const StartOption& o) { return o.name == option; });
    return it == std::end(startOptions) ? nullptr : &*it;
}

// A lone "-" and an empty string are not options.
bool isOption(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-';
}

} // namespace

const std::string helpText = "Usage: brisquander [OPTION...]     start the switcher: hold Alt and tap Tab\n"
                             "       brisquander list | focus <id> | show\n"
                             "\n"
                             "Commands:\n"
                             "  list            windows of all apps: id, app, where, title\n"
                             "  focus <id>      bring that window forward (switches desktop if needed)\n"
                             "  show            open the switcher of the running Brisquander\n"
                             "\n"
                             "Options:\n"
                             "  --settings      open the settings window (the running switcher's, if any)\n"
                             "  --welcome       show the tour (the first start shows it by itself)\n"
                             "  --demo          show the switcher stepping through a few windows by itself\n"
                             "  -h, --help      print this help and exit\n"
                             "  -V, --version   print the version and exit\n"
                             "\n"
                             "Developer options run a job on this desktop, write their files and quit:\n"
                             "see brisquander(1).\n";

FrontAnswer frontAnswer(const std::vector<std::string>& args) {
    if (args.empty() || !isOption(args[0]))
        return FrontAnswer::none;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help")
            return FrontAnswer::help;
        if (arg == "-V" || arg == "--version")
            return FrontAnswer::version;
        // With `--query --help` the index moves past `--help` and the answer is none; `--demo
        // --help` still gives help.
        if (const StartOption* known = find(arg); known && known->takesValue)
            ++i;
    }
    return FrontAnswer::none;
}

// -h, --help, -V and --version are not in the table and would be listed here, so frontAnswer has
// to be asked first.
std::vector<std::string> unknownOptions(const std::vector<std::string>& args) {
    std::vector<std::string> unknown;
    for (size_t i = 0; i < args.size(); ++i) {
        if (!isOption(args[i]))
            continue;
        // In `--pane --foo --bar`, `--foo` is skipped as the value and only `--bar` is returned.
        if (const StartOption* known = find(args[i]))
            i += known->takesValue ? 1 : 0;
        else
            unknown.push_back(args[i]);
    }
    return unknown;
}

bool isStartOption(std::string_view option) {
    return find(option) != nullptr;
}

std::string versionText() {
    return std::string("brisquander ") + BQ_VERSION + "\n";
}

std::string unknownOptionLine(std::string_view option) {
    return "brisquander: ignoring unknown option '" + std::string(option) + "' (see --help)\n";
}

} // namespace bq
