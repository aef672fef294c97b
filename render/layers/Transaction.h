// Transactions group layer changes. While a Transaction object is alive,
// property changes of layers animate implicitly with its duration and timing
// (0.25 s, the default curve) unless actions are disabled. Transactions nest;
// an inner one starts with the settings of the outer one. With no explicit
// transaction, changes take effect at once.
//
// Typical use:
//   { Transaction tx; tx.setDisableActions(true); layer->setPosition(p); }
//   { Transaction tx; tx.setAnimationDuration(0.22);
//     tx.setTimingFunction(TimingFunction::bezier(0.25, 0.8, 0.25, 1)); ... }
#pragma once

#include "render/layers/Timing.h"

#include <functional>
#include <memory>

namespace bq {

class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void setDisableActions(bool off);
    void setAnimationDuration(double seconds); // NaN or negative counts as 0
    void setTimingFunction(const TimingFunction& f);
    // Runs on the main thread once every animation added inside this
    // transaction has ended (at once, through Dispatch::onMain, when none).
    void setCompletion(std::function<void()> fn);

    // The innermost open transaction's settings (what a setter consults).
    static bool active();
    static bool actionsDisabled();
    static double animationDuration();
    static TimingFunction timingFunction();
    // Internal: the layer tells the transaction about an animation it added.
    static void registerAnimation(std::function<void(bool)>& onFinished);

    struct Frame; // internal

private:
    std::shared_ptr<Frame> frame_;
};

} // namespace bq
