// The apps of the X desktop: managed windows grouped into programs (see
// AppIdentity), across processes. Each app gets a key, kept while the app
// runs, that the rest of the program uses as the app's process id: the
// first of its processes that no other app uses as its key, else a number
// above every process id (apps with no local process: remote clients,
// windows whose process nobody tells).
//
// A window's process is its _NET_WM_PID, else what the X-Resource extension
// knows of the connection that made it; never for a client on another
// machine, whose process ids mean nothing here.
#pragma once

#include "platform/AppIdentity.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11DesktopEntries.h"

#include <QString>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace bq::x11 {

struct Client;

struct X11App {
    int32_t key = 0;
    AppIdentity identity;
    std::set<int32_t> processes; // local processes seen with its windows, still running
    bool remote = false;         // its windows come from another machine
};

class X11Apps {
public:
    // Keys of apps without a process of their own start here, above any
    // Linux process id (at most 2^22).
    static constexpr int32_t firstSyntheticKey = 1 << 24;

    explicit X11Apps(X11Connection& conn);

    // Fills `process` (where it was 0: X-Resource) and sets `pid` to the
    // app's key for every client. `complete` says the clients are the whole
    // desktop: apps none of them belongs to and whose processes have ended
    // are forgotten then. Thread-safe.
    void assign(std::vector<Client>& clients, bool complete);
    // The app of a key, as last assigned. Thread-safe.
    std::optional<X11App> app(int32_t key);

private:
    std::vector<int32_t> resourcePids(const std::vector<Client*>& clients);
    QString executableOf(int32_t process);
    bool isRemote(const QString& machine) const;

    X11Connection& conn_;
    X11DesktopEntries entries_;
    QString hostname_;
    QString shortHostname_; // its first label
    std::mutex mutex_;
    std::map<QString, X11App> byGroup_;
    std::map<int32_t, QString> groupOfKey_;
    std::unordered_map<uint32_t, int32_t> resourcePid_; // window -> process, from X-Resource
    std::unordered_map<int32_t, QString> executable_;   // process -> executable file name
    int32_t nextSyntheticKey_ = firstSyntheticKey;
    int resState_ = -1; // X-Resource present: -1 not asked yet, 0 no, 1 yes
};

} // namespace bq::x11
