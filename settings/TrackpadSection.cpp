/*
 * Builds the trackpad rows once and keeps them in step with the preferences. Each row reads and
 * writes its preference through a getter and setter pair. refresh() reads the values again,
 * rewrites the swipe subtitle, shows or hides the detail rows and replaces the conflict notice
 * when its cause changes. Neither the constructor nor the setters here call refresh(), so the
 * owner has to call it after construction and after a preference changes.
 */
#include "settings/TrackpadSection.h"

#include "preferences/Preferences.h"
#include "settings/PaneKit.h"
#include "settings/SettingsMarks.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsRows.h"
#include "settings/SettingsText.h"

#include <QVBoxLayout>

namespace bq {

QString gestureConflictText(TrackpadGestures::SystemUse use, int fingers) {
    using U = TrackpadGestures::SystemUse;
    const QString format =
        Settings::tr("The desktop uses a %1-finger swipe to %2, so Brisquander leaves it alone. "
                     "Pick the other finger count, or turn it off in Trackpad settings.");
    switch (use) {
    case U::pages:
        // Each arg() fills the lowest-numbered marker left, so the count goes into %1 and the
        // phrase into %2: 4 gives "a 4-finger swipe to go back and forward in apps".
        return format.arg(fingers).arg(Settings::tr("go back and forward in apps"));
    case U::drag:
        // This text names its finger counts outright and ignores the fingers argument.
        return Settings::tr(
            "Three-finger drag is on, so three-finger swipes move windows and select text. Pick "
            "four fingers instead.");
    case U::overview:
        return Settings::tr(
                   "The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves "
                   "it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad "
                   "settings.")
            .arg(fingers);
    // Values without a case of their own land here, none included, so a caller has to filter out
    // none first, as refresh() does.
    default:
        return format.arg(fingers).arg(Settings::tr("move between desktops"));
    }
}

TrackpadSection::TrackpadSection(Preferences& prefs, QWidget* parent) : QWidget(parent), prefs_(prefs) {
    // The row lambdas copy this pointer, so the preferences must outlive the rows.
    Preferences* p = &prefs_;
    auto* trackpad = new QWidget;
    auto* tl = new QVBoxLayout(trackpad);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->setSpacing(0);
    swipe_ = new ToggleRow(
        Settings::tr("Swipe through windows"), QString(), QStringLiteral("hand.draw.fill"), Tint::pink(),
        {[p] { return p->trackpadGestures(); }, [p](const bool& v) { p->setTrackpadGestures(v); }});
    tl->addWidget(swipe_);
    auto* direction = PickerRow::make<SwipeDirection>(
        Settings::tr("Direction"), std::nullopt, QStringLiteral("arrow.up.and.down.and.arrow.left.and.right"),
        Tint::indigo(),
        {[p] { return p->swipeDirection(); }, [p](const SwipeDirection& v) { p->setSwipeDirection(v); }},
        {SwipeDirection::horizontal, SwipeDirection::vertical}, enumTitles<SwipeDirection>());
    auto* fingers = PickerRow::make<GestureFingers>(
        Settings::tr("Fingers"), std::nullopt, QStringLiteral("hand.point.up.left.fill"), Tint::orange(),
        {[p] { return p->gestureFingers(); }, [p](const GestureFingers& v) { p->setGestureFingers(v); }},
        {GestureFingers::three, GestureFingers::four}, enumTitles<GestureFingers>());
    auto* speed = PickerRow::make<SwipeSpeed>(
        Settings::tr("Swipe distance"), Settings::tr("How far to swipe to move one window"),
        QStringLiteral("speedometer"), Tint::blue(),
        {[p] { return p->swipeSpeed(); }, [p](const SwipeSpeed& v) { p->setSwipeSpeed(v); }},
        {SwipeSpeed::slower, SwipeSpeed::slow, SwipeSpeed::standard, SwipeSpeed::fast},
        enumTitles<SwipeSpeed>());
    haptics_ = new ToggleRow(Settings::tr("Haptic feedback"),
                             Settings::tr("A light tap you feel for each window you pass"),
                             QStringLiteral("waveform"), Tint::purple(),
                             {[p] { return p->haptics(); }, [p](const bool& v) { p->setHaptics(v); }});
    for (QWidget* row : std::initializer_list<QWidget*>{direction, fingers, speed, haptics_}) {
        auto* divider = new RowDivider(true, trackpad);
        tl->addWidget(divider);
        tl->addWidget(row);
        // The divider is listed along with its row so that both hide together; otherwise stray
        // lines would remain under the swipe toggle. The toggle itself is not listed and stays
        // visible to turn swiping back on.
        swipeDetails_.push_back(divider);
        swipeDetails_.push_back(row);
    }
    // The box stays in the layout for good, while the notice inside it comes and goes.
    conflictBox_ = new QWidget(trackpad);
    auto* cbl = new QVBoxLayout(conflictBox_);
    cbl->setContentsMargins(12, 0, 12, 12);
    tl->addWidget(conflictBox_);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new SettingsSection({Settings::tr("Trackpad"), std::nullopt, false, nullptr, std::nullopt},
                                     trackpad));
    pickers_ = {direction, fingers, speed};
}

