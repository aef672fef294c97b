#include "support/AtSpi.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <cstdio>

namespace bq::xtest {

AtSpi::AtSpi() {
    const QDBusMessage reply = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"),
        QDBus::BlockWithGui, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return;
    bus_ = QDBusConnection::connectToBus(reply.arguments().first().toString(), "test-screen-reader");
}

AtSpi::~AtSpi() {
    if (bus_)
        QDBusConnection::disconnectFromBus(bus_->name());
}

std::optional<AccessibleRead> AtSpi::application(int64_t pid, int depth) {
    for (const Node& app : children({"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"})) {
        const QDBusMessage owner =
            bus_->call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                      "org.freedesktop.DBus", "GetConnectionUnixProcessID")
                           << app.service,
                       QDBus::BlockWithGui, 5000);
        if (owner.type() == QDBusMessage::ReplyMessage && owner.arguments().value(0).toLongLong() == pid)
            return read(app, depth);
    }
    return std::nullopt;
}

QDBusMessage AtSpi::call(const Node& n, const QString& iface, const QString& method,
                         const QList<QVariant>& args) {
    QDBusMessage m = QDBusMessage::createMethodCall(n.service, n.path, iface, method);
    m.setArguments(args);
    return bus_->call(m, QDBus::BlockWithGui, 5000);
}

std::vector<AtSpi::Node> AtSpi::children(const Node& n) {
    std::vector<Node> out;
    const QDBusMessage reply = call(n, "org.a11y.atspi.Accessible", "GetChildren");
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return out;
    const QDBusArgument arg = reply.arguments().first().value<QDBusArgument>();
    arg.beginArray();
    while (!arg.atEnd()) {
        Node c;
        QDBusObjectPath p;
        arg.beginStructure();
        arg >> c.service >> p;
        arg.endStructure();
        c.path = p.path();
        out.push_back(c);
    }
    arg.endArray();
    return out;
}

bool AtSpi::press(const AccessibleRead& node) {
    const QDBusMessage reply = call({node.service, node.path}, "org.a11y.atspi.Action", "DoAction", {0});
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
}

AccessibleRead AtSpi::read(const Node& n, int depth) {
    AccessibleRead r;
    r.service = n.service;
    r.path = n.path;
    r.role = call(n, "org.a11y.atspi.Accessible", "GetRoleName").arguments().value(0).toString();
    auto property = [&](const char* name) {
        return call(n, "org.freedesktop.DBus.Properties", "Get", {"org.a11y.atspi.Accessible", name})
            .arguments()
            .value(0)
            .value<QDBusVariant>()
            .variant()
            .toString();
    };
    r.name = property("Name");
    r.description = property("Description");
    const QDBusMessage state = call(n, "org.a11y.atspi.Accessible", "GetState");
    if (state.type() == QDBusMessage::ReplyMessage && !state.arguments().isEmpty()) {
        const QDBusArgument arg = state.arguments().first().value<QDBusArgument>();
        QList<uint> words;
        arg >> words;
        r.state = words.value(0);
    }
    if (r.state & atspiEditable)
        r.text = call(n, "org.a11y.atspi.Text", "GetText", {0, -1}).arguments().value(0).toString();
    if (depth > 0)
        for (const Node& c : children(n))
            r.children.push_back(read(c, depth - 1));
    return r;
}

const AccessibleRead* findAccessible(const AccessibleRead& r,
                                     const std::function<bool(const AccessibleRead&)>& wanted) {
    if (wanted(r))
        return &r;
    for (const AccessibleRead& c : r.children)
        if (const AccessibleRead* found = findAccessible(c, wanted))
            return found;
    return nullptr;
}

std::vector<const AccessibleRead*>
findAllAccessible(const AccessibleRead& r, const std::function<bool(const AccessibleRead&)>& wanted) {
    std::vector<const AccessibleRead*> out;
    std::function<void(const AccessibleRead&)> walk = [&](const AccessibleRead& n) {
        if (wanted(n))
            out.push_back(&n);
        for (const AccessibleRead& c : n.children)
            walk(c);
    };
    walk(r);
    return out;
}

void dumpAccessible(const AccessibleRead& r, int indent) {
    std::printf("%*s[%s] %s%s%s%s\n", indent * 2, "", qPrintable(r.role), qPrintable(r.name),
                r.state & atspiSelected ? " (selected)" : "", r.state & atspiFocused ? " (focused)" : "",
                r.state & atspiShowing ? "" : " (hidden)");
    for (const AccessibleRead& c : r.children)
        dumpAccessible(c, indent + 1);
}

} // namespace bq::xtest
