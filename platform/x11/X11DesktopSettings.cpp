// Before Qt's headers, whose "signals" keyword would clash with GIO's.
#include <gio/gio.h>

#include "platform/x11/X11DesktopSettings.h"

#include <QByteArray>

namespace bq::x11 {

namespace {

void quiet(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

} // namespace

std::optional<QString> desktopSettingString(const QString& schemaId, const QString& key) {
    // Looked up first: g_settings_new() on a schema that is not installed
    // ends the process.
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source)
        return std::nullopt;
    const QByteArray id = schemaId.toUtf8(), name = key.toUtf8();
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, id.constData(), TRUE);
    if (!schema)
        return std::nullopt;
    bool isString = false;
    if (g_settings_schema_has_key(schema, name.constData())) {
        GSettingsSchemaKey* k = g_settings_schema_get_key(schema, name.constData());
        isString = g_variant_type_equal(g_settings_schema_key_get_value_type(k), G_VARIANT_TYPE_STRING);
        g_settings_schema_key_unref(k);
    }
    std::optional<QString> out;
    if (isString) {
        // Without the dconf back end GIO falls back to the defaults, and says
        // so; that note is kept out of the log.
        const guint handler = g_log_set_handler("GLib-GIO", G_LOG_LEVEL_MESSAGE, quiet, nullptr);
        GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
        gchar* value = g_settings_get_string(settings, name.constData());
        if (value && *value)
            out = QString::fromUtf8(value);
        g_free(value);
        g_object_unref(settings);
        g_log_remove_handler("GLib-GIO", handler);
    }
    g_settings_schema_unref(schema);
    return out;
}

} // namespace bq::x11
