/*
 * Two chained one-shot timers drive the blink: cycle() shows the caret and arms the first, which
 * fades it out and arms the second, which calls cycle() again while running_ holds.
 */
#include "surfaces/ListCaretBlink.h"

#include "render/layers/Animation.h"

namespace bq {

ListCaretBlink::ListCaretBlink(LayerPtr caret)
    : caret_(std::move(caret)), alive_(std::make_shared<bool>(true)) {}

ListCaretBlink::~ListCaretBlink() {
    *alive_ = false;
    timer_.cancel();
}

void ListCaretBlink::start() {
    if (running_)
        return;
    running_ = true;
    cycle();
}

void ListCaretBlink::stop() {
    running_ = false;
    timer_.cancel();
    caret_->removeAnimation("blink");
    caret_->setOpacity(1);
}

void ListCaretBlink::cycle() {
    caret_->removeAnimation("blink");
    caret_->setOpacity(1);
    // The weak flag is tested before any member, so a callback that runs after destruction returns
    // without touching this.
    std::weak_ptr<bool> alive = alive_;
    timer_ = Dispatch::after(onFor, [this, alive] {
        auto a = alive.lock();
        if (!a || !*a || !running_)
            return;
        caret_->setOpacity(0);
        caret_->addAnimation(BasicAnimation::make("opacity", 1.0, 0.0, fadeFor), "blink");
        // 1.05 - 0.525 leaves 0.525 s, fade included.
        timer_ = Dispatch::after(period - onFor, [this, alive] {
            auto b = alive.lock();
            if (b && *b && running_)
                cycle();
        });
    });
}

} // namespace bq
