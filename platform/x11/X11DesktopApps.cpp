// Before Qt's headers, whose "signals" keyword would clash with GIO's.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "platform/x11/X11DesktopApps.h"

#include <dlfcn.h>

#include "platform/SafeFiles.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QVariantMap>
#include <QtDebug>

#include <memory>
#include <optional>
#include <type_traits>

namespace bq::x11 {

namespace {

constexpr qint64 maxEntryBytes = 256 * 1024; // real desktop files are a few KiB
constexpr int activationTimeoutMs = 5000;

// GIO, loaded the first time an entry is started: a switcher that starts
// none never maps it (nor GObject and the libraries GIO links). Its types
// only come from the headers.
struct Gio {
    GDesktopAppInfo* (*appInfoFromKeyFile)(GKeyFile*);
    gboolean (*isHidden)(GDesktopAppInfo*);
    GAppLaunchContext* (*newLaunchContext)();
    gboolean (*launch)(GAppInfo*, GList*, GAppLaunchContext*, GError**);
    void (*unref)(gpointer);
    gboolean (*isBusName)(const gchar*);
    gboolean (*isUniqueBusName)(const gchar*);
};

const Gio* gio() {
    static const std::optional<Gio> loaded = []() -> std::optional<Gio> {
        void* lib = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            qWarning().noquote() << "cannot load GIO to start desktop entries:" << dlerror();
            return std::nullopt;
        }
        bool all = true;
        auto find = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            all = all && fn;
        };
        Gio g{};
        find(g.appInfoFromKeyFile, "g_desktop_app_info_new_from_keyfile");
        find(g.isHidden, "g_desktop_app_info_get_is_hidden");
        find(g.newLaunchContext, "g_app_launch_context_new");
        find(g.launch, "g_app_info_launch");
        find(g.unref, "g_object_unref");
        find(g.isBusName, "g_dbus_is_name");
        find(g.isUniqueBusName, "g_dbus_is_unique_name");
        if (!all)
            return std::nullopt;
        return g;
    }();
    return loaded ? &*loaded : nullptr;
}

struct Unref {
    void operator()(GKeyFile* k) const { g_key_file_free(k); }
    void operator()(GDesktopAppInfo* i) const { gio()->unref(i); }
};

struct Loaded {
    std::unique_ptr<GKeyFile, Unref> keys;
    std::unique_ptr<GDesktopAppInfo, Unref> info;
};

// The keys of an entry (none when it is no key file) and GIO's app info
// (none for a file that is no application, is Hidden, or whose TryExec or
// Exec program is missing).
Loaded load(const QByteArray& data) {
    Loaded out;
    const Gio* g = gio();
    out.keys.reset(g_key_file_new());
    if (!g || !g_key_file_load_from_data(out.keys.get(), data.constData(), gsize(data.size()),
                                         G_KEY_FILE_NONE, nullptr))
        return {};
    out.info.reset(g->appInfoFromKeyFile(out.keys.get()));
    if (out.info && g->isHidden(out.info.get()))
        out.info.reset();
    return out;
}

QString takeString(gchar* s) {
    QString out = QString::fromUtf8(s ? s : "");
    g_free(s);
    return out;
}

QString desktopId(const QString& path) {
    return QFileInfo(path).fileName().chopped(int(sizeof(".desktop") - 1));
}

bool launchExec(GDesktopAppInfo* info, const QString& path) {
    GError* error = nullptr;
    const Gio* g = gio();
    GAppLaunchContext* context = g->newLaunchContext();
    // A desktop app info is its own GAppInfo (an interface of the object).
    const bool ok = g->launch(reinterpret_cast<GAppInfo*>(info), nullptr, context, &error);
    g->unref(context);
    if (!ok) {
        qWarning().noquote() << "cannot start" << path
                             << "(" + QString::fromUtf8(error ? error->message : "") + ")";
        g_clear_error(&error);
    }
    return ok;
}

} // namespace

// Read with GLib's key file alone: GIO's app info would start its module
// and MIME machinery (and a thread) for entries that are only looked at,
// at every start. The checks are those GIO makes but the Exec program on
// the PATH: a window of the program shows that it runs all the same.
std::optional<DesktopEntry> readDesktopApp(const QString& path) {
    const std::optional<QByteArray> data = SafeFiles::readOrSkip(path, maxEntryBytes, "desktop entry");
    if (!data)
        return std::nullopt;
    std::unique_ptr<GKeyFile, Unref> file(g_key_file_new());
    GKeyFile* keys = file.get();
    if (!g_key_file_load_from_data(keys, data->constData(), gsize(data->size()), G_KEY_FILE_NONE, nullptr))
        return std::nullopt;
    const QString type = takeString(g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Type", nullptr));
    const QByteArray tryExec =
        takeString(g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, "TryExec", nullptr)).toUtf8();
    gchar* found = tryExec.isEmpty() ? nullptr : g_find_program_in_path(tryExec.constData());
    const bool tryExecMissing = !tryExec.isEmpty() && !found;
    g_free(found);
    if (type != QLatin1String("Application") || tryExecMissing ||
        g_key_file_get_boolean(keys, G_KEY_FILE_DESKTOP_GROUP, "Hidden", nullptr))
        return std::nullopt;
    auto value = [keys](const char* key) {
        return takeString(g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, key, nullptr)).left(4096);
    };
    DesktopEntry entry;
    entry.path = path;
    entry.id = desktopId(path);
    // The name in the user's language, as GIO picks it.
    entry.name =
        takeString(g_key_file_get_locale_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Name", nullptr, nullptr));
    entry.name.truncate(4096);
    entry.icon = value("Icon");
    entry.exec = value("Exec");
    entry.startupWMClass = value("StartupWMClass");
    return entry;
}

bool launchDesktopApp(const QString& path) {
    const std::optional<QByteArray> data = SafeFiles::readOrSkip(path, maxEntryBytes, "desktop entry");
    if (!data)
        return false;
    Loaded loaded = load(*data);
    if (!loaded.info)
        return false;
    // An entry that asks for D-Bus activation is started by the bus under
    // its id, as the desktop's launcher does; its Exec line is the fallback.
    const QString id = desktopId(path);
    const QByteArray bus = id.toUtf8();
    QDBusConnection session = QDBusConnection::sessionBus();
    if (g_key_file_get_boolean(loaded.keys.get(), G_KEY_FILE_DESKTOP_GROUP, "DBusActivatable", nullptr) &&
        gio()->isBusName(bus.constData()) && !gio()->isUniqueBusName(bus.constData()) &&
        session.isConnected()) {
        const QString object = QLatin1Char('/') + QString(id).replace(u'.', u'/').replace(u'-', u'_');
        QDBusMessage call = QDBusMessage::createMethodCall(
            id, object, QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"));
        call << QVariantMap();
        auto* watcher = new QDBusPendingCallWatcher(session.asyncCall(call, activationTimeoutMs));
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                         [watcher, bytes = *data, path](QDBusPendingCallWatcher*) {
                             watcher->deleteLater();
                             if (!watcher->isError())
                                 return;
                             qInfo().noquote() << "D-Bus activation of" << path << "failed ("
                                               << watcher->error().message() << "); starting its Exec line";
                             if (Loaded again = load(bytes); again.info)
                                 launchExec(again.info.get(), path);
                         });
        return true;
    }
    return launchExec(loaded.info.get(), path);
}

} // namespace bq::x11
