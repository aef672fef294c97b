// The Appearance pane: a pinned live preview of the switcher over the
// user's desktop picture, the six style tiles, and the look, 3D and card
// rows. Every control writes straight into the settings; the rows that exist
// follow the layout, and every control shows the stored value again after
// each change without writing it back.
#pragma once

#include "preferences/SettingEnums.h"

#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QAbstractButton;

namespace bq {

class Miniature;
class PickerRow;
class Preferences;
class PreviewModel;
class SettingsSection;
class SliderRow;
class StyleTile;
class SurfacePreview;
class ToggleRow;

// The rows of the cards section, by number (1 ... 9), shown for a layout.
std::vector<int> cardRows(LayoutStyle layout, bool showTitles, bool showAppIcons);
// "Side tilt" read-out: whole degrees, halves away from zero.
QString degreeFormat(double value);
// The detail line of "Highlight on screen".
QString highlightDetail(LayoutStyle layout, BackgroundStyle background, bool highlight);

class AppearancePane : public QWidget {
public:
    AppearancePane(Preferences& prefs, PreviewModel& preview, QWidget* parent = nullptr);
    ~AppearancePane() override;

    // Shows the store again (also run one turn after every settings change).
    void refresh();

    // For tests and pictures.
    QAbstractButton* restoreButton() const { return restore_; }
    SettingsSection* threeD() const { return threeD_; }
    SettingsSection* cardsSection() const { return cards_; }
    PickerRow* backgroundRow() const;
    SliderRow* slider(const QString& title) const;
    QWidget* cardRow(int number) const;
    const std::vector<StyleTile*>& tiles() const { return tiles_; }
    SurfacePreview* livePreview() const { return live_; }
    Miniature* previewBox() const { return box_; }

private:
    void updatePreviews();
    void scheduleRefresh();

    Preferences& prefs_;
    PreviewModel& preview_;
    Miniature* box_;
    SurfacePreview* live_;
    std::vector<StyleTile*> tiles_;
    QAbstractButton* restore_;
    PickerRow* theme_;
    PickerRow* background3D_;
    PickerRow* backgroundFlat_;
    ToggleRow* animations_;
    SettingsSection* threeD_;
    SettingsSection* cards_;
    std::map<QString, SliderRow*> sliders_;
    std::vector<PickerRow*> pickers_;
    std::vector<ToggleRow*> toggles_;
    // Cards-section rows 1 ... 9 and the divider above each.
    std::map<int, std::pair<QWidget*, QWidget*>> cardRows_;
    bool refreshQueued_ = false;
    std::shared_ptr<AppearancePane*> self_;
};

} // namespace bq
