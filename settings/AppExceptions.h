// The per-app exceptions of the Windows pane: each app is hidden from the
// switcher, given the shortcut keys while it is in front, or both. The rule
// is never stored; it is membership in the two app lists of the settings.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace bq {

class Preferences;

enum class AppRule { hide, keys, both };

QString rawValue(AppRule rule);
std::optional<AppRule> appRuleFromRaw(const QString& raw);
QString title(AppRule rule);
QString detail(AppRule rule);

// The excluded apps in stored order, then the pass-through apps not excluded.
QStringList exceptionList(const QStringList& excluded, const QStringList& passthrough);
AppRule appRule(const Preferences& prefs, const QString& appID);
// Writes each list only when the app's membership in it must change.
void setAppRule(Preferences& prefs, const QString& appID, AppRule rule);
// Removes the app from both lists; both are saved.
void removeAppException(Preferences& prefs, const QString& appID);

} // namespace bq
