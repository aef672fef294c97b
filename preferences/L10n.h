// The application's own language choice: the languages it offers, the
// per-application override ("language" in the app's store, shown from the
// next start), and the localization in use.
#pragma once

#include "platform/Defaults.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace bq::L10n {

struct Language {
    QString code; // localization identifier ("pt-BR")
    QString name; // the language's own name for itself
    QString id() const { return code; }
    bool operator==(const Language&) const = default;
};

// The 22 offered languages, English first.
const QList<Language>& languages();

// The code stored under "language" in `defaults` (the app's own store);
// none when the key is missing, not a text, or empty.
std::optional<QString> overrideLanguage(const Defaults& defaults = Defaults::standard());
// A code is stored under "language"; none removes the key so the desktop's
// language applies again.
void setOverrideLanguage(const std::optional<QString>& code, Defaults& defaults = Defaults::standard());
// The choice as earlier versions stored it (the first code of an array
// under "AppleLanguages") moves to "language", unless that already holds
// one; the earlier key goes either way. Run once at start, before the
// language is read.
void moveEarlierOverride(Defaults& defaults = Defaults::standard());

// The string tables the application ships: one per offered language
// (English, the language the texts are written in, needs none).
const QStringList& localizations();
// The first localization that the override or the system's languages ask
// for, else English.
QString currentLanguage(const Defaults& defaults = Defaults::standard());
// The same for a given list of the system's languages, most wanted first.
QString currentLanguage(const Defaults& defaults, const QStringList& systemLanguages);

// Loads the string tables of `code` (ours, then Qt's own where it has one)
// into the running application. False when we ship no table for it
// (English needs none).
bool installTranslations(const QString& code);

} // namespace bq::L10n
