// The accessibility tree of another process, read over the accessibility
// bus as a screen reader (Orca) reads it.
#pragma once

#include <QDBusConnection>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bq::xtest {

// Bits of GetState's first word.
constexpr uint32_t atspiEditable = 1u << 7;
constexpr uint32_t atspiFocused = 1u << 12;
constexpr uint32_t atspiSelected = 1u << 23;
constexpr uint32_t atspiShowing = 1u << 25;

struct AccessibleRead {
    QString role, name, description, text; // text: an editable text's content
    uint32_t state = 0;
    std::vector<AccessibleRead> children;
    QString service, path; // where it lives on the bus
};

class AtSpi {
public:
    // How long one call waits for its answer (the machine may be loaded).
    static constexpr int callTimeoutMs = 10000;

    AtSpi();
    ~AtSpi();
    bool ok() const { return bus_ && bus_->isConnected(); }
    // The tree of the application of process `pid`, as far as `depth`;
    // none when a call went unanswered (see unanswered()): the walk stops
    // there rather than wait once more for every node left.
    std::optional<AccessibleRead> application(int64_t pid, int depth);
    // Runs the node's first action (a button's press), as a screen reader's
    // user does; false when refused or unanswered.
    bool press(const AccessibleRead& node);
    // The call the last read or press waited for in vain; empty when every
    // call was answered.
    const std::string& unanswered() const { return unanswered_; }

private:
    struct Node {
        QString service, path;
    };
    QDBusMessage call(const Node& n, const QString& iface, const QString& method,
                      const QList<QVariant>& args = {});
    std::vector<Node> children(const Node& n);
    AccessibleRead read(const Node& n, int depth);

    // Sends `m` and waits at most callTimeoutMs for the answer, serving this
    // process's events meanwhile (the app may ask this process's services).
    QDBusMessage send(const QDBusConnection& bus, const QDBusMessage& m);

    std::optional<QDBusConnection> bus_;
    std::string unanswered_;
};

// The first node, depth first, that `wanted` picks.
const AccessibleRead* findAccessible(const AccessibleRead& r,
                                     const std::function<bool(const AccessibleRead&)>& wanted);
// Every node `wanted` picks, depth first.
std::vector<const AccessibleRead*>
findAllAccessible(const AccessibleRead& r, const std::function<bool(const AccessibleRead&)>& wanted);
// Prints the tree, one node a line: what a failed wait read instead.
void dumpAccessible(const AccessibleRead& r, int indent = 0);

} // namespace bq::xtest
