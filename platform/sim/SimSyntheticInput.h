// Synthetic input on the sim desktop: the keys the display server would
// hold down, and where the pointer was sent.
#pragma once

#include "platform/SyntheticInput.h"

#include <optional>
#include <set>

namespace bq::sim {

class SimSyntheticInput : public SyntheticInput {
public:
    bool key(uint32_t keyCode, bool down) override {
        if (missingKeys.count(keyCode))
            return false;
        if (down)
            held.insert(keyCode);
        else
            held.erase(keyCode);
        return true;
    }
    void movePointer(QPointF root) override { pointer = root; }

    std::set<uint32_t> held;        // down now
    std::set<uint32_t> missingKeys; // keys this keyboard has no place for
    std::optional<QPointF> pointer;
};

} // namespace bq::sim
