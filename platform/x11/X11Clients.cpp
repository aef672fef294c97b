/*
 * Keeps a model of the managed windows, read from the X server, and publishes it as snapshots that
 * are not changed afterwards. Until startWatching(), an event or the snapshot's age makes the next
 * snapshot() read everything again; afterwards events mark just what changed. onEvent() records
 * the marks and schedules a flush() for the event-loop turn. flush() or snapshot() then runs
 * update(), which reads the marked root properties and window fields in batches and lets rebuild()
 * make the new snapshot. The model and the pending changes are guarded by mutex_, which is held
 * while update() runs.
 */
#include "platform/x11/X11Clients.h"

#include "platform/TitleLimits.h"
#include "platform/x11/X11Text.h"
#include "platform/x11/XcbReply.h"

#include <xcb/xcb_icccm.h>

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <unordered_set>

namespace bq::x11 {

namespace {

// A steady clock, so setting the system time cannot make the cached snapshot look older or
// younger.
double monotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

using PropertyReply = XcbPtr<xcb_get_property_reply_t>;

PropertyReply property(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
    return reply(c, xcb_get_property_reply, cookie);
}

// The first 32-bit item of a property, also used for window ids. A failed request, an unset
// property (format 0) and an empty value give nothing, so callers choose the default.
std::optional<uint32_t> cardinal(const PropertyReply& r) {
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) < 4)
        return std::nullopt;
    return *static_cast<uint32_t*>(xcb_get_property_value(r.get()));
}

// The value length is in bytes: 12 bytes make 3 items. A failed request and an unset property both
// come out as an empty list.
std::vector<uint32_t> cardinals(const PropertyReply& r) {
    if (!r || r->format != 32)
        return {};
    auto* v = static_cast<uint32_t*>(xcb_get_property_value(r.get()));
    int n = xcb_get_property_value_length(r.get()) / 4;
    return std::vector<uint32_t>(v, v + n);
}

// Text of a property in the encoding its type names.
std::optional<QString> text(const PropertyReply& r, xcb_atom_t utf8, xcb_atom_t compound) {
    if (!r || r->type == XCB_ATOM_NONE || r->format != 8)
        return std::nullopt;
    // A type other than the two atoms, STRING included, is read as Latin-1.
    const TextEncoding encoding = r->type == utf8       ? TextEncoding::utf8
                                  : r->type == compound ? TextEncoding::compound
                                                        : TextEncoding::latin1;
    return decodeText(encoding, QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())),
                                           xcb_get_property_value_length(r.get())));
}

// The bytes of a text property; nothing when it is not set.
std::optional<QByteArray> bytes(const PropertyReply& r) {
    if (!r || r->type == XCB_ATOM_NONE || r->format != 8)
        return std::nullopt;
    return QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())),
                      xcb_get_property_value_length(r.get()));
}

// A title as another program set it, from its first and (for a long one)
// last bytes: the head, then, when bytes were left out between them, "…"
// and the tail. A character cut short by the read is left out.
QString titleText(QByteArray head, const QByteArray& tail, bool gap, TextEncoding encoding) {
    if (!gap)
        return decodeText(encoding, head + tail);
    // A head cut inside a character decodes with a replacement character at its end, which is
    // dropped. Latin-1 has one byte per character and cannot be cut that way.
    QString h = decodeText(encoding, head);
    if (encoding != TextEncoding::latin1 && h.endsWith(QChar::ReplacementCharacter))
        h.chop(1);
    return h + QChar(0x2026) + decodeTextTail(encoding, tail);
}

// Property lengths are requested in 32-bit units, so this is 65536 window ids, or 256 KiB.
constexpr uint32_t listLongs = 1 << 16; // window lists stop there
// Titles are read no further than a card can show, from each end.
constexpr uint32_t titleLongs = uint32_t(kTitleReadBytes) / 4;
// Bounds the climb from a client to the root in readFields(), which costs a round trip per level.
constexpr int maxFrameDepth = 8;

// A type not known here gives other; a window that sets no type at all is made normal by the
// caller instead.
ClientType typeOf(xcb_atom_t t, const xcb_ewmh_connection_t* e) {
    return t == e->_NET_WM_WINDOW_TYPE_NORMAL         ? ClientType::normal
           : t == e->_NET_WM_WINDOW_TYPE_DIALOG       ? ClientType::dialog
           : t == e->_NET_WM_WINDOW_TYPE_UTILITY      ? ClientType::utility
           : t == e->_NET_WM_WINDOW_TYPE_TOOLBAR      ? ClientType::toolbar
           : t == e->_NET_WM_WINDOW_TYPE_MENU         ? ClientType::menu
           : t == e->_NET_WM_WINDOW_TYPE_SPLASH       ? ClientType::splash
           : t == e->_NET_WM_WINDOW_TYPE_DOCK         ? ClientType::dock
           : t == e->_NET_WM_WINDOW_TYPE_DESKTOP      ? ClientType::desktop
           : t == e->_NET_WM_WINDOW_TYPE_NOTIFICATION ? ClientType::notification
                                                      : ClientType::other;
}

} // namespace

