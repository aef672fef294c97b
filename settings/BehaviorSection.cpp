/*
 * Builds the Behavior section's four rows and keeps them in step with the stored preferences.
 * Changes go from a control straight into Preferences, with the delay slider passing through
 * dragDelay() to be rounded first. In the other direction, refresh() reads the store and sets the
 * values and the explanatory lines. The constructor leaves those lines and the delay read-out
 * empty, so refresh() has to run before the section is complete.
 */
#include "settings/BehaviorSection.h"

#include "preferences/L10n.h"
#include "preferences/Preferences.h"
#include "settings/KeyRecording.h"
#include "settings/PaneKit.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsRows.h"
#include "settings/SettingsText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace bq {

// The first limit is half of the 0.01 s step, so of the rounded values only 0 counts as immediate.
// 0.01 to 0.15 give the second text, and 0.16 upwards the third.
QString showDelaySubtitle(double d) {
    if (d < 0.005)
        return Settings::tr("Appears as soon as you press the keys");
    if (d <= 0.15)
        return Settings::tr("A quick press switches straight back to your last window");
    return Settings::tr("Appears only if you keep holding the keys");
}

// Rounds to whole milliseconds, so 0.12 reads as 120 ms, and anything that rounds to 0 or less
// reads as instant.
QString showDelayReadout(double seconds) {
    const long ms = std::lround(seconds * 1000);
    if (ms <= 0)
        return Settings::tr("Instantly");
    const QLocale locale(L10n::currentLanguage());
    return Settings::tr("%1 ms").arg(locale.toString(qlonglong(ms)));
}

// Turns a slider position into the value to store, in steps of 0.01 s from 0 to 0.5: 0.123 becomes
// 0.12 and 0.7 becomes 0.5. Nothing comes back when the result equals the stored value, so small
// movements within one step cause no write.
std::optional<double> roundedShowDelay(double position, double stored) {
    // Has to come before the rounding, since clamp lets NaN through and lround has no defined
    // result for it.
    if (!std::isfinite(position))
        return std::nullopt;
    position = std::clamp(position, 0.0, 0.5);
    const double rounded = double(std::lround(position * 100)) / 100;
    if (rounded == stored)
        return std::nullopt;
    return rounded;
}

BehaviorSection::BehaviorSection(Preferences& prefs, QWidget* parent) : QWidget(parent), prefs_(prefs) {
    // The row callbacks keep this pointer, so the Preferences object must outlive the section.
    Preferences* p = &prefs_;
    release_ = PickerRow::make<ReleaseAction>(
        Settings::tr("When you let go"), QString(), QStringLiteral("arrow.up.forward.app.fill"), Tint::blue(),
        {[p] { return p->releaseAction(); }, [p](const ReleaseAction& v) { p->setReleaseAction(v); }},
        {ReleaseAction::switchWindow, ReleaseAction::keepOpen}, [](const ReleaseAction& a) {
            return a == ReleaseAction::keepOpen ? Settings::tr("Keep open") : Settings::tr("Switch");
        });
    auto* delayControl = new QWidget;
    auto* dl = new QHBoxLayout(delayControl);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->setSpacing(10);
    slider_ = new QSlider(Qt::Horizontal, delayControl);
    // The slider counts milliseconds and the store seconds, hence the division by 1000 below and
    // the multiplication in refresh().
    slider_->setRange(0, 500);
    slider_->setFixedWidth(150);
    slider_->setAccessibleName(Settings::tr("When it appears"));
    dl->addWidget(slider_);
    readout_ = keyfield::plainLabel(QString(), SettingsPalette::valueFont(), delayControl);
    readout_->setForegroundRole(SettingsPalette::secondaryRole);
    // Holds a fixed minimum so that the slider does not shift as short read-outs change length.
    readout_->setMinimumWidth(48);
    readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dl->addWidget(readout_);
    connect(slider_, &QSlider::valueChanged, this, [this](int v) {
        if (!showingStore_)
            dragDelay(v / 1000.0);
    });
    delay_ = new SettingsRow(Settings::tr("When it appears"), QString(), QStringLiteral("timer"),
                             Tint::orange(), delayControl);
    pointer_ = PickerRow::make<PointerFollow>(
        Settings::tr("Move pointer to window"), QString(), QStringLiteral("cursorarrow.motionlines"),
        Tint::teal(),
        {[p] { return p->pointerFollows(); }, [p](const PointerFollow& v) { p->setPointerFollows(v); }},
        {PointerFollow::never, PointerFollow::always, PointerFollow::otherScreen},
        enumTitles<PointerFollow>());
    hover_ = new ToggleRow(
        Settings::tr("Select by pointing"), QString(), QStringLiteral("cursorarrow.rays"), Tint::pink(),
        {[p] { return p->selectOnHover(); }, [p](const bool& v) { p->setSelectOnHover(v); }});
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new SettingsSection({Settings::tr("Behavior"), std::nullopt, false, nullptr, std::nullopt},
                                     rowStack({release_, delay_, pointer_, hover_})));
}

void BehaviorSection::refresh() {
    release_->text()->setSubtitle(prefs_.releaseAction() == ReleaseAction::keepOpen
                                      ? Settings::tr("Stays open until you press Return or click a window")
                                      : Settings::tr("Releasing the keys opens the selected window"));
    const double d = prefs_.showDelay();
    delay_->text()->setSubtitle(showDelaySubtitle(d));
    readout_->setText(showDelayReadout(d));
    slider_->setAccessibleDescription(showDelayReadout(d));
    // setValue() emits valueChanged at once, and the flag keeps that from reaching dragDelay().
    // Without it, merely showing a stored 0.123 would write back 0.12, and a stored 0.7 would
    // become 0.5.
    showingStore_ = true;
    slider_->setValue(int(std::lround(std::clamp(d, 0.0, 0.5) * 1000)));
    showingStore_ = false;
    switch (prefs_.pointerFollows()) {
    case PointerFollow::never:
        pointer_->text()->setSubtitle(Settings::tr("The pointer stays where it is"));
        break;
    case PointerFollow::always:
        pointer_->text()->setSubtitle(Settings::tr("The pointer moves onto the window you switch to"));
        break;
    case PointerFollow::otherScreen:
        pointer_->text()->setSubtitle(Settings::tr("Only when the window is on a different display"));
        break;
    }
    // This line depends on the layout as well as on the hover setting, so a layout change also
    // calls for a refresh().
    hover_->text()->setSubtitle(
        is3D(prefs_.layout()) ? Settings::tr("In Row, Grid, List and Apps, point at a window to select it")
                              : Settings::tr("Point at a window to select it"));
    release_->refresh();
    pointer_->refresh();
    hover_->refresh();
}

// A slider value of 123 arrives as 0.123 and is stored as 0.12; the next refresh() then puts the
// handle at 120.
void BehaviorSection::dragDelay(double seconds) {
    if (std::optional<double> v = roundedShowDelay(seconds, prefs_.showDelay()))
        prefs_.setShowDelay(*v);
}

} // namespace bq
