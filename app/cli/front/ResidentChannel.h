// What `brisquander` and the resident switcher share to answer the command
// line without loading Qt: where the instance files of this display live,
// and the messages over the resident's command socket. Plain C++ and POSIX
// only, so the front end stays small.
//
// Messages are length-prefixed: a native 32-bit length, then the body.
//   request: argument count, the arguments, then for each context variable
//            a presence byte and its value
//   reply:   an answered byte (0: declined, the caller runs the command
//            itself), the exit status, the standard output, the standard
//            error
// Strings are a 32-bit length and the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bq {

// The file of this display's instance ending in `suffix` (".lock",
// ".command"): in $XDG_RUNTIME_DIR, else in the cache folder's
// "app.brisquander", named after $DISPLAY with its screen number dropped.
std::string instanceFilePath(std::string_view suffix);
// The resident's command socket.
std::string commandSocketPath();

// The program `name` of this very build or installation (never a PATH
// search): next to this program, else in the folder the installation keeps
// it in; empty when this program's own path is unknown.
std::string programBesideSelf(const char* name);

// The environment that shapes a command's output (display, language, the
// desktop files' folders): the resident answers only a caller whose values
// equal its own.
extern const std::vector<std::string_view> commandContextVariables;
using CommandContext = std::vector<std::optional<std::string>>;
CommandContext currentCommandContext();

struct CommandRequest {
    std::vector<std::string> args;
    CommandContext context;
};

struct CommandReply {
    bool answered = false;
    int status = 0;
    std::string out, err;
};

// Largest bodies read: a request is a few words; a reply is a window list.
constexpr size_t maxRequestBytes = 64 * 1024;
constexpr size_t maxReplyBytes = 16 * 1024 * 1024;

enum class Decoded { incomplete, complete, malformed };

std::string encodeRequest(const CommandRequest& request);
std::string encodeReply(const CommandReply& reply);
// From the bytes read so far: `incomplete` until the whole message is
// there; `malformed` when it can never become valid (also when longer than
// the limit).
Decoded decodeRequest(std::string_view data, CommandRequest* request);
Decoded decodeReply(std::string_view data, CommandReply* reply);

// Asks the resident switcher of this display to run `args`. Nothing when
// there is none, it is not this user's, it did not answer within
// `timeoutMs`, or it sent something unreadable; a reply that is not
// `answered` when it declined.
std::optional<CommandReply> askResident(const std::vector<std::string>& args, int timeoutMs);

} // namespace bq
