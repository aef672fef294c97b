// One window as the window model sees it.
#pragma once

#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>

namespace bq {

struct WindowInfo {
    enum class Kind {
        visible,      // on screen now
        otherDesktop, // on a desktop that is not shown
        fullScreen,   // full screen on a desktop that is not shown
        minimized,
        hidden, // its application is hidden
    };

    uint32_t id = 0; // window-server window number
    int32_t pid = 0; // owning app: its key (RunningApp::pid)
    QRectF bounds;   // global, top-left origin; (0,0,size) for windows found through Accessibility
    QString title;   // empty when the window has none
    Kind kind = Kind::visible;
    int desktopNumber = 0;    // for otherDesktop and fullScreen; 0 otherwise
    uint64_t createdRank = 0; // a window created later has a larger rank; 0 unknown

    // The translated place shown in captions and by `list`: "Desktop %d",
    // "Full Screen", "Minimized", "Hidden"; nothing for a visible window.
    std::optional<QString> placeLabel() const;

    bool operator==(const WindowInfo& o) const {
        return id == o.id && pid == o.pid && bounds == o.bounds && title == o.title && kind == o.kind &&
               desktopNumber == o.desktopNumber;
    }
};

} // namespace bq
