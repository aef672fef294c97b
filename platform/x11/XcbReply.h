// Ownership of what xcb hands back: replies, errors and events are malloc'ed
// by libxcb and must be free()d exactly once. Holding them in `XcbPtr` makes
// every early return safe.
//
//   auto geo = x11::reply(c, xcb_get_geometry_reply, xcb_get_geometry(c, w));
//   if (!geo) return;               // error or no reply; nothing to free
//   if (auto err = x11::check(c, xcb_map_window_checked(c, w))) ...
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <type_traits>

namespace bq::x11 {

struct XcbFree {
    void operator()(void* p) const noexcept { std::free(p); }
};

template <class T> using XcbPtr = std::unique_ptr<T, XcbFree>;
using XcbError = XcbPtr<xcb_generic_error_t>;
using XcbEvent = XcbPtr<xcb_generic_event_t>;

// Waits for the reply of `cookie` with xcb's `<request>_reply` function.
// An error reply is dropped: the result is then empty.
template <class ReplyFn, class Cookie> auto reply(xcb_connection_t* c, ReplyFn fn, Cookie cookie) {
    xcb_generic_error_t* error = nullptr;
    auto* r = fn(c, cookie, &error);
    std::free(error);
    return XcbPtr<std::remove_pointer_t<decltype(r)>>(r);
}

// Same, handing the error (if any) to the caller.
template <class ReplyFn, class Cookie>
auto reply(xcb_connection_t* c, ReplyFn fn, Cookie cookie, XcbError& error) {
    xcb_generic_error_t* e = nullptr;
    auto* r = fn(c, cookie, &e);
    error.reset(e);
    return XcbPtr<std::remove_pointer_t<decltype(r)>>(r);
}

// The error of a checked request, or empty when it succeeded.
inline XcbError check(xcb_connection_t* c, xcb_void_cookie_t cookie) {
    return XcbError(xcb_request_check(c, cookie));
}

} // namespace bq::x11
