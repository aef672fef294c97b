/*
 * Answers two yes/no questions by asking a chain of sources in turn, GTK's settings files first
 * and GNOME's GSettings after them. An empty optional means that a source gave no answer, so the
 * next one is asked. The helpers fetch and interpret raw values, while the two public functions
 * set the order and decide which answers end the search. Each result is computed in a static's
 * initializer on the first call, so later changes to the desktop settings go unnoticed until the
 * process restarts.
 */
#include "platform/layers/DesktopLook.h"

// Before Qt's headers, whose "signals" keyword would clash with GIO's.
#include <gio/gio.h>

#include "platform/SafeFiles.h"

#include <QDir>
#include <QStandardPaths>

#include <optional>

namespace bq::DesktopLook {

namespace {

constexpr const char* kInterface = "org.gnome.desktop.interface";

// A key of GTK's settings.ini (GTK 4's first, then GTK 3's), read as GTK
// reads it: a key file.
std::optional<QString> gtkSetting(const char* key) {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // The search is per key, not per file: a GTK 4 file that lacks the key still lets the GTK 3
    // file answer.
    for (const char* folder : {"gtk-4.0", "gtk-3.0"}) {
        const std::optional<QByteArray> data = SafeFiles::readOrSkip(
            QDir(config).filePath(QString::fromLatin1(folder) + QStringLiteral("/settings.ini")), 1 << 20,
            "GTK settings file");
        if (!data)
            continue;
        GKeyFile* file = g_key_file_new();
        std::optional<QString> out;
        if (g_key_file_load_from_data(file, data->constData(), gsize(data->size()), G_KEY_FILE_NONE,
                                      nullptr)) {
            // The value comes back as an allocated copy, or null when the group or key is missing.
            // A key with an empty value still counts as found.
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

// Any other text, such as "yes", counts as no answer, so the caller moves on to its next source.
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

// A GNOME desktop setting, when its schema is installed. Without the dconf
// back end GIO falls back to the defaults (and says so; that note is kept
// out of the log).
template <class Read>
auto gnomeSetting(const char* key, Read read) -> std::optional<decltype(read(nullptr))> {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source)
        return std::nullopt;
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, kInterface, TRUE);
    if (!schema)
        return std::nullopt;
    // GIO aborts the process on an unknown schema or key, so both are checked before the settings
    // object is made and read.
    const bool has = g_settings_schema_has_key(schema, key);
    g_settings_schema_unref(schema);
    if (!has)
        return std::nullopt;
    // Only message-level output is swallowed; warnings still get through. The handler stays
    // installed until the read is over.
    const guint handler = g_log_set_handler("GLib-GIO", G_LOG_LEVEL_MESSAGE, quiet, nullptr);
    GSettings* settings = g_settings_new(kInterface);
    auto value = read(settings);
    g_object_unref(settings);
    g_log_remove_handler("GLib-GIO", handler);
    return value;
}

std::optional<QString> gnomeString(const char* key) {
    return gnomeSetting(key, [key](GSettings* s) {
        gchar* v = g_settings_get_string(s, key);
        QString out = QString::fromUtf8(v ? v : "");
        g_free(v);
        return out;
    });
}

bool darkThemeName(const QString& name) {
    return name.endsWith(QLatin1String("-dark"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(":dark"), Qt::CaseInsensitive);
}

} // namespace

bool prefersDark() {
    static const bool dark = [] {
        // Only a true value settles it. With "0" here and a theme named "Adwaita-dark", the result
        // is still dark.
        if (std::optional<bool> v = asBool(gtkSetting("gtk-application-prefer-dark-theme")); v && *v)
            return true;
        // A theme name found here ends the search even when it is a light one, so GNOME is not
        // asked.
        if (std::optional<QString> theme = gtkSetting("gtk-theme-name"))
            return darkThemeName(*theme);
        // "default" expresses no preference and falls through to the theme name, while
        // "prefer-light" ends the search with false.
        if (std::optional<QString> scheme = gnomeString("color-scheme"); scheme && *scheme != "default")
            return *scheme == QLatin1String("prefer-dark");
        if (std::optional<QString> theme = gnomeString("gtk-theme"))
            return darkThemeName(*theme);
        return false;
    }();
    return dark;
}

bool reducesMotion() {
    static const bool reduce = [] {
        if (std::optional<bool> v = asBool(gtkSetting("gtk-enable-animations")))
            return !*v;
        if (std::optional<bool> v = gnomeSetting("enable-animations", [](GSettings* s) {
                return bool(g_settings_get_boolean(s, "enable-animations"));
            }))
            return !*v;
        return false;
    }();
    return reduce;
}

} // namespace bq::DesktopLook
