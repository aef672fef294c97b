/*
 * Holds the tour's position and flags and turns button presses, permission checks, key events and
 * switcher reports into changes of them. A change ends in changed(), mostly through assign(), and
 * observers read the new state back through the getters. Delayed work is wrapped by life_, which
 * the destructor ends first; demo steps also carry a generation number that stopDemo() raises to
 * retire them. Practice has its own path: startPractice() installs an application-wide key filter
 * that re-reads the held modifiers, and stopPractice() takes it away again.
 */
#include "onboarding/OnboardingModel.h"

#include "cards/CardPictures.h"
#include "platform/Defaults.h"
#include "platform/KeyCodes.h"
#include "platform/Permissions.h"
#include "preferences/Preferences.h"

#include <QCoreApplication>
#include <QEvent>

namespace bq {

namespace {

// Calls `onKey` after every key press and release this application
// receives; the event itself goes on to its window untouched.
class KeyWatch : public QObject {
public:
    KeyWatch(std::function<void()> onKey, QObject* parent) : QObject(parent), onKey_(std::move(onKey)) {}

protected:
    // An application filter sees one key press several times, first for the native window and then
    // for the widgets it is passed to. Testing isWindowType() keeps only the window's copy, so
    // onKey_ runs once per delivery to a window. Returning false lets the event travel on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
            watched->isWindowType())
            onKey_();
        return false;
    }

private:
    std::function<void()> onKey_;
};

uint64_t flagOf(ModifierKey key) {
    switch (key) {
    case ModifierKey::option:
        return EventFlag::option;
    case ModifierKey::command:
        return EventFlag::command;
    case ModifierKey::control:
        return EventFlag::control;
    }
    // Reached only by a value outside the enumerators; 0 adds nothing when OR-ed into a mask.
    return 0;
}

} // namespace

// Guards the cast from a stored number: 4 gives look, while -1 and 5 give nullopt.
std::optional<OnboardingModel::Step> OnboardingModel::stepFromRaw(int raw) {
    if (raw < 0 || raw >= stepCount)
        return std::nullopt;
    return Step(raw);
}

bool OnboardingModel::isFirstRun() {
    // Worked out on the first call and kept for the process, so that call must come after the
    // application object exists; before it the answer would stay false.
    static const bool firstRun =
        QCoreApplication::instance() && QCoreApplication::arguments().contains(QStringLiteral("--first-run"));
    return firstRun;
}

// On a first run both permissions keep their false defaults. The resume step is removed once read,
// even when it was unusable, so a bad value can't return at the next launch.
OnboardingModel::OnboardingModel(OnboardingServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
    if (!isFirstRun()) {
        canFocus_ = services_.permissions && services_.permissions->accessibilityTrusted();
        canCapture_ = services_.canCapture && services_.canCapture();
    }
    if (services_.defaults && services_.defaults->contains(resumeKey)) {
        QJsonValue v = services_.defaults->value(resumeKey);
        // toInt(-1) yields -1 for a number that isn't whole, which stepFromRaw rejects: a stored 2
        // resumes on pictures, while 2.5 or a string falls back to welcome.
        std::optional<Step> resumed = v.isDouble() ? stepFromRaw(v.toInt(-1)) : std::nullopt;
        setStep(resumed.value_or(Step::welcome));
        services_.defaults->remove(resumeKey);
    }
}

// The lifetime ends first, so guarded callbacks still waiting find no model. The key watch has no
// parent and must be deleted here.
OnboardingModel::~OnboardingModel() {
    life_.end();
    stopDemo();
    delete keyWatch_;
}

// Emits even when the value is unchanged, so callers that run often compare first. Directly
// connected handlers run before this returns; when several fields change together, set the others
// plainly and assign the last one.
template <class T> void OnboardingModel::assign(T& field, T value) {
    field = value;
    emit changed();
}

// Observers hear of the step through changed() before onPracticeChange runs.
void OnboardingModel::setStep(Step s) {
    assign(step_, s);
    if (onPracticeChange)
        onPracticeChange(s == Step::practice);
}

void OnboardingModel::setOpenedSettings(bool v) {
    assign(openedSettings_, v);
}
void OnboardingModel::setOpenAtLogin(bool v) {
    assign(openAtLogin_, v);
}
void OnboardingModel::setFinaleReady(bool v) {
    assign(finaleReady_, v);
}

bool OnboardingModel::showsWindows() const {
    return canCapture_ && services_.preview.cardCount && services_.preview.cardCount() > 2;
}

