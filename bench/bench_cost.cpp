// What a switch costs, read from outside the process: CPU time (user + sys
// from /proc) of the running `brisquander` and of the X server for one held
// switch (the panel open half a second) and for one quick press, with 12 and
// with 40 windows; and its resident size and thread count at rest, after one
// switch and after 100. Run inside tools/xsession.sh (tools/bench.sh does).
//   bench_cost [path/to/brisquander]     (default: $BQ_BINARY)
#include "DesktopDriver.h"

#include <X11/keysym.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

extern char** environ;

using namespace bench;

namespace {

constexpr int kHeldRounds = 5, kQuickRounds = 10, kSwitches = 100;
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

struct Cost {
    double ours = 0, server = 0;
};

struct Session {
    Watcher& w;
    pid_t app, server;

    Cost read() const { return {cpuMs(app), server > 0 ? cpuMs(server) : 0}; }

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
        }
        if (done < rounds)
            std::printf("  (only %d of %d switches were seen)\n", done, rounds);
        return {sum.ours / rounds, sum.server / rounds};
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

// The switcher is ready once it has written its shortcut status.
bool waitReady(double seconds) {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const std::filesystem::path status =
        std::filesystem::path(cache ? cache : "/nonexistent") / "app.brisquander" / "shortcuts.txt";
    const double end = now() + seconds;
    while (now() < end) {
        std::error_code ec;
        if (std::filesystem::exists(status, ec))
            return true;
        pause(0.05);
    }
    return false;
}

void printCost(const char* what, const Cost& c, double target) {
    std::printf("%-44s ours %7.1f ms  X server %6.1f ms   (target < %.0f ms)%s\n", what, c.ours, c.server,
                target, c.ours < target ? "" : "  MISSED");
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) {
        std::printf("bench_cost needs a desktop: run it under tools/xsession.sh\n");
        return 0;
    }
    const char* binary = argc > 1 ? argv[1] : std::getenv("BQ_BINARY");
    if (!binary) {
        std::fprintf(stderr, "usage: bench_cost path/to/brisquander (or set BQ_BINARY)\n");
        return 2;
    }
    Watcher w;
    if (!w.open()) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 1;
    }
    const pid_t server = privateXServer();
    if (server <= 0)
        std::printf("(the X server's process was not found: its CPU reads as 0)\n");
    std::vector<pid_t> terminals;
    openTerminals(terminals, 12);
    w.waitForClients(12, 30);
    markTourDone();
    const pid_t app = spawn({binary});
    if (app <= 0 || !waitReady(20)) {
        std::fprintf(stderr, "the switcher did not start\n");
        stop(app);
        for (pid_t t : terminals)
            stop(t);
        return 1;
    }
    Session s{w, app, server};
    pause(2); // start-up work (first pictures of the windows) settles
    const double idleFrom = now();
    const Cost idle0 = s.read();
    pause(2);
    const Cost idle1 = s.read();
    const double idleSeconds = now() - idleFrom;
    const long restRss = s.rssKb(), restThreads = s.threads();

    // Memory: the first switch, then up to 100.
    s.held(0.2);
    pause(1);
    const long oneRss = s.rssKb(), oneThreads = s.threads();

    std::printf("12 windows:\n");
    const Cost held12 = s.mean(kHeldRounds, [&] { return s.held(kHeldOpen); });
    const Cost quick12 = s.mean(kQuickRounds, [&] { return s.quick(); });
    for (int i = 1 + kHeldRounds + kQuickRounds; i < kSwitches; ++i) {
        s.held(0.15);
        pause(0.1);
    }
    pause(1);
    const long hundredRss = s.rssKb(), hundredThreads = s.threads();
    printCost("held switch (panel open 0.5 s)", held12, 100);
    printCost("quick press", quick12, 15);
    std::printf("idle: ours %.1f ms/s, X server %.1f ms/s\n", (idle1.ours - idle0.ours) / idleSeconds,
                (idle1.server - idle0.server) / idleSeconds);

    openTerminals(terminals, 40);
    w.waitForClients(40, 30);
    pause(2);
    std::printf("40 windows:\n");
    s.held(0.2); // the new windows' first pictures
    pause(1);
    const Cost held40 = s.mean(kHeldRounds, [&] { return s.held(kHeldOpen); });
    const Cost quick40 = s.mean(kQuickRounds, [&] { return s.quick(); });
    printCost("held switch (panel open 0.5 s)", held40, 200);
    printCost("quick press", quick40, 15);
    pause(1);
    const long rss40 = s.rssKb(), threads40 = s.threads();

    std::printf("memory (12 windows): at rest %.1f MB, %ld threads; after 1 switch %.1f MB, %ld threads; "
                "after %d switches %.1f MB, %ld threads (%+.1f %% from 1)%s\n",
                restRss / 1024.0, restThreads, oneRss / 1024.0, oneThreads, kSwitches, hundredRss / 1024.0,
                hundredThreads, 100.0 * (hundredRss - oneRss) / std::max(1L, oneRss),
                std::abs(hundredRss - oneRss) <= oneRss / 10 && hundredThreads == oneThreads ? ""
                                                                                             : "  MISSED");
    std::printf("memory (40 windows, after %d more switches): %.1f MB, %ld threads\n",
                1 + kHeldRounds + kQuickRounds, rss40 / 1024.0, threads40);
    std::printf("CPU from /proc/PID/stat (%ld ticks a second), mean of %d held and %d quick switches, "
                "each with %.1f s after it\n",
                sysconf(_SC_CLK_TCK), kHeldRounds, kQuickRounds, kSettle);
    stop(app);
    for (pid_t t : terminals)
        stop(t);
    return 0;
}
