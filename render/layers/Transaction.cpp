/*
 * Keeps a static stack of open transactions' settings, which the static getters read from the top.
 * Each frame also counts the animations registered while it was open. The frame is shared with
 * their finish callbacks, so it outlives the Transaction object until the last one has run.
 */
#include "render/layers/Transaction.h"

#include "platform/Dispatch.h"

#include <cmath>
#include <vector>

namespace bq {

struct Transaction::Frame {
    bool disable = false;
    double duration = 0.25;
    TimingFunction timing = TimingFunction::defaultCurve();
    std::function<void()> completion;
    int pending = 0;
    bool committed = false;

    void finishOne() {
        // Before the commit a count of 0 is not final, since more animations may be added; the
        // destructor then handles the completion. It is moved out before the call so that it runs
        // only once.
        if (--pending == 0 && committed && completion) {
            auto fn = std::move(completion);
            completion = nullptr;
            fn();
        }
    }
};

namespace {
std::vector<std::shared_ptr<Transaction::Frame>>& stack() {
    static std::vector<std::shared_ptr<Transaction::Frame>> s;
    return s;
}
} // namespace

Transaction::Transaction() : frame_(std::make_shared<Frame>()) {
    auto& s = stack();
    // The completion is not inherited, so an inner transaction never runs the outer one's.
    if (!s.empty()) {
        frame_->disable = s.back()->disable;
        frame_->duration = s.back()->duration;
        frame_->timing = s.back()->timing;
    }
    s.push_back(frame_);
}

Transaction::~Transaction() {
    auto& s = stack();
    // Removed by identity, not popped, so ending out of order leaves the other frames in place.
    for (auto it = s.begin(); it != s.end(); ++it)
        if (*it == frame_) {
            s.erase(it);
            break;
        }
    frame_->committed = true;
    if (frame_->pending == 0 && frame_->completion) {
        auto fn = std::move(frame_->completion);
        frame_->completion = nullptr;
        Dispatch::onMain(std::move(fn));
    }
}

void Transaction::setDisableActions(bool off) {
    frame_->disable = off;
}
void Transaction::setAnimationDuration(double seconds) {
    frame_->duration = (seconds > 0 && std::isfinite(seconds)) ? seconds : 0;
}
void Transaction::setTimingFunction(const TimingFunction& f) {
    frame_->timing = f;
}
void Transaction::setCompletion(std::function<void()> fn) {
    frame_->completion = std::move(fn);
}

bool Transaction::active() {
    return !stack().empty();
}
bool Transaction::actionsDisabled() {
    return stack().empty() || stack().back()->disable;
}
double Transaction::animationDuration() {
    return stack().empty() ? 0 : stack().back()->duration;
}
TimingFunction Transaction::timingFunction() {
    return stack().empty() ? TimingFunction::defaultCurve() : stack().back()->timing;
}

void Transaction::registerAnimation(std::function<void(bool)>& onFinished) {
    auto& s = stack();
    if (s.empty())
        return;
    // An animation added two levels deep counts in both frames, so the outer completion waits for
    // inner animations too. The wrapped callback must run exactly once per animation, or the
    // counts go wrong.
    std::vector<std::shared_ptr<Frame>> frames(s.begin(), s.end());
    for (auto& f : frames)
        ++f->pending;
    auto previous = std::move(onFinished);
    onFinished = [frames, previous](bool finished) {
        if (previous)
            previous(finished);
        for (auto& f : frames)
            f->finishOne();
    };
}

} // namespace bq