// One client as last read: the raw facts the snapshot's Client is made of.
struct X11Clients::Tracked {
    Client client;
    int32_t netPid = 0;       // _NET_WM_PID
    // The two signs of a minimized window are kept apart because finish() trusts the first as it
    // is and weighs the second against the current desktop.
    bool netHidden = false;   // _NET_WM_STATE_HIDDEN
    bool icccmIconic = false; // WM_STATE Iconic
    bool hasNetName = false, hasWmName = false;
    QString netName, wmName;
    xcb_window_t frame = 0; // the root child holding it (itself when unframed)
};

// What the snapshots are made from: facts read from the server, this process's own records
// (created, used) and the marks of what to read next. forget() leaves clientList alone, so the
// list can name a window that clients no longer holds; look it up before use.
struct X11Clients::Model {
    std::unordered_map<xcb_window_t, Tracked> clients;
    std::vector<xcb_window_t> clientList; // _NET_CLIENT_LIST: mapping order, oldest first
    std::unordered_map<xcb_window_t, uint64_t> created;
    uint64_t nextCreated = 1;
    std::unordered_map<xcb_window_t, size_t> stackRank; // root child -> position, bottom first
    // The reverse of Tracked::frame, by which an event on a frame finds its client. An unframed
    // client maps to itself.
    std::unordered_map<xcb_window_t, xcb_window_t> clientOfFrame;
    // Holds a window at most once. It can name windows that are not clients, which rebuild()
    // passes over.
    std::vector<xcb_window_t> used; // activation order, most recent last
    uint32_t currentDesktop = 0;
    uint32_t desktopCount = 1;
    xcb_window_t active = 0;
    bool ok = false;

    // What events marked since the last update.
    bool list = false, activeChanged = false, desktops = false, stacking = false;
    // Window to the field bits that have to be read again.
    std::unordered_map<xcb_window_t, uint32_t> fields;

    bool marked() const { return list || activeChanged || desktops || stacking || !fields.empty(); }
    void markAll(uint32_t f) {
        for (auto& [w, t] : clients)
            fields[w] |= f;
    }
    // Moves the window to the end: with A, B, C on record, a use of A gives B, C, A. Window 0
    // means that none is active and is not recorded.
    void noteUse(xcb_window_t w) {
        if (!w)
            return;
        std::erase(used, w);
        used.push_back(w);
    }
    void forget(xcb_window_t w) {
        auto it = clients.find(w);
        if (it == clients.end())
            return;
        // The frame's entry goes only if it still points to this window, since another client may
        // have taken it over. The lookup needs the tracked entry, so that is erased afterwards.
        if (auto f = clientOfFrame.find(it->second.frame); f != clientOfFrame.end() && f->second == w)
            clientOfFrame.erase(f);
        clients.erase(it);
        fields.erase(w);
        // With its rank dropped, a window that is listed again later counts as a new one.
        created.erase(w);
        std::erase(used, w);
    }
};

// The pointer leads into this snapshot and is good only as long as the snapshot is held.
const Client* Snapshot::find(xcb_window_t w) const {
    for (const Client& c : clients)
        if (c.id == w)
            return &c;
    return nullptr;
}

X11Clients::X11Clients(X11Connection& conn)
    : conn_(conn), apps_(conn), model_(std::make_unique<Model>()), context_(std::make_unique<QObject>()) {
    listener_ = conn_.addListener([this](xcb_generic_event_t* ev) {
        onEvent(ev);
        return false;
    });
}

X11Clients::~X11Clients() {
    conn_.removeListener(listener_);
}

xcb_atom_t X11Clients::hiddenMarker() {
    return conn_.atom("_BRISQUANDER_HIDDEN");
}

// Marks what a change made by this process may have touched; XCB_WINDOW_NONE stands for every
// client. No flush is scheduled here: the marks wait for the next snapshot() or flush().
void X11Clients::invalidate(xcb_window_t window) {
    if (!watching_) {
        full_ = true;
        return;
    }
    // What this process changes itself (minimized, desktop, hidden marker,
    // focus) is read again; the rest follows from events as always.
    constexpr uint32_t own = fieldState | fieldIcccmState | fieldHidden | fieldDesktop | fieldAttributes;
    std::lock_guard g(mutex_);
    if (window == XCB_WINDOW_NONE)
        model_->markAll(own);
    else if (model_->clients.count(window))
        model_->fields[window] |= own;
    // Marked even when the window is not a client, since the change may have moved the focus or
    // switched desktops.
    model_->activeChanged = model_->desktops = true;
}

void X11Clients::startWatching() {
    std::lock_guard g(mutex_);
    // Set before update(), because readAll() hands this flag on as the request to select the
    // clients' events.
    watching_ = true;
    // Everything again, this time selecting each client's events before
    // reading it, so that no change falls between the read and the watch.
    full_ = true;
    update();
}

std::shared_ptr<const Snapshot> X11Clients::snapshot() {
    if (!watching_)
        conn_.pump();
    std::lock_guard g(mutex_);
    // Before watching, no events are selected on the clients, so a title can change unnoticed; the
    // snapshot is read again once it is maxAge seconds old.
    if (!watching_ && cached_ && monotonicSeconds() - cachedAt_ >= maxAge)
        full_ = true;
    if (!cached_ || full_ || model_->marked())
        update();
    // Later updates publish a new snapshot instead of altering this one, so the caller can keep
    // reading it without the lock.
    return cached_;
}

