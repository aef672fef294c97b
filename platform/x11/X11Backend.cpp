/*
 * Builds the facilities in dependency order, hands out pointers to them and routes window changes
 * to those that announce them. Each step of create() may pass on references or pointers to what
 * earlier steps built, so its order matters. startEvents() subscribes to the clients' change
 * signal; from then on a batch of changes reaches the window server first and the workspace after
 * it. The destructor undoes the process-wide installs and the subscription before the members go.
 */
#include "platform/x11/X11Backend.h"

#include "platform/x11/X11Icons.h"

namespace bq::x11 {

std::unique_ptr<X11Backend> X11Backend::create(std::string* error, const char* display, Scope scope) {
    auto connection = X11Connection::open(display, error);
    if (!connection)
        return nullptr;
    std::unique_ptr<X11Backend> b(new X11Backend);
    b->connection = std::move(connection);
    b->clients = std::make_unique<X11Clients>(*b->connection);
    b->windowServer = std::make_unique<X11WindowServer>(*b->clients);
    b->accessibility = std::make_unique<X11Accessibility>(*b->clients);
    b->workspace = std::make_unique<X11Workspace>(*b->clients, *b->windowServer);
    b->workspace->iconSource = appIcon;
    b->permissions = std::make_unique<X11Permissions>();
    b->notifications = std::make_unique<X11DistributedNotifications>();
    // The members set below stay null in this scope, so the destructor tests keyLayout and
    // desktopLook before using them.
    if (scope == Scope::windowModel)
        return b;
    b->keyLayout = std::make_unique<X11KeyLayout>(*b->connection);
    KeyLayout::install(b->keyLayout.get());
    b->hotKeys = std::make_unique<X11HotKeys>(*b->connection);
    // Holds plain pointers to the two built just above; declared after them in the class, it is
    // destroyed before them.
    b->input = std::make_unique<X11Input>(*b->connection, b->hotKeys.get(), b->keyLayout.get());
    b->screenCapture = X11ScreenCapture::open(display);
    b->launcherBadges = std::make_unique<X11LauncherBadges>();
    b->loginItem = std::make_unique<X11LoginItem>();
    b->compositing = std::make_unique<X11Compositing>(*b->connection);
    b->desktopLook = std::make_unique<X11DesktopLook>();
    DesktopLook::use(b->desktopLook.get());
    return b;
}

X11Backend::~X11Backend() {
    // Withdrawn only while it is still the current one, so a layout installed by someone else
    // since then stays in place.
    if (keyLayout && KeyLayout::current() == keyLayout.get())
        KeyLayout::install(nullptr);
    if (desktopLook && DesktopLook::source() == desktopLook.get())
        DesktopLook::use(nullptr);
    if (listener_)
        clients->changed.disconnect(listener_);
}

void X11Backend::startEvents() {
    // A nonzero listener_ means the events are already connected; a second call does nothing.
    if (listener_)
        return;
    xcb_connection_t* c = connection->conn();
    // The one place that sets this connection's event mask on the root (a
    // later set would replace it): add bits here rather than elsewhere.
    const uint32_t rootMask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, connection->root(), XCB_CW_EVENT_MASK, &rootMask);

    // The clients watch their own windows and sum up each event-loop turn.
    listener_ = clients->changed.connect([this](const X11Clients::Changes& changes) {
        windowServer->announce(changes);
        if (changes.windowList || changes.windowState || changes.activeWindow)
            workspace->refresh();
        if (changes.desktops)
            workspace->activeSpaceDidChange.notify();
    });
    connection->attachToEventLoop();
    mapExposures = std::make_unique<X11MapExposures>();
    clients->startWatching();
    // startWatching() reads the model again without notifying anyone, so the workspace is brought
    // up to date by hand.
    workspace->refresh();
}

// The pointers stay owned by the backend and must not be used after it is gone.
Platform X11Backend::platform() {
    Platform p;
    p.windowServer = windowServer.get();
    p.accessibility = accessibility.get();
    p.workspace = workspace.get();
    p.permissions = permissions.get();
    p.notifications = notifications.get();
    p.hotKeys = hotKeys.get();
    p.input = input.get();
    p.keyLayout = keyLayout.get();
    p.screenCapture = screenCapture.get();
    p.launcherBadges = launcherBadges.get();
    p.loginItem = loginItem.get();
    p.compositing = compositing.get();
    return p;
}

} // namespace bq::x11
