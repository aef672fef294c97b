// The resident switcher's command socket: `brisquander list`, `focus` and
// `show` answered by the running process, which has its libraries loaded and
// the desktop open, so the command never loads Qt. Only the holder of the
// instance lock listens, on the ".command" file beside the lock (mode 0600);
// a peer of another user is hung up on. A caller whose display, language or
// desktop-file folders differ from ours, or a change to those folders since
// we started, is declined: it then runs the command in a process of its own,
// which reads them afresh. A `sync` request is answered (status 0, nothing
// written) once everything that reached the switcher before it is handled:
// the X events before it and the main-loop work they queued. Main thread.
#pragma once

#include "app/cli/front/ResidentChannel.h"
#include "platform/Platform.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

class QSocketNotifier;

namespace bq {

class CommandServer {
public:
    // `platform` must outlive the server. `catchUp` runs before each
    // command, so that it sees every desktop change made before it was asked.
    CommandServer(Platform platform, std::function<void()> catchUp);
    // Removes the socket file (when it is still ours).
    ~CommandServer();
    CommandServer(const CommandServer&) = delete;
    CommandServer& operator=(const CommandServer&) = delete;

    // Listens on `path`, replacing a stale socket there: call only while
    // holding the instance lock. False (logged) when it cannot.
    bool listen(const std::string& path);

    // The reply to one request (declined or answered).
    CommandReply answer(const CommandRequest& request);

private:
    struct Peer;
    struct Stamp {
        QString folder;
        bool exists = false;
        int64_t modified = 0;
        bool operator==(const Stamp&) const = default;
    };
    static std::vector<Stamp> desktopFolderStamps();
    void accept();
    void readFrom(Peer& peer);
    void sync(Peer& peer);
    void writeTo(Peer& peer);
    void hangUp(int fd);

    Platform platform_;
    std::function<void()> catchUp_;
    std::vector<Stamp> folders_;
    std::string path_;
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    QSocketNotifier* notifier_ = nullptr;
    std::map<int, std::unique_ptr<Peer>> peers_;  // by descriptor
    std::vector<std::unique_ptr<Peer>> finished_; // hung up, deleted at the next call
};

} // namespace bq