// Reads one window afresh, whether or not it is in the client list, into a map of its own so that
// the model stays untouched. The frame is left out, as it serves only stacking and event lookup.
// readFields() erases a window that has gone from the map, which gives nullopt here.
std::optional<Client> X11Clients::readClient(xcb_window_t w) {
    std::unordered_map<xcb_window_t, Tracked> one;
    one[w].client.id = w;
    readFields({{w, fieldsAll & ~fieldFrame}}, one, false);
    auto it = one.find(w);
    if (it == one.end())
        return std::nullopt;
    // The snapshot is asked just for the current desktop, which finish() needs to judge a
    // minimized window. The rank in created stays 0.
    std::vector<Client> v{finish(it->second, snapshot()->currentDesktop)};
    // Passed as an incomplete list: one window must not make the apps of all the others be
    // forgotten.
    apps_.assign(v, false);
    return v.front();
}

// Maps a changed property to the field to read again; 0 means the model does not use it. Both
// title properties share one bit, so they are read together and finish() can choose between them.
uint32_t X11Clients::fieldOfAtom(xcb_atom_t a) {
    xcb_ewmh_connection_t* e = conn_.ewmh();
    if (a == e->_NET_WM_NAME || a == XCB_ATOM_WM_NAME)
        return fieldTitle;
    if (a == e->_NET_WM_STATE)
        return fieldState;
    if (a == e->_NET_WM_DESKTOP)
        return fieldDesktop;
    if (a == XCB_ATOM_WM_CLASS)
        return fieldClass;
    if (a == e->_NET_WM_PID)
        return fieldPid;
    if (a == e->_NET_WM_WINDOW_TYPE)
        return fieldType;
    if (a == XCB_ATOM_WM_TRANSIENT_FOR)
        return fieldTransient;
    if (a == XCB_ATOM_WM_CLIENT_MACHINE)
        return fieldMachine;
    if (a == conn_.atom("WM_STATE"))
        return fieldIcccmState;
    if (a == conn_.atom("_NET_WM_WINDOW_OPACITY"))
        return fieldOpacity;
    if (a == hiddenMarker())
        return fieldHidden;
    return 0;
}

void X11Clients::onEvent(xcb_generic_event_t* ev) {
    // Sent events carry the top bit; without it they compare like the server's own.
    const uint8_t type = ev->response_type & 0x7f;
    switch (type) {
    case XCB_PROPERTY_NOTIFY:
    case XCB_CONFIGURE_NOTIFY:
    case XCB_MAP_NOTIFY:
    case XCB_UNMAP_NOTIFY:
    case XCB_DESTROY_NOTIFY:
    case XCB_CREATE_NOTIFY:
    case XCB_REPARENT_NOTIFY:
        break;
    default:
        return;
    }
    // Without per-window marks, one relevant event makes the whole model out of date.
    if (!watching_) {
        full_ = true;
        return;
    }
    const xcb_window_t root = conn_.root();
    xcb_ewmh_connection_t* e = conn_.ewmh();
    std::lock_guard g(mutex_);
    Model& m = *model_;
    Changes& ch = pendingChanges_;
    // The client a window stands for: itself, or the one its frame holds.
    auto clientOf = [&m](xcb_window_t w) -> xcb_window_t {
        if (m.clients.count(w))
            return w;
        auto f = m.clientOfFrame.find(w);
        return f == m.clientOfFrame.end() ? 0 : f->second;
    };
    switch (type) {
    case XCB_PROPERTY_NOTIFY: {
        auto* p = reinterpret_cast<xcb_property_notify_event_t*>(ev);
        // Activation also counts as a change of the window list, because rebuild() orders the
        // clients by use. So does a desktop switch, because finish() judges minimized windows
        // against the current desktop.
        if (p->window == root) {
            if (p->atom == e->_NET_CLIENT_LIST)
                m.list = ch.windowList = true;
            else if (p->atom == e->_NET_CLIENT_LIST_STACKING)
                m.stacking = ch.windowList = true;
            else if (p->atom == e->_NET_ACTIVE_WINDOW)
                m.activeChanged = ch.activeWindow = ch.windowList = true;
            else if (p->atom == e->_NET_CURRENT_DESKTOP || p->atom == e->_NET_NUMBER_OF_DESKTOPS)
                m.desktops = ch.desktops = ch.windowList = true;
            else
                return;
            break;
        }
        if (!m.clients.count(p->window))
            return;
        const uint32_t f = fieldOfAtom(p->atom);
        if (!f)
            return;
        // Marks add up until the next update, so a title that changes five times before it is read
        // once.
        m.fields[p->window] |= f;
        // Other fields, such as the title, are read again without setting a change flag.
        if (f & (fieldState | fieldDesktop | fieldIcccmState | fieldHidden))
            ch.windowList = true;
        if (f & (fieldState | fieldHidden))
            ch.windowState = true;
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        auto* c = reinterpret_cast<xcb_configure_notify_event_t*>(ev);
        if (c->event == root)
            m.stacking = true; // a frame moved or was restacked
        // A frame that moves carries its client along while the client's place inside it stays the
        // same, so the frame's event has to mark the client it holds.
        if (xcb_window_t w = clientOf(c->window))
            m.fields[w] |= fieldGeometry;
        break;
    }
    case XCB_MAP_NOTIFY:
    case XCB_UNMAP_NOTIFY: {
        // Both events start with the event and the window.
        auto* u = reinterpret_cast<xcb_unmap_notify_event_t*>(ev);
        // Mapping decides whether the client is viewable; the frame's own mapping counts too,
        // since a window is viewable only when its ancestors are mapped.
        if (xcb_window_t w = clientOf(u->window)) {
            m.fields[w] |= fieldAttributes | fieldGeometry;
            ch.windowList = true;
        }
        break;
    }
    case XCB_REPARENT_NOTIFY: {
        auto* r = reinterpret_cast<xcb_reparent_notify_event_t*>(ev);
        // The window sits in another parent now, so the climb to its frame has to be made again.
        if (m.clients.count(r->window))
            m.fields[r->window] |= fieldFrame | fieldGeometry | fieldAttributes;
        m.stacking = true;
        break;
    }
    case XCB_CREATE_NOTIFY:
    case XCB_DESTROY_NOTIFY:
        // Just the stacking is marked. A client is added or dropped when _NET_CLIENT_LIST changes,
        // not by these events.
        m.stacking = true;
        break;
    }
    scheduleFlush();
}

