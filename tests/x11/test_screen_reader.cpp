// The open switcher as a screen reader reads it: over the accessibility bus,
// from another process, as Orca does.
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

using namespace bq::xtest;

namespace {

// Bits of GetState's first word.
constexpr uint32_t stateEditable = 1u << 7;
constexpr uint32_t stateFocused = 1u << 12;
constexpr uint32_t stateSelected = 1u << 23;

struct Node {
    QString service, path;
};

struct Read {
    QString role, name, text; // text: an editable text's content
    uint32_t state = 0;
    std::vector<Read> children;
};

class AtSpi {
public:
    AtSpi() {
        const QDBusMessage reply = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"),
            QDBus::Block, 5000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return;
        bus_ = QDBusConnection::connectToBus(reply.arguments().first().toString(), "test-screen-reader");
    }
    ~AtSpi() {
        if (bus_)
            QDBusConnection::disconnectFromBus(bus_->name());
    }
    bool ok() const { return bus_ && bus_->isConnected(); }

    // The tree of the application of process `pid`, as far as `depth`.
    std::optional<Read> application(int64_t pid, int depth) {
        for (const Node& app : children({"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"})) {
            const QDBusMessage owner = bus_->call(
                QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                               "org.freedesktop.DBus", "GetConnectionUnixProcessID")
                    << app.service,
                QDBus::Block, 5000);
            if (owner.type() == QDBusMessage::ReplyMessage && owner.arguments().value(0).toLongLong() == pid)
                return read(app, depth);
        }
        return std::nullopt;
    }

private:
    QDBusMessage call(const Node& n, const QString& iface, const QString& method,
                      const QList<QVariant>& args = {}) {
        QDBusMessage m = QDBusMessage::createMethodCall(n.service, n.path, iface, method);
        m.setArguments(args);
        return bus_->call(m, QDBus::Block, 5000);
    }
    std::vector<Node> children(const Node& n) {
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
    Read read(const Node& n, int depth) {
        Read r;
        r.role = call(n, "org.a11y.atspi.Accessible", "GetRoleName").arguments().value(0).toString();
        r.name = call(n, "org.freedesktop.DBus.Properties", "Get", {"org.a11y.atspi.Accessible", "Name"})
                     .arguments()
                     .value(0)
                     .value<QDBusVariant>()
                     .variant()
                     .toString();
        const QDBusMessage state = call(n, "org.a11y.atspi.Accessible", "GetState");
        if (state.type() == QDBusMessage::ReplyMessage && !state.arguments().isEmpty()) {
            const QDBusArgument arg = state.arguments().first().value<QDBusArgument>();
            QList<uint> words;
            arg >> words;
            r.state = words.value(0);
        }
        if (r.state & stateEditable)
            r.text = call(n, "org.a11y.atspi.Text", "GetText", {0, -1}).arguments().value(0).toString();
        if (depth > 0)
            for (const Node& c : children(n))
                r.children.push_back(read(c, depth - 1));
        return r;
    }

    std::optional<QDBusConnection> bus_;
};

const Read* find(const Read& r, const std::function<bool(const Read&)>& wanted) {
    if (wanted(r))
        return &r;
    for (const Read& c : r.children)
        if (const Read* found = find(c, wanted))
            return found;
    return nullptr;
}

const Read* findList(const Read& r) {
    return find(r, [](const Read& n) { return n.role == QLatin1String("list") && !n.children.empty(); });
}

void dump(const Read& r, int indent = 0) {
    std::printf("%*s[%s] %s%s%s\n", indent * 2, "", qPrintable(r.role), qPrintable(r.name),
                r.state & stateSelected ? " (selected)" : "", r.state & stateFocused ? " (focused)" : "");
    for (const Read& c : r.children)
        dump(c, indent + 1);
}

// The index of the one item both selected and focused; -1 for none or several.
int selectedItem(const Read& list) {
    int found = -1;
    for (size_t i = 0; i < list.children.size(); ++i) {
        const uint32_t s = list.children[i].state;
        if ((s & stateSelected) && (s & stateFocused)) {
            if (found >= 0)
                return -1;
            found = int(i);
        }
    }
    return found;
}

} // namespace

TEST(ScreenReader, ReadsTheOpenPanelAsAListOfTheWindowsAndFollowsTheSelection) {
    AtSpi atspi;
    if (!atspi.ok())
        GTEST_SKIP() << "no accessibility bus on this desktop";
    XDesktop desk;
    const QStringList titles = {"reader one", "reader two", "reader three"};
    for (const QString& t : titles) {
        auto w = desk.startXterm(t);
        ASSERT_TRUE(w);
        desk.activate(*w);
        ASSERT_TRUE(waitFor([&] { return desk.activeWindow() == *w; }));
    }
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(qEnvironmentVariable("BQ_BINARY"), {});
    ASSERT_TRUE(app.waitForStarted(30000));
    ASSERT_TRUE(syncWithSwitcher()) << "awaited the switcher";

    std::optional<Read> tree;
    const Read* list = nullptr;
    auto readList = [&] {
        tree = atspi.application(app.processId(), 6);
        list = tree ? findList(*tree) : nullptr;
        return list != nullptr;
    };
    ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab"}));
    const bool opened = waitFor([&] { return readList() && selectedItem(*list) == 1; });
    EXPECT_TRUE(opened) << "awaited a list with its second item selected";
    if (!opened && tree)
        dump(*tree); // what was read instead
    if (list) {
        dump(*tree);
        // Most recently used first, each named after its window, then its app.
        ASSERT_EQ(list->children.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(list->children[size_t(i)].role, "list item");
            EXPECT_TRUE(list->children[size_t(i)].name.startsWith(titles[2 - i] + QStringLiteral(" \u2014 ")))
                << list->children[size_t(i)].name.toStdString();
        }
        ASSERT_TRUE(xdotoolAsync({"key", "Tab"}));
        EXPECT_TRUE(waitFor([&] { return readList() && selectedItem(*list) == 2; }))
            << "awaited the third item selected after one more Tab";

        // A slash starts a search: the field is an editable text named by its prompt.
        ASSERT_TRUE(xdotoolAsync({"key", "slash", "type", "two"}));
        const Read* field = nullptr;
        EXPECT_TRUE(waitFor([&] {
            tree = atspi.application(app.processId(), 6);
            field =
                tree ? find(*tree, [](const Read& n) { return (n.state & stateEditable) && n.text == "two"; })
                     : nullptr;
            return field != nullptr;
        })) << "awaited an editable text holding the query";
        if (field) {
            dump(*tree);
            EXPECT_FALSE(field->name.isEmpty()) << "the field is named by its prompt";
        }
    }
    ASSERT_TRUE(xdotoolAsync({"key", "Escape", "keyup", "alt"}));
    ::kill(pid_t(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(30000));
}
