/*
 * Filters native events by comparing each Expose with the sequence number stored in mapped_ at the
 * window's MapNotify. Returning true keeps the event from Qt, false lets it through. An entry
 * lasts until the window is unmapped or an Expose with another number arrives.
 */
#include "platform/x11/X11MapExposures.h"

#include <xcb/xcb.h>

#include <QCoreApplication>

namespace bq::x11 {

X11MapExposures::X11MapExposures() {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11MapExposures::~X11MapExposures() {
    // The application object may be gone before this filter is.
    if (auto* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool X11MapExposures::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    switch (e->response_type & 0x7f) {
    case XCB_MAP_NOTIFY: {
        // Only a window's own MapNotify (the structure of one of ours), not
        // its parent's report of it.
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(e);
        if (map->event == map->window)
            mapped_[map->window] = map->sequence;
        return false;
    }
    case XCB_UNMAP_NOTIFY:
        mapped_.erase(reinterpret_cast<const xcb_unmap_notify_event_t*>(e)->window);
        return false;
    case XCB_EXPOSE: {
        const auto* expose = reinterpret_cast<const xcb_expose_event_t*>(e);
        auto it = mapped_.find(expose->window);
        if (it == mapped_.end())
            return false;
        // After a MapNotify numbered 120, every Expose numbered 120 is dropped, so the entry
        // stays; one numbered 123 ends the matching and passes.
        if (it->second == expose->sequence)
            return true;
        mapped_.erase(it); // made after a later request: a real exposure
        return false;
    }
    default:
        return false;
    }
}

} // namespace bq::x11