// Ten events in one turn of the event loop lead to one flush. The call is queued on context_, so
// Qt drops it if this object is destroyed first.
void X11Clients::scheduleFlush() {
    if (flushPending_)
        return;
    flushPending_ = true;
    QMetaObject::invokeMethod(
        context_.get(), [this] { flush(); }, Qt::QueuedConnection);
}

void X11Clients::flush() {
    Changes changes;
    {
        std::lock_guard g(mutex_);
        // Cleared under the lock, so an event handled after this flush schedules another.
        flushPending_ = false;
        // A snapshot() taken since the event may have used up the marks already; the changes
        // collected below are announced all the same.
        if (model_->marked() || full_)
            update();
        changes = pendingChanges_;
        pendingChanges_ = {};
    }
    // Announced after the lock is released, because a listener may call snapshot(), which takes
    // it.
    if (changes.any())
        changed.notify(changes);
}

// Brings the model and the cached snapshot up to date and tells whether it had anything to do. A
// full read replaces the marks; otherwise the root properties come first, since they decide which
// clients there are, and the marked fields follow.
bool X11Clients::update() {
    Model& m = *model_;
    if (full_) {
        full_ = false;
        readAll();
        rebuild();
        return true;
    }
    if (!m.marked())
        return false;
    uint32_t properties = 0;
    // Turns the four marks into the property bits readRoot() takes.
    for (auto [marked, property] : {std::pair{m.list, rootClientList},
                                    {m.activeChanged, rootActive},
                                    {m.desktops, rootDesktops},
                                    {m.stacking, rootStacking}})
        if (marked)
            properties |= property;
    m.list = m.activeChanged = m.desktops = m.stacking = false;
    std::vector<xcb_window_t> added = readRoot(properties);
    std::unordered_map<xcb_window_t, uint32_t> fields;
    // Taken after readRoot(), whose forget() calls have already removed the marks of windows that
    // left the list.
    fields.swap(m.fields);
    for (xcb_window_t w : added)
        fields[w] = fieldsAll;
    std::vector<std::pair<xcb_window_t, uint32_t>> todo;
    todo.reserve(fields.size());
    // Windows outside the model are skipped, as readFields() would create an entry for them.
    for (auto& [w, f] : fields)
        if (m.clients.count(w))
            todo.push_back({w, f});
    std::unordered_set<xcb_window_t> fresh(added.begin(), added.end());
    std::vector<std::pair<xcb_window_t, uint32_t>> newOnes, known;
    for (auto& item : todo)
        (fresh.count(item.first) ? newOnes : known).push_back(item);
    // New clients: watch first, then read, so no change falls in between.
    readFields(newOnes, m.clients, watching_);
    // These had their events selected when they were first read, so that is not asked again.
    readFields(known, m.clients, false);
    rebuild();
    return true;
}

void X11Clients::readAll() {
    Model& m = *model_;
    m.fields.clear();
    m.list = m.activeChanged = m.desktops = m.stacking = false;
    // The record of use and the creation ranks are this process's own: kept.
    m.clientList.clear();
    m.clients.clear();
    m.clientOfFrame.clear();
    // With clients empty, each listed window is entered anew, but its rank in created is found
    // again: a window ranked 3 stays 3. The returned list is not needed, since the whole client
    // list is read below.
    readRoot(rootAll);
    std::vector<std::pair<xcb_window_t, uint32_t>> todo;
    todo.reserve(m.clientList.size());
    for (xcb_window_t w : m.clientList)
        todo.push_back({w, fieldsAll});
    readFields(todo, m.clients, watching_);
}

