// `brisquander`, the one command for users. The command-line words (`list`,
// `focus`, `show`) are answered here, with the window model over xcb, Qt Core
// and Qt D-Bus only; anything else hands the process over to the resident
// switcher, brisquander-switcher, installed next to this program. Only then
// are the graphical libraries (Qt Widgets, Gui, GL) loaded.
#include "app/cli/CommandLine.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The resident switcher next to this very program (never a PATH search).
std::string residentPath() {
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    std::string path(self, size_t(n));
    return path.substr(0, path.rfind('/') + 1) + "brisquander-switcher";
}

} // namespace

int main(int argc, char** argv) {
    if (std::optional<int> status = bq::runCommandLine(argc, argv))
        return *status;
    const std::string resident = residentPath();
    // The same process goes on as the switcher: its id, arguments and
    // standard streams stay those the caller started.
    if (!resident.empty())
        execv(resident.c_str(), argv);
    std::fprintf(stderr, "brisquander: cannot start the switcher %s: %s\n",
                 resident.empty() ? "(own path unknown)" : resident.c_str(), std::strerror(errno));
    return 1;
}
