/*
 * Carries one command to the resident process over a Unix socket and builds the paths at which
 * both sides meet. A call connects, checks the peer's user, sends one framed request, then decodes
 * what has arrived after each read until the reply is complete, malformed or out of time. Encoders
 * and decoders must handle the same fields in the same order, since nothing in a message names
 * them; context values are matched to commandContextVariables by position. Numbers keep the
 * machine's byte order, which is enough between two processes on one host.
 */
#include "app/cli/front/ResidentChannel.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace bq {

namespace {

// Unset and empty look the same here; currentCommandContext calls getenv itself because it has to
// tell them apart.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// ":0.0" and ":0" are the same server: the screen number is dropped, and
// anything but plain characters becomes "_".
std::string displayKey() {
    // The cut bounds the file name, as the socket path has to fit in sun_path.
    std::string display = environment("DISPLAY").substr(0, 64);
    size_t colon = display.rfind(':');
    // Searching from the last colon keeps the dots of a host name out of the cut: `my.host:1.0`
    // becomes `my.host:1`, and the loop below makes it `my_host:1`.
    size_t dot = display.find('.', colon == std::string::npos ? 0 : colon);
    if (colon != std::string::npos && dot != std::string::npos && dot > colon)
        display.resize(dot);
    for (char& c : display) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!plain && c != ':' && c != '-')
            c = '_';
    }
    return display;
}

void putNumber(std::string& out, uint32_t value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void putString(std::string& out, std::string_view text) {
    putNumber(out, uint32_t(text.size()));
    out.append(text);
}

// Reads the fields of one body; any read past its end fails the reader.
struct Reader {
    // What is still unread. It views the caller's bytes, which must outlive the reader.
    std::string_view data;
    // Never set back to true, so a parser can read several fields and leave the check to the end.
    bool ok = true;

    uint32_t number() {
        uint32_t value = 0;
        if (data.size() < sizeof value) {
            ok = false;
            return 0;
        }
        std::memcpy(&value, data.data(), sizeof value);
        data.remove_prefix(sizeof value);
        return value;
    }
    uint8_t byte() {
        if (data.empty()) {
            ok = false;
            return 0;
        }
        uint8_t value = uint8_t(data.front());
        data.remove_prefix(1);
        return value;
    }
    std::string string() {
        uint32_t size = number();
        // Tested before the copy, so a huge claimed length with ten bytes left allocates nothing.
        if (!ok || size > data.size()) {
            ok = false;
            return {};
        }
        std::string value(data.substr(0, size));
        data.remove_prefix(size);
        return value;
    }
};

std::string framed(const std::string& body) {
    std::string out;
    putNumber(out, uint32_t(body.size()));
    return out + body;
}

// The body of a whole message, or why there is none yet.
Decoded body(std::string_view data, size_t limit, std::string_view* out) {
    Reader r{data};
    uint32_t size = r.number();
    if (!r.ok)
        return Decoded::incomplete;
    // The limit is checked before the body is waited for, so an oversized message is refused on
    // its first four bytes. For a length of 5, four bytes after it are incomplete, five complete
    // and six malformed.
    if (size > limit)
        return Decoded::malformed;
    if (r.data.size() < size)
        return Decoded::incomplete;
    // Bytes past the message are the peer's fault: there is one per connection.
    if (r.data.size() > size)
        return Decoded::malformed;
    *out = r.data;
    return Decoded::complete;
}

// One whole message read by `parse`, which must use up its body exactly.
template <typename Message, typename Parse>
Decoded decode(std::string_view data, size_t limit, Message* message, Parse parse) {
    std::string_view whole;
    if (Decoded d = body(data, limit, &whole); d != Decoded::complete)
        return d;
    Reader r{whole};
    Message out = parse(r);
    // Leftover bytes are refused as well as missing ones, and `*message` is left untouched unless
    // the whole parse succeeds.
    if (!r.ok || !r.data.empty())
        return Decoded::malformed;
    *message = std::move(out);
    return Decoded::complete;
}

using Clock = std::chrono::steady_clock;

// Waits for `events` on `fd` until `deadline`; false on timeout or error.
bool await(int fd, short events, Clock::time_point deadline) {
    while (true) {
        // Worked out anew on each round, so signals that interrupt poll cannot stretch the wait.
        // Less than a whole millisecond counts as timed out.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd p{fd, events, 0};
        int n = poll(&p, 1, int(left));
        // A hang-up or socket error also ends the wait with true; the caller's next send or recv
        // then finds out which.
        if (n > 0)
            return true;
        if (n < 0 && errno != EINTR)
            return false;
    }
}

// Closes the descriptor on every way out of its scope. A copy would close the same number twice.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            close(fd);
    }
};

} // namespace

