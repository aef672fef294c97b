/*
 * Holds the fixed facts about the panes and tracks two permission flags. One static table, indexed
 * by the enum, feeds the names, titles, subtitles and symbols, while tints come from a switch.
 * AccessStatus reads both flags through functions when it is made and again in refresh(), which
 * signals each flag that changed.
 */
#include "settings/SettingsPane.h"
#include "settings/SettingsText.h"

#include "platform/Permissions.h"
#include "settings/SettingsRows.h"
#include "windows/ScreenRecordingPermission.h"

#include <QCoreApplication>

namespace bq {

namespace {

// Titles and subtitles are source strings, only marked for translation here. The table is built
// once, so paneTitle and paneSubtitle translate them on each call.
struct PaneInfo {
    const char* raw;
    const char* title;
    const char* subtitle;
    const char* symbol;
};

const PaneInfo& info(SettingsPane pane) {
    static const PaneInfo table[] = {
        {"appearance", QT_TRANSLATE_NOOP("Settings", "Appearance"),
         QT_TRANSLATE_NOOP("Settings", "How the switcher looks. The preview uses your real windows."),
         "paintbrush.fill"},
        {"shortcuts", QT_TRANSLATE_NOOP("Settings", "Shortcuts"),
         QT_TRANSLATE_NOOP("Settings", "Keys and gestures that open and control the switcher."), "command"},
        {"windows", QT_TRANSLATE_NOOP("Settings", "Windows"),
         QT_TRANSLATE_NOOP("Settings", "Which windows the switcher shows, and in what order."),
         "macwindow.on.rectangle"},
        {"permissions", QT_TRANSLATE_NOOP("Settings", "Access & Privacy"),
         QT_TRANSLATE_NOOP("Settings", "What Brisquander needs access to, and what it never does."),
         "hand.raised.fill"},
        {"general", QT_TRANSLATE_NOOP("Settings", "General"),
         QT_TRANSLATE_NOOP("Settings", "Startup, language, updates and more."), "gearshape.fill"},
    };
    // The enum value is the index, so the rows must keep the enum's order: windows has the value 2
    // and takes the third row. A new pane needs a row at the matching place.
    return table[int(pane)];
}

} // namespace

QString rawValue(SettingsPane pane) {
    return QString::fromLatin1(info(pane).raw);
}

// The match is exact: "windows" finds its pane, while "Windows" or an unknown name gives none.
// Only panes listed in visiblePanes can be found.
std::optional<SettingsPane> settingsPaneFromRaw(const QString& raw) {
    for (SettingsPane p : visiblePanes())
        if (raw == rawValue(p))
            return p;
    return std::nullopt;
}

QString paneTitle(SettingsPane pane) {
    return Settings::tr(info(pane).title);
}

QString paneSubtitle(SettingsPane pane) {
    return Settings::tr(info(pane).subtitle);
}

QString paneSymbol(SettingsPane pane) {
    return QString::fromLatin1(info(pane).symbol);
}

QColor paneTint(SettingsPane pane) {
    switch (pane) {
    case SettingsPane::appearance:
        return Tint::indigo();
    case SettingsPane::shortcuts:
        return Tint::pink();
    case SettingsPane::windows:
        return Tint::blue();
    case SettingsPane::permissions:
        return Tint::green();
    case SettingsPane::general:
        return Tint::grey();
    }
    // Reached only by a value outside the enum.
    return Tint::grey();
}

const std::array<SettingsPane, 5>& visiblePanes() {
    static const std::array<SettingsPane, 5> all = {SettingsPane::appearance, SettingsPane::shortcuts,
                                                    SettingsPane::windows, SettingsPane::permissions,
                                                    SettingsPane::general};
    return all;
}

AccessStatus::AccessStatus(std::function<bool()> focusSource, std::function<bool()> captureSource,
                           QObject* parent)
    : QObject(parent), focusSource_(std::move(focusSource)), captureSource_(std::move(captureSource)) {
    // An empty function counts as permission not given. These first readings are stored without a
    // signal, so whoever makes the object should read the flags once itself.
    canFocus_ = focusSource_ && focusSource_();
    canCapture_ = captureSource_ && captureSource_();
}

// The functions keep a reference to the permissions object, which must outlive this one.
AccessStatus::AccessStatus(Permissions& permissions, QObject* parent)
    : AccessStatus([&permissions] { return permissions.accessibilityTrusted(); },
                   [&permissions] {
                       // The shared object is looked up at each reading, so one that appears later
                       // is picked up. Until then the preflight answer is used.
                       if (ScreenRecordingPermission* shared = ScreenRecordingPermission::shared())
                           return shared->screenCaptureAllowed();
                       return permissions.preflightScreenCapture();
                   },
                   parent) {}

void AccessStatus::refresh() {
    const bool focus = focusSource_ && focusSource_();
    const bool capture = captureSource_ && captureSource_();
    if (focus != canFocus_) {
        // The flag is stored before its signal, so a slot that reads canFocus() gets the new
        // value. canCapture() still gives the earlier one at that moment, because its change is
        // stored further down.
        canFocus_ = focus;
        emit canFocusChanged(focus);
    }
    if (capture != canCapture_) {
        canCapture_ = capture;
        emit canCaptureChanged(capture);
    }
}

} // namespace bq
