// The command line answered by the resident switcher: where the instance
// files of a display live, the socket's messages, and the server's socket,
// answers and refusals on the sim desktop.
#include "app/CommandServer.h"
#include "app/InstanceLock.h"
#include "app/cli/CommandLine.h"
#include "app/cli/front/ResidentChannel.h"
#include "platform/sim/SimDesktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <map>
#include <thread>

using namespace bq;

namespace {

// Sets environment variables (nullptr: unset) for one scope.
class Environment {
public:
    // Saves the old value only the first time a name is set, so setting LANG twice in one scope
    // still restores the value from before the test. It is copied into a string because setenv may
    // invalidate the pointer that getenv returned.
    void set(const char* name, const char* value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty saved value means the variable did not exist, so it is removed again and not left
    // behind as an empty string.
    ~Environment() {
        for (auto& [name, value] : saved_)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// A socket file with no one listening, as a crash leaves it.
void leaveStaleSocket(const std::string& path) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address is zeroed and the copy stops one byte short of the array, so the path always
    // ends in a null.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Closing the descriptor does not remove the file: the name stays bound and a connection to it
    // is refused.
    close(fd);
}

// Runs `ask` on another thread while this one serves the event loop.
template <typename F> auto whileServing(F ask) {
    // launch::async forces a real thread; a deferred call would never become ready in the loop
    // below. The server answers from this thread's event loop, so asking from here would only wait
    // for a reply that cannot be produced.
    auto result = std::async(std::launch::async, ask);
    QElapsedTimer clock;
    clock.start();
    // The 10 seconds bound only the serving. get() still waits for ask to return, so each ask
    // needs a timeout of its own, as the 3000 and 5000 ms below.
    while (result.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready &&
           clock.elapsed() < 10000)
        QCoreApplication::processEvents();
    return result.get();
}

// Two windows on different desktops, so that a list has two places to report and focusing window 2
// has to switch the desktop.
struct Desk {
    sim::SimDesktop desk;
    Desk() {
        desk.addApp(10, "Editor", "editor");
        desk.addWindow(1, 10, "notes");
        desk.addWindow(2, 10, "away").desktop = 2;
        desk.displays[0].desktops = 2;
    }
    // Runs the command in this process on the same desk, which gives the text that the server's
    // answer must equal.
    std::string listDirectly() {
        std::string out;
        CommandLine cli([&](std::string*) -> std::optional<Platform> { return desk.platform(); },
                        [&] { return &desk.notifications; }, [&](std::string_view s) { out += s; },
                        [](std::string_view) {});
        cli.run({"list"});
        return out;
    }
};

} // namespace

TEST(ResidentChannel, InstanceFilesFollowTheDisplayAndTheRuntimeFolder) {
    struct Case {
        const char *runtime, *cache, *display, *expected;
    };
    // The screen number is dropped, so :0 and :0.1 share one file. Slashes, dots and non-ASCII
    // bytes become underscores one by one: the two bytes of the accented letter give "h__". A
    // runtime folder that is unset, empty or relative is passed over for the cache folder, and
    // that one, by the same rule, for .cache under HOME.
    const Case cases[] = {
        {"/run/user/7", "/c", ":0", "/run/user/7/app.brisquander-:0.command"},
        {"/run/user/7", "/c", ":0.1", "/run/user/7/app.brisquander-:0.command"}, // same server
        {"/run/user/7", "/c", "localhost:10.0", "/run/user/7/app.brisquander-localhost:10.command"},
        {"/run/user/7", "/c", "/tmp/.X11-unix/X1", "/run/user/7/app.brisquander-_tmp__X11-unix_X1.command"},
        {"/run/user/7", "/c", "h\xc3\xa9:2", "/run/user/7/app.brisquander-h__:2.command"},
        {nullptr, "/c", ":0", "/c/app.brisquander/app.brisquander-:0.command"},
        {"relative", "/c", ":0", "/c/app.brisquander/app.brisquander-:0.command"},
        {"", "also/relative", ":0", "/home/u/.cache/app.brisquander/app.brisquander-:0.command"},
        {nullptr, nullptr, nullptr, "/home/u/.cache/app.brisquander/app.brisquander-.command"},
    };
    for (const Case& c : cases) {
        Environment env;
        env.set("XDG_RUNTIME_DIR", c.runtime);
        env.set("XDG_CACHE_HOME", c.cache);
        env.set("DISPLAY", c.display);
        env.set("HOME", "/home/u");
        EXPECT_EQ(commandSocketPath(), c.expected) << (c.display ? c.display : "(no display)");
        // The lock beside it is the same file name but for its ending.
        std::string lock = c.expected;
        // 8 is the length of ".command".
        lock.replace(lock.size() - 8, 8, ".lock");
        EXPECT_EQ(InstanceLock::defaultPath().toStdString(), lock);
    }
}

TEST(ResidentChannel, MessagesSurviveTheirFramingAndBrokenOnesAreRefused) {
    // The explicit length 4 keeps the null byte inside the argument. The context mixes unset and
    // empty entries, which decoding has to keep apart.
    const CommandRequest request{{"focus", "", std::string("a\0b\n", 4)},
                                 {":1", std::nullopt, "", "de_DE.UTF-8", std::nullopt, "/d", "/a:/b", "/h"}};
    const std::string bytes = encodeRequest(request);
    CommandRequest back;
    ASSERT_EQ(decodeRequest(bytes, &back), Decoded::complete);
    EXPECT_EQ(back.args, request.args);
    EXPECT_EQ(back.context, request.context);
    // Every shorter piece, from no bytes to all but the last, must read as incomplete, so a
    // receiver can retry as bytes arrive. One byte too many is malformed instead.
    for (size_t n = 0; n < bytes.size(); ++n)
        ASSERT_EQ(decodeRequest(bytes.substr(0, n), &back), Decoded::incomplete) << n;
    EXPECT_EQ(decodeRequest(bytes + "x", &back), Decoded::malformed);

    const CommandReply reply{true, -3, "ID\tAPP\n1\tx\n", "note\n"};
    CommandReply replyBack;
    ASSERT_EQ(decodeReply(encodeReply(reply), &replyBack), Decoded::complete);
    EXPECT_TRUE(replyBack.answered);
    EXPECT_EQ(replyBack.status, -3);
    EXPECT_EQ(replyBack.out, reply.out);
    EXPECT_EQ(replyBack.err, reply.err);

    // Builds the four-byte size in this machine's byte order, which precedes a message's body and
    // also serves as a count or string length inside it. Below, header(4) + header(3) is a
    // four-byte body that claims three arguments and holds none.
    auto header = [](uint32_t size) { return std::string(reinterpret_cast<const char*>(&size), 4); };
    // Longer than a request may be: refused before it is read.
    EXPECT_EQ(decodeRequest(header(uint32_t(maxRequestBytes + 1)), &back), Decoded::malformed);
    // An argument count or a string longer than the body.
    EXPECT_EQ(decodeRequest(header(4) + header(3), &back), Decoded::malformed);
    // The nine bytes are one for answered, four for the status and four for a string length of
    // 100, with no string after them.
    EXPECT_EQ(decodeReply(header(9) + std::string(1, '\1') + header(0) + header(100), &replyBack),
              Decoded::malformed);
    // Context cut short.
    std::string body = bytes.substr(4, bytes.size() - 4 - 6);
    // The header is rewritten to the shortened size, so the message counts as whole and is refused
    // for its content; under the old header it would merely be incomplete.
    EXPECT_EQ(decodeRequest(header(uint32_t(body.size())) + body, &back), Decoded::malformed);
}

TEST(CommandServer, AnswersOverItsSocketAndLeavesNothingBehind) {
    QTemporaryDir runtime;
    Environment env;
    // A private runtime folder keeps the test away from a switcher that is really running. env is
    // declared after the folder, so the variables are restored before the folder is deleted.
    env.set("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData());
    env.set("DISPLAY", ":42");
    const std::string path = commandSocketPath();
    Desk d;
    {
        // No resident yet: the caller runs the command itself.
        EXPECT_FALSE(askResident({"list"}, 1000));
        leaveStaleSocket(path);
        EXPECT_FALSE(askResident({"list"}, 1000)) << "a stale socket answers nothing";

        CommandServer server(d.desk.platform(), {});
        // Listening has to succeed although the stale socket still occupies the path.
        ASSERT_TRUE(server.listen(path));
        struct stat st {};
        ASSERT_EQ(lstat(path.c_str(), &st), 0);
        EXPECT_TRUE(S_ISSOCK(st.st_mode));
        // Only the owner may connect; the mask strips the file type from the mode.
        EXPECT_EQ(st.st_mode & 0777, 0600u);

        std::optional<CommandReply> reply = whileServing([] { return askResident({"list"}, 3000); });
        ASSERT_TRUE(reply);
        EXPECT_TRUE(reply->answered);
        EXPECT_EQ(reply->status, 0);
        EXPECT_EQ(reply->out, d.listDirectly());
        EXPECT_EQ(reply->err, "");

        reply = whileServing([] { return askResident({"focus", "2"}, 3000); });
        ASSERT_TRUE(reply && reply->answered);
        EXPECT_EQ(reply->status, 0);
        EXPECT_EQ(d.desk.activeWindow, 2u) << "focus ran on the server's desktop";
        EXPECT_EQ(d.desk.displays[0].currentDesktop, 2);

        // Options are the switcher's own: declined.
        reply = whileServing([] { return askResident({"-x"}, 3000); });
        // A reply that is not answered differs from no reply: the resident was reached but leaves
        // the command to the caller.
        ASSERT_TRUE(reply);
        EXPECT_FALSE(reply->answered);
    }
    struct stat st {};
    // The server's scope has just closed, so its destructor must have removed the file.
    EXPECT_NE(lstat(path.c_str(), &st), 0) << "the socket goes with the server";

    // Anything but a socket at that path is left alone.
    std::ofstream(path) << "mine\n";
    CommandServer other(d.desk.platform(), {});
    EXPECT_FALSE(other.listen(path));
    std::ifstream kept(path);
    std::string line;
    std::getline(kept, line);
    EXPECT_EQ(line, "mine");
}

TEST(CommandServer, DeclinesAnotherLanguageOrDisplayAndChangedDesktopFiles) {
    QTemporaryDir data;
    Environment env;
    env.set("XDG_DATA_HOME", data.path().toLocal8Bit().constData());
    env.set("LANG", "en_US.UTF-8");
    Desk d;
    int caughtUp = 0;
    CommandServer server(d.desk.platform(), [&] { ++caughtUp; });
    // Taken after the variables are set, and before the server could see any change. Entries are
    // matched by position with commandContextVariables.
    const CommandContext ours = currentCommandContext();

    // Calls answer() directly, without a socket or a second thread, so no event loop has to run.
    CommandReply reply = server.answer({{"list"}, ours});
    EXPECT_TRUE(reply.answered);
    EXPECT_EQ(reply.out, d.listDirectly());
    EXPECT_EQ(caughtUp, 1) << "desktop changes are read before answering";

    for (const char* name : {"LANG", "DISPLAY", "XDG_DATA_DIRS"}) {
        size_t at = size_t(std::find(commandContextVariables.begin(), commandContextVariables.end(), name) -
                           commandContextVariables.begin());
        // A name missing from the list would give the index one past its end; stopping here keeps
        // theirs[at] within range.
        ASSERT_LT(at, ours.size());
        CommandContext theirs = ours;
        // Turns a set variable into an unset one and an unset one into "x", so it differs from the
        // server's in either case. The second value then differs in content.
        theirs[at] = theirs[at] ? std::nullopt : std::optional<std::string>("x");
        EXPECT_FALSE(server.answer({{"list"}, theirs}).answered) << name;
        theirs[at] = "de_DE.UTF-8";
        EXPECT_FALSE(server.answer({{"list"}, theirs}).answered) << name;
    }
    EXPECT_FALSE(server.answer({{"list"}, {}}).answered) << "no context at all";

    // An app installed since the server started may name a window otherwise.
    ASSERT_TRUE(QDir().mkpath(data.path() + "/applications"));
    EXPECT_FALSE(server.answer({{"list"}, ours}).answered);
    // Still 1 after all the declined requests: a request is declined before the catch-up runs.
    EXPECT_EQ(caughtUp, 1);
}

// `sync` comes back once the events that reached the server before it, and
// the work their handling queued, are done; in any caller's language.
TEST(CommandServer, SyncAnswersOnceTheWorkBeforeItIsDone) {
    QTemporaryDir runtime;
    Environment env;
    env.set("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData());
    env.set("DISPLAY", ":43");
    Desk d;
    int caughtUp = 0;
    // Atomic because the asking thread reads it while this thread's event loop writes it.
    std::atomic<bool> workDone = false;
    // As an X event brought in by the catch-up whose handler queues more work.
    CommandServer server(d.desk.platform(), [&] {
        // Only the first catch-up queues work. If the second did so too, there would be new work
        // after every round.
        if (++caughtUp > 1)
            return;
        // Has to be queued: a direct call would finish inside the catch-up, and the test could not
        // tell whether sync waits for queued work.
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the work takes a while
                workDone = true;
            },
            Qt::QueuedConnection);
    });
    ASSERT_TRUE(server.listen(commandSocketPath()));
    struct Seen {
        std::optional<CommandReply> reply;
        bool workDone;
    };
    for (const char* language : {"C", "de_DE.UTF-8"}) {
        // Reset for each language, since the callback queues its work only when the count goes
        // from 0 to 1.
        caughtUp = 0;
        workDone = false;
        // Set before the asking thread starts, so that no thread reads the environment while it
        // changes.
        env.set("LANG", language);
        const Seen seen = whileServing([&] {
            std::optional<CommandReply> reply = askResident({"sync"}, 5000);
            // workDone is read on the asking thread as soon as the reply is in. Read after
            // whileServing returns, it could already be true through events served later, which
            // would hide an early answer.
            return Seen{reply, workDone};
        });
        ASSERT_TRUE(seen.reply) << language;
        EXPECT_TRUE(seen.reply->answered) << language;
        EXPECT_EQ(seen.reply->status, 0) << language;
        EXPECT_EQ(seen.reply->out + seen.reply->err, "") << language;
        EXPECT_TRUE(seen.workDone) << language << ": answered before the queued work ran";
        EXPECT_EQ(caughtUp, 2) << language << ": the events before it, then the requests that work sent";
    }
}