// In the finale a press counts only once finaleReady_ is set. Look is the last step and leads to
// the finale, so the cast below stays within the enum: welcome (0) becomes access (1), practice
// (3) becomes look (4).
void OnboardingModel::advance() {
    if (finale_) {
        if (finaleReady_ && onDone)
            onDone(openAtLogin_);
        return;
    }
    if (step_ == Step::look) {
        startFinale();
        return;
    }
    go(Step(int(step_) + 1), 1);
}

void OnboardingModel::back() {
    if (step_ != Step::welcome)
        go(Step(int(step_) - 1), -1);
}

// Direction and departing_ are announced while step_ still names the old page, so observers can
// start its exit. Leaving welcome waits 0.24 s before the step changes; other pages land through
// onMain. Clearing openedSettings_ makes the next permission page start without the mark of the
// previous one.
void OnboardingModel::go(Step target, int direction) {
    openedSettings_ = false;
    direction_ = direction;
    ++turns_;
    departing_ = step_ == Step::welcome;
    emit changed();
    auto land = life_.guard([target](OnboardingModel& m) {
        m.setStep(target);
        m.assign(m.departing_, false);
    });
    if (departing_)
        Dispatch::afterDetached(departure, land);
    else
        Dispatch::onMain(land);
}

// The step stays at look; finale_ alone tells observers that the finale has begun.
void OnboardingModel::startFinale() {
    direction_ = 1;
    ++turns_;
    assign(finale_, true);
}

void OnboardingModel::resetFinale() {
    finale_ = false;
    finaleReady_ = false;
    setStep(Step::welcome);
    assign(turns_, 0);
}

// Meant to be called repeatedly: it emits only on a difference. A change of the capture answer, in
// either direction, also reloads the wallpaper and the window cards.
void OnboardingModel::refreshPermissions() {
    if (isFirstRun())
        return;
    bool trusted = services_.permissions && services_.permissions->accessibilityTrusted();
    bool capture = services_.canCapture && services_.canCapture();
    if (canFocus_ != trusted)
        assign(canFocus_, trusted);
    if (canCapture_ == capture)
        return;
    assign(canCapture_, capture);
    if (services_.preview.loadWallpaper)
        services_.preview.loadWallpaper();
    if (services_.preview.refresh)
        services_.preview.refresh();
}

void OnboardingModel::rememberStepForRelaunch() {
    if (services_.defaults)
        services_.defaults->setValue(resumeKey, int(step_));
}

// A filled list is kept, so showing the window again costs nothing; an empty result is tried again
// at the next call.
void OnboardingModel::loadApps() {
    if (!apps_.empty())
        return;
    apps_ = CoverArt::apps(services_.workspace, appLimit);
    std::vector<SurfaceCard> cards;
    for (const CoverArt::App& app : apps_) {
        // An app whose icon gives no card is skipped, so iconCards_ can be shorter than apps_ and
        // their indexes need not match.
        std::optional<CardContent> content = makeIconCard(app.icon, 256);
        if (!content)
            continue;
        SurfaceCard card;
        card.content = std::move(content);
        card.title = app.name;
        card.appIcon = app.icon;
        cards.push_back(std::move(card));
    }
    iconCards_ = std::move(cards);
    emit changed();
}

// Stopping first removes an earlier watch, so two filters are never installed by repeated calls.
// The mask is rebuilt from the shortcut as it is set now.
void OnboardingModel::startPractice() {
    stopPractice();
    practiceMask_ = 0;
    ShortcutConfig shortcut = primaryShortcut();
    for (ModifierKey key : shortcut.modifiers)
        practiceMask_ |= flagOf(key);
    watching_ = true;
    // X11 key events carry the state before the event: after each one the
    // held modifiers are read from the server's keyboard state instead.
    if (QCoreApplication::instance() && services_.modifiers) {
        keyWatch_ = new KeyWatch(
            life_.guard([](OnboardingModel& m) { m.modifiersChanged(m.services_.modifiers()); }), nullptr);
        QCoreApplication::instance()->installEventFilter(keyWatch_);
    }
}

void OnboardingModel::stopPractice() {
    delete keyWatch_; // a destroyed filter removes itself
    keyWatch_ = nullptr;
    watching_ = false;
    if (modifierDown_)
        assign(modifierDown_, false);
    else
        modifierDown_ = false;
}

