// The Trackpad section of the Shortcuts pane: the swipe through windows,
// its direction, fingers, distance and haptics, and a notice when the
// desktop already uses that swipe.
#pragma once

#include "switcher/TrackpadGestures.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace bq {

class PickerRow;
class Preferences;
class ToggleRow;

QString gestureConflictText(TrackpadGestures::SystemUse use, int fingers);

class TrackpadSection : public QWidget {
public:
    explicit TrackpadSection(Preferences& prefs, QWidget* parent = nullptr);
    void refresh();
    ToggleRow* swipeRow() const { return swipe_; }
    std::vector<QWidget*> swipeDetailRows() const { return swipeDetails_; }
    QWidget* gestureConflict() const { return conflict_; }
    // Opens the desktop's trackpad settings from the gesture notice; none
    // hides the notice's button.
    std::function<void()> openTrackpadSettings;

private:
    Preferences& prefs_;
    ToggleRow* swipe_;
    std::vector<QWidget*> swipeDetails_;
    std::vector<PickerRow*> pickers_;
    ToggleRow* haptics_;
    QWidget* conflict_ = nullptr;
    QWidget* conflictBox_;
    std::optional<std::pair<TrackpadGestures::SystemUse, int>> conflictShown_;
};

} // namespace bq
