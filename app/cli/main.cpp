// `brisquander-command`: the command-line words (`list`, `focus`, `show`)
// answered in a process of their own, with the window model over xcb, Qt
// Core and Qt D-Bus only. `brisquander` becomes this program when no
// resident switcher answers for it. Anything else hands the process over to
// the switcher, brisquander-switcher, installed next to this program. Only
// then are the graphical libraries (Qt Widgets, Gui, GL) loaded.
#include "app/cli/CommandLine.h"
#include "app/cli/front/ResidentChannel.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (std::optional<int> status = bq::runCommandLine(argc, argv))
        return *status;
    const std::string resident = bq::programBesideSelf("brisquander-switcher");
    // The same process goes on as the switcher: its id, arguments and
    // standard streams stay those the caller started.
    if (!resident.empty())
        execv(resident.c_str(), argv);
    std::fprintf(stderr, "brisquander: cannot start the switcher %s: %s\n",
                 resident.empty() ? "(own path unknown)" : resident.c_str(), std::strerror(errno));
    return 1;
}
