#include "app/CommandServer.h"

#include "app/cli/CommandLine.h"
#include "platform/AppIdentity.h"

#include <QFile>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QTimer>
#include <QtDebug>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bq {

namespace {
// A caller gets this long to send its request and take the reply: a slow or
// stuck one never holds more than a socket.
constexpr int peerDeadlineMs = 2000;
// Callers at once; more are hung up on at once.
constexpr size_t maxPeers = 16;
} // namespace

struct CommandServer::Peer {
    int fd = -1;
    std::string in;
    std::string out;
    size_t sent = 0;
    std::unique_ptr<QSocketNotifier> reader, writer;
    std::unique_ptr<QTimer> deadline;

    // Silences the peer; its objects may still be running a signal.
    void close() {
        reader->setEnabled(false);
        writer->setEnabled(false);
        deadline->stop();
        ::close(fd);
        fd = -1;
    }
    ~Peer() {
        if (fd >= 0)
            ::close(fd);
    }
};

CommandServer::CommandServer(Platform platform, std::function<void()> catchUp)
    : platform_(platform), catchUp_(std::move(catchUp)), folders_(desktopFolderStamps()) {}

CommandServer::~CommandServer() {
    peers_.clear();
    finished_.clear();
    if (fd_ < 0)
        return;
    delete notifier_;
    ::close(fd_);
    // A later holder may have made its own socket there already.
    struct stat st {};
    if (lstat(path_.c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_)
        ::unlink(path_.c_str());
}

bool CommandServer::listen(const std::string& path) {
    auto fail = [&](const char* why) {
        qWarning().noquote() << "command line:" << QFile::decodeName(QByteArray::fromStdString(path))
                             << QStringLiteral("cannot be listened on (%1)").arg(QString::fromLocal8Bit(why));
        return false;
    };
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return fail("path too long");
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // What an earlier holder left behind after a crash; never anything else.
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode))
            return fail("not a socket");
        ::unlink(path.c_str());
    }
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return fail(std::strerror(errno));
    // Read and write for this user alone (connecting needs write access).
    const mode_t mask = umask(0177);
    int bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    umask(mask);
    if (bound != 0 || ::listen(fd, 16) != 0 || lstat(path.c_str(), &st) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(std::strerror(error));
    }
    fd_ = fd;
    path_ = path;
    device_ = st.st_dev;
    inode_ = st.st_ino;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_, &QSocketNotifier::activated, [this] { accept(); });
    return true;
}

void CommandServer::accept() {
    // Those hung up on from their own signals go now.
    finished_.clear();
    while (true) {
        int fd = accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        ucred peer{};
        socklen_t size = sizeof peer;
        if (peers_.size() >= maxPeers || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
            peer.uid != getuid()) {
            ::close(fd);
            continue;
        }
        auto p = std::make_unique<Peer>();
        p->fd = fd;
        p->reader = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        p->writer = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
        p->writer->setEnabled(false);
        p->deadline = std::make_unique<QTimer>();
        p->deadline->setSingleShot(true);
        Peer* raw = p.get();
        QObject::connect(p->reader.get(), &QSocketNotifier::activated, [this, raw] { readFrom(*raw); });
        QObject::connect(p->writer.get(), &QSocketNotifier::activated, [this, raw] { writeTo(*raw); });
        QObject::connect(p->deadline.get(), &QTimer::timeout, [this, fd] { hangUp(fd); });
        p->deadline->start(peerDeadlineMs);
        peers_[fd] = std::move(p);
    }
}

void CommandServer::readFrom(Peer& peer) {
    char buffer[16384];
    while (true) {
        ssize_t n = recv(peer.fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return;
        if (n <= 0)
            return hangUp(peer.fd);
        peer.in.append(buffer, size_t(n));
        CommandRequest request;
        Decoded d = decodeRequest(peer.in, &request);
        if (d == Decoded::malformed)
            return hangUp(peer.fd);
        if (d == Decoded::complete) {
            peer.reader->setEnabled(false);
            if (!request.args.empty() && request.args.front() == CommandLine::syncWord)
                return sync(peer);
            peer.out = encodeReply(answer(request));
            return writeTo(peer);
        }
    }
}

void CommandServer::sync(Peer& peer) {
    // The round trip brings in every X event sent before the request, and
    // handling them may queue work; the reply is queued behind all of it.
    // The caller's deadline waits meanwhile: it is our turn, not the caller's.
    if (catchUp_)
        catchUp_();
    peer.deadline->stop();
    Peer* raw = &peer;
    QMetaObject::invokeMethod(
        peer.reader.get(),
        [this, raw] {
            if (raw->fd < 0)
                return;
            // The X server has then seen every request that work made.
            if (catchUp_)
                catchUp_();
            CommandReply done;
            done.answered = true;
            raw->out = encodeReply(done);
            raw->deadline->start(peerDeadlineMs);
            writeTo(*raw);
        },
        Qt::QueuedConnection);
}

void CommandServer::writeTo(Peer& peer) {
    while (peer.sent < peer.out.size()) {
        ssize_t n = send(peer.fd, peer.out.data() + peer.sent, peer.out.size() - peer.sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {
            peer.writer->setEnabled(true);
            return;
        }
        if (n <= 0)
            return hangUp(peer.fd);
        peer.sent += size_t(n);
    }
    hangUp(peer.fd);
}

void CommandServer::hangUp(int fd) {
    auto it = peers_.find(fd);
    if (it == peers_.end())
        return;
    it->second->close();
    finished_.push_back(std::move(it->second));
    peers_.erase(it);
}

std::vector<CommandServer::Stamp> CommandServer::desktopFolderStamps() {
    std::vector<Stamp> stamps;
    for (const QString& folder : DesktopEntryIndex::xdgApplicationDirs()) {
        Stamp s{folder};
        struct stat st {};
        if (stat(QFile::encodeName(folder).constData(), &st) == 0) {
            s.exists = true;
            s.modified = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        }
        stamps.push_back(s);
    }
    return stamps;
}

CommandReply CommandServer::answer(const CommandRequest& request) {
    CommandReply reply;
    // Our answer would name apps from other desktop files, or in another
    // language, than the caller's own run would.
    if (request.context != currentCommandContext() || desktopFolderStamps() != folders_)
        return reply;
    if (catchUp_)
        catchUp_();
    std::string out, err;
    CommandLine cli([this](std::string*) -> std::optional<Platform> { return platform_; },
                    [this] { return platform_.notifications; }, [&out](std::string_view s) { out += s; },
                    [&err](std::string_view s) { err += s; });
    std::optional<int> status = cli.run(request.args);
    if (!status || out.size() + err.size() + 64 > maxReplyBytes)
        return reply;
    reply.answered = true;
    reply.status = *status;
    reply.out = std::move(out);
    reply.err = std::move(err);
    return reply;
}

} // namespace bq
