// The blinking caret of the list's search field: on for a little over half
// of its 1.05 s period, a quick fade, then off. Driven by a timer per phase
// rather than an endless animation, so the panel repaints only while the
// caret actually changes.
#pragma once

#include "platform/Dispatch.h"
#include "render/layers/Layer.h"

#include <memory>

namespace bq {

class ListCaretBlink {
public:
    static constexpr double period = 1.05;
    static constexpr double onFor = 0.5 * period;
    static constexpr double fadeFor = 0.05 * period;

    explicit ListCaretBlink(LayerPtr caret);
    ~ListCaretBlink();

    // Starts blinking from the on phase; nothing when already blinking.
    void start();
    // Stops and leaves the caret fully opaque (its visibility is the owner's).
    void stop();
    bool running() const { return running_; }

private:
    void cycle();

    LayerPtr caret_;
    Cancellable timer_;
    bool running_ = false;
    std::shared_ptr<bool> alive_;
};

} // namespace bq
