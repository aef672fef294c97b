// The desktop's own settings (GSettings), read through the desktop's
// `gsettings` tool in a short-lived child: GIO and its settings back end
// (dconf, with its threads and bus connection) never load into this
// long-lived process. The child has this process's environment, so it reads
// what GSettings would read here (GSETTINGS_BACKEND, GSETTINGS_SCHEMA_DIR).
#pragma once

#include <QString>
#include <QVariant>

#include <map>
#include <optional>
#include <vector>

namespace bq::x11 {

// A string key of a settings schema; nothing when the schema is not
// installed, has no such key, the key is no string, or its value is empty.
// Any thread; blocks for the child (a few tens of milliseconds).
std::optional<QString> desktopSettingString(const QString& schema, const QString& key);

// The `keys` of `schema` that hold a string (QString) or a boolean (bool);
// keys of other types and missing keys are left out, and an uninstalled
// schema gives none. Any thread; blocks for the child.
std::map<QString, QVariant> desktopSettings(const QString& schema, const std::vector<QString>& keys);

// Where the user's settings are written: dconf's user database and GIO's
// key file back end, whichever is in use. Their stamps change with any write.
std::vector<QString> desktopSettingsFiles();

} // namespace bq::x11
