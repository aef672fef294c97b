#include "platform/x11/X11ScreenCapture.h"

#include "platform/PixelBuffers.h"
#include "platform/x11/X11CaptureStream.h"
#include "platform/x11/XcbReply.h"

#include <xcb/composite.h>
#include <xcb/damage.h>
#include <xcb/render.h>
#include <xcb/shm.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace bq::x11 {

// Shared-memory segments for ShmGetImage, reused between captures. Each
// capture takes one segment for itself, so concurrent captures never share
// memory; a few free segments are kept for the next batch.
class X11ScreenCapture::ShmPool {
public:
    struct Segment {
        xcb_shm_seg_t seg = 0;
        int shmid = -1;
        uint8_t* addr = nullptr;
        size_t size = 0;
    };

    explicit ShmPool(xcb_connection_t* conn) : conn_(conn) {}
    ~ShmPool() { close(); }

    // The connection is closing: the free segments go, and those still held
    // by pictures are only unmapped once let go (the server detaches them
    // with the connection).
    void close() {
        std::lock_guard g(mutex_);
        for (auto& s : free_)
            destroy(s);
        free_.clear();
        conn_ = nullptr;
    }

    // A segment of at least `bytes`, the smallest free one that fits (a
    // window's picture leaves the screen-sized one to the screen); nothing
    // when one cannot be made.
    std::optional<Segment> acquire(size_t bytes) {
        {
            std::lock_guard g(mutex_);
            auto best = free_.end();
            for (auto it = free_.begin(); it != free_.end(); ++it)
                if (it->size >= bytes && (best == free_.end() || it->size < best->size))
                    best = it;
            if (best != free_.end()) {
                Segment s = *best;
                free_.erase(best);
                return s;
            }
        }
        return create(bytes);
    }

    void release(const Segment& s) {
        std::lock_guard g(mutex_);
        if (!conn_) {
            shmdt(s.addr);
            return;
        }
        free_.push_back(s);
        if (free_.size() > keptFree) {
            // Drop the smallest: big windows need big segments.
            auto smallest =
                std::min_element(free_.begin(), free_.end(),
                                 [](const Segment& a, const Segment& b) { return a.size < b.size; });
            destroy(*smallest);
            free_.erase(smallest);
        }
    }

private:
    static constexpr size_t keptFree = 8;
    static constexpr size_t granule = 1 << 20;

    std::optional<Segment> create(size_t bytes) {
        if (!conn_)
            return std::nullopt;
        Segment s;
        s.size = (bytes + granule - 1) / granule * granule;
        s.shmid = shmget(IPC_PRIVATE, s.size, IPC_CREAT | 0600);
        if (s.shmid < 0)
            return std::nullopt;
        void* addr = shmat(s.shmid, nullptr, 0);
        if (addr == reinterpret_cast<void*>(-1)) {
            shmctl(s.shmid, IPC_RMID, nullptr);
            return std::nullopt;
        }
        s.addr = static_cast<uint8_t*>(addr);
        s.seg = xcb_generate_id(conn_);
        XcbError err = check(conn_, xcb_shm_attach_checked(conn_, s.seg, s.shmid, 0));
        // Marked for removal now: it goes away with the last detach, even on a crash.
        shmctl(s.shmid, IPC_RMID, nullptr);
        if (err) {
            shmdt(s.addr);
            return std::nullopt;
        }
        return s;
    }

    void destroy(const Segment& s) {
        if (conn_) {
            xcb_shm_detach(conn_, s.seg);
            xcb_flush(conn_);
        }
        shmdt(s.addr);
    }

    xcb_connection_t* conn_;
    std::mutex mutex_;
    std::vector<Segment> free_;
};

