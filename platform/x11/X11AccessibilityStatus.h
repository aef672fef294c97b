// The session's accessibility status (org.a11y.Status IsEnabled on the
// session bus). Toolkits publish their trees only while it is on, and the
// at-spi bus keeps it as the user's own toolkit-accessibility setting, so
// whoever turns it on must give it back: on a clean quit, and after a crash
// or kill -9 at the next start. A marker file records the value found
// before it was turned on; it lives exactly as long as the status is ours.
//
// Every call blocks for at most a bounded D-Bus round trip: run it off the
// main thread.
#pragma once

#include <QString>

#include <optional>

namespace bq::x11 {

class AccessibilityStatus {
public:
    // $XDG_RUNTIME_DIR/app.brisquander.accessibility (the cache folder when
    // XDG_RUNTIME_DIR is unset).
    static QString defaultMarkerPath();

    explicit AccessibilityStatus(QString markerPath = defaultMarkerPath());

    // On while wanted; off again (to the value recorded) when not. A marker
    // left by an earlier run is taken over: given back now when nothing
    // wants the status, else when it is next not wanted.
    void want(bool wanted);
    // Whether the status is on through this client (and will be given back).
    bool ours() const { return ours_; }

private:
    std::optional<bool> read(const QString& property) const;
    bool write(bool on) const;
    bool writeMarker(bool before) const;
    std::optional<bool> readMarker() const;
    void giveBack(bool before);

    QString marker_;
    bool markerChecked_ = false;
    bool ours_ = false;
    bool before_ = false;
};

} // namespace bq::x11
