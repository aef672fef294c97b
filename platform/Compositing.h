// Whether the window system composites windows: with a compositing manager
// running, a window with an alpha channel is see-through and the live
// desktop shows behind its clear parts; without one, X11 shows such a
// window's clear parts as black.
#pragma once

namespace bq {

class Compositing {
public:
    virtual ~Compositing() = default;
    // True while a compositing manager runs; asked afresh on each call.
    virtual bool composited() = 0;
};

} // namespace bq