namespace {

// The largest picture kept between reads (a card, not a full window), and
// how many windows are watched before the watch starts over.
constexpr qint64 kKeptPixels = 512 * 512;
constexpr size_t kMaxKept = 256;
// How many windows keep a picture at a second size.
constexpr size_t kMaxTwoSizes = 3;
// How soon after it was announced an uncovering must be seen to be taken for one.
constexpr auto kUncoveringSeenWithin = std::chrono::milliseconds(300);

// Wraps 32-bpp ZPixmap data; the X server's byte order on these machines is
// LSB first, which is QImage's native ARGB layout.
QImage::Format formatForDepth(uint8_t depth) {
    return depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

// Copies 32-bpp rows of depth-24 pixels into an opaque picture: the server
// leaves the pad byte at 0, which would read as transparent alpha.
QImage opaqueCopy(const uint8_t* data, int width, int height, int stride) {
    QImage out = recycledImage(width, height, QImage::Format_RGB32);
    if (out.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        auto* to = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < width; ++x)
            to[x] = from[x] | 0xff000000u;
    }
    return out;
}

// Depth-24 pixels in place: the pad byte made opaque.
void makeOpaque(uint8_t* data, size_t pixels) {
    auto* p = reinterpret_cast<uint32_t*>(data);
    for (size_t i = 0; i < pixels; ++i)
        p[i] |= 0xff000000u;
}

} // namespace

QImage X11ScreenCapture::grabWindow(xcb_connection_t* conn, xcb_window_t window, ShmPool* shm, QSize fit) {
    auto geoCookie = xcb_get_geometry(conn, window);
    auto attrCookie = xcb_get_window_attributes(conn, window);
    auto geo = reply(conn, xcb_get_geometry_reply, geoCookie);
    auto attr = reply(conn, xcb_get_window_attributes_reply, attrCookie);
    return grabWindow(conn, window, geo.get(), attr && attr->map_state == XCB_MAP_STATE_VIEWABLE, shm, fit);
}

QImage X11ScreenCapture::grabWindow(xcb_connection_t* conn, xcb_window_t window,
                                    const xcb_get_geometry_reply_t* geo, bool viewable, ShmPool* shm,
                                    QSize fit) {
    int width = geo ? geo->width : 0;
    int height = geo ? geo->height : 0;
    uint8_t depth = geo ? geo->depth : 0;
    // An unmapped window has no contents to read (BadMatch); do not ask.
    if (!viewable || width <= 0 || height <= 0 || (depth != 24 && depth != 32))
        return {};
    const size_t bytes = size_t(width) * size_t(height) * 4;

    if (shm) {
        if (auto seg = shm->acquire(bytes)) {
            auto cookie = xcb_shm_get_image(conn, window, 0, 0, uint16_t(width), uint16_t(height), ~0u,
                                            XCB_IMAGE_FORMAT_Z_PIXMAP, seg->seg, 0);
            auto image = reply(conn, xcb_shm_get_image_reply, cookie);
            QImage out;
            if (image && image->size == bytes) {
                // Scaled straight from the shared memory (whose pad bytes
                // the scaling of a 24-bit picture leaves out), or copied
                // whole; either way the segment is free again afterwards.
                const QImage view(seg->addr, width, height, width * 4, formatForDepth(depth));
                if (!fit.isEmpty() && fit != view.size())
                    out = scaledToFit(view, fit);
                else if (depth == 24)
                    out = opaqueCopy(seg->addr, width, height, width * 4);
                else
                    out = view.copy();
            }
            shm->release(*seg);
            if (!out.isNull())
                return out;
            // ShmGetImage refuses windows reaching past the screen edge;
            // plain GetImage reads them from their off-screen storage.
        }
    }

    auto cookie =
        xcb_get_image(conn, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, uint16_t(width), uint16_t(height), ~0u);
    auto image = reply(conn, xcb_get_image_reply, cookie);
    if (!image || size_t(xcb_get_image_data_length(image.get())) != bytes)
        return {};
    if (depth == 24)
        makeOpaque(xcb_get_image_data(image.get()), size_t(width) * size_t(height));
    // No copy: the picture takes the reply over and frees it.
    uint8_t* data = xcb_get_image_data(image.get());
    const QImage whole(
        data, width, height, width * 4, formatForDepth(depth), [](void* r) { XcbFree()(r); },
        image.release());
    return fit.isEmpty() ? whole : scaledToFit(whole, fit);
}

std::unique_ptr<X11ScreenCapture> X11ScreenCapture::open(const char* display, std::string* error) {
    const char* name = display ? display : std::getenv("DISPLAY");
    if (!name || !*name) {
        if (error)
            *error = "no X display (DISPLAY is not set)";
        return nullptr;
    }
    xcb_connection_t* conn = xcb_connect(name, nullptr);
    if (!conn || xcb_connection_has_error(conn)) {
        if (conn)
            xcb_disconnect(conn);
        if (error)
            *error = std::string("cannot open X display \"") + name + "\" for window pictures";
        return nullptr;
    }
    return std::unique_ptr<X11ScreenCapture>(new X11ScreenCapture(conn, name));
}

