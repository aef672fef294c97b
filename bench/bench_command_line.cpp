// What the command line costs: the whole-process time of `brisquander list`
// against `wmctrl -l` over the same 30 windows, in paired runs (alternating
// which goes first), reported as medians and their ratio (target <= 0.7):
// with the resident switcher running on the display, which answers for the
// command, and without one, where the command becomes brisquander-command.
// And which libraries they load: `brisquander` no Qt at all,
// brisquander-command none of the graphical stack (Qt Widgets, Qt Gui, GL),
// which only the resident switcher needs.
// Needs an X desktop: run it through tools/bench.sh.
//   bench_command_line [path/to/brisquander] [pairs]
#include "app/cli/front/ResidentChannel.h"

#include <xcb/xcb.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr int windowCount = 30;

pid_t spawn(const std::vector<std::string>& argv, bool quiet, char** env = environ) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// Wall time of one run to its end, in milliseconds; negative on failure.
double timed(const std::vector<std::string>& argv) {
    auto start = std::chrono::steady_clock::now();
    pid_t pid = spawn(argv, true);
    if (pid < 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The shared libraries the dynamic loader maps for `binary` (it lists them
// and stops, as ldd does); empty on failure.
std::vector<std::string> loadedLibraries(const std::string& binary) {
    int out[2];
    if (pipe(out) != 0)
        return {};
    std::vector<std::string> envStrings = {"LD_TRACE_LOADED_OBJECTS=1"};
    for (char** e = environ; *e; ++e)
        envStrings.push_back(*e);
    std::vector<char*> env;
    for (std::string& s : envStrings)
        env.push_back(s.data());
    env.push_back(nullptr);
    std::vector<char*> args = {const_cast<char*>(binary.c_str()), const_cast<char*>("list"), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; rc == 0 && (n = read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, size_t(n));
    close(out[0]);
    if (rc == 0)
        waitpid(pid, nullptr, 0);
    std::vector<std::string> libs;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        size_t start = line.find_first_not_of(" \t");
        if (start != std::string::npos)
            libs.push_back(line.substr(start, line.find(' ', start) - start));
    }
    return libs;
}

size_t managedWindows(xcb_connection_t* c, xcb_window_t root, xcb_atom_t clientList) {
    auto* r = xcb_get_property_reply(c, xcb_get_property(c, 0, root, clientList, XCB_ATOM_WINDOW, 0, 4096),
                                     nullptr);
    size_t n = r ? size_t(xcb_get_property_value_length(r)) / 4 : 0;
    free(r);
    return n;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Paired runs of `binary list` and `wmctrl -l`; prints the medians and
// returns the ratio of medians (negative when a run failed).
double paired(const std::string& binary, int pairs, const char* label) {
    std::vector<double> ours, theirs, ratios;
    for (int i = 0; i < pairs + 2; ++i) {
        double a, b;
        if (i % 2) {
            a = timed({binary, "list"});
            b = timed({"wmctrl", "-l"});
        } else {
            b = timed({"wmctrl", "-l"});
            a = timed({binary, "list"});
        }
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "bench_list: a run failed (%s list: %.1f, wmctrl -l: %.1f)\n",
                         binary.c_str(), a, b);
            return -1;
        }
        if (i < 2)
            continue; // warm-up: page cache, the window manager's first answers
        ours.push_back(a);
        theirs.push_back(b);
        ratios.push_back(a / b);
    }
    const double ratio = median(ours) / median(theirs);
    std::printf("%s, pairs: %zu\n", label, ours.size());
    std::printf("  brisquander list: median %.2f ms\n", median(ours));
    std::printf("  wmctrl -l:        median %.2f ms\n", median(theirs));
    std::printf("  ratio of medians: %.3f\n", ratio);
    std::printf("  median pair ratio: %.3f\n", median(ratios));
    return ratio;
}

// Libraries of `binary` whose names start with one of `names`, printed;
// true when there are none (and the loader listed something).
bool withoutLibraries(const std::string& binary, const std::vector<const char*>& names, const char* what) {
    std::vector<std::string> libs = loadedLibraries(binary);
    std::vector<std::string> found;
    for (const std::string& lib : libs)
        for (const char* name : names)
            if (lib.rfind(name, 0) == 0)
                found.push_back(lib);
    std::printf("libraries loaded by %s: %zu, of %s: %zu", binary.c_str(), libs.size(), what, found.size());
    for (const std::string& lib : found)
        std::printf(" %s", lib.c_str());
    std::printf("\n");
    return found.empty() && !libs.empty();
}

// A user past the first-run tour: the tour's window would otherwise open
// beside the resident.
void markTourDone() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (!config)
        return;
    const std::filesystem::path folder = std::filesystem::path(config) / "app.brisquander";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::exists(folder / "app.brisquander.json", ec))
        std::ofstream(folder / "app.brisquander.json") << "{\"onboardingDone\": true}\n";
}

bool residentAnswers() {
    std::optional<bq::CommandReply> reply = bq::askResident({"list"}, 1000);
    return reply && reply->answered && reply->status == 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string binary;
    if (argc > 1)
        binary = argv[1];
    else if (const char* env = std::getenv("BQ_BINARY"))
        binary = env;
    else
        binary = (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "brisquander")
                     .string();
    const std::string folder = std::filesystem::path(binary).parent_path().string();
    int pairs = argc > 2 ? std::atoi(argv[2]) : 40;

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "bench_list: no X display (run it through tools/bench.sh)\n");
        return 1;
    }
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    auto* atomReply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 16, "_NET_CLIENT_LIST"), nullptr);
    xcb_atom_t clientList = atomReply ? atomReply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(atomReply);

    size_t before = managedWindows(c, root, clientList);
    std::vector<pid_t> terminals;
    for (int i = 0; i < windowCount; ++i)
        terminals.push_back(spawn({"xterm", "-T", "bench window " + std::to_string(i + 1), "-geometry",
                                   "60x10", "-e", "sleep", "600"},
                                  true));
    for (int i = 0; i < 1000 && managedWindows(c, root, clientList) < before + windowCount; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    size_t windows = managedWindows(c, root, clientList);
    std::printf("windows listed: %zu\n", windows);

    // Without a resident first, then with one on this display.
    const bool alone = !residentAnswers();
    if (!alone)
        std::fprintf(stderr, "bench_list: a resident switcher already answers on this display\n");
    const double without = alone ? paired(binary, pairs, "without a resident (brisquander-command)") : -1;

    markTourDone();
    const pid_t resident = spawn({folder + "/brisquander-switcher"}, true);
    bool ready = false;
    for (int i = 0; i < 300 && resident > 0 && !(ready = residentAnswers()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!ready)
        std::fprintf(stderr, "bench_list: the resident switcher did not answer\n");
    const double with = ready ? paired(binary, pairs, "with the resident switcher answering") : -1;
    if (resident > 0) {
        kill(resident, SIGTERM);
        waitpid(resident, nullptr, 0);
    }

    for (pid_t p : terminals)
        kill(p, SIGTERM);
    for (pid_t p : terminals)
        waitpid(p, nullptr, 0);
    xcb_disconnect(c);

    std::printf("ratio of medians with the resident: %.3f (target <= 0.7); without: %.3f\n", with, without);
    const bool front = withoutLibraries(binary, {"libQt6", "libicu"}, "Qt");
    const bool command = withoutLibraries(folder + "/brisquander-command",
                                          {"libQt6Widgets", "libQt6Gui", "libGL", "libEGL", "libOpenGL"},
                                          "the graphical stack");
    return alone && ready && with > 0 && with <= 0.7 && without > 0 && front && command ? 0 : 1;
}
