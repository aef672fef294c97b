// Key presses and pointer moves sent through the display server, the road a
// user's own input takes (on X11: the XTEST extension), so the global hot
// keys, the switcher's modifier poll and the window manager all see them.
// Made by the application for the developer jobs.
#pragma once

#include <QPointF>

#include <cstdint>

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

} // namespace bq
