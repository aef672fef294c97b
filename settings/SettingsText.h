// The settings window's texts, looked up under one name in the string tables.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace bq {

struct Settings {
    Q_DECLARE_TR_FUNCTIONS(Settings)
};

// For texts kept in tables, marked where they are written with
// QT_TRANSLATE_NOOP("Settings", ...).
inline QString paneText(const char* text) {
    return Settings::tr(text);
}

} // namespace bq
