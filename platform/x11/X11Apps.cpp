#include "platform/x11/X11Apps.h"

#include "platform/x11/X11Client.h"
#include "platform/x11/XcbReply.h"

#include <QFileInfo>

#include <xcb/res.h>

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <string>

namespace bq::x11 {

namespace {

bool processAlive(int32_t pid) {
    return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}

QString localHostname() {
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return {};
    return QString::fromLocal8Bit(name);
}

// A host name's first label: names compare by it, in any case.
QStringView shortHost(const QString& host) {
    const qsizetype dot = host.indexOf(u'.');
    return QStringView(host).left(dot < 0 ? host.size() : dot);
}

} // namespace

X11Apps::X11Apps(X11Connection& conn) : conn_(conn), hostname_(localHostname()) {
    shortHostname_ = shortHost(hostname_).toString();
}

bool X11Apps::isRemote(const QString& machine) const {
    if (machine.isEmpty() || machine == QLatin1String("localhost"))
        return false;
    // Asked for every client at every change of the desktop: compared in place.
    return hostname_.isEmpty() || shortHost(machine).compare(shortHostname_, Qt::CaseInsensitive) != 0;
}

QString X11Apps::executableOf(int32_t process) {
    if (auto it = executable_.find(process); it != executable_.end())
        return it->second;
    const std::string proc = "/proc/" + std::to_string(process);
    // The executable file; another user's process hides it, its name does not.
    QString name = QFileInfo(QFileInfo(QString::fromStdString(proc + "/exe")).symLinkTarget()).fileName();
    if (name.isEmpty()) {
        QFile comm(QString::fromStdString(proc + "/comm"));
        if (comm.open(QIODevice::ReadOnly))
            name = QString::fromLocal8Bit(comm.read(64)).trimmed();
    }
    executable_[process] = name;
    return name;
}

std::vector<int32_t> X11Apps::resourcePids(const std::vector<Client*>& clients) {
    std::vector<int32_t> out(clients.size(), 0);
    xcb_connection_t* c = conn_.conn();
    if (resState_ < 0) {
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_res_id);
        resState_ = ext && ext->present ? 1 : 0;
    }
    if (resState_ == 0)
        return out;
    std::vector<xcb_res_query_client_ids_cookie_t> cookies;
    cookies.reserve(clients.size());
    for (Client* cl : clients) {
        xcb_res_client_id_spec_t spec{cl->id, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
        cookies.push_back(xcb_res_query_client_ids(c, 1, &spec));
    }
    for (size_t i = 0; i < cookies.size(); ++i) {
        auto reply = x11::reply(c, xcb_res_query_client_ids_reply, cookies[i]);
        if (!reply)
            continue;
        for (auto it = xcb_res_query_client_ids_ids_iterator(reply.get()); it.rem;
             xcb_res_client_id_value_next(&it)) {
            if ((it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) &&
                xcb_res_client_id_value_value_length(it.data) >= 1) {
                out[i] = int32_t(*xcb_res_client_id_value_value(it.data));
                break;
            }
        }
    }
    return out;
}

void X11Apps::assign(std::vector<Client>& clients, bool complete) {
    std::lock_guard g(mutex_);

    // Processes of local clients that do not tell theirs, one batch.
    std::vector<Client*> unknown;
    for (Client& cl : clients) {
        const bool remote = isRemote(cl.clientMachine);
        if (remote)
            cl.process = 0;
        else if (cl.process <= 0) {
            if (auto it = resourcePid_.find(cl.id); it != resourcePid_.end())
                cl.process = it->second;
            else
                unknown.push_back(&cl);
        }
    }
    if (!unknown.empty()) {
        std::vector<int32_t> found = resourcePids(unknown);
        for (size_t i = 0; i < unknown.size(); ++i) {
            unknown[i]->process = found[i];
            resourcePid_[unknown[i]->id] = found[i];
        }
    }

    std::set<QString> present;
    std::set<int32_t> withWindows;
    std::vector<QString> groups;
    groups.reserve(clients.size());
    for (Client& cl : clients) {
        const bool remote = isRemote(cl.clientMachine);
        ProgramFacts facts;
        facts.wmClass = cl.wmClass;
        facts.wmInstance = cl.wmInstance;
        facts.process = cl.process;
        facts.window = cl.id;
        if (remote)
            facts.machine = cl.clientMachine.left(255);
        if (cl.process > 0) {
            facts.executable = executableOf(cl.process);
            withWindows.insert(cl.process);
        }
        AppIdentity identity = entries_.identify(facts);
        auto it = byGroup_.find(identity.groupKey);
        if (it == byGroup_.end()) {
            X11App app;
            app.identity = identity;
            app.remote = remote;
            it = byGroup_.emplace(identity.groupKey, std::move(app)).first;
        }
        if (cl.process > 0)
            it->second.processes.insert(cl.process);
        present.insert(identity.groupKey);
        groups.push_back(identity.groupKey);
    }

    // Keys for new apps, once their processes are all known.
    for (const QString& group : present) {
        X11App& app = byGroup_[group];
        if (app.key != 0)
            continue;
        for (int32_t p : app.processes)
            if (!groupOfKey_.count(p)) {
                app.key = p;
                break;
            }
        if (app.key == 0)
            app.key = nextSyntheticKey_++;
        groupOfKey_[app.key] = group;
    }
    for (size_t i = 0; i < clients.size(); ++i)
        clients[i].pid = byGroup_[groups[i]].key;

    if (!complete)
        return;
    // Processes that ended leave their app; an app without windows stays
    // while one of its processes runs.
    for (auto it = byGroup_.begin(); it != byGroup_.end();) {
        X11App& app = it->second;
        std::erase_if(app.processes, [&](int32_t p) { return !withWindows.count(p) && !processAlive(p); });
        if (!present.count(it->first) && app.processes.empty()) {
            groupOfKey_.erase(app.key);
            it = byGroup_.erase(it);
            continue;
        }
        ++it;
    }
    // Forget what was read about windows and processes no longer seen: their
    // ids may come back for someone else.
    std::set<int32_t> kept = withWindows;
    for (auto& [group, app] : byGroup_)
        kept.insert(app.processes.begin(), app.processes.end());
    std::erase_if(executable_, [&](const auto& e) { return !kept.count(e.first); });
    std::set<uint32_t> windows;
    for (const Client& cl : clients)
        windows.insert(cl.id);
    std::erase_if(resourcePid_, [&](const auto& e) { return !windows.count(e.first); });
}

std::optional<X11App> X11Apps::app(int32_t key) {
    std::lock_guard g(mutex_);
    auto group = groupOfKey_.find(key);
    if (group == groupOfKey_.end())
        return std::nullopt;
    auto it = byGroup_.find(group->second);
    if (it == byGroup_.end())
        return std::nullopt;
    return it->second;
}

} // namespace bq::x11
