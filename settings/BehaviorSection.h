// The Behavior section of the Shortcuts pane: what letting go does, when
// the switcher appears (a slider with its readout), whether the pointer
// follows the switch, and selecting by pointing.
#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QSlider;

namespace bq {

class PickerRow;
class Preferences;
class SettingsRow;
class ToggleRow;

QString showDelaySubtitle(double seconds);
QString showDelayReadout(double seconds);
// The stored delay for a slider position: hundredths, halves away from
// zero; none when that is the stored value already.
std::optional<double> roundedShowDelay(double position, double stored);

class BehaviorSection : public QWidget {
public:
    explicit BehaviorSection(Preferences& prefs, QWidget* parent = nullptr);
    void refresh();
    // Moves the show-delay slider as a drag would.
    void dragDelay(double seconds);
    SettingsRow* delayRow() const { return delay_; }
    QLabel* delayReadout() const { return readout_; }
    ToggleRow* hoverRow() const { return hover_; }

private:
    Preferences& prefs_;
    PickerRow* release_;
    SettingsRow* delay_;
    QSlider* slider_;
    QLabel* readout_;
    bool showingStore_ = false;
    PickerRow* pointer_;
    ToggleRow* hover_;
};

} // namespace bq
