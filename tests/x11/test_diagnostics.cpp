// The developer jobs on the real desktop: the application run with one job
// option, the files it writes, the keys it leaves up and the settings store
// it leaves untouched.
#include "settings/StatusMenuView.h"
#include "support/XDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

using namespace bq::xtest;

namespace {

QString binary() {
    return qEnvironmentVariable("BQ_BINARY");
}

// The environment must set XDG_CONFIG_HOME; the fixture reads this same path before and after a
// job to tell whether the store changed.
QString storeFile() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + "/app.brisquander/app.brisquander.json";
}

// A file that cannot be opened reads like an empty one, so a caller that cares about the
// difference has to check for existence or content itself.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Drops one final newline, so "a\nb\n" gives two entries and the exact line counts below hold. A
// second final newline would remain as an empty last entry and be counted. Empty text returns an
// empty list, because split() would give one empty string.
QStringList lines(const QString& path) {
    QString text = QString::fromUtf8(readAll(path));
    if (text.endsWith('\n'))
        text.chop(1);
    return text.isEmpty() ? QStringList() : text.split('\n');
}

// An absent or undecodable picture loads as a null image of size 0x0, so comparing the size also
// proves that the file exists and can be read.
QSize imageSize(const QString& path) {
    return QImage(path).size();
}

// Whether any key is down in the X server (a job that left one held).
bool anyKeyDown(XDesktop& desk) {
    auto* keymap = xcb_query_keymap_reply(desk.conn(), xcb_query_keymap(desk.conn()), nullptr);
    // Without a reply nothing is known about the keyboard; reporting a key as down makes the
    // checks for released keys fail instead of passing unproven.
    if (!keymap)
        return true;
    bool down = false;
    // The keymap is a bit vector with one bit per keycode, so one byte other than zero means at
    // least one key is down.
    for (uint8_t byte : keymap->keys)
        down = down || byte != 0;
    // xcb hands out replies as malloc'd blocks that the caller owns and releases with free().
    free(keymap);
    return down;
}

