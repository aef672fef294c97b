// Scheduled work (timers, queued calls, callbacks of other objects) that
// must do nothing once its owner is gone. The owner keeps a Lifetime as a
// member and hands out guard(fn) instead of capturing `this`; fn receives the
// owner by reference and runs only while the owner lives. Guards may be
// copied to any thread, but run them on the owner's thread (main).
#pragma once

#include <memory>
#include <utility>

namespace bq {

template <class Owner> class Lifetime {
public:
    explicit Lifetime(Owner* owner) : self_(std::make_shared<Owner*>(owner)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    // A callable taking the same arguments as fn after its first (Owner&).
    template <class Fn> auto guard(Fn fn) const {
        return [weak = std::weak_ptr<Owner*>(self_), fn = std::move(fn)](auto&&... args) {
            if (auto owner = weak.lock())
                fn(**owner, std::forward<decltype(args)>(args)...);
        };
    }
    // For work that must also act when the owner is gone (stop what it
    // started): get() is the owner, or null once it has gone.
    class Handle {
    public:
        Owner* get() const {
            auto owner = weak_.lock();
            return owner ? *owner : nullptr;
        }

    private:
        friend class Lifetime;
        explicit Handle(std::weak_ptr<Owner*> weak) : weak_(std::move(weak)) {}
        std::weak_ptr<Owner*> weak_;
    };
    Handle handle() const { return Handle(self_); }

    // Ends the guards early (an owner tearing down in stages).
    void end() { self_.reset(); }

private:
    std::shared_ptr<Owner*> self_;
};

} // namespace bq
