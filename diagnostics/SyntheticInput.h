// Key presses and pointer moves sent through the display server, the road a
// user's own input takes (on X11: the XTEST extension), so the global hot
// keys, the switcher's modifier poll and the window manager all see them.
// Made by the application (this folder knows no backend).
#pragma once

#include <QPointF>

#include <cstdint>
#include <functional>
#include <set>

namespace bq {

class SyntheticInput {
public:
    virtual ~SyntheticInput() = default;
    // Presses or lets go of the key at a positional key code (KeyCodes.h);
    // false when the key has no place on this keyboard or cannot be sent.
    virtual bool key(uint32_t keyCode, bool down) = 0;
    // Moves the pointer to a point in root-window pixels.
    virtual void movePointer(QPointF root) = 0;
};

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
