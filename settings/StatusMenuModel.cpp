/*
 * Polls three yes/no answers through injected functions and keeps them, so callers read plain
 * fields until refresh() asks again and emits changed(). headerState() uses nothing but its
 * arguments, which lets a caller mix a kept answer with values from elsewhere. The first condition
 * that holds decides the line.
 */
#include "settings/StatusMenuModel.h"

#include "platform/Permissions.h"
#include "preferences/Preferences.h"
#include "settings/Updates.h"
#include "switcher/Keys.h"
#include "windows/ScreenRecordingPermission.h"

namespace bq {

// The lambdas hold the bare address of `permissions`, so it must outlive every model built from
// them.
StatusMenuModel::Sources StatusMenuModel::standardSources(Permissions& permissions) {
    Permissions* p = &permissions;
    return {[p] { return p->accessibilityTrusted(); },
            [p] {
                ScreenRecordingPermission* cache = ScreenRecordingPermission::shared();
                return cache ? cache->screenCaptureAllowed() : p->preflightScreenCapture();
            },
            [] { return Updates::isConfigured(); }};
}

StatusMenuModel::StatusMenuModel(Sources sources, QObject* parent)
    : QObject(parent), sources_(std::move(sources)) {
    // All three functions must be set, since calling an empty std::function throws.
    canFocus_ = sources_.canFocus();
    canCapture_ = sources_.canCapture();
    updatesConfigured_ = sources_.updatesConfigured();
}

void StatusMenuModel::refresh() {
    canFocus_ = sources_.canFocus();
    canCapture_ = sources_.canCapture();
    updatesConfigured_ = sources_.updatesConfigured();
    emit changed();
}

StatusMenuModel::HeaderState StatusMenuModel::headerState(bool canFocus,
                                                          const std::optional<QString>& rivalName,
                                                          bool someBlocked,
                                                          const QList<ShortcutConfig>& shortcuts) {
    if (!canFocus)
        return {tr("Needs Accessibility"), true};
    if (rivalName)
        return {tr("%1 is running too").arg(*rivalName), true};
    if (someBlocked)
        return {tr("Some shortcuts don't work"), true};
    // front() needs a non-empty list, so an empty `shortcuts` never reaches it.
    const ShortcutConfig first =
        shortcuts.isEmpty() ? Preferences::defaultShortcuts().front() : shortcuts.front();
    return {tr("On · %1").arg(shortcutLabel(first)), false};
}

} // namespace bq