// Reads the chosen root properties into the model and returns the newly listed windows, whose
// fields the caller still has to read. The requests are sent together before the first reply is
// awaited, which saves round trips.
std::vector<xcb_window_t> X11Clients::readRoot(uint32_t properties) {
    const bool list = properties & rootClientList, active = properties & rootActive,
               desktops = properties & rootDesktops, stacking = properties & rootStacking;
    Model& m = *model_;
    xcb_connection_t* c = conn_.conn();
    xcb_ewmh_connection_t* e = conn_.ewmh();
    const xcb_window_t root = conn_.root();
    xcb_get_property_cookie_t listCookie{}, currentCookie{}, countCookie{}, activeCookie{};
    xcb_query_tree_cookie_t treeCookie{};
    if (list)
        listCookie = xcb_get_property(c, 0, root, e->_NET_CLIENT_LIST, XCB_ATOM_WINDOW, 0, listLongs);
    if (desktops) {
        currentCookie = xcb_get_property(c, 0, root, e->_NET_CURRENT_DESKTOP, XCB_ATOM_CARDINAL, 0, 1);
        countCookie = xcb_get_property(c, 0, root, e->_NET_NUMBER_OF_DESKTOPS, XCB_ATOM_CARDINAL, 0, 1);
    }
    if (active)
        activeCookie = xcb_get_property(c, 0, root, e->_NET_ACTIVE_WINDOW, XCB_ATOM_WINDOW, 0, 1);
    if (stacking)
        treeCookie = xcb_query_tree(c, root);

    std::vector<xcb_window_t> added;
    if (list) {
        auto r = property(c, listCookie);
        // Says that the request was answered. An unset list is an answer too and leaves no
        // clients.
        m.ok = bool(r);
        std::vector<uint32_t> ids = cardinals(r);
        std::unordered_set<xcb_window_t> now(ids.begin(), ids.end());
        for (xcb_window_t w : m.clientList)
            if (!now.count(w))
                m.forget(w);
        for (xcb_window_t w : ids) {
            if (m.clients.count(w))
                continue;
            // Entered with nothing but its id for now, so that the read that follows finds it in
            // the model.
            m.clients[w].client.id = w;
            if (!m.created.count(w))
                m.created[w] = m.nextCreated++;
            added.push_back(w);
        }
        m.clientList.assign(ids.begin(), ids.end());
    }
    if (desktops) {
        // A window manager that sets neither property gives a single desktop, number 0.
        m.currentDesktop = cardinal(property(c, currentCookie)).value_or(0);
        m.desktopCount = cardinal(property(c, countCookie)).value_or(1);
    }
    if (active) {
        xcb_window_t now = cardinal(property(c, activeCookie)).value_or(0);
        // A window that simply stays active is not recorded again. When none is active, 0 is
        // stored and the record of use stays as it is.
        if (now != m.active || !now) {
            m.active = now;
            m.noteUse(now);
        }
    }
    if (stacking) {
        // The server lists children from the bottom up, so the position is the rank: the top one
        // of 40 gets 39. If the query fails, the ranks stay empty and rebuild() puts every window
        // at 0.
        m.stackRank.clear();
        if (auto tree = reply(c, xcb_query_tree_reply, treeCookie)) {
            xcb_window_t* kids = xcb_query_tree_children(tree.get());
            const int n = xcb_query_tree_children_length(tree.get());
            for (int i = 0; i < n; ++i)
                m.stackRank[kids[i]] = size_t(i);
        }
    }
    return added;
}

