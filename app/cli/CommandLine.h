// The command-line words: `list`, `focus <id>`, `show`, and the usage text
// for any other word. `sync` is for scripts and tests: the running switcher
// answers it (app/CommandServer); here, where none answered, it fails. A first argument starting with "-" (or
// none) leaves the arguments to the application.
#pragma once

#include "platform/Platform.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bq {

class CommandLine {
public:
    static const std::string usageText;  // five lines, no final newline
    static const std::string focusUsage; // one line, no newline
    static const std::string listHeader;
    static const std::string listNote;
    static const std::string syncWord;

    // Gives the desktop's facilities, or nothing with a one-line reason.
    using DesktopProvider = std::function<std::optional<Platform>(std::string* error)>;
    // Gives the session's notification centre (null when there is none).
    using NotificationsProvider = std::function<DistributedNotifications*()>;
    using Sink = std::function<void(std::string_view)>;

    CommandLine(DesktopProvider desktop, NotificationsProvider notifications, Sink out, Sink err);

    // Nothing when the application is to start; otherwise the exit status.
    // `args` excludes the program path.
    std::optional<int> run(const std::vector<std::string>& args);

    // Parses a window id: optional "+", decimal digits only, at most
    // 4294967295.
    static std::optional<uint32_t> parseWindowID(std::string_view text);

private:
    int list();
    int focus(const std::optional<std::string>& id);
    int show();

    DesktopProvider desktop_;
    NotificationsProvider notifications_;
    Sink out_;
    Sink err_;
};

// The process's own command line, on the real desktop (X11 and the session
// bus), writing to stdout / stderr. Nothing when the application is to start.
std::optional<int> runCommandLine(int argc, char** argv);

} // namespace bq
