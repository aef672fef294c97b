// The desktop files under the XDG data folders, shared by every thread of
// the X11 backend: which program a window belongs to (see AppIdentity) and
// what its entry says, as GIO reads it. The folders are read lazily, once
// per process.
#pragma once

#include "platform/AppIdentity.h"

#include <mutex>
#include <optional>

namespace bq::x11 {

class X11DesktopEntries {
public:
    X11DesktopEntries();

    // The program of a window. Thread-safe.
    AppIdentity identify(const ProgramFacts& facts);

private:
    std::mutex mutex_;
    DesktopEntryIndex index_;
};

} // namespace bq::x11