// Reads the marked fields of the given windows into the map: first the fields, then the ends of
// long titles, then the climb to the frame. A window with a failed request counts as gone and is
// removed from the map at the end. With select, its events are asked for as well. Entries are
// created as needed, so pass only windows that belong in the map.
void X11Clients::readFields(const std::vector<std::pair<xcb_window_t, uint32_t>>& todo,
                            std::unordered_map<xcb_window_t, Tracked>& into, bool select) {
    if (todo.empty())
        return;
    xcb_connection_t* c = conn_.conn();
    xcb_ewmh_connection_t* e = conn_.ewmh();
    const xcb_window_t root = conn_.root();
    const xcb_atom_t wmState = conn_.atom("WM_STATE");
    const xcb_atom_t opacity = conn_.atom("_NET_WM_WINDOW_OPACITY");
    const xcb_atom_t marker = hiddenMarker();
    const xcb_atom_t compound = conn_.atom("COMPOUND_TEXT");

    // The cookies of one window. Those of unmarked fields stay empty, so the reading loop must
    // test the same bits as the asking loop.
    struct Cookies {
        xcb_get_window_attributes_cookie_t attrs{};
        xcb_get_geometry_cookie_t geometry{};
        xcb_translate_coordinates_cookie_t origin{};
        xcb_query_tree_cookie_t tree{};
        xcb_get_property_cookie_t pid{}, netName{}, wmName{}, wmClass{}, desktop{}, state{}, type{},
            transient{}, icccmState{}, opacity{}, hidden{}, machine{};
    };
    // Everything is asked first; replies are read afterwards, so the whole
    // batch costs one round trip.
    std::vector<Cookies> cookies(todo.size());
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    for (size_t i = 0; i < todo.size(); ++i) {
        const auto [w, f] = todo[i];
        Cookies& k = cookies[i];
        // The server handles one connection's requests in order, so this takes effect before the
        // reads queued below.
        if (select)
            xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
        auto get = [&](xcb_atom_t atom, xcb_atom_t type, uint32_t longs) {
            return xcb_get_property(c, 0, w, atom, type, 0, longs);
        };
        if (f & fieldAttributes)
            k.attrs = xcb_get_window_attributes(c, w);
        if (f & fieldGeometry) {
            // Geometry gives a position relative to the parent, which may be a frame; translating
            // the window's 0,0 gives its place on the root.
            k.geometry = xcb_get_geometry(c, w);
            k.origin = xcb_translate_coordinates(c, w, root, 0, 0);
        }
        if (f & fieldFrame)
            k.tree = xcb_query_tree(c, w);
        if (f & fieldPid)
            k.pid = get(e->_NET_WM_PID, XCB_ATOM_CARDINAL, 1);
        if (f & fieldTitle) {
            k.netName = get(e->_NET_WM_NAME, e->UTF8_STRING, titleLongs);
            k.wmName = get(XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, titleLongs);
        }
        if (f & fieldClass)
            k.wmClass = get(XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 1024);
        if (f & fieldDesktop)
            k.desktop = get(e->_NET_WM_DESKTOP, XCB_ATOM_CARDINAL, 1);
        if (f & fieldState)
            k.state = get(e->_NET_WM_STATE, XCB_ATOM_ATOM, 64);
        if (f & fieldType)
            k.type = get(e->_NET_WM_WINDOW_TYPE, XCB_ATOM_ATOM, 16);
        if (f & fieldTransient)
            k.transient = get(XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 1);
        if (f & fieldIcccmState)
            k.icccmState = get(wmState, wmState, 2);
        if (f & fieldOpacity)
            k.opacity = get(opacity, XCB_ATOM_CARDINAL, 1);
        if (f & fieldHidden)
            k.hidden = get(marker, XCB_ATOM_CARDINAL, 1);
        if (f & fieldMachine)
            k.machine = get(XCB_ATOM_WM_CLIENT_MACHINE, XCB_GET_PROPERTY_TYPE_ANY, 256);
    }

    std::vector<xcb_window_t> gone;
    std::vector<std::pair<xcb_window_t, xcb_window_t>> parents; // client, parent to look at next
    // A long title waiting for its second read. The client and name pointers lead into the map: an
    // unordered_map keeps its elements in place when it grows, and nothing is erased until the
    // titles are written.
    struct Tail {
        Tracked* client;
        xcb_atom_t property, type;
        QByteArray head;
        uint32_t start; // byte offset of the tail, a multiple of 4
        bool gap;       // bytes between head and tail are left out
        TextEncoding encoding;
        QString* name;
    };
    std::vector<Tail> tails;
    for (size_t i = 0; i < todo.size(); ++i) {
        const auto [w, f] = todo[i];
        const Cookies& k = cookies[i];
        Tracked& t = into[w];
        t.client.id = w;
        // A window that went away: every reply is an error.
        bool ok = true;
        if (f & fieldAttributes) {
            auto attrs = reply(c, xcb_get_window_attributes_reply, k.attrs);
            ok = ok && attrs;
            if (attrs)
                t.client.viewable = attrs->map_state == XCB_MAP_STATE_VIEWABLE;
        }
        if (f & fieldGeometry) {
            auto geometry = reply(c, xcb_get_geometry_reply, k.geometry);
            auto origin = reply(c, xcb_translate_coordinates_reply, k.origin);
            ok = ok && geometry && origin;
            if (geometry && origin)
                t.client.geometry = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
        }
        if (f & fieldFrame) {
            if (auto tree = reply(c, xcb_query_tree_reply, k.tree))
                parents.push_back({w, tree->parent});
            else
                ok = false;
        }
        if (f & fieldPid) {
            auto r = property(c, k.pid);
            ok = ok && r;
            t.netPid = int32_t(cardinal(r).value_or(0));
        }
        if (f & fieldTitle) {
            auto net = property(c, k.netName);
            auto wm = property(c, k.wmName);
            ok = ok && net && wm;
            // A title read whole is stored at once. For a longer one the name is filled in after
            // this loop, when its tail has arrived.
            auto readName = [&](const PropertyReply& r, xcb_atom_t atom, bool& has, QString& name) {
                std::optional<QByteArray> head = bytes(r);
                has = bool(head);
                if (!head)
                    return;
                const TextEncoding encoding = r->type == e->UTF8_STRING ? TextEncoding::utf8
                                              : r->type == compound     ? TextEncoding::compound
                                                                        : TextEncoding::latin1;
                if (r->bytes_after == 0) {
                    name = titleText(*head, {}, false, encoding);
                    return;
                }
                // Longer than is ever shown: its last bytes as well, later.
                const uint32_t total = uint32_t(head->size()) + r->bytes_after;
                // Offsets are requested in units of 4 bytes, hence the rounding. If
                // kTitleReadBytes were 1000, a title of 1500 bytes would start its tail at 1000,
                // right behind the head and without a gap; one of 3000 bytes would start it at
                // 2000, with 1000 bytes left out.
                const uint32_t start =
                    std::max(uint32_t(head->size()), total - uint32_t(kTitleReadBytes)) / 4 * 4;
                tails.push_back({&t, atom, r->type, std::move(*head), start, start > total - r->bytes_after,
                                 encoding, &name});
            };
            readName(net, e->_NET_WM_NAME, t.hasNetName, t.netName);
            readName(wm, XCB_ATOM_WM_NAME, t.hasWmName, t.wmName);
        }
        if (f & fieldClass) {
            auto r = property(c, k.wmClass);
            ok = ok && r;
            t.client.wmInstance.clear();
            t.client.wmClass.clear();
            if (r && r->format == 8) {
                auto* v = static_cast<const char*>(xcb_get_property_value(r.get()));
                int n = xcb_get_property_value_length(r.get());
                // The value holds two zero-terminated strings, instance then class. For xterm and
                // XTerm it has 12 bytes: the instance is 5 long and the class starts at 6. strnlen
                // keeps to the value when a terminator is missing, and without a second string the
                // class stays empty.
                int instanceLen = int(strnlen(v, size_t(n)));
                t.client.wmInstance = QString::fromLatin1(v, instanceLen);
                if (instanceLen + 1 < n)
                    t.client.wmClass = QString::fromLatin1(
                        v + instanceLen + 1, int(strnlen(v + instanceLen + 1, size_t(n - instanceLen - 1))));
            }
        }
        if (f & fieldDesktop) {
            auto r = property(c, k.desktop);
            ok = ok && r;
            // An unset property leaves no desktop, which is not the same as desktop 0.
            t.client.desktop = cardinal(r);
        }
        if (f & fieldState) {
            auto r = property(c, k.state);
            ok = ok && r;
            // The property lists only the states that hold, so all four flags are cleared before
            // the listed ones are set.
            t.netHidden = t.client.fullScreen = t.client.skipTaskbar = t.client.modal = false;
            for (uint32_t a : cardinals(r)) {
                if (a == e->_NET_WM_STATE_HIDDEN)
                    t.netHidden = true;
                else if (a == e->_NET_WM_STATE_FULLSCREEN)
                    t.client.fullScreen = true;
                else if (a == e->_NET_WM_STATE_SKIP_TASKBAR)
                    t.client.skipTaskbar = true;
                else if (a == e->_NET_WM_STATE_MODAL)
                    t.client.modal = true;
            }
        }
        if (f & fieldType) {
            auto r = property(c, k.type);
            ok = ok && r;
            std::vector<uint32_t> types = cardinals(r);
            // A window may list several types in order of preference; the first one decides, and
            // none at all means normal.
            t.client.type = types.empty() ? ClientType::normal : typeOf(types.front(), e);
        }
        if (f & fieldTransient) {
            auto r = property(c, k.transient);
            ok = ok && r;
            t.client.transientFor = cardinal(r).value_or(0);
        }
        if (f & fieldIcccmState) {
            auto r = property(c, k.icccmState);
            ok = ok && r;
            auto s = cardinal(r);
            t.icccmIconic = s && *s == XCB_ICCCM_WM_STATE_ICONIC;
        }
        if (f & fieldOpacity) {
            auto r = property(c, k.opacity);
            ok = ok && r;
            // Cleared first, so a removed property leaves no old value. 0xFFFFFFFF gives 1.0, and
            // 0x7FFFFFFF about 0.5.
            t.client.opacity.reset();
            if (auto o = cardinal(r))
                t.client.opacity = double(*o) / 0xFFFFFFFFu;
        }
        if (f & fieldHidden) {
            auto r = property(c, k.hidden);
            ok = ok && r;
            t.client.appHidden = cardinal(r).value_or(0) != 0;
        }
        if (f & fieldMachine) {
            auto r = property(c, k.machine);
            ok = ok && r;
            t.client.clientMachine = text(r, e->UTF8_STRING, compound).value_or(QString());
        }
        // Noted for later instead of erased here, because tails may still point into the entry.
        if (!ok)
            gone.push_back(w);
    }

    // The ends of very long titles, one more batch.
    std::vector<xcb_get_property_cookie_t> tailCookies;
    for (const Tail& tl : tails)
        tailCookies.push_back(
            xcb_get_property(c, 0, tl.client->client.id, tl.property, tl.type, tl.start / 4, titleLongs));
    for (size_t i = 0; i < tails.size(); ++i) {
        // If the second read fails, the title is its head, followed by the ellipsis when there was
        // a gap.
        std::optional<QByteArray> tail = bytes(property(c, tailCookies[i]));
        *tails[i].name =
            titleText(tails[i].head, tail.value_or(QByteArray()), tails[i].gap, tails[i].encoding);
    }

    // The frame: the ancestor that is a child of the root, a level at a time.
    struct Climb {
        // at is the ancestor reached so far and parent the one above it. For a client C inside B
        // inside A, a child of the root, the steps are C, C, B, then C, B, A, then C, A, root,
        // which makes A the frame.
        xcb_window_t client, at, parent;
    };
    std::vector<Climb> climbs;
    for (auto [w, parent] : parents)
        climbs.push_back({w, w, parent});
    for (int depth = 0; !climbs.empty(); ++depth) {
        std::vector<Climb> up;
        std::vector<xcb_query_tree_cookie_t> treeCookies;
        for (const Climb& cl : climbs) {
            // Past the depth limit the ancestor reached so far is taken as the frame.
            if (cl.parent == root || cl.parent == XCB_WINDOW_NONE || depth == maxFrameDepth) {
                into[cl.client].frame = cl.at;
                continue;
            }
            // The parents of one level are asked for together, so a level costs one round trip
            // however many windows there are.
            up.push_back(cl);
            treeCookies.push_back(xcb_query_tree(c, cl.parent));
        }
        climbs.clear();
        for (size_t i = 0; i < up.size(); ++i) {
            // A parent that cannot be queried is itself taken as the frame, which ends that climb.
            auto tree = reply(c, xcb_query_tree_reply, treeCookies[i]);
            if (!tree)
                into[up[i].client].frame = up[i].parent;
            else
                climbs.push_back({up[i].client, up[i].parent, tree->parent});
        }
    }

    // readClient() passes a map of its own, and then the model's other indexes must stay as they
    // are.
    const bool model = &into == &model_->clients;
    for (xcb_window_t w : gone) {
        if (model)
            model_->forget(w);
        else
            into.erase(w);
    }
    // Done after the removal, so a window that has gone does not get back into the frame index.
    if (model)
        for (auto& [w, f] : todo)
            if (auto it = into.find(w); (f & fieldFrame) && it != into.end())
                model_->clientOfFrame[it->second.frame ? it->second.frame : w] = w;
}

