// The desktop's own look and motion preferences: whether it prefers a dark
// look, and whether it asks for animations to be left out (reduced motion).
// Read afresh on each call (cheap), so a switch opening or a window painting
// sees the desktop as it is now; watchChanges() tells when to look again.
// The backend that knows the desktop's settings is the source; it is in use
// while it lives (the X11 backend's, or a test's double).
#pragma once

#include <functional>

namespace bq {

class DesktopLookSource {
public:
    virtual ~DesktopLookSource() = default;
    // Any thread.
    virtual bool prefersDark() = 0;
    virtual bool reducesMotion() = 0;
    // Calls `changed` on the main thread (from its event loop) after any of
    // the desktop's sources changed. Main thread; lasts for the source.
    virtual void watchChanges(std::function<void()> changed) = 0;
};

namespace DesktopLook {

// Makes `source` the one asked (null: none; the desktop then says nothing).
void use(DesktopLookSource* source);
DesktopLookSource* source();

// The source's answers; false without a source.
bool prefersDark();
bool reducesMotion();
// Watches the source in use now; nothing without one.
void watchChanges(std::function<void()> changed);

} // namespace DesktopLook

} // namespace bq
