#include "platform/x11/X11Compositing.h"

#include "platform/x11/X11Connection.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>

namespace bq::x11 {

bool X11Compositing::composited() {
    xcb_connection_t* c = connection_.conn();
    if (!c || xcb_connection_has_error(c))
        return false;
    if (selection_ == XCB_ATOM_NONE) {
        // Asked only while it does not exist: once made, an atom stays.
        const std::string name = "_NET_WM_CM_S" + std::to_string(connection_.screenNumber());
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(name.size()), name.c_str()), nullptr);
        if (!atom)
            return false;
        selection_ = atom->atom;
        std::free(atom);
        if (selection_ == XCB_ATOM_NONE)
            return false; // nobody ever asked for the atom: no compositor
    }
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection_), nullptr);
    const bool owned = owner && owner->owner != XCB_NONE;
    std::free(owner);
    return owned;
}

} // namespace bq::x11