X11ScreenCapture::X11ScreenCapture(xcb_connection_t* conn, std::string display)
    : conn_(conn), display_(std::move(display)) {
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data;
    atoms_.clientListStacking = atom("_NET_CLIENT_LIST_STACKING");
    atoms_.pid = atom("_NET_WM_PID");
    atoms_.windowType = atom("_NET_WM_WINDOW_TYPE");
    atoms_.typeDesktop = atom("_NET_WM_WINDOW_TYPE_DESKTOP");

    auto compVersion = xcb_composite_query_version(conn_, 0, 4);
    if (reply(conn_, xcb_composite_query_version_reply, compVersion))
        redirected_ = !check(conn_, xcb_composite_redirect_subwindows_checked(
                                        conn_, screen->root, XCB_COMPOSITE_REDIRECT_AUTOMATIC));
    if (redirected_) {
        // Told of new top-level windows, to leave the override-redirect ones out.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn_, screen->root, XCB_CW_EVENT_MASK, &mask);
    }

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(conn_, &xcb_damage_id);
    if (damage && damage->present &&
        reply(conn_, xcb_damage_query_version_reply, xcb_damage_query_version(conn_, 1, 1)))
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;

    auto shmVersion = xcb_shm_query_version(conn_);
    if (reply(conn_, xcb_shm_query_version_reply, shmVersion)) {
        shm_ = std::make_shared<ShmPool>(conn_);
        // A remote server cannot attach our memory: find out once, with a
        // segment the size of the screen, which the first switch's read of
        // the screen then finds made (its pages are taken only when written).
        if (auto seg = shm_->acquire(size_t(screen->width_in_pixels) * screen->height_in_pixels * 4))
            shm_->release(*seg);
        else
            shm_.reset();
    }
    if (shm_ && screen->root_depth == 24) {
        auto version = reply(conn_, xcb_shm_query_version_reply, xcb_shm_query_version(conn_));
        if (version && version->shared_pixmaps)
            prepareOpaqueScreenReads(screen);
    }
}

void X11ScreenCapture::prepareOpaqueScreenReads(xcb_screen_t* screen) {
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(conn_, &xcb_render_id);
    if (!ext || !ext->present ||
        !reply(conn_, xcb_render_query_version_reply, xcb_render_query_version(conn_, 0, 11)))
        return;
    auto formats = reply(conn_, xcb_render_query_pict_formats_reply, xcb_render_query_pict_formats(conn_));
    if (!formats)
        return;
    // The screen's own format, and 32-bit ARGB laid out as a QImage's.
    xcb_render_pictformat_t screenFormat = 0, argb = 0;
    for (auto s = xcb_render_query_pict_formats_screens_iterator(formats.get()); s.rem;
         xcb_render_pictscreen_next(&s))
        for (auto d = xcb_render_pictscreen_depths_iterator(s.data); d.rem; xcb_render_pictdepth_next(&d)) {
            const xcb_render_pictvisual_t* v = xcb_render_pictdepth_visuals(d.data);
            for (int i = 0; i < xcb_render_pictdepth_visuals_length(d.data); ++i)
                if (v[i].visual == screen->root_visual)
                    screenFormat = v[i].format;
        }
    const xcb_render_pictforminfo_t* f = xcb_render_query_pict_formats_formats(formats.get());
    for (int i = 0; i < xcb_render_query_pict_formats_formats_length(formats.get()); ++i) {
        const xcb_render_directformat_t& d = f[i].direct;
        if (f[i].type == XCB_RENDER_PICT_TYPE_DIRECT && f[i].depth == 32 && d.alpha_shift == 24 &&
            d.alpha_mask == 0xff && d.red_shift == 16 && d.red_mask == 0xff && d.green_shift == 8 &&
            d.green_mask == 0xff && d.blue_shift == 0 && d.blue_mask == 0xff)
            argb = f[i].id;
    }
    if (!screenFormat || !argb)
        return;
    const xcb_render_picture_t picture = xcb_generate_id(conn_);
    const uint32_t includeInferiors = XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS;
    if (check(conn_, xcb_render_create_picture_checked(conn_, picture, screen->root, screenFormat,
                                                       XCB_RENDER_CP_SUBWINDOW_MODE, &includeInferiors)))
        return;
    rootPicture_ = picture;
    argbFormat_ = argb;
}