void OnboardingModel::modifiersChanged(uint64_t flags) {
    if (!watching_)
        return;
    // All modifiers of the shortcut must be held, and extra ones don't matter: with Control and
    // Option in the mask, Option alone is not down, while Control, Option and Command together
    // are.
    bool down = (flags & practiceMask_) == practiceMask_;
    if (down != modifierDown_)
        assign(modifierDown_, down);
}

// Plain fields are set before the call that emits, so one changed() carries both: the move count
// with the key flash, practicedOnce_ with the released modifier.
void OnboardingModel::handlePractice(PracticeEvent event) {
    switch (event) {
    case PracticeEvent::began:
        moves_ = 0;
        flashKey();
        break;
    case PracticeEvent::moved:
        ++moves_;
        flashKey();
        break;
    case PracticeEvent::released:
        practicedOnce_ = true;
        assign(modifierDown_, false);
        break;
    case PracticeEvent::cancelled:
        assign(modifierDown_, false);
        break;
    }
}

void OnboardingModel::flashKey() {
    assign(keyDown_, true);
    Dispatch::afterDetached(keyFlash, life_.guard([](OnboardingModel& m) { m.assign(m.keyDown_, false); }));
}

// Cancelling drops the waiting timers; the raised generation also silences a callback that still
// gets to run.
void OnboardingModel::stopDemo() {
    ++demoGeneration_;
    for (Cancellable& c : demoTimers_)
        c.cancel();
    demoTimers_.clear();
}

void OnboardingModel::demoAfter(double seconds, int generation, std::function<void(OnboardingModel&)> fn) {
    demoTimers_.push_back(Dispatch::after(seconds, life_.guard([generation, fn](OnboardingModel& m) {
        if (m.demoGeneration_ == generation)
            fn(m);
    })));
}

void OnboardingModel::playDemo() {
    stopDemo();
    demoModifier_ = false;
    demoKey_ = false;
    emit changed();
    // Read after stopDemo() has raised it; an earlier copy would make the new demo's callbacks
    // discard themselves.
    int generation = demoGeneration_;
    switch (step_) {
    case Step::practice:
    case Step::look:
        return;
    case Step::access:
    case Step::pictures: {
        // The highlighted app moves on every 2.6 s.
        auto tick = std::make_shared<std::function<void(OnboardingModel&)>>();
        *tick = [generation, weakTick = std::weak_ptr(tick)](OnboardingModel& m) {
            m.demoTimers_.clear();
            m.assign(m.heroIndex_, m.heroIndex_ + 1);
            if (auto t = weakTick.lock())
                m.demoAfter(2.6, generation, *t);
        };
        demoAfter(2.6, generation, [tick](OnboardingModel& m) { (*tick)(m); });
        return;
    }
    case Step::welcome:
        demoAfter(1.5, generation, [generation](OnboardingModel& m) { m.demoWelcome(generation); });
        return;
    }
}

// One cycle: modifier down, three taps 0.82 s apart, modifier up, a pause.
void OnboardingModel::demoWelcome(int generation) {
    demoTimers_.clear(); // the fired ones; the cycle schedules its own
    assign(demoModifier_, true);
    for (int tap = 0; tap < 3; ++tap) {
        // Taps fall at 0.5, 1.32 and 2.14 s. Within a tap the key goes down, the highlighted app
        // moves 0.05 s later, and the key comes up at 0.22 s.
        double at = 0.5 + tap * 0.82;
        demoAfter(at, generation, [](OnboardingModel& m) { m.assign(m.demoKey_, true); });
        demoAfter(at + 0.05, generation,
                  [](OnboardingModel& m) { m.assign(m.heroIndex_, m.heroIndex_ + 1); });
        demoAfter(at + 0.22, generation, [](OnboardingModel& m) { m.assign(m.demoKey_, false); });
    }
    double up = 0.5 + 3 * 0.82;
    demoAfter(up, generation, [](OnboardingModel& m) { m.assign(m.demoModifier_, false); });
    // The modifier is released at 2.96 s and the next cycle starts at 4.56 s, under the same
    // generation, so stopDemo() ends the whole chain.
    demoAfter(up + 1.6, generation, [generation](OnboardingModel& m) { m.demoWelcome(generation); });
}

ShortcutConfig primaryShortcut(const Preferences* prefs) {
    const QList<ShortcutConfig> list = prefs ? prefs->shortcuts() : QList<ShortcutConfig>();
    return list.isEmpty() ? Preferences::defaultShortcuts().front() : list.front();
}

} // namespace bq
