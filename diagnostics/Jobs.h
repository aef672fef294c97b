// The developer jobs, one script each (see Script.h). Each writes only into
// the folder it was given, never fails towards its caller, and ends when its
// files are written; the caller then ends the application.
#pragma once

#include "diagnostics/DiagnosticsServices.h"
#include "diagnostics/Script.h"
#include "preferences/SettingEnums.h"
#include "preferences/SettingRecords.h"

#include <QImage>
#include <QString>

#include <optional>

namespace bq {

class Preferences;

namespace Jobs {

// The first stored shortcut, else the first default one.
ShortcutConfig shortcutUnderTest(const Preferences& prefs);
// "top=<window>/<pid> front=<pid>": the front window of the other apps and
// the owner of the active window.
QString frontState(DiagnosticsServices* s);

// Times three ways of capturing a sample text window at two widths; writes
// the six pictures and "log.txt" into `folder`.
Script captureCompare(DiagnosticsServices* s, QString folder);
// What the idle application costs in six states; the report to `file`, a
// picture of the second opening beside it.
Script idleCheck(DiagnosticsServices* s, std::optional<LayoutStyle> layout, QString file);
// One line per window of the other applications with a test capture.
Script dumpWindows(DiagnosticsServices* s, QString file);
// The settings window's preview hosts and three pictures of it.
Script settingsShot(DiagnosticsServices* s, QString file);
// The tray panel alone, at twice its size in points.
Script menuShot(DiagnosticsServices* s, QString file);
// Asks the rival switcher to quit and reports what happened.
Script quitRival(DiagnosticsServices* s, QString file);
// The desktop picture of the main display as a JPEG.
Script desktopShot(DiagnosticsServices* s, QString file);
// The tab report of the running applications.
Script dumpTabs(DiagnosticsServices* s, QString file);
// Super held, Tab tapped: the window manager's own switcher pictured.
Script nativeShot(DiagnosticsServices* s, QString file);
// The shortcut pressed four times through the display server, timed;
// "keytest.txt" and "open-by-keys.jpg" into `folder`.
Script keytest(DiagnosticsServices* s, std::optional<LayoutStyle> layout, QString folder);
// The snapshot generator: every layout, two sheets, the tour and settings.
Script snapshots(DiagnosticsServices* s, QString folder);
// The scripted self-test: pictures of each step and "log.txt".
Script selftest(DiagnosticsServices* s, QString query, std::optional<LayoutStyle> layout, QString folder);
// The query with its second-to-last character dropped (by graphemes).
QString misspelt(const QString& query);
// The shortcut's handler tapped alone and in pairs; "taptest.txt".
Script tapTest(DiagnosticsServices* s, QString folder);

} // namespace Jobs

namespace Pictures {

// The primary display as it is shown now, every window included, without
// the pointer; null when it cannot be read. Blocking, any thread.
QImage primaryScreen(const Platform& platform);
// `image` drawn to fill exactly `size` (no aspect kept), smoothly.
QImage scaled(const QImage& image, QSize size);
// "opaque=N% spread=M" over the picture drawn into 40 x 25 pixels.
QString opacitySummary(const QImage& image);
// The unqualified class name of an object: "SettingsRootView".
QString className(const QObject* object);

} // namespace Pictures

} // namespace bq