// Gives each test its own output folder and compares the settings store byte for byte around the
// test. A failed assertion in SetUp skips the test body, but TearDown still runs.
class Diagnostics : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(out.isValid());
        storeBefore = readAll(storeFile());
        // A missing store would read as empty both before and after, and the comparison in
        // TearDown would then prove nothing.
        ASSERT_FALSE(storeBefore.isEmpty());
    }
    void TearDown() override {
        // No job writes the user's settings, whatever it changes meanwhile.
        EXPECT_EQ(readAll(storeFile()), storeBefore);
        // Filled only by useStore(). The comparison above has to come first, since it expects the
        // replacement text that this block overwrites.
        if (!original.isEmpty()) {
            QFile f(storeFile());
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(original);
        }
    }
    // Runs the app with these arguments to its end; the job ends it.
    Result run(const QStringList& args, double seconds = 4 * loadedDeadline) {
        return runProgram(binary(), args, {}, seconds);
    }
    // Two plain xterms, the second in front.
    void twoXterms(XDesktop& desk) {
        one = desk.startXterm("one");
        ASSERT_TRUE(one);
        two = desk.startXterm("two");
        ASSERT_TRUE(two);
        // Activation is a request to the window manager, answered later; the wait below keeps a
        // job from starting while the other window is still in front.
        desk.activate(*two);
        ASSERT_TRUE(waitFor([&] { return desk.activeWindow() == *two; }));
    }
    // Replaces the settings store for this test (restored in TearDown).
    void useStore(const QByteArray& json) {
        QFile f(storeFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(json);
        // Closing flushes the text to disk before the application is started and reads it.
        f.close();
        // The old text must be saved before storeBefore takes the new one. TearDown then checks
        // the job against the replacement and puts the old text back. Call this once per test: a
        // second call would save the first replacement as the original.
        original = storeBefore;
        storeBefore = json;
    }
    QString path(const QString& name) const { return out.path() + "/" + name; }
    // Hidden files count, so a leftover dot file breaks the exact lists below; folders do not
    // count.
    QStringList filesInOut() const { return QDir(out.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir out;
    QByteArray storeBefore, original;
    // Set by twoXterms() and empty until then, so only tests that call it may dereference them.
    std::optional<xcb_window_t> one, two;
};

} // namespace

TEST_F(Diagnostics, DumpWindowsDescribesEachWindowWithItsPlaceAndATestCapture) {
    XDesktop desk;
    auto shown = desk.startXterm("shown");
    auto hidden = desk.startXterm("hidden");
    auto away = desk.startXterm("away");
    ASSERT_TRUE(shown && hidden && away);
    desk.minimize(*hidden);
    // Desktops are numbered from 0 here and from 1 in the dump: index 1 appears as "otherDesktop
    // 2".
    desk.setDesktop(*away, 1);
    ASSERT_TRUE(waitFor([&] { return desk.isIconic(*hidden) && desk.windowDesktop(*away) == 1u; }));

    Result r = run({"--dump-windows", path("windows.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    const QStringList dump = lines(path("windows.txt"));
    // Two heading lines and one line for each of the three xterms make at least five; other
    // windows may add more.
    ASSERT_GE(dump.size(), 5) << dump.join('\n').toStdString();
    EXPECT_EQ(dump[0], "screenRecording=true accessibility=true");
    EXPECT_TRUE(dump[1].startsWith("sck windows=")) << dump[1].toStdString();
    const QStringList xterms = dump.filter(QRegularExpression("^XTerm \\["));
    ASSERT_EQ(xterms.size(), 3) << dump.join('\n').toStdString();
    EXPECT_EQ(xterms.filter("[minimized]").size(), 1);
    EXPECT_EQ(xterms.filter("[otherDesktop 2]").size(), 1);
    const QStringList visible = xterms.filter("[visible]");
    ASSERT_EQ(visible.size(), 1);
    EXPECT_TRUE(visible[0].contains(QRegularExpression(
        " title=yes sck onScreen=true layer=0 capture=ok 400x250 opaque=\\d+% spread=\\d+$")))
        << visible[0].toStdString();
    // The test capture is only reported in the text; no picture of it is left behind.
    EXPECT_EQ(filesInOut(), QStringList{"windows.txt"});
}

TEST_F(Diagnostics, CaptureCompareWritesSixPicturesAndSevenTimings) {
    Result r = run({"--capture-compare", path("capture")});
    ASSERT_EQ(r.status, 0) << r.err;
    const QStringList log = lines(path("capture/log.txt"));
    // One line for the window, then two widths times three methods: 1 + 2 * 3 = 7.
    ASSERT_EQ(log.size(), 7) << log.join('\n').toStdString();
    EXPECT_EQ(log[0], "window 1600x1000 px");
    const QRegularExpression timing(
        "^(640|1200) (direct \\(one capture scaled once\\)|native\\+CG|2x\\+CG): \\d+ ms$");
    for (int i = 1; i < 7; ++i)
        EXPECT_TRUE(timing.match(log[i]).hasMatch()) << log[i].toStdString();
    EXPECT_TRUE(log[1].startsWith("640 ") && log[4].startsWith("1200 "));
    for (const char* method : {"direct", "native", "twice"}) {
        // Heights follow the window's 1600x1000 shape: 640 * 1000 / 1600 = 400, and 1200 gives
        // 750.
        EXPECT_EQ(imageSize(path(QString("capture/640-%1.png").arg(method))), QSize(640, 400)) << method;
        EXPECT_EQ(imageSize(path(QString("capture/1200-%1.png").arg(method))), QSize(1200, 750)) << method;
    }
    // The sample is text: the picture is light with dark glyphs, not blank.
    const QImage sample(path("capture/1200-native.png"));
    int dark = 0;
    // Every third pixel each way makes 400 * 250 = 100,000 samples of the 1200x750 picture, so the
    // limit of 500 asks for just over half a percent of dark ones.
    for (int y = 0; y < sample.height(); y += 3)
        for (int x = 0; x < sample.width(); x += 3)
            dark += qGray(sample.pixel(x, y)) < 100;
    EXPECT_GT(dark, 500);
}

TEST_F(Diagnostics, SettingsShotWritesTheHostListAndThreePictures) {
    Result r = run({"--settings-shot", path("shot.png"), "--pane", "windows"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Checked on its own because the loop below passes without a single check when the file is
    // missing or empty.
    ASSERT_TRUE(QFile::exists(path("shot.png.hosts.txt")));
    EXPECT_FALSE(readAll(path("shot.png.hosts.txt")).endsWith('\n'));
    for (const QString& line : lines(path("shot.png.hosts.txt")))
        EXPECT_TRUE(line.contains(QRegularExpression("^\\S+ at \\(-?\\d+\\.\\d+, -?\\d+\\.\\d+, \\d+\\.\\d+, "
                                                     "\\d+\\.\\d+\\) hidden=(true|false) alpha=[\\d.]+$")))
            << line.toStdString();
    for (const char* name : {"shot.png", "shot.1.png", "shot.2.png"})
        EXPECT_EQ(imageSize(path(name)), QSize(820, 660)) << name;
    EXPECT_FALSE(QFile::exists(path("shot.png.txt")));
    // Three pictures and the host list, nothing else.
    EXPECT_EQ(filesInOut().size(), 4) << filesInOut().join(' ').toStdString();
}

TEST_F(Diagnostics, IdleCheckMeasuresEveryStateAndEndsWithNoPreviewAlive) {
    XDesktop desk;
    twoXterms(desk);
    Result r = run({"--idle-check", path("idle.txt"), "--layout", "tiles"});
    ASSERT_EQ(r.status, 0) << r.err;
    const QStringList report = lines(path("idle.txt"));
    ASSERT_FALSE(report.isEmpty());
    EXPECT_EQ(report.first(), "style tiles");
    EXPECT_TRUE(report.last().startsWith("   previews alive: 0, windows: ")) << report.last().toStdString();
    // Captures the state's name and its CPU share. Report lines of another form do not match and
    // are skipped by the loop.
    const QRegularExpression usage("^(.+): CPU ([\\d.]+)%, wakeups [\\d.]+/s, memory \\d+ MB$");
    QStringList states;
    for (const QString& line : report) {
        const auto m = usage.match(line);
        if (!m.hasMatch())
            continue;
        states << m.captured(1);
        // At rest the application costs next to nothing.
        if (m.captured(1).startsWith("after")) {
            EXPECT_LT(m.captured(2).toDouble(), 2.0) << line.toStdString();
        }
    }
    // The exact list fixes the order of the states and also proves that the loop matched all six
    // usage lines, so the CPU limit was really applied to the three "after" states.
    EXPECT_EQ(states, (QStringList{"fresh", "switcher open", "after the switcher", "after a second opening",
                                   "Settings open", "after Settings"}));
    EXPECT_EQ(report.filter(QRegularExpression("^      \\S+: [\\d.]+ MB ")).size(), 30);
    EXPECT_EQ(imageSize(path("idle.second.jpg")), QSize(1920, 1080));
}

TEST_F(Diagnostics, KeytestTimesFourRoundsAndLeavesNoKeyDown) {
    // A show delay well past the quick rounds' 80 ms hold, so that timer
    // jitter cannot make them show the panel.
    useStore("{\"onboardingDone\": true, \"showDelay\": 0.2}\n");
    XDesktop desk;
    twoXterms(desk);
    Result r = run({"--keytest", path("keys")});
    ASSERT_EQ(r.status, 0) << r.err;
    const QStringList log = lines(path("keys/keytest.txt"));
    // A heading and three lines for each of four rounds: 1 + 4 * 3 = 13.
    ASSERT_EQ(log.size(), 13) << log.join('\n').toStdString();
    EXPECT_TRUE(log[0].startsWith(QString::fromUtf8("shortcut Alt+Tab, show delay 200 ms, style ")))
        << log[0].toStdString();
    const QRegularExpression round(
        "^round (\\d) \\(held (\\d+) ms\\): switcher shown (never|\\d+ ms) after the key; "
        "after letting go: closed (\\d+) ms, other app in front (never|\\d+ ms)$");
    for (int i = 0; i < 4; ++i) {
        const auto m = round.match(log[1 + 3 * i]);
        ASSERT_TRUE(m.hasMatch()) << log[1 + 3 * i].toStdString();
        // Rounds alternate, starting with a long one: 600 ms outlasts the 200 ms show delay, 30 ms
        // does not.
        const bool held = i % 2 == 0;
        EXPECT_EQ(m.captured(2), held ? "600" : "30");
        // Held long: the panel shows after about the show delay; a quick
        // press switches back before it would.
        EXPECT_EQ(m.captured(3) == "never", !held) << log[1 + 3 * i].toStdString();
        EXPECT_TRUE(log[2 + 3 * i].startsWith("   steps: "));
        EXPECT_EQ(log[3 + 3 * i],
                  "   system sees the modifier held: after pressing true, after letting go false");
    }
    EXPECT_EQ(imageSize(path("keys/open-by-keys.jpg")), QSize(1920, 1080));
    EXPECT_FALSE(anyKeyDown(desk));
}

TEST_F(Diagnostics, KeytestKilledMidwayLeavesNoKeyDown) {
    XDesktop desk;
    twoXterms(desk);
    QProcess app;
    // Started directly instead of through run(), which returns only when the job has ended; this
    // test has to act while a key is held.
    app.start(binary(), {"--keytest", path("keys")});
    ASSERT_TRUE(app.waitForStarted(30000));
    // The first round holds the shortcut for 0.6 s.
    ASSERT_TRUE(waitFor([&] { return anyKeyDown(desk); }));
    ::kill(pid_t(app.processId()), SIGTERM);
    // The process must be gone before the keys are judged: a round still running could press or
    // release them itself.
    ASSERT_TRUE(app.waitForFinished(30000));
    EXPECT_TRUE(waitFor([&] { return !anyKeyDown(desk); }));
    // The keyboard works as before: a key typed reaches the xterm's owner.
    EXPECT_EQ(desk.activeWindow(), *two);
}

TEST_F(Diagnostics, TapTestAlternatesTheFrontWindow) {
    XDesktop desk;
    twoXterms(desk);
    Result r = run({"--tap-test", path("taps")});
    ASSERT_EQ(r.status, 0) << r.err;
    const QStringList log = lines(path("taps/taptest.txt"));
    // A heading and eight taps.
    ASSERT_EQ(log.size(), 9) << log.join('\n').toStdString();
    EXPECT_TRUE(log[0].startsWith(QString::fromUtf8("shortcut Alt+Tab, accessibility true, start top=")))
        << log[0].toStdString();
    // A tap read back 80 to 250 ms later may not have reached the window
    // manager yet on a loaded machine, nor the panel closed; one read after a
    // second has: each tap goes to the other xterm, so a round of two ends
    // where it began.
    const QRegularExpression tap("^round (\\d) tap (\\d): before top=(\\d+)/\\d+ front=-?\\d+ \\| .* \\| .* "
                                 "\\| after (\\d+) ms top=(\\d+)/\\d+ front=-?\\d+ open=(true|false)$");
    // lastTop is the top window after the latest settled tap, roundStart the one before the
    // round's first tap. Window ids are compared as the text in the log.
    QString lastTop, roundStart;
    int taps = 0;
    for (int i = 1; i < 9; ++i) {
        const auto m = tap.match(log[i]);
        ASSERT_TRUE(m.hasMatch()) << log[i].toStdString();
        if (m.captured(2) == "1") {
            roundStart = m.captured(3);
            taps = 0;
            // Empty until a first settled reading exists. From then on a new round has to begin
            // with the window that reading left on top.
            if (!lastTop.isEmpty()) {
                EXPECT_EQ(roundStart, lastTop) << log[i].toStdString();
            }
        }
        // Counted before the early readings are skipped, since an unchecked tap still switches
        // windows and changes the parity.
        ++taps;
        if (m.captured(4) != "1000")
            continue;
        EXPECT_EQ(m.captured(6), "false") << log[i].toStdString();
        lastTop = m.captured(5);
        // With A on top at the start, tap 1 brings B (not the start, odd count) and tap 2 brings A
        // back (the start, even count); both sides agree each time.
        EXPECT_EQ(lastTop == roundStart, taps % 2 == 0) << log[i].toStdString();
    }
    const QStringList tops = {QString::number(*one), QString::number(*two)};
    // Also fails when no tap was read after 1000 ms, because lastTop is then still empty.
    EXPECT_TRUE(tops.contains(lastTop));
}

TEST_F(Diagnostics, RefusesAJobItCannotRunWithOneLineAndAFailure) {
    // A path option given last, and an output folder that does not exist:
    // nothing starts, nothing is written.
    Result last = run({"--selftest"});
    EXPECT_NE(last.status, 0);
    EXPECT_EQ(
        last.err,
        "brisquander: --selftest needs a path: --selftest DIR [--query Q] [--layout L] [--fake-badges]\n");
    Result missing = run({"--dump-windows", path("no/such/folder/w.txt")});
    EXPECT_NE(missing.status, 0);
    // One newline means one line of error text.
    EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1) << missing.err;
    EXPECT_TRUE(filesInOut().isEmpty());
    // filesInOut() does not list folders, so a folder created on the way to the refused path needs
    // its own check.
    EXPECT_FALSE(QFileInfo::exists(path("no")));
}

TEST_F(Diagnostics, MenuShotPicturesTheTrayPanelAtTwiceItsSize) {
    XDesktop desk;
    const int64_t tray =
        desk.start("trayer", {"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "28",
                              "--SetDockType", "true", "--transparent", "false"});
    ASSERT_NE(tray, 0) << "trayer is missing (tools/deps.sh installs it)";
    // The tray has to have its window before the job starts, or the panel might be pictured
    // without a tray on the screen.
    ASSERT_TRUE(desk.waitForWindowOf(tray));
    Result r = run({"--menu-shot", path("menu.png")});
    ASSERT_EQ(r.status, 0) << r.err;
    const QImage shot(path("menu.png"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.width(), 2 * bq::StatusMenuView::width);
    // Doubling any whole height gives an even number, so this holds whatever the menu's content.
    EXPECT_EQ(shot.height() % 2, 0);
    EXPECT_GT(shot.height(), 200);
    EXPECT_EQ(filesInOut(), QStringList{"menu.png"});
}

TEST_F(Diagnostics, QuitRivalReportsThatNoRivalRuns) {
    Result r = run({"--quit-rival", path("rival.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    const QByteArray line = readAll(path("rival.txt"));
    // Only the start and the end of the line are fixed; the text between them is left open.
    EXPECT_TRUE(line.startsWith("rival before: none; ")) << line.toStdString();
    EXPECT_TRUE(line.endsWith("; rival now: none\n")) << line.toStdString();
}

TEST_F(Diagnostics, SelftestScriptsASwitchAndPicturesEveryStepInOrder) {
    XDesktop desk;
    twoXterms(desk);
    ASSERT_TRUE(desk.startXterm("three"));
    Result r = run({"--selftest", path("run"), "--layout", "row"});
    ASSERT_EQ(r.status, 0) << r.err;
    const QString log = QString::fromUtf8(readAll(path("run/log.txt")));
    EXPECT_TRUE(log.endsWith("ended=requested\n") && !log.endsWith("\n\n")) << log.toStdString();
    const QStringList steps = log.split('\n');
    EXPECT_EQ(steps.first(), "screenRecording=true accessibility=true");
    EXPECT_EQ(steps.filter(QRegularExpression("^pointer \\d: aimed at \\d frame=")).size(), 3)
        << log.toStdString();
    EXPECT_EQ(steps.filter(QRegularExpression("^search: .* query=6ch ")).size(), 1) << log.toStdString();
    EXPECT_EQ(steps.filter(QRegularExpression("^typo: .* query=5ch ")).size(), 1) << log.toStdString();

    // Every step's picture, oldest first, and no others.
    QStringList expected = {"1-open.jpg",      "2-live-a.jpg",       "3-live-b.jpg",    "3b-hover.jpg",
                            "6-pointer-0.jpg", "7-buttons-open.jpg", "6-pointer-1.jpg", "6-pointer-2.jpg",
                            "4-search.jpg",    "5-typo.jpg"};
    // When the log has such a line, the picture of the opened buttons is not expected.
    if (!steps.filter("on the dots at ").size())
        expected.removeAll("7-buttons-open.jpg");
    // QDir::Time puts the newest first and Reversed turns that round. Sorting by name would not
    // show the order of the steps, as 6-pointer-0 is written before 4-search.
    QFileInfoList pictures =
        QDir(path("run")).entryInfoList({"*.jpg"}, QDir::Files, QDir::Time | QDir::Reversed);
    QStringList written;
    for (const QFileInfo& f : pictures)
        written << f.fileName();
    EXPECT_EQ(written, expected);
    for (const QFileInfo& f : pictures)
        EXPECT_EQ(imageSize(f.filePath()), QSize(1920, 1080)) << f.fileName().toStdString();
    EXPECT_FALSE(anyKeyDown(desk));
}

TEST_F(Diagnostics, SnapshotsRenderEveryLayoutSheetTourPageAndPane) {
    XDesktop desk;
    twoXterms(desk);
    Result r = run({"--snapshots", path("snaps")});
    ASSERT_EQ(r.status, 0) << r.err;
    // Collects each name with its size, so one loop checks the pictures and the length of the list
    // gives the allowed number of files.
    std::vector<std::pair<QString, QSize>> expected;
    for (const char* layout : {"coverFlow", "shelf", "tiles", "row", "magneticGrid", "list", "apps"}) {
        expected.push_back({QString(layout) + ".png", QSize(1440, 900)});
        expected.push_back({QString("appearance-") + layout + ".png", QSize(820, 3000)});
    }
    // Seven layouts in 4 columns; cover flow and shelf at five positions each.
    expected.push_back({"contact-sheet.png", QSize(2880, 968)});
    // Five columns of 2880 / 5 = 576 pixels, in two rows of 788 / 2 = 394.
    expected.push_back({"motion-sheet.png", QSize(2880, 788)});
    for (int step = 1; step <= 5; ++step)
        expected.push_back({QString("onboarding-%1.png").arg(step), QSize(880, 620)});
    expected.push_back({"settings.png", QSize(820, 660)});
    for (const char* pane : {"appearance", "shortcuts", "windows", "permissions", "general"})
        expected.push_back({QString("settings-") + pane + ".png", QSize(820, 2600)});
    for (const auto& [name, size] : expected)
        EXPECT_EQ(imageSize(path("snaps/" + name)), size) << name.toStdString();
    // Every expected file was found above, so an equal count means there are no others.
    EXPECT_EQ(QDir(path("snaps")).entryList(QDir::Files).size(), int(expected.size()));
    // The windows are the cards: the cover-flow picture is not one colour.
    const QImage flow(path("snaps/coverFlow.png"));
    // Every fourth pixel each way gives 360 * 225 = 81,000 samples, of which more than 1000 must
    // be light.
    int light = 0;
    for (int y = 0; y < flow.height(); y += 4)
        for (int x = 0; x < flow.width(); x += 4)
            light += qGray(flow.pixel(x, y)) > 200;
    EXPECT_GT(light, 1000);
}

TEST_F(Diagnostics, NativeShotPicturesTheScreenWithSuperHeldAndLetsItGo) {
    XDesktop desk;
    twoXterms(desk);
    Result r = run({"--native-shot", path("native.jpg")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(imageSize(path("native.jpg")), QSize(1920, 1080));
    // The job has exited by now, so a Super key still down would stay down for the tests that
    // follow.
    EXPECT_FALSE(anyKeyDown(desk));
    EXPECT_EQ(desk.activeWindow(), *two);
}

TEST_F(Diagnostics, AJobIsNotHandedToARunningInstance) {
    XDesktop desk;
    QProcess resident;
    resident.start(binary(), {});
    ASSERT_TRUE(resident.waitForStarted(30000));
    // A started process is not yet a running instance; without this wait the job below could come
    // first and not be refused.
    ASSERT_TRUE(syncWithSwitcher()) << "awaited the running instance";
    Result r = run({"--dump-windows", path("w.txt")});
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.err, "brisquander: another instance runs on this display; quit it to run --dump-windows\n");
    EXPECT_TRUE(filesInOut().isEmpty());
    ::kill(pid_t(resident.processId()), SIGTERM);
    // The instance must be gone before the next test, whose job would otherwise be refused, and
    // before TearDown reads the store.
    EXPECT_TRUE(resident.waitForFinished(30000));
}
