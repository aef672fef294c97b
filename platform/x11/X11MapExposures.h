// Drops the exposures that come with mapping one of this process's windows.
//
// Qt's xcb backend exposes the whole window as soon as it sees the window's
// MapNotify, paints it and puts all of it on the screen; the Expose events the
// server sends for the same mapping then make Qt put the whole window once
// more, unchanged (for the full-screen switcher panel, 8 MB copied by the X
// server again at every switch). An Expose is one of those when it carries
// the MapNotify's sequence number: no request of this connection, so none of
// the put that follows, had been dealt with when it was made, and that put
// covers the whole window. Later exposures pass as they are.
#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <map>

namespace bq::x11 {

class X11MapExposures : public QAbstractNativeEventFilter {
public:
    // Installs itself on the application (which must exist) until destroyed.
    X11MapExposures();
    ~X11MapExposures() override;
    X11MapExposures(const X11MapExposures&) = delete;
    X11MapExposures& operator=(const X11MapExposures&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // The windows just mapped, with the sequence number of their MapNotify.
    std::map<uint32_t, uint16_t> mapped_;
};

} // namespace bq::x11
