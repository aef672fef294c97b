// What a switch costs, read from outside the process, for the running
// `brisquander` and for alttab in the same run, with the same XTest presses:
// the CPU time (user + sys from /proc) of the switcher and of the X server
// for one held switch (the panel open half a second) and for one quick
// press, the context switches of a held switch, and the resident size at
// rest, after one switch and after 100, each with 12, 40 and 200 windows;
// and the time from the launch to the first panel (the median of three
// starts). Run inside tools/xsession.sh (tools/bench.sh does).
//   bench_cost [path/to/brisquander] [window counts...]
//   (default: $BQ_BINARY; 12 40 200)
#include "DesktopDriver.h"
#include "support/SwitchHost.h"

#include <X11/keysym.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

extern char** environ;

using namespace bench;

namespace {

constexpr int kHeldRounds = 5, kQuickRounds = 10, kSwitches = 100, kLaunches = 3;
constexpr double kHeldOpen = 0.5; // seconds the panel stays open
constexpr double kSettle = 0.6;   // after a switch, for the work it leaves behind

pid_t spawn(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

void stop(pid_t pid) {
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

// Voluntary and forced context switches of every thread of a process.
long contextSwitches(pid_t pid) {
    long sum = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code ec;
    for (const auto& t : std::filesystem::directory_iterator(tasks, ec)) {
        std::ifstream f(t.path() / "status");
        std::string line;
        while (std::getline(f, line))
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
                line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                sum += std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
    }
    return sum;
}

struct Cost {
    double ours = 0, server = 0, switches = 0;
    double total() const { return ours + server; }
};

struct Session {
    Watcher& w;
    pid_t app, server;

    Cost read() const { return {cpuMs(app), server > 0 ? cpuMs(server) : 0, double(contextSwitches(app))}; }

    // Alt held, Tab tapped, the panel open for `open` seconds, Alt let go.
    bool held(double open) {
        w.drain();
        w.key(XK_Alt_L, true);
        w.key(XK_Tab, true);
        w.key(XK_Tab, false);
        xcb_window_t panel = 0;
        const bool shown = w.waitForMap(2, true, &panel).has_value();
        if (shown)
            pause(open);
        w.key(XK_Alt_L, false);
        if (shown)
            w.waitForUnmap(panel, 2);
        return shown;
    }
    // Alt comes up well inside the show delay: straight back to the last window.
    bool quick() {
        w.drain();
        const uint32_t before = w.activeWindow();
        w.key(XK_Alt_L, true);
        w.key(XK_Tab, true);
        w.key(XK_Tab, false);
        pause(0.02);
        w.key(XK_Alt_L, false);
        return w.waitForActiveChange(before, 2).has_value();
    }

    // The mean cost of `rounds` switches, each followed by the settle time.
    template <class Switch> Cost mean(int rounds, Switch one) {
        Cost sum;
        int done = 0;
        for (int i = 0; i < rounds; ++i) {
            const Cost a = read();
            if (one())
                ++done;
            pause(kSettle);
            const Cost b = read();
            sum.ours += b.ours - a.ours;
            sum.server += b.server - a.server;
            sum.switches += b.switches - a.switches;
        }
        if (done < rounds)
            std::printf("  (only %d of %d switches were seen)\n", done, rounds);
        return {sum.ours / rounds, sum.server / rounds, sum.switches / rounds};
    }

    long rssKb() const { return statusField(app, "VmRSS"); }
    long threads() const { return statusField(app, "Threads"); }
};

void openTerminals(std::vector<pid_t>& terminals, int upTo) {
    for (int i = int(terminals.size()); i < upTo; ++i)
        terminals.push_back(
            spawn({"xterm", "-T", "window " + std::to_string(i + 1), "-geometry",
                   "80x24+" + std::to_string(30 * (i % 30)) + "+" + std::to_string(18 * (i % 25)), "-e", "sh",
                   "-c", "ls -l /usr/bin | head -40; exec sleep 3600"}));
}

// A user past the first-run tour: without this the tour opens at the
// first start and its animations would be counted as the switcher's cost.
void markTourDone() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (!config)
        return;
    const std::filesystem::path folder = std::filesystem::path(config) / "app.brisquander";
    const std::filesystem::path file = folder / "app.brisquander.json";
    std::error_code ec;
    if (std::filesystem::exists(file, ec))
        return;
    std::filesystem::create_directories(folder, ec);
    std::ofstream(file) << "{\"onboardingDone\": true}\n";
}

// Launches a switcher with Alt held and Tab tapped every 10 ms until a panel
// maps: the process and the time from the launch to the map (seconds), less
// `delay` (a show delay the switcher waits on purpose).
std::pair<pid_t, std::optional<double>> launchToPanel(Watcher& w, const std::vector<std::string>& argv,
                                                      double delay) {
    w.drain();
    w.key(XK_Alt_L, true);
    const double t0 = now();
    const pid_t pid = spawn(argv);
    std::optional<double> shown;
    xcb_window_t panel = 0;
    while (pid > 0 && !shown && now() < t0 + 60) {
        w.key(XK_Tab, true);
        w.key(XK_Tab, false);
        shown = w.waitForMap(0.01, true, &panel);
    }
    w.key(XK_Alt_L, false);
    if (shown)
        w.waitForUnmap(panel, 2);
    if (shown)
        *shown -= t0 + delay;
    return {pid, shown};
}

struct Figures {
    std::optional<double> startup; // seconds
    long restKb = 0, oneKb = 0, hundredKb = 0;
    long oneThreads = 0, hundredThreads = 0;
    Cost held, quick;
};

// Every figure of one switcher, started afresh on the windows there are.
Figures measure(Watcher& w, pid_t server, const std::vector<std::string>& argv, double delay) {
    Figures f;
    // The median of three cold starts: one start on a shared machine can
    // land on a busy moment.
    std::vector<double> starts;
    for (int i = 0; i < kLaunches; ++i) {
        auto [first, startup] = launchToPanel(w, argv, delay);
        stop(first);
        if (startup)
            starts.push_back(*startup);
    }
    if (!starts.empty()) {
        std::sort(starts.begin(), starts.end());
        f.startup = starts[starts.size() / 2];
    }
    const std::optional<double> startup = f.startup;
    // Again, for the figures of a switcher that has shown no panel yet.
    const pid_t app = startup ? spawn(argv) : -1;
    if (app <= 0) {
        std::fprintf(stderr, "%s showed no panel\n", argv[0].c_str());
        return f;
    }
    Session s{w, app, server};
    pause(3); // start-up work (first pictures of the windows) settles
    f.restKb = s.rssKb();
    // The first switch is one whose panel showed: with many windows on a
    // loaded machine the start-up can outlast the first tries.
    for (int i = 0; i < 10 && !s.held(0.2); ++i)
        pause(1);
    pause(1);
    f.oneKb = s.rssKb();
    f.oneThreads = s.threads();
    f.held = s.mean(kHeldRounds, [&] { return s.held(kHeldOpen); });
    f.quick = s.mean(kQuickRounds, [&] { return s.quick(); });
    for (int i = 1 + kHeldRounds + kQuickRounds; i < kSwitches; ++i) {
        s.held(0.15);
        pause(0.1);
    }
    pause(1);
    f.hundredKb = s.rssKb();
    f.hundredThreads = s.threads();
    stop(app);
    return f;
}

double ratio(double a, double b) {
    return b > 0 ? a / b : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) {
        std::printf("bench_cost needs a desktop: run it under tools/xsession.sh\n");
        return 0;
    }
    int first = 1;
    const char* binary = std::getenv("BQ_BINARY");
    if (argc > 1 && !std::isdigit(static_cast<unsigned char>(argv[1][0])))
        binary = argv[first++];
    if (!binary) {
        std::fprintf(stderr, "usage: bench_cost path/to/brisquander [window counts...] (or set BQ_BINARY)\n");
        return 2;
    }
    std::vector<int> counts;
    for (int i = first; i < argc; ++i)
        counts.push_back(std::max(1, std::atoi(argv[i])));
    if (counts.empty())
        counts = {12, 40, 200};
    std::sort(counts.begin(), counts.end());
    Watcher w;
    if (!w.open()) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 1;
    }
    const pid_t server = privateXServer();
    if (server <= 0)
        std::printf("(the X server's process was not found: its CPU reads as 0)\n");
    markTourDone();
    std::vector<pid_t> terminals;
    std::printf("Brisquander against alttab, same run, same presses (CPU = the switcher + the X server):\n");
    for (int count : counts) {
        openTerminals(terminals, count);
        w.waitForClients(size_t(count), 120);
        pause(2);
        const Figures a = measure(w, server, {binary}, showDelay);
        const Figures b = measure(w, server, {"alttab"}, 0);
        if (!a.startup || !b.startup)
            break;
        std::printf("%d windows:\n", count);
        std::printf("  held switch (panel open %.1f s): %.1f ms (%.1f + X server %.1f) against %.1f ms "
                    "(%.1f + %.1f): x%.2f\n",
                    kHeldOpen, a.held.total(), a.held.ours, a.held.server, b.held.total(), b.held.ours,
                    b.held.server, ratio(a.held.total(), b.held.total()));
        std::printf("  context switches per held switch: %.0f against %.0f\n", a.held.switches,
                    b.held.switches);
        std::printf("  quick press: %.1f ms (%.1f + %.1f) against %.1f ms\n", a.quick.total(), a.quick.ours,
                    a.quick.server, b.quick.total());
        std::printf("  launch to first panel, median of 3 (ours less the %.0f ms show delay): %.0f ms "
                    "against %.0f ms\n",
                    showDelay * 1000, *a.startup * 1000, *b.startup * 1000);
        std::printf("  memory at rest / after 1 / after %d switches: %.1f / %.1f / %.1f MB (%+.1f %% from 1) "
                    "against %.1f / %.1f / %.1f MB\n",
                    kSwitches, a.restKb / 1024.0, a.oneKb / 1024.0, a.hundredKb / 1024.0,
                    100.0 * (a.hundredKb - a.oneKb) / std::max(1L, a.oneKb), b.restKb / 1024.0,
                    b.oneKb / 1024.0, b.hundredKb / 1024.0);
        std::printf("  threads after 1 / after %d switches: %ld / %ld%s\n", kSwitches, a.oneThreads,
                    a.hundredThreads, a.oneThreads == a.hundredThreads ? "" : "  (not the same)");
        std::fflush(stdout);
    }
    for (pid_t t : terminals)
        stop(t);
    std::printf("CPU from /proc/PID/stat (%ld ticks a second), mean of %d held and %d quick switches, "
                "each with %.1f s after it\n",
                sysconf(_SC_CLK_TCK), kHeldRounds, kQuickRounds, kSettle);
    return 0;
}
