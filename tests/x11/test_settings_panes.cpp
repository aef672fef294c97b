// The Shortcuts pane on the real desktop: a real Control-grave typed into a
// recording shortcut field records the new shortcut into the settings, the
// global shortcuts are paused meanwhile, and the recorded keys then work as
// a hot key of this desktop.
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include "platform/KeyCodes.h"
#include "platform/NotificationCenter.h"
#include "settings/SettingsPalette.h"
#include "settings/ShortcutsPane.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace bq;
using namespace bq::xtest;

TEST(ShortcutsPaneOnTheDesktop, ARealKeyPressIsRecordedAndRegisters) {
    XDesktop desk;
    SwitchSession s;
    ASSERT_TRUE(s.ok());
    std::vector<bool> paused;
    NotificationCenter notices;
    QObject::connect(&notices, &NotificationCenter::shortcutRecording,
                     [&](bool on) { paused.push_back(on); });

    ShortcutsPane pane(*s.prefs, *s.backend->input, &notices, nullptr);
    SettingsPalette::applyAppearance(&pane, false);
    pane.resize(606, 660);
    pane.show();
    ASSERT_TRUE(spinUntil([&] { return desk.activeWindow() == xcb_window_t(pane.winId()); }));
    ASSERT_TRUE(spinUntil([&] { return pane.rows().size() == 2; }));
    ShortcutRecorder* keys = pane.rows()[1]->recorder();
    // A real pointer click (XTEST, after the pointer has moved there).
    {
        const QPoint at = keys->mapToGlobal(keys->rect().center());
        ASSERT_TRUE(xdotoolAsync({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())}));
        ASSERT_TRUE(xdotoolAsync({"click", "1"}));
    }
    ASSERT_TRUE(spinUntil([&] { return keys->recorder().isRecording(); }));
    EXPECT_EQ(paused, std::vector<bool>{true});

    ASSERT_TRUE(xdotoolAsync({"key", "ctrl+grave"}));
    ASSERT_TRUE(spinUntil([&] { return !keys->recorder().isRecording(); }));
    const ShortcutConfig stored = s.prefs->shortcuts()[1];
    EXPECT_EQ(stored.modifiers, QList<ModifierKey>{ModifierKey::control});
    EXPECT_EQ(stored.keyCode, KeyCode::Grave);
    EXPECT_EQ(stored.scope, SwitchScope::currentApp);
    EXPECT_EQ(paused, (std::vector<bool>{true, false}));
    // Saved to the store the running application reads.
    EXPECT_TRUE(spinUntil([&] {
        const QJsonArray list = s.defaults->value("shortcuts").toArray();
        return list.size() == 2 && list[1].toObject().value("keyCode").toInt() == int(KeyCode::Grave) &&
               list[1].toObject().value("modifiers").toArray().size() == 1;
    }));

    // The recorded keys are free on this desktop: the server takes them as a hot key.
    int presses = 0;
    EXPECT_TRUE(s.hotKeys->registerHotKey(stored.keyCode, EventFlag::control, [&] { ++presses; }));
    ASSERT_TRUE(xdotoolAsync({"key", "ctrl+grave"}));
    EXPECT_TRUE(spinUntil([&] { return presses == 1; }));
}
