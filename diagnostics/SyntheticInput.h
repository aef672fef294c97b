// The keys a developer job holds down through the display server's
// synthetic input.
#pragma once

#include "platform/SyntheticInput.h"

#include <cstdint>
#include <set>

namespace bq {

// The keys one job holds down, so that every way out lets them go.
class HeldKeys {
public:
    explicit HeldKeys(SyntheticInput* input) : input_(input) {}
    ~HeldKeys() { releaseAll(); }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

    void press(uint32_t keyCode) {
        if (input_ && input_->key(keyCode, true))
            held_.insert(keyCode);
    }
    void release(uint32_t keyCode) {
        if (input_)
            input_->key(keyCode, false);
        held_.erase(keyCode);
    }
    // A press and its release at once.
    void tap(uint32_t keyCode) {
        press(keyCode);
        release(keyCode);
    }
    void releaseAll() {
        while (!held_.empty())
            release(*held_.begin());
    }
    bool empty() const { return held_.empty(); }

private:
    SyntheticInput* input_;
    std::set<uint32_t> held_;
};

} // namespace bq
