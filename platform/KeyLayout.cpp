/*
 * Holds the installed layout in an atomic pointer and never deletes the one replaced.
 */
#include "platform/KeyLayout.h"

#include <atomic>

namespace bq {

namespace {
std::atomic<KeyLayout*> installed{nullptr};
}

KeyLayout* KeyLayout::current() {
    return installed.load();
}
void KeyLayout::install(KeyLayout* layout) {
    installed.store(layout);
}

} // namespace bq
