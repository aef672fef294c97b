// The desktop's own settings (GSettings), read through GIO in this process.
#pragma once

#include <QString>

#include <optional>

namespace bq::x11 {

// A string key of a settings schema; nothing when the schema is not
// installed, has no such key, the key is no string, or its value is empty.
// Any thread.
std::optional<QString> desktopSettingString(const QString& schema, const QString& key);

} // namespace bq::x11
