// The settings window: built on first use, shown on the current desktop and
// activated (or prepared quietly behind everything), and torn down one turn
// after it closes unless shown again, so that no preview work, capture or
// memory stays behind. Also the relaunch into the settings and the icon of
// an installed app.
#pragma once

#include "settings/PreviewModel.h"
#include "settings/SettingsPane.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace bq {

struct PaneServices;
class Permissions;
class Preferences;
class SettingsRootView;
class WindowServer;

class SettingsWindowController : public QObject {
public:
    struct Services {
        Preferences* prefs = nullptr;
        Permissions* permissions = nullptr;
        WindowServer* windowServer = nullptr; // null: Qt's own activation only
        PreviewSources sources;
        // Hands freed memory back to the system (after a close).
        std::function<void()> memoryRelief;
        // What the panes use of the running application, read when the
        // window is made; null: none.
        const PaneServices* panes = nullptr;
    };

    static constexpr int windowWidth = 820;
    static constexpr int windowHeight = 660;

    explicit SettingsWindowController(Services services, QObject* parent = nullptr);
    ~SettingsWindowController() override;

    // Runs the switcher's demonstration ("Try It").
    std::function<void()> onPreview;

    void show(std::optional<SettingsPane> pane = std::nullopt);
    void prepareBehind(std::optional<SettingsPane> pane = std::nullopt);

    QWidget* window() const { return window_; }
    SettingsRootView* root() const;
    PreviewModel& previewModel() { return *preview_; }

private:
    void prepare(std::optional<SettingsPane> pane);
    QWidget* makeWindow();
    void windowWillClose();
    void activate();
    void askAgain(uint32_t id, int64_t moves, int tries);
    static constexpr double activationRetry = 0.15;
    static constexpr int activationTries = 10;

    Services s_;
    std::unique_ptr<PreviewModel> preview_;
    QPointer<QWidget> window_;
    // Changes of the active window seen since the first activation (-1:
    // not watched yet), and the watch's id.
    int64_t focusMoves_ = -1;
    int focusWatch_ = 0;
    QPointer<QWidget> root_; // the SettingsRootView
    std::shared_ptr<SettingsWindowController*> self_;
};

// The environment variable that tells a relaunched instance which process
// it replaces.
inline constexpr char relaunchVariable[] = "BRISQUANDER_RELAUNCH_PID";

// The command that starts this program again straight into the settings:
// the executable itself (never a shell) with "--settings".
struct RelaunchCommand {
    QString program;
    QStringList arguments;
};
RelaunchCommand relaunchCommand(const QString& executable);
// Starts the program again with `relaunchVariable` set to this process, then
// runs `quit` (the normal termination). A start that fails still quits.
void relaunchToSettings(const std::function<void()>& quit);
// In a relaunched instance (the variable set): waits, at most `timeout`
// seconds, until the process it replaces has ended and `claim` succeeds
// (the bus name is free), polling every 20 ms; removes the variable. True
// when the claim succeeded, and at once without the variable.
bool waitForReplacedInstance(const std::function<bool()>& claim, double timeout = 5.0);

} // namespace bq