// The screen over `r` into the shared memory `segment`, opaque, by the server: its 24-bit pixels
// drawn into a 32-bit pixmap on the segment come out with their alpha full,
// as they are copied, and nothing is left to do here. False when the server
// refused.
bool X11ScreenCapture::readScreenOpaque(const QRect& r, uint32_t segment) {
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data;
    const xcb_pixmap_t pixmap = xcb_generate_id(conn_);
    const xcb_render_picture_t picture = xcb_generate_id(conn_);
    const auto made = xcb_shm_create_pixmap_checked(conn_, pixmap, screen->root, uint16_t(r.width()),
                                                    uint16_t(r.height()), 32, segment, 0);
    const auto pictured = xcb_render_create_picture_checked(conn_, picture, pixmap, argbFormat_, 0, nullptr);
    const auto drawn = xcb_render_composite_checked(conn_, XCB_RENDER_PICT_OP_SRC, rootPicture_, XCB_NONE,
                                                    picture, int16_t(r.x()), int16_t(r.y()), 0, 0, 0, 0,
                                                    uint16_t(r.width()), uint16_t(r.height()));
    xcb_render_free_picture(conn_, picture);
    xcb_free_pixmap(conn_, pixmap);
    // One round trip answers all three: done, or refused.
    const bool notDrawn = bool(check(conn_, drawn));
    const bool notMade = bool(check(conn_, made));
    const bool notPictured = bool(check(conn_, pictured));
    const bool ok = !notDrawn && !notMade && !notPictured;
    if (!ok)
        rootPicture_ = 0;
    return ok;
}

X11ScreenCapture::~X11ScreenCapture() {
    if (shm_)
        shm_->close();
    shm_.reset();
    // Closing the connection also ends the redirect.
    xcb_disconnect(conn_);
}

void X11ScreenCapture::setShmEnabled(bool enabled) {
    useShm_ = enabled;
}

