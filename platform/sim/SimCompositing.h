// A compositing manager the test turns on and off.
#pragma once

#include "platform/Compositing.h"

namespace bq::sim {

class SimCompositing : public Compositing {
public:
    bool composited() override { return on; }
    bool on = false;
};

} // namespace bq::sim
