/*
 * Finds a window's program by running identifyApp over one shared entry index, one caller at a
 * time.
 */
#include "platform/x11/X11DesktopEntries.h"

#include "platform/x11/X11DesktopApps.h"

namespace bq::x11 {

X11DesktopEntries::X11DesktopEntries() : index_(DesktopEntryIndex::xdgApplicationDirs(), readDesktopApp) {}

AppIdentity X11DesktopEntries::identify(const ProgramFacts& facts) {
    std::lock_guard g(mutex_);
    return identifyApp(index_, facts);
}

} // namespace bq::x11
