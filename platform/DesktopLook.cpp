/*
 * Forwards each question to one registered source, held as an atomic pointer and not owned.
 */
#include "platform/DesktopLook.h"

#include <atomic>

namespace bq::DesktopLook {

namespace {
std::atomic<DesktopLookSource*> current{nullptr};
}

void use(DesktopLookSource* source) {
    current = source;
}

DesktopLookSource* source() {
    return current;
}

bool prefersDark() {
    // Loaded once, so the null check and the call see the same pointer.
    DesktopLookSource* s = current;
    return s && s->prefersDark();
}

bool reducesMotion() {
    DesktopLookSource* s = current;
    return s && s->reducesMotion();
}

void watchChanges(std::function<void()> changed) {
    if (DesktopLookSource* s = current)
        s->watchChanges(std::move(changed));
}

} // namespace bq::DesktopLook
