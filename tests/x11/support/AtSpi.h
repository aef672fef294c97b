// The accessibility tree of another process, read over the accessibility
// bus as a screen reader (Orca) reads it.
#pragma once

#include <QDBusConnection>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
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
    AtSpi();
    ~AtSpi();
    bool ok() const { return bus_ && bus_->isConnected(); }
    // The tree of the application of process `pid`, as far as `depth`.
    std::optional<AccessibleRead> application(int64_t pid, int depth);
    // Runs the node's first action (a button's press), as a screen reader's
    // user does; false when refused.
    bool press(const AccessibleRead& node);

private:
    struct Node {
        QString service, path;
    };
    QDBusMessage call(const Node& n, const QString& iface, const QString& method,
                      const QList<QVariant>& args = {});
    std::vector<Node> children(const Node& n);
    AccessibleRead read(const Node& n, int depth);

    std::optional<QDBusConnection> bus_;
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