std::string instanceFilePath(std::string_view suffix) {
    std::string folder = environment("XDG_RUNTIME_DIR");
    // A relative folder is treated like an unset one, since it would name a different place for
    // each working directory.
    if (folder.empty() || folder.front() != '/') {
        folder = environment("XDG_CACHE_HOME");
        if (folder.empty() || folder.front() != '/')
            folder = environment("HOME") + "/.cache";
        folder += "/app.brisquander";
    }
    // For example, `/run/user/1000`, display `:0.0` and suffix `.command` give
    // `/run/user/1000/app.brisquander-:0.command`.
    return folder + "/app.brisquander-" + displayKey() + std::string(suffix);
}

std::string commandSocketPath() {
    return instanceFilePath(".command");
}

std::string programBesideSelf(const char* name) {
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    // readlink adds no terminating zero, so the length has to come from n.
    std::string path(self, size_t(n));
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    // A build folder holds all three programs; an installation keeps the
    // command in bin/ and the other two in its libexec folder.
    for (const char* relative : {"", BQ_HELPERS_FROM_COMMAND, BQ_COMMAND_FROM_HELPERS})
        if (std::string candidate = folder + relative + name; access(candidate.c_str(), X_OK) == 0)
            return candidate;
    // Nothing executable was found; the path is returned all the same, so that a caller's execv
    // fails with an errno to report.
    return folder + name;
}

// The order and number of names are part of the request's layout, so both ends must be built with
// the same list.
const std::vector<std::string_view> commandContextVariables = {
    "DISPLAY", "LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "XDG_DATA_HOME", "XDG_DATA_DIRS", "HOME"};

CommandContext currentCommandContext() {
    CommandContext context;
    for (std::string_view name : commandContextVariables) {
        const char* value = std::getenv(std::string(name).c_str());
        context.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    return context;
}

// The context's size is not sent: it must hold one entry for each name in commandContextVariables,
// or the decoder loses its place.
std::string encodeRequest(const CommandRequest& request) {
    std::string body;
    putNumber(body, uint32_t(request.args.size()));
    for (const std::string& arg : request.args)
        putString(body, arg);
    for (const std::optional<std::string>& value : request.context) {
        body += char(value ? 1 : 0);
        putString(body, value.value_or(""));
    }
    return framed(body);
}

std::string encodeReply(const CommandReply& reply) {
    std::string body;
    body += char(reply.answered ? 1 : 0);
    putNumber(body, uint32_t(reply.status));
    putString(body, reply.out);
    putString(body, reply.err);
    return framed(body);
}

Decoded decodeRequest(std::string_view data, CommandRequest* request) {
    return decode(data, maxRequestBytes, request, [](Reader& r) {
        CommandRequest out;
        uint32_t count = r.number();
        // The count only bounds the loop and reserves nothing; one larger than the body can hold
        // stops at the first failed read.
        for (uint32_t i = 0; r.ok && i < count; ++i)
            out.args.push_back(r.string());
        for (size_t i = 0; r.ok && i < commandContextVariables.size(); ++i) {
            bool present = r.byte() != 0;
            // Read even when the variable is absent, because the encoder then sends an empty
            // string.
            std::string value = r.string();
            out.context.push_back(present ? std::optional<std::string>(value) : std::nullopt);
        }
        return out;
    });
}

Decoded decodeReply(std::string_view data, CommandReply* reply) {
    return decode(data, maxReplyBytes, reply, [](Reader& r) {
        CommandReply out;
        out.answered = r.byte() != 0;
        // Restores the sign: a status of -1 travels as 4294967295 and comes back as -1.
        out.status = int(int32_t(r.number()));
        out.out = r.string();
        out.err = r.string();
        return out;
    });
}

std::optional<CommandReply> askResident(const std::vector<std::string>& args, int timeoutMs) {
    // One deadline covers sending and receiving together, not each wait.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const std::string path = commandSocketPath();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path of exactly this size is refused too, as the copy below includes the terminating zero.
    if (path.size() >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    Descriptor s{socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
    // No socket, a stale one, or a resident too busy to take the call.
    if (s.fd < 0 || connect(s.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return std::nullopt;
    // Only this user's own resident is believed.
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(s.fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != getuid())
        return std::nullopt;

    const std::string request = encodeRequest({args, currentCommandContext()});
    for (size_t sent = 0; sent < request.size();) {
        // Without MSG_NOSIGNAL, a resident that closes early would end this process with SIGPIPE
        // instead of an error. A partial send goes on from `sent`.
        ssize_t n = send(s.fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n > 0)
            sent += size_t(n);
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            return std::nullopt;
        else if (!await(s.fd, POLLOUT, deadline))
            return std::nullopt;
    }
    std::string data;
    char buffer[65536];
    while (true) {
        ssize_t n = recv(s.fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            data.append(buffer, size_t(n));
            CommandReply reply;
            // Decoding starts again from the first byte each time, so `data` keeps everything
            // received.
            Decoded d = decodeReply(data, &reply);
            if (d == Decoded::complete)
                return reply;
            if (d == Decoded::malformed)
                return std::nullopt;
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            // A connection closed before the reply is whole counts as no answer, and the partial
            // output is dropped.
            return std::nullopt;
        } else if (!await(s.fd, POLLIN, deadline)) {
            return std::nullopt;
        }
    }
}

} // namespace bq