xcb_atom_t X11ScreenCapture::atom(const char* name) {
    auto r =
        reply(conn_, xcb_intern_atom_reply, xcb_intern_atom(conn_, 0, uint16_t(std::strlen(name)), name));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::optional<std::vector<CapturableWindow>> X11ScreenCapture::shareableWindows(bool onScreenOnly) {
    // Read on the capture connection, not through the shared client list:
    // replies read on a worker must not wake the main thread's connection.
    xcb_connection_t* c = conn_;
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    auto list = reply(c, xcb_get_property_reply,
                      xcb_get_property(c, 0, root, atoms_.clientListStacking, XCB_ATOM_WINDOW, 0, 1 << 16));
    if (redirected_) {
        std::lock_guard g(keptMutex_);
        takeDamage();
    }
    if (!list || list->format != 32)
        return std::nullopt;
    auto* first = static_cast<xcb_window_t*>(xcb_get_property_value(list.get()));
    std::vector<xcb_window_t> ids(first, first + xcb_get_property_value_length(list.get()) / 4);

    std::vector<WindowQuery> queries;
    queries.reserve(ids.size());
    for (xcb_window_t w : ids)
        queries.push_back(ask(w, root));
    std::vector<CapturableWindow> out;
    out.reserve(ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        if (auto w = answer(ids[i], queries[i]); w && (w->onScreen || !onScreenOnly))
            out.push_back(*w);
    std::reverse(out.begin(), out.end()); // front first, as the window list is
    return out;
}

std::optional<CapturableWindow> X11ScreenCapture::shareableWindow(uint32_t id, bool onScreenOnly) {
    // The list and one window's few requests in one round trip, not each
    // listed window's.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
    const auto listCookie =
        xcb_get_property(conn_, 0, root, atoms_.clientListStacking, XCB_ATOM_WINDOW, 0, 1 << 16);
    WindowQuery query = ask(id, root);
    auto list = reply(conn_, xcb_get_property_reply, listCookie);
    auto w = answer(id, query);
    if (!list || list->format != 32)
        w.reset();
    else if (w) {
        auto* first = static_cast<xcb_window_t*>(xcb_get_property_value(list.get()));
        auto* end = first + xcb_get_property_value_length(list.get()) / 4;
        if (std::find(first, end, id) == end)
            w.reset();
    }
    if (redirected_) {
        std::lock_guard g(keptMutex_);
        takeDamage();
    }
    if (w && !w->onScreen && onScreenOnly)
        return std::nullopt;
    return w;
}

X11ScreenCapture::WindowQuery X11ScreenCapture::ask(xcb_window_t w, xcb_window_t root) {
    return {xcb_get_geometry(conn_, w), xcb_translate_coordinates(conn_, w, root, 0, 0),
            xcb_get_window_attributes(conn_, w),
            xcb_get_property(conn_, 0, w, atoms_.pid, XCB_ATOM_CARDINAL, 0, 1),
            xcb_get_property(conn_, 0, w, atoms_.windowType, XCB_ATOM_ATOM, 0, 16)};
}

std::optional<CapturableWindow> X11ScreenCapture::answer(xcb_window_t id, const WindowQuery& q) {
    xcb_connection_t* c = conn_;
    auto geo = reply(c, xcb_get_geometry_reply, q.geometry);
    auto origin = reply(c, xcb_translate_coordinates_reply, q.origin);
    auto attr = reply(c, xcb_get_window_attributes_reply, q.attributes);
    auto pid = reply(c, xcb_get_property_reply, q.pid);
    auto type = reply(c, xcb_get_property_reply, q.type);
    if (!geo || !origin || !attr)
        return std::nullopt;
    if (type && type->format == 32) {
        auto* v = static_cast<xcb_atom_t*>(xcb_get_property_value(type.get()));
        auto* end = v + xcb_get_property_value_length(type.get()) / 4;
        if (std::find(v, end, atoms_.typeDesktop) != end)
            return std::nullopt;
    }
    CapturableWindow w;
    w.id = id;
    if (pid && pid->format == 32 && xcb_get_property_value_length(pid.get()) >= 4)
        w.pid = int32_t(*static_cast<uint32_t*>(xcb_get_property_value(pid.get())));
    w.frame = QRectF(origin->dst_x, origin->dst_y, geo->width, geo->height);
    w.onScreen = attr->map_state == XCB_MAP_STATE_VIEWABLE;
    return w;
}

QImage X11ScreenCapture::grab(xcb_window_t window) {
    return grabWindow(conn_, window, useShm_ ? shm_.get() : nullptr);
}

void X11ScreenCapture::takeDamage() {
    // An unredirected window is drawn straight to the screen: nothing to
    // capture is lost, it is never captured.
    auto unredirect = [&](xcb_window_t w, QRect at) {
        if (unredirected_.emplace(w, at).second)
            xcb_composite_unredirect_window(conn_, w, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    };
    if (expectations_.exchange(0) > 0) {
        expected_ = std::chrono::steady_clock::now();
        uncoveringSeen_ = false;
    }
    if (expected_ && std::chrono::steady_clock::now() - *expected_ > kUncoveringSeenWithin)
        expected_.reset();
    // The reports of what a window uncovered may come in after its unmapping
    // was taken (however the reads cut the stream): they follow it.
    if (!expected_)
        uncovered_.end();
    while (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) {
        const uint8_t type = e->response_type & 0x7f;
        if (damageEvent_ && type == damageEvent_) {
            const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(e);
            if (auto it = kept_.find(notify->drawable); it != kept_.end()) {
                // Window areas are on the root; the area is the window's.
                const QRect area(notify->geometry.x + notify->area.x, notify->geometry.y + notify->area.y,
                                 notify->area.width, notify->area.height);
                if (uncovered_.takes(notify->drawable, area, notify->timestamp))
                    xcb_damage_subtract(conn_, it->second.damage, XCB_NONE, XCB_NONE);
                else
                    ++it->second.changes;
            }
            std::free(e);
            continue;
        }
        uncovered_.end();
        if (type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT) {
            // Windows draw themselves anew as they gain or lose the focus, as
            // a rule while the panel goes and what it uncovered is reported:
            // that damage would pass for uncovering.
            const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(e);
            if (auto it = kept_.find(focus->event); it != kept_.end())
                ++it->second.changes;
        } else if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(e);
            if (created->override_redirect)
                unredirect(created->window, QRect(created->x, created->y, created->width, created->height));
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* mapped = reinterpret_cast<const xcb_map_notify_event_t*>(e);
            if (mapped->override_redirect)
                unredirect(mapped->window, QRect());
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            const auto* moved = reinterpret_cast<const xcb_configure_notify_event_t*>(e);
            if (auto it = unredirected_.find(moved->window); it != unredirected_.end())
                it->second = QRect(moved->x, moved->y, moved->width, moved->height);
        } else if (type == XCB_UNMAP_NOTIFY) {
            const auto* unmapped = reinterpret_cast<const xcb_unmap_notify_event_t*>(e);
            if (auto it = kept_.find(unmapped->window); it != kept_.end()) {
                // No longer shown: no picture, kept or not.
                xcb_damage_destroy(conn_, it->second.damage);
                std::erase(twoSizes_, it->first);
                kept_.erase(it);
            } else if (auto it = unredirected_.find(unmapped->window);
                       it != unredirected_.end() && expected_ && !(e->response_type & 0x80)) {
                // Each of this process's windows going with the panel (the
                // spotlight's too) uncovers windows.
                uncoveringSeen_ = true;
                if (!it->second.isEmpty())
                    uncovered_.begin(it->second);
            }
        } else if (type == XCB_DESTROY_NOTIFY) {
            const xcb_window_t gone = reinterpret_cast<const xcb_destroy_notify_event_t*>(e)->window;
            unredirected_.erase(gone);
            if (auto it = kept_.find(gone); it != kept_.end()) {
                std::erase(twoSizes_, gone);
                kept_.erase(it); // its DAMAGE object went with it
            }
        }
        std::free(e);
    }
    xcb_flush(conn_);
}

void UncoveringRun::begin(const QRect& area) {
    area_ = area;
    since_.reset();
    seen_.clear();
}

void UncoveringRun::end() {
    area_.reset();
}

bool UncoveringRun::takes(uint32_t window, const QRect& area, uint32_t time) {
    if (!area_)
        return false;
    if (!since_)
        since_ = time;
    // Server time is unsigned milliseconds that wrap: the difference tells.
    if (time - *since_ > kWithin) {
        end();
        return false;
    }
    if (!area_->contains(area) || std::find(seen_.begin(), seen_.end(), window) != seen_.end())
        return false;
    seen_.push_back(window);
    return true;
}

void X11ScreenCapture::expectUncovering() {
    if (redirected_ && damageEvent_)
        ++expectations_;
}

bool X11ScreenCapture::settleUncovered() {
    if (!redirected_ || !damageEvent_)
        return true;
    std::lock_guard g(keptMutex_);
    // A round trip: the server has dealt with everything asked of it before,
    // also on other connections, and every event of that is in.
    std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
    takeDamage();
    return expectations_ == 0 && (!expected_ || uncoveringSeen_);
}

QImage X11ScreenCapture::captureImage(const CapturableWindow& window, QSize size) {
    const xcb_window_t w = window.id;
    // Card-sized pictures only: a full-size one is the caller's to keep.
    ShmPool* shm = useShm_ ? shm_.get() : nullptr;
    if (!damageEvent_ || !keep_ || qint64(size.width()) * size.height() > kKeptPixels)
        return grabWindow(conn_, w, shm, size);
    uint64_t changes = 0;
    XcbPtr<xcb_get_geometry_reply_t> keptGeometry;
    {
        std::lock_guard g(keptMutex_);
        auto it = kept_.find(w);
        if (it != kept_.end()) {
            // Resetting the damage is also the round trip after which every
            // change reported so far has arrived; an error means the window
            // (and its DAMAGE object with it) is gone. A window no longer
            // shown (iconified, another desktop) has no picture, kept or not.
            // The geometry comes in the same round trip, for a picture read
            // again.
            const auto attrs = xcb_get_window_attributes(conn_, w);
            const auto subtract = xcb_damage_subtract_checked(conn_, it->second.damage, XCB_NONE, XCB_NONE);
            const auto geoCookie = xcb_get_geometry(conn_, w);
            const bool gone = bool(check(conn_, subtract));
            const auto state = reply(conn_, xcb_get_window_attributes_reply, attrs);
            auto geo = reply(conn_, xcb_get_geometry_reply, geoCookie);
            takeDamage();
            const bool shown = state && state->map_state == XCB_MAP_STATE_VIEWABLE;
            it = kept_.find(w); // the window's leaving, seen just now, drops it
            if (it != kept_.end() && (gone || !shown)) {
                if (!gone)
                    xcb_damage_destroy(conn_, it->second.damage);
                std::erase(twoSizes_, w);
                kept_.erase(it);
                it = kept_.end();
            }
            if (!shown)
                return {};
            // Shown, though its watch has gone: the number now names another
            // window (a client's numbers go to the next one once it quits),
            // watched afresh below.
            keptGeometry = std::move(geo);
        }
        if (it != kept_.end()) {
            auto& pictures = it->second.pictures;
            for (auto p = pictures.begin(); p != pictures.end(); ++p)
                if (p->size == size && p->changes == it->second.changes) {
                    // The latest used goes last: a third size pushes out the other.
                    std::rotate(p, p + 1, pictures.end());
                    return pictures.back().image;
                }
        }
        if (it == kept_.end()) {
            if (kept_.size() >= kMaxKept) {
                for (auto& [id, k] : kept_)
                    xcb_damage_destroy(conn_, k.damage);
                kept_.clear();
                twoSizes_.clear();
            }
            Kept k;
            k.damage = xcb_generate_id(conn_);
            if (check(conn_,
                      xcb_damage_create_checked(conn_, k.damage, w, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY)))
                return grabWindow(conn_, w, shm, size);
            // Its focus changes, and its leaving: a picture kept of a window
            // gone must not be handed out for the next one of that number.
            const uint32_t mask = XCB_EVENT_MASK_FOCUS_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(conn_, w, XCB_CW_EVENT_MASK, &mask);
            it = kept_.emplace(w, k).first;
        }
        // Changes reported from here on are newer than the picture read below.
        changes = it->second.changes;
    }
    QImage picture = keptGeometry ? grabWindow(conn_, w, keptGeometry.get(), true, shm, size)
                                  : grabWindow(conn_, w, shm, size);
    std::lock_guard g(keptMutex_);
    if (auto it = kept_.find(w); it != kept_.end() && !picture.isNull())
        keep(w, it->second, {size, changes, picture});
    return picture;
}

QImage X11ScreenCapture::keptImage(const CapturableWindow& window, QSize size) {
    if (!damageEvent_ || !keep_)
        return {};
    std::lock_guard g(keptMutex_);
    auto it = kept_.find(window.id);
    if (it == kept_.end())
        return {};
    for (const Kept::Picture& p : it->second.pictures)
        if (p.size == size && p.changes == it->second.changes)
            return p.image;
    return {};
}

void X11ScreenCapture::keep(xcb_window_t window, Kept& kept, Kept::Picture picture) {
    auto& pictures = kept.pictures; // the latest used last
    std::erase_if(pictures, [&](const Kept::Picture& p) { return p.size == picture.size; });
    if (pictures.size() > 1)
        pictures.erase(pictures.begin());
    pictures.push_back(std::move(picture));
    if (pictures.size() < 2)
        return;
    // Two sizes for a few windows only: the window given its second longest
    // ago keeps its latest used one.
    std::erase(twoSizes_, window);
    twoSizes_.push_back(window);
    if (twoSizes_.size() > kMaxTwoSizes) {
        if (auto it = kept_.find(twoSizes_.front()); it != kept_.end() && it->second.pictures.size() > 1)
            it->second.pictures.erase(it->second.pictures.begin());
        twoSizes_.erase(twoSizes_.begin());
    }
}

void X11ScreenCapture::setKeepsPictures(bool keep) {
    keep_ = keep;
}

QImage X11ScreenCapture::captureScreenArea(const QRect& area) {
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data;
    const QRect r = area.intersected(QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels));
    if (r.isEmpty() || (screen->root_depth != 24 && screen->root_depth != 32))
        return {};
    const size_t bytes = size_t(r.width()) * size_t(r.height()) * 4;
    std::shared_ptr<ShmPool> shm = useShm_ ? shm_ : nullptr;
    if (shm) {
        if (auto seg = shm->acquire(bytes)) {
            bool read = rootPicture_ && readScreenOpaque(r, seg->seg);
            if (!read) {
                auto cookie = xcb_shm_get_image(conn_, screen->root, int16_t(r.x()), int16_t(r.y()),
                                                uint16_t(r.width()), uint16_t(r.height()), ~0u,
                                                XCB_IMAGE_FORMAT_Z_PIXMAP, seg->seg, 0);
                auto image = reply(conn_, xcb_shm_get_image_reply, cookie);
                read = image && image->size == bytes;
                if (read)
                    makeOpaque(seg->addr, size_t(r.width()) * size_t(r.height()));
            }
            if (read) {
                // The picture is the segment itself, handed back to the pool
                // when let go: a copy into fresh memory would cost a page
                // fault every 4 KiB of the screen.
                struct Held {
                    std::shared_ptr<ShmPool> pool;
                    ShmPool::Segment segment;
                };
                auto* held = new Held{shm, *seg};
                return QImage(
                    seg->addr, r.width(), r.height(), r.width() * 4, QImage::Format_RGB32,
                    [](void* info) {
                        auto* h = static_cast<Held*>(info);
                        h->pool->release(h->segment);
                        delete h;
                    },
                    held);
            }
            shm->release(*seg);
        }
    }
    auto cookie = xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, int16_t(r.x()),
                                int16_t(r.y()), uint16_t(r.width()), uint16_t(r.height()), ~0u);
    auto image = reply(conn_, xcb_get_image_reply, cookie);
    if (!image || size_t(xcb_get_image_data_length(image.get())) != bytes)
        return {};
    // No copy: the picture takes the reply over and frees it.
    uint8_t* data = xcb_get_image_data(image.get());
    makeOpaque(data, size_t(r.width()) * size_t(r.height()));
    return QImage(
        data, r.width(), r.height(), r.width() * 4, QImage::Format_RGB32, [](void* p) { XcbFree()(p); },
        image.release());
}

