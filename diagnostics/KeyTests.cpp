// The key-driven self-tests: the shortcut pressed through the display
// server, held long and tapped, timing what the switcher does; and the
// window manager's own switcher pictured while Super-Tab is held. Every key
// pressed is let go on every way out, a termination signal included.
#include "diagnostics/Jobs.h"
#include "diagnostics/OutputFiles.h"
#include "diagnostics/SyntheticInput.h"

#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/Workspace.h"
#include "preferences/Preferences.h"
#include "switcher/Keys.h"
#include "switcher/SwitcherController.h"

#include <QDir>
#include <QElapsedTimer>

#include <memory>

namespace bq::Jobs {

namespace {

// A value outside the three cases reaches the return below the switch and gives the Option key, so
// a caller gets a key code whatever it passes.
uint32_t modifierKeyCode(ModifierKey m) {
    switch (m) {
    case ModifierKey::option:
        return KeyCode::Option;
    case ModifierKey::command:
        return KeyCode::Command;
    case ModifierKey::control:
        return KeyCode::Control;
    }
    return KeyCode::Option;
}

// The keys of a job, let go when it ends and on a termination signal.
struct KeyGuard {
    // The registered callback holds only a weak pointer, so it does not keep the keys alive: once
    // the guard is gone the lock fails and the callback does nothing. While the guard lives, it
    // releases the same HeldKeys that the job presses through.
    KeyGuard(DiagnosticsServices* s) : keys(std::make_shared<HeldKeys>(s->synthetic)), s_(s) {
        std::weak_ptr<HeldKeys> weak = keys;
        if (s->onWayOut)
            id_ = s->onWayOut([weak] {
                if (auto k = weak.lock())
                    k->releaseAll();
            });
    }
    // Lets the keys go before withdrawing the callback, so a signal arriving in between still
    // finds it registered. The guard is a local of the job's coroutine, so this runs before the
    // script's done callback.
    ~KeyGuard() {
        keys->releaseAll();
        if (s_->forgetRelease)
            s_->forgetRelease(id_);
    }
    std::shared_ptr<HeldKeys> keys;

private:
    DiagnosticsServices* s_;
    int id_ = 0;
};

// Drops the fraction of a millisecond: 0.0429 gives "42 ms". No value means that the event was not
// seen while the job watched.
QString moment(std::optional<double> seconds) {
    return seconds ? QString::number(int64_t(*seconds * 1000)) + QStringLiteral(" ms")
                   : QStringLiteral("never");
}

QString steps(const std::vector<std::pair<QString, double>>& timings) {
    QStringList out;
    for (const auto& [name, ms] : timings)
        out << name + QLatin1Char(' ') + QString::number(int64_t(ms));
    return out.join(QStringLiteral(", "));
}

double now(const QElapsedTimer& clock) {
    return double(clock.nsecsElapsed()) / 1e9;
}

} // namespace

// Super stays down across the waits, so the window manager's switcher is still open while the
// worker thread reads the screen. If the screen cannot be read the picture is null and no file is
// written, but the keys are let go all the same.
Script nativeShot(DiagnosticsServices* s, QString file) {
    co_await sleepFor{1.5};
    KeyGuard guard(s);
    HeldKeys& keys = *guard.keys;
    keys.press(KeyCode::Command);
    co_await sleepFor{0.03};
    keys.tap(KeyCode::Tab);
    co_await sleepFor{0.7};
    const Platform platform = s->platform;
    auto shot = onWorker([platform] { return Pictures::primaryScreen(platform); });
    const QImage screen = *co_await shot;
    OutputFiles::writeImage(file, screen, "JPEG", 85);
    // Escape goes first, while Super is still down: letting go of Super with the switcher open
    // would normally choose a window and change the focus.
    keys.tap(KeyCode::Escape);
    co_await sleepFor{0.08};
    keys.release(KeyCode::Command);
}

// Plays four rounds that alternate a long and a short hold, each timed by its own clock started
// just before the modifiers go down. Within a round it polls the switcher about every 2 ms, first
// while the keys are held and then after they are let go, and adds three log lines. The waits
// suspend the coroutine, so the switcher handles the keys on the same thread in between.
Script keytest(DiagnosticsServices* s, std::optional<LayoutStyle> layout, QString folder) {
    QDir().mkpath(folder);
    co_await sleepFor{2.0};
    Preferences& prefs = *s->prefs;
    SwitcherController& switcher = *s->switcher;
    Workspace& workspace = *s->platform.workspace;
    Input* input = s->platform.input;
    const ShortcutConfig shortcut = shortcutUnderTest(prefs);
    // Both must be read before applyLayout, because the end of the job writes them back.
    const LayoutStyle rememberedLayout = prefs.layout();
    const StyleParameters rememberedStyle = prefs.style();
    if (layout)
        prefs.applyLayout(*layout);
    uint64_t shortcutFlags = 0;
    for (ModifierKey m : shortcut.modifiers)
        shortcutFlags |= modifierFlag(m);
    KeyGuard guard(s);
    HeldKeys& keys = *guard.keys;
    const int32_t own = workspace.ownPID();

    QStringList lines;
    lines << QStringLiteral("shortcut ") + shortcutLabel(shortcut) + QStringLiteral(", show delay ") +
                 QString::number(int64_t(prefs.showDelay() * 1000)) + QStringLiteral(" ms, style ") +
                 rawValue(prefs.layout());
    const double holds[] = {0.6, 0.03, 0.6, 0.03};
    for (int round = 0; round < 4; ++round) {
        const double hold = holds[round];
        const std::optional<RunningApp> before = workspace.frontmostApplication();
        const int32_t beforePID = before ? before->pid : 0;
        QElapsedTimer clock;
        clock.start();
        for (ModifierKey m : shortcut.modifiers)
            keys.press(modifierKeyCode(m));
        // Gives the display server time to take in the modifiers before their state is read and
        // the shortcut's key is tapped.
        co_await sleepFor{0.015};
        // True only when every modifier of the shortcut is reported. With two modifiers and one
        // reported, the masked value differs from shortcutFlags and the result is false; without
        // an input object the state counts as 0.
        const bool heldAfterPress = ((input ? input->modifiers() : 0) & shortcutFlags) == shortcutFlags;
        keys.tap(shortcut.keyCode);
        std::optional<double> shown, closed, other;
        // Only round 0 takes the picture, so the other three rounds are not held up by a capture.
        bool pictured = round != 0;
        // The extra 0.05 s covers the time spent pressing: a hold of 0.6 ends about 650 ms after
        // the clock started, one of 0.03 about 80 ms.
        while (now(clock) < hold + 0.05) {
            if (!shown && switcher.isVisible())
                shown = now(clock);
            if (!pictured && now(clock) > 0.42) {
                pictured = true;
                const Platform platform = s->platform;
                auto shot = onWorker([platform] { return Pictures::primaryScreen(platform); });
                const QImage screen = *co_await shot;
                OutputFiles::writeImage(folder + QStringLiteral("/open-by-keys.jpg"), screen, "JPEG", 85);
                continue;
            }
            co_await sleepFor{0.002};
        }
        // Read from the clock and not computed from the hold, because the capture in round 0 can
        // outlast it. The times below count from here.
        const double released = now(clock);
        for (ModifierKey m : shortcut.modifiers)
            keys.release(modifierKeyCode(m));
        co_await sleepFor{0.010};
        const bool heldAfterRelease = ((input ? input->modifiers() : 0) & shortcutFlags) == shortcutFlags;
        // Watches for at most two seconds and stops early once both events are seen; one that is
        // still missing is logged as "never".
        while (now(clock) - released < 2.0) {
            if (!closed && !switcher.isActive())
                closed = now(clock) - released;
            if (!other) {
                const std::optional<RunningApp> front = workspace.frontmostApplication();
                // A process ID of 0 stands for no front application before the round. Going from
                // 500 to 700, from 0 to 700 or from 500 to none counts as a change; the next line
                // leaves out this application's own process.
                const bool differs = front ? front->pid != beforePID : beforePID != 0;
                if (differs && (!front || front->pid != own))
                    other = now(clock) - released;
            }
            if (closed && other)
                break;
            co_await sleepFor{0.002};
        }
        lines << QStringLiteral("round %1 (held %2 ms): switcher shown ")
                         .arg(round + 1)
                         .arg(int64_t(hold * 1000)) +
                     moment(shown) + QStringLiteral(" after the key; after letting go: closed ") +
                     moment(closed) + QStringLiteral(", other app in front ") + moment(other);
        lines << QStringLiteral("   steps: ") + steps(switcher.timings());
        lines << QStringLiteral("   system sees the modifier held: after pressing ") +
                     (heldAfterPress ? QStringLiteral("true") : QStringLiteral("false")) +
                     QStringLiteral(", after letting go ") +
                     (heldAfterRelease ? QStringLiteral("true") : QStringLiteral("false"));
        // Lets the change of application settle, since the next round reads its starting front
        // application first.
        co_await sleepFor{1.0};
    }
    OutputFiles::writeText(folder + QStringLiteral("/keytest.txt"), OutputFiles::logText(lines));
    prefs.setLayout(rememberedLayout);
    prefs.setStyle(rememberedStyle);
}

} // namespace bq::Jobs
