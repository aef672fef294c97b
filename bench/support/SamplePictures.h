// Stand-ins for window captures in the drawing benchmarks, with enough detail
// that no picture is one flat colour, and the frame clock they read.
#pragma once

#include <QImage>

#include <chrono>

namespace bench {

// A document window: a coloured page with a dark title bar and light lines of
// text; `i` picks the page colour.
QImage documentPicture(int w, int h, int i);
// A diagonal gradient crossed by white lines; `seed` picks the colours.
QImage gradientPicture(int w, int h, int seed);

inline double millisSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace bench
