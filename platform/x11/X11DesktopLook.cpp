#include "platform/x11/X11DesktopLook.h"

// Before Qt's headers, whose "signals" keyword would clash with GIO's.
#include <gio/gio.h>

#include "platform/SafeFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStandardPaths>

#include <mutex>
#include <optional>
#include <vector>

namespace bq::x11 {

namespace {

constexpr const char* kInterface = "org.gnome.desktop.interface";

// A key of GTK's settings.ini (GTK 4's first, then GTK 3's), read as GTK
// reads it: a key file.
QStringList gtkFiles();

std::optional<QString> gtkSetting(const char* key) {
    for (const QString& path : gtkFiles()) {
        const std::optional<QByteArray> data = SafeFiles::readOrSkip(path, 1 << 20, "GTK settings file");
        if (!data)
            continue;
        GKeyFile* file = g_key_file_new();
        std::optional<QString> out;
        if (g_key_file_load_from_data(file, data->constData(), gsize(data->size()), G_KEY_FILE_NONE,
                                      nullptr)) {
            if (gchar* v = g_key_file_get_value(file, "Settings", key, nullptr)) {
                out = QString::fromUtf8(v).trimmed();
                g_free(v);
            }
        }
        g_key_file_free(file);
        if (out)
            return out;
    }
    return std::nullopt;
}

std::optional<bool> asBool(const std::optional<QString>& s) {
    if (!s)
        return std::nullopt;
    const QString v = s->toLower();
    if (v == QLatin1String("true") || v == QLatin1String("1"))
        return true;
    if (v == QLatin1String("false") || v == QLatin1String("0"))
        return false;
    return std::nullopt;
}

void quiet(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

// What the desktop last told: kept GSettings, the portal's answer and the
// change listeners. Touched on the main thread, except for reads.
struct State {
    std::mutex lock;
    bool looked = false;
    GSettings* gnome = nullptr; // null: no schema installed
    std::optional<uint32_t> portalScheme;
    std::vector<std::function<void()>> listeners;
    QFileSystemWatcher* watcher = nullptr;
};

State& state() {
    static State s;
    return s;
}

// GNOME's interface settings, when their schema is installed. Without the
// dconf back end GIO falls back to the defaults (and says so; that note is
// kept out of the log).
GSettings* gnomeSettings() {
    State& s = state();
    std::lock_guard guard(s.lock);
    if (s.looked)
        return s.gnome;
    s.looked = true;
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema = source ? g_settings_schema_source_lookup(source, kInterface, TRUE) : nullptr;
    if (!schema)
        return nullptr;
    g_settings_schema_unref(schema);
    const guint handler = g_log_set_handler("GLib-GIO", G_LOG_LEVEL_MESSAGE, quiet, nullptr);
    s.gnome = g_settings_new(kInterface);
    g_log_remove_handler("GLib-GIO", handler);
    return s.gnome;
}

bool hasKey(GSettings* settings, const char* key) {
    GSettingsSchema* schema = nullptr;
    g_object_get(settings, "settings-schema", &schema, nullptr);
    const bool has = schema && g_settings_schema_has_key(schema, key);
    if (schema)
        g_settings_schema_unref(schema);
    return has;
}

std::optional<QString> gnomeString(const char* key) {
    GSettings* s = gnomeSettings();
    if (!s || !hasKey(s, key))
        return std::nullopt;
    gchar* v = g_settings_get_string(s, key);
    QString out = QString::fromUtf8(v ? v : "");
    g_free(v);
    return out;
}

std::optional<bool> gnomeBool(const char* key) {
    GSettings* s = gnomeSettings();
    if (!s || !hasKey(s, key))
        return std::nullopt;
    return bool(g_settings_get_boolean(s, key));
}

bool darkThemeName(const QString& name) {
    return name.endsWith(QLatin1String("-dark"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(":dark"), Qt::CaseInsensitive);
}

void notify() {
    std::vector<std::function<void()>> listeners;
    {
        State& s = state();
        std::lock_guard guard(s.lock);
        listeners = s.listeners;
    }
    for (const auto& l : listeners)
        l();
}

// The portal's color-scheme: a uint32, wrapped in one or two variants.
std::optional<uint32_t> schemeOf(GVariant* v) {
    while (v && g_variant_is_of_type(v, G_VARIANT_TYPE_VARIANT)) {
        GVariant* inner = g_variant_get_variant(v);
        g_variant_unref(v);
        v = inner;
    }
    std::optional<uint32_t> out;
    if (v && g_variant_is_of_type(v, G_VARIANT_TYPE_UINT32))
        out = g_variant_get_uint32(v);
    if (v)
        g_variant_unref(v);
    return out;
}

void setPortalScheme(std::optional<uint32_t> scheme) {
    {
        State& s = state();
        std::lock_guard guard(s.lock);
        if (s.portalScheme == scheme)
            return;
        s.portalScheme = scheme;
    }
    notify();
}

constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kPortalSettings = "org.freedesktop.portal.Settings";

void portalChanged(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* args,
                   gpointer) {
    const gchar* ns = nullptr;
    const gchar* key = nullptr;
    GVariant* value = nullptr;
    g_variant_get(args, "(&s&sv)", &ns, &key, &value);
    if (g_strcmp0(ns, "org.freedesktop.appearance") == 0 && g_strcmp0(key, "color-scheme") == 0)
        setPortalScheme(schemeOf(value));
    else if (value)
        g_variant_unref(value);
}

void portalRead(GObject* bus, GAsyncResult* result, gpointer) {
    GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, nullptr);
    if (!reply)
        return; // no portal running
    GVariant* value = nullptr;
    g_variant_get(reply, "(v)", &value);
    g_variant_unref(reply);
    setPortalScheme(schemeOf(value));
}

void portalBus(GObject*, GAsyncResult* result, gpointer) {
    GDBusConnection* bus = g_bus_get_finish(result, nullptr);
    if (!bus)
        return;
    g_dbus_connection_signal_subscribe(bus, kPortal, kPortalSettings, "SettingChanged", kPortalPath, nullptr,
                                       G_DBUS_SIGNAL_FLAGS_NONE, portalChanged, nullptr, nullptr);
    // Only a portal that runs: starting one here would start a desktop service.
    g_dbus_connection_call(bus, kPortal, kPortalPath, kPortalSettings, "Read",
                           g_variant_new("(ss)", "org.freedesktop.appearance", "color-scheme"),
                           G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NO_AUTO_START, 2000, nullptr, portalRead,
                           nullptr);
}

QStringList gtkFiles() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return {QDir(config).filePath(QStringLiteral("gtk-4.0/settings.ini")),
            QDir(config).filePath(QStringLiteral("gtk-3.0/settings.ini"))};
}

// Watches the files and their folders (an editor replaces a file; a
// folder made later is seen from the config folder).
void watchGtkFiles(QFileSystemWatcher* w) {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QStringList paths{config};
    for (const QString& f : gtkFiles())
        paths << QFileInfo(f).path() << f;
    QStringList missing;
    for (const QString& p : paths)
        if (QFileInfo::exists(p) && !w->files().contains(p) && !w->directories().contains(p))
            missing << p;
    if (!missing.isEmpty())
        w->addPaths(missing);
}

} // namespace

bool X11DesktopLook::prefersDark() {
    {
        State& s = state();
        std::lock_guard guard(s.lock);
        if (s.portalScheme == 1u || s.portalScheme == 2u)
            return s.portalScheme == 1u;
    }
    const QByteArray gtkTheme = qgetenv("GTK_THEME");
    if (!gtkTheme.isEmpty())
        return darkThemeName(QString::fromUtf8(gtkTheme));
    if (std::optional<QString> scheme = gnomeString("color-scheme"); scheme && *scheme != "default")
        return *scheme == QLatin1String("prefer-dark");
    if (std::optional<bool> v = asBool(gtkSetting("gtk-application-prefer-dark-theme")); v && *v)
        return true;
    if (std::optional<QString> theme = gtkSetting("gtk-theme-name"))
        return darkThemeName(*theme);
    if (std::optional<QString> theme = gnomeString("gtk-theme"))
        return darkThemeName(*theme);
    return false;
}

bool X11DesktopLook::reducesMotion() {
    if (std::optional<bool> v = asBool(gtkSetting("gtk-enable-animations")))
        return !*v;
    if (std::optional<bool> v = gnomeBool("enable-animations"))
        return !*v;
    return false;
}

void X11DesktopLook::watchChanges(std::function<void()> changed) {
    State& s = state();
    bool first = false;
    {
        std::lock_guard guard(s.lock);
        s.listeners.push_back(std::move(changed));
        first = !s.watcher;
        if (first)
            s.watcher = new QFileSystemWatcher; // lives for the process
    }
    if (!first)
        return;
    if (GSettings* g = gnomeSettings())
        g_signal_connect(g, "changed", G_CALLBACK(+[](GSettings*, gchar*, gpointer) { notify(); }), nullptr);
    watchGtkFiles(s.watcher);
    auto again = [] {
        watchGtkFiles(state().watcher);
        notify();
    };
    QObject::connect(s.watcher, &QFileSystemWatcher::fileChanged, again);
    QObject::connect(s.watcher, &QFileSystemWatcher::directoryChanged, again);
    // Never autolaunch a bus just for this.
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") ||
        (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") &&
         QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus"))))
        g_bus_get(G_BUS_TYPE_SESSION, nullptr, portalBus, nullptr);
}

} // namespace bq::x11