void TrackpadSection::refresh() {
    const bool vertical = prefs_.swipeDirection() == SwipeDirection::vertical;
    const int fingerCount = prefs_.gestureFingers() == GestureFingers::four ? 4 : 3;
    swipe_->text()->setSubtitle((vertical ? Settings::tr("Swipe up or down with %1 fingers")
                                          : Settings::tr("Swipe sideways with %1 fingers"))
                                    .arg(fingerCount));
    const bool swiping = prefs_.trackpadGestures();
    for (QWidget* w : swipeDetails_)
        w->setVisible(swiping);
    std::optional<std::pair<TrackpadGestures::SystemUse, int>> conflict;
    // With swiping off there is nothing to clash with, so conflict stays empty and a notice shown
    // earlier is removed below.
    if (swiping) {
        const TrackpadGestures::SystemUse use = TrackpadGestures::systemUse(fingerCount, vertical);
        if (use != TrackpadGestures::SystemUse::none)
            conflict = std::make_pair(use, fingerCount);
    }
    // The pair holds the use and the finger count, so going from three to four fingers rebuilds
    // the notice even for the same use, because its text may name the count. An unchanged pair
    // keeps the existing widget.
    if (conflict != conflictShown_) {
        // Deleting a widget also takes it out of its parent and layout; on the first pass the
        // pointer is null and this does nothing.
        delete conflict_;
        conflict_ = nullptr;
        if (conflict) {
            PaneButton* open = nullptr;
            // The button is decided when the notice is made. A callback set later adds no button
            // until the conflict changes, so it should be set before the first refresh().
            if (openTrackpadSettings) {
                open = new PaneButton(PaneButton::Kind::bordered, Settings::tr("Open Trackpad Settings…"));
                connect(open, &QAbstractButton::clicked, this, [this] {
                    // Checked again at the click, since the public callback may have been cleared
                    // after the button was made.
                    if (openTrackpadSettings)
                        openTrackpadSettings();
                });
            }
            conflict_ =
                new Callout(QStringLiteral("exclamationmark.triangle.fill"), Tint::orange(),
                            gestureConflictText(conflict->first, conflict->second), open, conflictBox_);
            conflictBox_->layout()->addWidget(conflict_);
        }
        conflictShown_ = conflict;
    }
    // The box's layout has margins of its own, so an empty box left visible would still take up
    // space under the rows.
    conflictBox_->setVisible(conflict_ != nullptr);
    for (PickerRow* r : pickers_)
        r->refresh();
    swipe_->refresh();
    haptics_->refresh();
}

} // namespace bq
