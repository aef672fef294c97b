// The parts inside other applications' windows, read through AT-SPI 2.
//
// One long-lived client of the accessibility bus lives on a worker thread of
// its own, never on the main thread. Every call is handed to that thread and
// waited for at most its timeout plus a small margin, so a hung application
// costs the caller a bounded time and never more. Parts are handed out as small numeric handles; a handle
// that has been dropped (the table is bounded) reads as an element that has gone.
//
// A window's AT-SPI frame is found by the window's process and title, and
// by its geometry only where the process shows several windows of that
// title; a window that matches no frame, or several, has no parts.
#pragma once

#include "platform/Accessibility.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace bq::x11 {

class AccessibilityTree {
public:
    // Handles start here: 0 is a window's frame.
    static constexpr uint64_t firstHandle = 1;
    // Texts read from other programs are cut to this many characters.
    static constexpr int maxText = 1024;

    AccessibilityTree();
    ~AccessibilityTree();
    AccessibilityTree(const AccessibilityTree&) = delete;
    AccessibilityTree& operator=(const AccessibilityTree&) = delete;

    struct WindowFacts {
        int32_t process = 0;
        QString title;
        bool titleCut = false; // the title was cut: a frame name with its head matches
        QRect geometry;
    };

    // Turns the session's accessibility status on (and off again when this
    // client turned it on, also after a crash: AccessibilityStatus) without
    // waiting.
    void setWanted(bool wanted);

    PartResult<std::vector<uint64_t>> windowChildren(const WindowFacts& window, double timeout);
    PartResult<std::vector<uint64_t>> children(uint64_t part, double timeout);
    PartResult<uint64_t> parent(uint64_t part, double timeout);
    // The texts of a part; role: the AT-SPI role name ("page tab list").
    enum class Text { name, description, role };
    PartResult<QString> text(uint64_t part, Text which, double timeout);
    PartResult<bool> selected(uint64_t part, double timeout);
    // The part's first action.
    PartError press(uint64_t part, double timeout);
    // Selects the part through its parent's selection.
    PartError selectInParent(uint64_t part, double timeout);

    struct Worker; // the thread that owns the client

private:
    std::shared_ptr<Worker> worker_;
};

} // namespace bq::x11
