/*
 * Turns membership in two stored app lists into a single rule per app, and turns a chosen rule
 * back into list edits. Reading and writing mirror each other: hide means the excluded list, keys
 * the pass-through list, both means the two together. The raw strings, titles and details are
 * separate views of the same enum.
 */
#include "settings/AppExceptions.h"

#include "preferences/Preferences.h"
#include "settings/PaneKit.h"

namespace bq {

QString rawValue(AppRule rule) {
    switch (rule) {
    case AppRule::hide:
        return QStringLiteral("hide");
    case AppRule::keys:
        return QStringLiteral("keys");
    case AppRule::both:
        return QStringLiteral("both");
    }
    return {};
}

// Searches through rawValue(), so the strings are spelled in one place; unknown or differently
// cased text gives nullopt.
std::optional<AppRule> appRuleFromRaw(const QString& raw) {
    for (AppRule r : {AppRule::hide, AppRule::keys, AppRule::both})
        if (raw == rawValue(r))
            return r;
    return std::nullopt;
}

QString title(AppRule rule) {
    switch (rule) {
    case AppRule::hide:
        return Settings::tr("Hide");
    case AppRule::keys:
        return Settings::tr("Pass keys");
    case AppRule::both:
        return Settings::tr("Both");
    }
    return {};
}

QString detail(AppRule rule) {
    switch (rule) {
    case AppRule::hide:
        return Settings::tr("Never shown in the switcher");
    case AppRule::keys:
        return Settings::tr("While this app is active, your shortcuts go to it instead");
    case AppRule::both:
        return Settings::tr("Never shown, and your shortcuts go to it while it's active");
    }
    return {};
}

QStringList exceptionList(const QStringList& excluded, const QStringList& passthrough) {
    QStringList out = excluded;
    for (const QString& id : passthrough)
        if (!excluded.contains(id))
            out << id;
    return out;
}

// An app in neither list also reads as hide, so ask only about apps known to be listed.
AppRule appRule(const Preferences& prefs, const QString& appID) {
    const bool hidden = prefs.excludedApps().contains(appID);
    const bool keys = prefs.passthroughApps().contains(appID);
    if (hidden && keys)
        return AppRule::both;
    return keys ? AppRule::keys : AppRule::hide;
}

// Going from hide to keys takes the app out of the excluded list first and then appends it to the
// pass-through list. Between the two writes it is in neither, which appRule() reads as hide.
void setAppRule(Preferences& prefs, const QString& appID, AppRule rule) {
    QStringList excluded = prefs.excludedApps();
    const bool hide = rule != AppRule::keys;
    if (excluded.contains(appID) != hide) {
        if (hide)
            excluded << appID;
        else
            excluded.removeAll(appID);
        prefs.setExcludedApps(excluded);
    }
    QStringList passthrough = prefs.passthroughApps();
    const bool keys = rule != AppRule::hide;
    // Same test as above: membership already matching the rule leaves the list and its order
    // alone.
    if (passthrough.contains(appID) != keys) {
        if (keys)
            passthrough << appID;
        else
            passthrough.removeAll(appID);
        prefs.setPassthroughApps(passthrough);
    }
}

void removeAppException(Preferences& prefs, const QString& appID) {
    QStringList excluded = prefs.excludedApps();
    excluded.removeAll(appID);
    prefs.setExcludedApps(excluded);
    QStringList passthrough = prefs.passthroughApps();
    passthrough.removeAll(appID);
    prefs.setPassthroughApps(passthrough);
}

} // namespace bq
