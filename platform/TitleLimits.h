// How much of a title from another program the switcher can ever show.
// Titles are untrusted and may be huge (a client can set a 1 MB
// _NET_WM_NAME); everything past what a card can show is dropped before any
// measuring, and a backend reads no more than that from the window system.
#pragma once

namespace bq {

// UTF-16 code units kept of a title: a caption spans at most the panel's
// width (7680 points on the widest screens) at 11 points, where the
// narrowest glyphs are about 3 points wide; 2048 leaves room to spare.
constexpr int kLongestShownTitle = 2048;

// Bytes worth reading of a UTF-8 title property from each end (a title cut
// in the middle shows its head and its tail): 4 bytes per code point at most.
constexpr int kTitleReadBytes = 4 * kLongestShownTitle;

} // namespace bq