// Makes the snapshot's Client from the raw facts without changing them, so a desktop switch needs
// no new read of the windows.
Client X11Clients::finish(const Tracked& t, uint32_t currentDesktop) {
    Client cl = t.client;
    // 0 when the window does not tell; assign() can fill it in later.
    cl.process = t.netPid;
    cl.hasTitle = t.hasNetName || t.hasWmName;
    // _NET_WM_NAME wins whenever it is set, even to an empty text.
    cl.title = t.hasNetName ? t.netName : t.wmName;
    // For a window without _NET_WM_DESKTOP this is the only sign that counts, since the test below
    // needs a desktop.
    cl.iconic = t.netHidden;
    // openbox also marks windows of other desktops Iconic; only on the
    // desktop they are on (or with _NET_WM_STATE_HIDDEN) does it mean minimized.
    if (t.icccmIconic && cl.desktop && (*cl.desktop == allDesktops || *cl.desktop == currentDesktop))
        cl.iconic = true;
    return cl;
}

// Makes and caches a new snapshot, ordered from least to most recently used. Clients without a
// recorded use come first, by stacking from the bottom. With clients A, B, C, D, uses of C then A,
// and D stacked below B, the order is D, B, C, A.
void X11Clients::rebuild() {
    Model& m = *model_;
    auto snap = std::make_shared<Snapshot>();
    snap->ok = m.ok;
    snap->currentDesktop = m.currentDesktop;
    snap->desktopCount = m.desktopCount;
    snap->activeWindow = m.active;

    // The frame is the root's child and so has the rank; the window itself is tried next, for one
    // without a frame.
    auto rank = [&m](xcb_window_t w, const Tracked& t) {
        for (xcb_window_t key : {t.frame, w})
            if (auto it = m.stackRank.find(key); key && it != m.stackRank.end())
                return it->second;
        return size_t(0); // not among the root's children: at the bottom
    };
    std::unordered_set<xcb_window_t> usedSet(m.used.begin(), m.used.end());
    std::vector<std::pair<size_t, xcb_window_t>> neverUsed;
    for (xcb_window_t w : m.clientList) {
        auto it = m.clients.find(w);
        if (it != m.clients.end() && !usedSet.count(w))
            neverUsed.push_back({rank(w, it->second), w});
    }
    // Stable, so windows of equal rank, such as those not found in the stack, keep their mapping
    // order.
    std::stable_sort(neverUsed.begin(), neverUsed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<xcb_window_t> order;
    order.reserve(m.clients.size());
    for (auto& [r, w] : neverUsed)
        order.push_back(w);
    for (xcb_window_t w : m.used)
        if (m.clients.count(w))
            order.push_back(w);

    snap->clients.reserve(order.size());
    for (xcb_window_t w : order) {
        Client cl = finish(m.clients.at(w), m.currentDesktop);
        cl.created = m.created.count(w) ? m.created.at(w) : 0;
        snap->clients.push_back(std::move(cl));
    }
    // Run before the snapshot is published, because it fills in process and pid, and readers share
    // the snapshot from then on. The list is the whole desktop, so apps that have ended can be
    // forgotten.
    apps_.assign(snap->clients, true);
    // Replaces the pointer alone; a reader that still holds the previous snapshot keeps it.
    cached_ = std::move(snap);
    cachedAt_ = monotonicSeconds();
}

} // namespace bq::x11
