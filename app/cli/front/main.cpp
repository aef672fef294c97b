// `brisquander`, the one command for users, kept free of Qt so that it
// starts in about a millisecond. A command-line word (`list`, `focus`,
// `show`, anything not starting with "-") is asked of the resident switcher
// of this display, which has its libraries loaded and the desktop open
// already. Without one, or when it declines (another language or desktop
// files than its own), the process becomes brisquander-command, which
// answers the words itself. No word hands the process over to the switcher,
// brisquander-switcher. Both are the programs of this same installation.
// The help and the version are answered here, before anything starts.
#include "app/cli/front/FrontOptions.h"
#include "app/cli/front/ResidentChannel.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

void writeAll(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += size_t(n);
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool word = argc > 1 && argv[1][0] != '-';
    if (word) {
        if (std::optional<bq::CommandReply> reply = bq::askResident(args, 3000); reply && reply->answered) {
            writeAll(STDOUT_FILENO, reply->out);
            writeAll(STDERR_FILENO, reply->err);
            return reply->status;
        }
    }
    if (!word) {
        switch (bq::frontAnswer(args)) {
        case bq::FrontAnswer::help:
            writeAll(STDOUT_FILENO, bq::helpText);
            return 0;
        case bq::FrontAnswer::version:
            writeAll(STDOUT_FILENO, bq::versionText());
            return 0;
        case bq::FrontAnswer::none:
            break;
        }
        for (const std::string& option : bq::unknownOptions(args))
            writeAll(STDERR_FILENO, bq::unknownOptionLine(option));
    }
    const char* next = word ? "brisquander-command" : "brisquander-switcher";
    const std::string path = bq::programBesideSelf(next);
    // The same process goes on as the other program: its id, arguments and
    // standard streams stay those the caller started.
    if (!path.empty())
        execv(path.c_str(), argv);
    std::fprintf(stderr, "brisquander: cannot start %s: %s\n", path.empty() ? next : path.c_str(),
                 std::strerror(errno));
    return 1;
}
