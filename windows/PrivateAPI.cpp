/*
 * Wraps the window server's private functions so that a missing one leads to an empty or false
 * result instead of a call. has() remembers which functions exist and connection() remembers the
 * connection id, both under mutex_; the desktop queries need the two together. focusWindow() turns
 * a pid into a process serial number, brings that process forward and then posts the key-window
 * records.
 */
#include "windows/PrivateAPI.h"

#include <unistd.h>

namespace bq {

PrivateAPI::PrivateAPI(WindowServer& server) : server_(server) {}

bool PrivateAPI::has(PrivateFunction f) {
    std::lock_guard g(mutex_);
    auto it = slots_.find(f);
    // The lookup runs under the lock, so threads asking together cause one query. A missing
    // function is remembered as well and is not looked up again.
    if (it == slots_.end())
        it = slots_.emplace(f, server_.hasPrivateFunction(f)).first;
    return it->second;
}

std::optional<uint32_t> PrivateAPI::connection() {
    // Asked before the lock is taken, because has() locks the same mutex and std::mutex cannot be
    // locked twice by one thread.
    bool available = has(PrivateFunction::mainConnectionID);
    std::lock_guard g(mutex_);
    if (!connectionRead_) {
        // Marks the attempt, not its success: an absent connection stays absent for the life of
        // this object.
        connectionRead_ = true;
        if (available)
            connection_ = server_.mainConnectionID();
    }
    return connection_;
}

std::map<uint64_t, PrivateAPI::SpaceInfo> PrivateAPI::managedSpaces() {
    std::map<uint64_t, SpaceInfo> map;
    auto cid = connection();
    if (!cid || !has(PrivateFunction::copyManagedDisplaySpaces))
        return map;
    auto displays = server_.copyManagedDisplaySpaces(*cid);
    if (!displays)
        return map;
    for (const ManagedDisplay& display : *displays) {
        int counter = 0; // numbering restarts on every display
        for (const ManagedSpace& space : display.spaces) {
            if (!space.id64)
                continue;
            bool full = space.type && *space.type == spaceTypeFullScreen;
            // A display with desktop, full-screen space, desktop is numbered 1, 1, 2. A space
            // skipped for its missing id does not count either.
            if (!full)
                counter += 1;
            map[*space.id64] =
                SpaceInfo{counter, full, display.currentSpace && *display.currentSpace == *space.id64};
        }
    }
    return map;
}

std::vector<uint64_t> PrivateAPI::spaceIDs(uint32_t window) {
    auto cid = connection();
    if (!cid || !has(PrivateFunction::copySpacesForWindows))
        return {};
    auto ids = server_.copySpacesForWindows(*cid, spacesMaskAll, window);
    return ids ? *ids : std::vector<uint64_t>{};
}

bool PrivateAPI::focusWindow(uint32_t window, int32_t pid) {
    // All three are checked before the first call, so a missing function cannot leave the process
    // in front without its key-window records.
    if (!has(PrivateFunction::getProcessForPID) || !has(PrivateFunction::setFrontProcessWithOptions) ||
        !has(PrivateFunction::postEventRecordTo))
        return false;
    ProcessSerialNumber psn;
    if (server_.getProcessForPID(pid, &psn) != privateStatusOK)
        return false;
    if (server_.setFrontProcessWithOptions(psn, window, frontProcessUserGenerated) != privateStatusOK)
        return false;
    postKeyWindowEvents(psn, window);
    return true;
}

// The record starts out all zero. The window number goes into bytes 60 to 63, lowest byte first:
// 0x01020304 is stored as 04 03 02 01.
EventRecord PrivateAPI::keyWindowRecord(uint32_t window, uint8_t phase) {
    EventRecord r{};
    r[4] = 0xF8; // the record's own length
    r[8] = phase;
    for (int i = 32; i < 48; ++i)
        r[size_t(i)] = 0xFF;
    r[58] = 0x10;
    r[60] = uint8_t(window);
    r[61] = uint8_t(window >> 8);
    r[62] = uint8_t(window >> 16);
    r[63] = uint8_t(window >> 24);
    return r;
}

void PrivateAPI::postKeyWindowEvents(const ProcessSerialNumber& psn, uint32_t window) {
    server_.postEventRecordTo(psn, keyWindowRecord(window, 0x01));
    server_.postEventRecordTo(psn, keyWindowRecord(window, 0x02));
}

bool PrivateAPI::activateSelf() {
    if (!has(PrivateFunction::getProcessForPID) || !has(PrivateFunction::setFrontProcessWithOptions))
        return false;
    ProcessSerialNumber psn;
    if (server_.getProcessForPID(int32_t(getpid()), &psn) != privateStatusOK)
        return false;
    return server_.setFrontProcessWithOptions(psn, 0, frontProcessAllWindows) == privateStatusOK;
}

bool PrivateAPI::hasSymbolicHotKeys() {
    return has(PrivateFunction::setSymbolicHotKeyEnabled);
}

void PrivateAPI::setSystemSwitcherEnabled(bool enabled) {
    if (!hasSymbolicHotKeys())
        return;
    server_.setSymbolicHotKeyEnabled(1, enabled);
    server_.setSymbolicHotKeyEnabled(2, enabled);
}

} // namespace bq
