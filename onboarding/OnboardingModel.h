// The state of the first-run tour: the page shown, the two permissions, the
// practice counters, the finale flags, the apps of the welcome page and the
// keycap demo. One per process, owned by the tour window controller; every
// page observes it through changed(). Main thread only.
#pragma once

#include "onboarding/CoverArt.h"
#include "platform/Dispatch.h"
#include "platform/Lifetime.h"
#include "preferences/SettingRecords.h"
#include "surfaces/SwitcherSurface.h"
#include "switcher/SwitcherController.h"

#include <QObject>

#include <functional>
#include <vector>

namespace bq {

class Defaults;
class Permissions;
class Preferences;
class Workspace;

// What the tour model reads and starts outside itself; any part may be empty.
struct OnboardingServices {
    Defaults* defaults = nullptr;
    Preferences* prefs = nullptr;       // the shortcut taught and the look chosen
    Permissions* permissions = nullptr; // the Accessibility trust check
    Workspace* workspace = nullptr;     // the apps of the welcome page
    std::function<bool()> canCapture;   // the cached screen-recording answer
    // The modifiers held now (EventFlag bits), as the desktop's keyboard
    // state has them after the last key event.
    std::function<uint64_t()> modifiers;
    // The user's real windows as preview cards.
    struct Preview {
        std::function<void(bool)> setShowing;
        std::function<void()> refresh;
        std::function<void()> loadWallpaper;
        std::function<int()> cardCount;
        std::function<std::vector<SurfaceCard>()> cards;
        std::function<QImage()> wallpaper;
    } preview;
};

// The shortcut the tour teaches: the first of `prefs`'s shortcut setting, or
// the first default (Option + Tab) when the list is empty or there are no
// preferences. Read afresh each call.
ShortcutConfig primaryShortcut(const Preferences* prefs);

class OnboardingModel : public QObject {
    Q_OBJECT
public:
    enum class Step { welcome = 0, access = 1, pictures = 2, practice = 3, look = 4 };
    static constexpr int stepCount = 5;
    static std::optional<Step> stepFromRaw(int raw);
    using PracticeEvent = SwitcherController::PracticeEvent;

    static constexpr double departure = 0.24; // the welcome page's exit before the step changes
    static constexpr double keyFlash = 0.16;
    static constexpr int appLimit = 11;
    static inline const QString resumeKey = QStringLiteral("onboardingResumeStep");

    // Reads and removes the one-shot resume step.
    explicit OnboardingModel(OnboardingServices services, QObject* parent = nullptr);
    ~OnboardingModel() override;

    // True when the process was started with "--first-run": both
    // permissions count as missing for the whole run.
    static bool isFirstRun();

    Step step() const { return step_; }
    // Every assignment tells onPracticeChange, also an unchanged step.
    void setStep(Step s);

    bool canFocus() const { return canFocus_; }
    bool canCapture() const { return canCapture_; }
    bool openedSettings() const { return openedSettings_; }
    void setOpenedSettings(bool v);
    bool modifierDown() const { return modifierDown_; }
    bool keyDown() const { return keyDown_; }
    int moves() const { return moves_; }
    bool practicedOnce() const { return practicedOnce_; }
    bool openAtLogin() const { return openAtLogin_; }
    void setOpenAtLogin(bool v);
    bool finale() const { return finale_; }
    bool finaleReady() const { return finaleReady_; }
    void setFinaleReady(bool v);
    const std::vector<CoverArt::App>& apps() const { return apps_; }
    const std::vector<SurfaceCard>& iconCards() const { return iconCards_; }
    int heroIndex() const { return heroIndex_; }
    bool demoModifier() const { return demoModifier_; }
    bool demoKey() const { return demoKey_; }
    int direction() const { return direction_; }
    bool departing() const { return departing_; }
    int turns() const { return turns_; }
    const OnboardingServices::Preview& preview() const { return services_.preview; }
    Preferences* prefs() const { return services_.prefs; }
    ShortcutConfig primaryShortcut() const { return bq::primaryShortcut(services_.prefs); }
    // The user's windows are shown: pictures allowed and more than two cards.
    bool showsWindows() const;

    std::function<void(bool isPractice)> onPracticeChange;
    std::function<void(bool openAtLogin)> onDone;

    void advance();
    void back();
    void go(Step target, int direction);
    void startFinale();
    void resetFinale();
    void refreshPermissions();
    void loadApps();
    // Stores the current step for the next launch only (before a relaunch).
    void rememberStepForRelaunch();
    // The preview's cards or desktop picture changed.
    void previewChanged() { emit changed(); }

    // Practice: a watch of the held modifiers while the step is practice,
    // and the switcher's reports.
    void startPractice();
    void stopPractice();
    bool practiceWatching() const { return watching_; }
    // The watch calls this after every key event this application receives.
    void modifiersChanged(uint64_t flags);
    void handlePractice(PracticeEvent event);
    void flashKey();

    // The keycap demo of the current step, on the dispatch clock; a new
    // call or stopDemo() cancels the running one.
    void playDemo();
    void stopDemo();

signals:
    void changed();

private:
    template <class T> void assign(T& field, T value);
    void demoWelcome(int generation);
    void demoAfter(double seconds, int generation, std::function<void(OnboardingModel&)> fn);

    OnboardingServices services_;
    Step step_ = Step::welcome;
    bool canFocus_ = false;
    bool canCapture_ = false;
    bool openedSettings_ = false;
    bool modifierDown_ = false;
    bool keyDown_ = false;
    int moves_ = 0;
    bool practicedOnce_ = false;
    bool openAtLogin_ = true;
    bool finale_ = false;
    bool finaleReady_ = false;
    std::vector<CoverArt::App> apps_;
    std::vector<SurfaceCard> iconCards_;
    int heroIndex_ = 0;
    bool demoModifier_ = false;
    bool demoKey_ = false;
    int direction_ = 1;
    bool departing_ = false;
    int turns_ = 0;

    bool watching_ = false;
    uint64_t practiceMask_ = 0;
    QObject* keyWatch_ = nullptr;
    int demoGeneration_ = 0;
    std::vector<Cancellable> demoTimers_;
    Lifetime<OnboardingModel> life_{this};
};

} // namespace bq
