// The five panes of the settings window, with their stored names, titles,
// subtitles and sidebar icons; and the two permission flags the window
// refreshes while it shows.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace bq {

class Permissions;

enum class SettingsPane { appearance, shortcuts, windows, permissions, general };

// The stored name ("appearance", ...), and back: exactly the five names,
// letter case included.
QString rawValue(SettingsPane pane);
std::optional<SettingsPane> settingsPaneFromRaw(const QString& raw);
QString paneTitle(SettingsPane pane);
QString paneSubtitle(SettingsPane pane);
QString paneSymbol(SettingsPane pane);
QColor paneTint(SettingsPane pane);
// The panes the sidebar lists, in order.
const std::array<SettingsPane, 5>& visiblePanes();

// canFocus: trusted for Accessibility; canCapture: window pictures allowed
// (through the process's cached Screen Recording answer). refresh() reads
// both again and signals only what changed.
class AccessStatus : public QObject {
    Q_OBJECT
public:
    AccessStatus(std::function<bool()> focusSource, std::function<bool()> captureSource,
                 QObject* parent = nullptr);
    // Reads from the permissions and the shared Screen Recording answer.
    explicit AccessStatus(Permissions& permissions, QObject* parent = nullptr);

    bool canFocus() const { return canFocus_; }
    bool canCapture() const { return canCapture_; }
    void refresh();

signals:
    void canFocusChanged(bool value);
    void canCaptureChanged(bool value);

private:
    std::function<bool()> focusSource_, captureSource_;
    bool canFocus_ = false;
    bool canCapture_ = false;
};

} // namespace bq