QImage X11ScreenCapture::captureDesktopBackground() {
    xcb_connection_t* c = conn_;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    for (const char* name : {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"}) {
        const xcb_atom_t a = atom(name);
        if (a == XCB_ATOM_NONE)
            continue;
        auto prop =
            reply(c, xcb_get_property_reply, xcb_get_property(c, 0, screen->root, a, XCB_ATOM_PIXMAP, 0, 1));
        if (!prop || prop->format != 32 || xcb_get_property_value_length(prop.get()) < 4)
            continue;
        const xcb_pixmap_t pixmap = *static_cast<xcb_pixmap_t*>(xcb_get_property_value(prop.get()));
        auto geo = reply(c, xcb_get_geometry_reply, xcb_get_geometry(c, pixmap));
        // A pixmap freed by a setter that exited gives no geometry.
        if (!geo || (geo->depth != 24 && geo->depth != 32) || geo->width == 0 || geo->height == 0)
            continue;
        auto image =
            reply(c, xcb_get_image_reply,
                  xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, 0, 0, geo->width, geo->height, ~0u));
        const size_t bytes = size_t(geo->width) * geo->height * 4;
        if (image && size_t(xcb_get_image_data_length(image.get())) == bytes)
            return opaqueCopy(xcb_get_image_data(image.get()), geo->width, geo->height, geo->width * 4);
    }
    // A desktop manager (a file manager's desktop) draws it in a window of its own.
    auto list =
        reply(c, xcb_get_property_reply,
              xcb_get_property(c, 0, screen->root, atoms_.clientListStacking, XCB_ATOM_WINDOW, 0, 1 << 16));
    if (!list || list->format != 32)
        return {};
    auto* first = static_cast<xcb_window_t*>(xcb_get_property_value(list.get()));
    const int n = xcb_get_property_value_length(list.get()) / 4;
    for (int i = 0; i < n; ++i) {
        auto type = reply(c, xcb_get_property_reply,
                          xcb_get_property(c, 0, first[i], atoms_.windowType, XCB_ATOM_ATOM, 0, 16));
        if (!type || type->format != 32)
            continue;
        auto* v = static_cast<xcb_atom_t*>(xcb_get_property_value(type.get()));
        auto* end = v + xcb_get_property_value_length(type.get()) / 4;
        if (std::find(v, end, atoms_.typeDesktop) != end)
            return grab(first[i]);
    }
    return {};
}

std::unique_ptr<CaptureStream> X11ScreenCapture::createStream(const CapturableWindow& window,
                                                              const StreamConfiguration& config) {
    // Read on the capture's connection, through its shared memory: the
    // first frame of an unchanged window is the picture its card has.
    const QSize size(std::max(1, config.width), std::max(1, config.height));
    return std::make_unique<X11CaptureStream>(display_, window.id, config,
                                              [this, window, size] { return captureImage(window, size); });
}

} // namespace bq::x11
