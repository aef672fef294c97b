/*
 * Reads the accessibility tree of a running program over D-Bus, as a screen reader would, and
 * copies it into plain structs that tests can search. The constructor asks the session bus for the
 * address of the accessibility bus and connects to it; application() then finds the program by its
 * pid and read() copies its nodes recursively. Every call goes through send(), which notes the
 * first one left unanswered and refuses further calls until application() or press() clears that
 * note. The search and print functions work on the finished copy without any bus traffic.
 */
#include "support/AtSpi.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace bq::xtest {

namespace {

// Separates silence from refusal. Another error, such as an unknown method, is still an answer and
// does not stop the rest of a read.
bool unansweredError(const QDBusMessage& reply) {
    const QString e = reply.errorName();
    return e == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
           e == QLatin1String("org.freedesktop.DBus.Error.Timeout") ||
           e == QLatin1String("org.freedesktop.DBus.Error.TimedOut");
}

} // namespace

// Not QDBus::BlockWithGui: in Qt 6.4 it can miss an answer that arrives while
// it sets up its wait, and then waits for ever, its timeout included (seen
// under load). The pending call's own state is read under its lock.
QDBusMessage AtSpi::send(const QDBusConnection& bus, const QDBusMessage& m) {
    auto what = [&] {
        return QStringLiteral("%1 %2 %3.%4")
            .arg(m.service(), m.path(), m.interface(), m.member())
            .toStdString();
    };
    // A program that hangs costs one timeout instead of one for each remaining node. The note
    // keeps naming the call that really went unanswered.
    if (!unanswered_.empty())
        return QDBusMessage::createError(QStringLiteral("org.freedesktop.DBus.Error.NoReply"),
                                         QStringLiteral("not sent: an earlier call went unanswered"));
    QDBusPendingCall pending = bus.asyncCall(m, callTimeoutMs);
    // One second longer than the call's own timeout, so the bus normally reports first and this
    // limit catches the case where it does not.
    const QDeadlineTimer deadline(callTimeoutMs + 1000);
    QEventLoop loop;
    QDBusPendingCallWatcher watcher(pending);
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    QTimer tick;
    // Looks at the call itself every 20 ms, so the wait ends even if the finished signal does not
    // reach the loop.
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (pending.isFinished() || deadline.hasExpired())
            loop.quit();
    });
    tick.start(20);
    while (!pending.isFinished() && !deadline.hasExpired())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // A call that outlives the deadline gets the same error as a real timeout, so the check below
    // treats both alike.
    const QDBusMessage reply =
        pending.isFinished() ? pending.reply()
                             : QDBusMessage::createError(QStringLiteral("org.freedesktop.DBus.Error.NoReply"),
                                                         QStringLiteral("no answer in time"));
    if (unansweredError(reply))
        unanswered_ = "no answer within " + std::to_string(callTimeoutMs / 1000) + " s to " + what();
    return reply;
}

// If the address cannot be had, bus_ stays empty. application() and press() need it set.
AtSpi::AtSpi() {
    const QDBusMessage reply =
        send(QDBusConnection::sessionBus(),
             QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return;
    bus_ = QDBusConnection::connectToBus(reply.arguments().first().toString(), "test-screen-reader");
}

AtSpi::~AtSpi() {
    if (bus_)
        QDBusConnection::disconnectFromBus(bus_->name());
}

// An empty result means either that no listed program has this pid or that a call went unanswered;
// in the second case unanswered_ names the call. A tree cut short by a timeout is dropped, so a
// test does not take missing nodes for absent ones. The depth counts levels below the program's
// root, so 0 reads the root alone.
std::optional<AccessibleRead> AtSpi::application(int64_t pid, int depth) {
    unanswered_.clear();
    for (const Node& app : children({"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"})) {
        // The registry lists programs by bus name, and the bus itself knows which process owns a
        // name.
        const QDBusMessage owner =
            send(*bus_, QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                       "org.freedesktop.DBus", "GetConnectionUnixProcessID")
                            << app.service);
        if (owner.type() == QDBusMessage::ReplyMessage && owner.arguments().value(0).toLongLong() == pid) {
            AccessibleRead tree = read(app, depth);
            if (!unanswered_.empty())
                return std::nullopt;
            return tree;
        }
    }
    return std::nullopt;
}

QDBusMessage AtSpi::call(const Node& n, const QString& iface, const QString& method,
                         const QList<QVariant>& args) {
    QDBusMessage m = QDBusMessage::createMethodCall(n.service, n.path, iface, method);
    m.setArguments(args);
    return send(*bus_, m);
}

// The reply is an array of pairs, each a bus name and an object path. An error gives an empty
// list, the same as a node without children.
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

// Presses the first action, index 0, of a node from an earlier read. True needs both a reply and a
// yes from the program.
bool AtSpi::press(const AccessibleRead& node) {
    unanswered_.clear();
    const QDBusMessage reply = call({node.service, node.path}, "org.a11y.atspi.Action", "DoAction", {0});
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
}

// A failed call leaves its field empty, because value(0) on an empty argument list gives an
// invalid variant that converts to an empty string. The caller has to look at unanswered_ to tell
// this from a really empty name.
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
        // The state set arrives as a list of 32-bit words. Only the first is kept, so a flag
        // tested against it must lie in the low 32 bits.
        r.state = words.value(0);
    }
    // Text is fetched just for editable nodes; the end offset -1 asks for everything up to the
    // end.
    if (r.state & atspiEditable)
        r.text = call(n, "org.a11y.atspi.Text", "GetText", {0, -1}).arguments().value(0).toString();
    if (depth > 0)
        for (const Node& c : children(n)) {
            if (!unanswered_.empty())
                break;
            r.children.push_back(read(c, depth - 1));
        }
    return r;
}

// Searches depth first and tests a parent before its children. The result points into the tree
// passed in, so that tree must outlive it.
const AccessibleRead* findAccessible(const AccessibleRead& r,
                                     const std::function<bool(const AccessibleRead&)>& wanted) {
    if (wanted(r))
        return &r;
    for (const AccessibleRead& c : r.children)
        if (const AccessibleRead* found = findAccessible(c, wanted))
            return found;
    return nullptr;
}

// Same order and same lifetime rule as findAccessible(), but it goes on below a match, so nested
// matches are found too.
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

// Indents by two spaces a level. A node is marked hidden when its showing flag is not set.
void dumpAccessible(const AccessibleRead& r, int indent) {
    std::printf("%*s[%s] %s%s%s%s\n", indent * 2, "", qPrintable(r.role), qPrintable(r.name),
                r.state & atspiSelected ? " (selected)" : "", r.state & atspiFocused ? " (focused)" : "",
                r.state & atspiShowing ? "" : " (hidden)");
    for (const AccessibleRead& c : r.children)
        dumpAccessible(c, indent + 1);
}

} // namespace bq::xtest
