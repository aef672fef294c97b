#include "platform/x11/X11KeyLayout.h"

#include "platform/x11/X11Connection.h"
#include "platform/x11/X11KeyCodes.h"

// xkb.h names a field `explicit`, a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <utility>

namespace bq::x11 {

namespace {

// Dead keys type nothing by themselves; show the accent they put on.
QString deadKeyText(xkb_keysym_t sym) {
    static const std::pair<xkb_keysym_t, char16_t> accents[] = {
        {XKB_KEY_dead_grave, u'`'},          {XKB_KEY_dead_acute, u'\u00B4'},
        {XKB_KEY_dead_circumflex, u'^'},     {XKB_KEY_dead_tilde, u'~'},
        {XKB_KEY_dead_macron, u'\u00AF'},    {XKB_KEY_dead_breve, u'\u02D8'},
        {XKB_KEY_dead_abovedot, u'\u02D9'},  {XKB_KEY_dead_diaeresis, u'\u00A8'},
        {XKB_KEY_dead_abovering, u'\u02DA'}, {XKB_KEY_dead_doubleacute, u'\u02DD'},
        {XKB_KEY_dead_caron, u'\u02C7'},     {XKB_KEY_dead_cedilla, u'\u00B8'},
        {XKB_KEY_dead_ogonek, u'\u02DB'},
    };
    for (auto [s, c] : accents)
        if (s == sym)
            return QString(QChar(c));
    return {};
}

QString symText(xkb_keysym_t sym) {
    char buf[16];
    int n = xkb_keysym_to_utf8(sym, buf, sizeof buf);
    if (n > 1)
        return QString::fromUtf8(buf, n - 1);
    return deadKeyText(sym);
}

} // namespace

X11KeyLayout::X11KeyLayout(X11Connection& connection) : connection_(connection) {
    uint16_t major = 0, minor = 0;
    uint8_t event = 0, error = 0;
    if (!xkb_x11_setup_xkb_extension(connection_.conn(), XKB_X11_MIN_MAJOR_XKB_VERSION,
                                     XKB_X11_MIN_MINOR_XKB_VERSION, XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS,
                                     &major, &minor, &event, &error))
        return;
    deviceId_ = xkb_x11_get_core_keyboard_device_id(connection_.conn());
    if (deviceId_ < 0)
        return;
    context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    // A client using XKB hears of a new keymap only through XKB's own events.
    const uint16_t events = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
    const uint16_t parts = 0xff; // every part of the map
    xcb_xkb_select_events_details_t details{};
    details.affectNewKeyboard = XCB_XKB_NKN_DETAIL_KEYCODES;
    details.newKeyboardDetails = XCB_XKB_NKN_DETAIL_KEYCODES;
    xcb_xkb_select_events_aux(connection_.conn(), xcb_xkb_device_spec_t(deviceId_), events, 0, 0, parts,
                              parts, &details);
    const uint8_t xkbEvent = event;
    listener_ = connection_.addListener([this, xkbEvent](xcb_generic_event_t* ev) {
        const uint8_t type = ev->response_type & 0x7f;
        // XKB's events share one code; the modifier state's (watched by the
        // input) leave the keymap as it is.
        if (type == XCB_MAPPING_NOTIFY ||
            (type == xkbEvent &&
             reinterpret_cast<xcb_xkb_new_keyboard_notify_event_t*>(ev)->xkbType != XCB_XKB_STATE_NOTIFY))
            stale_ = true;
        return false;
    });
}

X11KeyLayout::~X11KeyLayout() {
    if (listener_)
        connection_.removeListener(listener_);
    if (scratch_)
        xkb_state_unref(scratch_);
    if (keymap_)
        xkb_keymap_unref(keymap_);
    if (context_)
        xkb_context_unref(context_);
}

bool X11KeyLayout::ensureKeymap() {
    if (!context_)
        return false;
    if (stale_) {
        xkb_keymap* fresh = xkb_x11_keymap_new_from_device(context_, connection_.conn(), deviceId_,
                                                           XKB_KEYMAP_COMPILE_NO_FLAGS);
        if (fresh) {
            if (scratch_)
                xkb_state_unref(scratch_);
            if (keymap_)
                xkb_keymap_unref(keymap_);
            keymap_ = fresh;
            scratch_ = xkb_state_new(keymap_);
            stale_ = false;
        }
    }
    return keymap_ != nullptr;
}

int X11KeyLayout::currentGroup() {
    xkb_state* live = xkb_x11_state_new_from_device(keymap_, connection_.conn(), deviceId_);
    if (!live)
        return 0;
    int group = int(xkb_state_serialize_layout(live, XKB_STATE_LAYOUT_EFFECTIVE));
    xkb_state_unref(live);
    return group;
}

bool X11KeyLayout::typesLatin(unsigned group) {
    // The key at the position of A decides: a Latin layout types a letter there.
    auto key = xKeyCode(0);
    const xkb_keysym_t* syms = nullptr;
    if (!key || xkb_keymap_key_get_syms_by_level(keymap_, *key, group, 0, &syms) < 1)
        return false;
    return syms[0] >= XKB_KEY_a && syms[0] <= XKB_KEY_z;
}

std::optional<QString> X11KeyLayout::translate(uint32_t keyCode, Source source) {
    if (!ensureKeymap())
        return std::nullopt;
    auto key = xKeyCode(keyCode);
    if (!key)
        return std::nullopt;
    unsigned layouts = xkb_keymap_num_layouts(keymap_);
    int group = currentGroup();
    if (source == Source::asciiCapable && !typesLatin(unsigned(group))) {
        group = -1;
        for (unsigned g = 0; g < layouts && group < 0; ++g)
            if (typesLatin(g))
                group = int(g);
        if (group < 0)
            return std::nullopt;
    }
    const xkb_keysym_t* syms = nullptr;
    int n = xkb_keymap_key_get_syms_by_level(keymap_, *key, xkb_layout_index_t(group), 0, &syms);
    if (n < 1)
        return QString();
    return symText(syms[0]);
}

QString X11KeyLayout::typedText(xcb_keycode_t key, uint16_t state) {
    if (!ensureKeymap())
        return {};
    // Core key events carry the modifiers in the low byte and the group in bits 13-14.
    // Control is left out: under a Control shortcut "/" and Space still type
    // themselves, not control characters.
    xkb_state_update_mask(scratch_, state & 0xff & ~XCB_MOD_MASK_CONTROL, 0, 0, 0, 0, (state >> 13) & 3);
    char buf[64];
    int n = xkb_state_key_get_utf8(scratch_, key, buf, sizeof buf);
    if (n <= 0)
        return {};
    return QString::fromUtf8(buf, std::min<int>(n, int(sizeof buf) - 1));
}

} // namespace bq::x11
