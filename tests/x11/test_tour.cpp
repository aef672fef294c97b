// The first-run tour on the real desktop: it opens on a first start and not
// on the next one, Return moves it on, its practice page reports a real
// switch while nothing switches, the look page stores the layout clicked,
// and the tour film writes its pictures.
#include "onboarding/LookPage.h"
#include "onboarding/OnboardingWindowController.h"
#include "onboarding/PracticePage.h"
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include <QDir>
#include <QFile>
#include <QGraphicsEffect>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>

using namespace bq;
using namespace bq::xtest;

namespace {

std::optional<xcb_window_t> tourWindow(XDesktop& desk, int64_t pid) {
    for (xcb_window_t w : desk.clientList())
        if (desk.windowPID(w) == uint32_t(pid) && desk.title(w) == "Welcome to Brisquander")
            return w;
    return std::nullopt;
}

// The grey level of one pixel of a window (0 black ... 255 white), as a
// screenshot of the window shows it.
int greyAt(xcb_window_t w, int x, int y) {
    QTemporaryDir dir;
    const QString file = dir.filePath("shot.png");
    if (runProgram("import", {"-window", QString::number(w), file}).status != 0)
        return -1;
    QImage shot(file);
    if (shot.isNull() || !shot.rect().contains(x, y))
        return -1;
    return qGray(shot.pixel(x, y));
}

class TourApp : public ::testing::Test {
protected:
    void TearDown() override {
        if (app.state() != QProcess::NotRunning) {
            app.terminate();
            if (!app.waitForFinished(3000))
                app.kill();
            app.waitForFinished(3000);
        }
    }
    // Starts the app with a settings folder of its own.
    void start(const QStringList& args = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", config.path());
        app.setProcessEnvironment(env);
        app.setProgram(qEnvironmentVariable("BQ_BINARY"));
        app.setArguments(args);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start();
        ASSERT_TRUE(app.waitForStarted(30000));
    }
    void stop() {
        app.terminate();
        ASSERT_TRUE(app.waitForFinished(30000));
    }
    QString storeFile() const { return config.path() + "/app.brisquander/app.brisquander.json"; }
    QTemporaryDir config;
    QProcess app;
};

TEST_F(TourApp, OpensOnTheFirstRunOnlyAndReturnMovesOn) {
    XDesktop desk;
    start();
    std::optional<xcb_window_t> w;
    ASSERT_TRUE(waitFor([&] { return bool(w = tourWindow(desk, app.processId())); }));
    xcb_connection_t* c = desk.conn();
    auto* geo = xcb_get_geometry_reply(c, xcb_get_geometry(c, *w), nullptr);
    ASSERT_TRUE(geo);
    EXPECT_EQ(geo->width, 880);
    EXPECT_EQ(geo->height, 620);
    free(geo);
    // The step dots: the second one darkens when Return leaves the welcome page.
    const int dotY = 620 - 96 + (96 - 30) / 2, firstDot = 36 + 3, secondDot = 36 + 3 + 12;
    bool faded = waitFor([&] { return greyAt(*w, firstDot, dotY) < 140; }); // the footer faded in
    ASSERT_TRUE(faded);
    EXPECT_GT(greyAt(*w, secondDot, dotY), 180);
    ASSERT_TRUE(waitFor([&] { return desk.activeWindow() == w; }));
    ASSERT_EQ(XDesktop::xdotool({"key", "--window", QString::number(*w), "Return"}).status, 0);
    EXPECT_TRUE(waitFor([&] { return greyAt(*w, secondDot, dotY) < 140; }));
    EXPECT_GT(greyAt(*w, firstDot, dotY), 180);
    // Closing it counts as done: the next start opens no tour.
    ASSERT_EQ(runProgram("wmctrl", {"-i", "-c", QString::number(*w)}).status, 0);
    ASSERT_TRUE(waitFor([&] { return !tourWindow(desk, app.processId()); }));
    stop();
    start();
    ASSERT_TRUE(waitFor([&] {
        return QFile::exists(qEnvironmentVariable("XDG_CACHE_HOME") + "/app.brisquander/shortcuts.txt");
    }));
    // Started and settled: the launch rule has run by the time the status files exist.
    EXPECT_FALSE(waitFor([&] { return bool(tourWindow(desk, app.processId())); }, 1.5));
}

TEST_F(TourApp, ThePicturesPageShowsTheWindowsOpenedSinceTheTourOpened) {
    XDesktop desk;
    start({"--welcome"});
    std::optional<xcb_window_t> w;
    ASSERT_TRUE(waitFor([&] { return bool(w = tourWindow(desk, app.processId())); }));
    ASSERT_TRUE(waitFor([&] { return desk.activeWindow() == w; }));
    // Opened after the tour, well away from it.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(
            desk.startXterm(QStringLiteral("later %1").arg(i), QStringLiteral("XTerm"),
                            {QStringLiteral("-geometry"), QStringLiteral("60x20+%1+700").arg(40 + i * 300),
                             QStringLiteral("-bg"), QStringLiteral("black")}));
    desk.activate(*w);
    ASSERT_TRUE(waitFor([&] { return desk.activeWindow() == w; }));
    // Welcome, access, pictures (its step dot darkens): the stage under the
    // words shows cards.
    const int dotY = 620 - 96 + (96 - 30) / 2;
    for (int step = 1; step <= 2; ++step) {
        ASSERT_EQ(XDesktop::xdotool({"key", "--window", QString::number(*w), "Return"}).status, 0);
        ASSERT_TRUE(waitFor([&] { return greyAt(*w, 36 + 3 + 12 * step, dotY) < 140; })) << "step " << step;
    }
    EXPECT_TRUE(waitFor([&] { return greyAt(*w, 880 / 2, 315) < 100; }))
        << "a black terminal's card in the middle of the stage";
}

TEST_F(TourApp, FilmWritesItsPictures) {
    XDesktop desk;
    QTemporaryDir film;
    start({"--welcome", "--tour-film", film.path()});
    ASSERT_TRUE(app.waitForFinished(int(4 * loadedDeadline * 1000)));
    EXPECT_EQ(app.exitCode(), 0);
    QStringList pictures = QDir(film.path()).entryList({"*.jpg"});
    EXPECT_EQ(pictures.filter("turn").size(), 64);
    EXPECT_EQ(pictures.filter("look-").size(), 6);
    EXPECT_FALSE(QFile::exists(storeFile())) << "a film writes no settings";
}

TEST_F(TourApp, AFilmAloneShowsTheTourRecordsItAndWritesNoSettings) {
    XDesktop desk;
    struct Case {
        const char* option;
        QString picture; // a name pattern of what it writes
    };
    for (const Case& c : {Case{"--finale-film", "finale-end.png"}, Case{"--opening-film", "open-*.jpg"}}) {
        QTemporaryDir film;
        start({c.option, film.path()});
        ASSERT_TRUE(app.waitForFinished(int(4 * loadedDeadline * 1000))) << c.option;
        EXPECT_EQ(app.exitCode(), 0) << c.option;
        EXPECT_FALSE(QDir(film.path()).entryList({c.picture}).isEmpty()) << c.option;
        EXPECT_FALSE(QFile::exists(storeFile())) << c.option << ": a film writes no settings";
    }
    // Without its folder a film says what it needs and starts nothing.
    Result r = runProgram(qEnvironmentVariable("BQ_BINARY"), {"--finale-film"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "brisquander: --finale-film needs a folder: --finale-film DIR\n");
}

TEST_F(TourApp, FilmEndedBySignalLeavesTheStoredLookAsItWas) {
    XDesktop desk;
    QDir().mkpath(config.path() + "/app.brisquander");
    const QString store = config.path() + "/app.brisquander/app.brisquander.json";
    QFile seed(store);
    ASSERT_TRUE(seed.open(QIODevice::WriteOnly));
    seed.write("{\"onboardingDone\": true, \"layout\": \"list\"}\n");
    seed.close();
    QTemporaryDir film;
    for (int sig : {SIGTERM, SIGINT}) {
        start({"--welcome", "--tour-film", film.path()});
        // Inside the look pictures, while a layout of the film's is stored.
        ASSERT_TRUE(waitFor([&] { return QFile::exists(film.path() + "/look-tiles.jpg"); }, 40));
        ::kill(pid_t(app.processId()), sig);
        ASSERT_TRUE(app.waitForFinished(30000));
        QFile f(store);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QJsonObject stored = QJsonDocument::fromJson(f.readAll()).object();
        EXPECT_EQ(stored.value("layout").toString(), "list") << sig;
        QFile::remove(film.path() + "/look-tiles.jpg");
    }
}

// The tour wired to a real switcher, as the application wires it.
struct TourSession {
    SwitchSession s;
    std::unique_ptr<OnboardingWindowController> tour;
    TourSession() {
        OnboardingWindowController::Services services;
        services.defaults = s.defaults.get();
        services.model.defaults = s.defaults.get();
        services.model.prefs = s.prefs.get();
        services.model.permissions = s.backend->permissions.get();
        services.model.workspace = s.backend->workspace.get();
        Input* input = s.backend->input.get();
        services.model.modifiers = [input] { return input->modifiers(); };
        tour = std::make_unique<OnboardingWindowController>(std::move(services));
        SwitcherController* switcher = s.controller.get();
        tour->setPractice = [switcher](std::function<void(SwitcherController::PracticeEvent)> h) {
            switcher->practice = std::move(h);
        };
    }
    ~TourSession() { tour.reset(); }
    bool walkTo(OnboardingModel::Step step) {
        while (tour->model().step() != step) {
            OnboardingModel::Step from = tour->model().step();
            tour->model().advance();
            if (!spinUntil([&] { return tour->model().step() != from; }, 3))
                return false;
        }
        return true;
    }
};

TEST(TourPractice, ARealSwitchIsReportedAndSwitchesNothing) {
    XDesktop desk;
    auto one = desk.startXterm("one");
    auto two = desk.startXterm("two");
    ASSERT_TRUE(one && two);
    TourSession t;
    ASSERT_TRUE(t.s.ok());
    ASSERT_TRUE(t.s.registerShortcuts());
    t.tour->show();
    ASSERT_TRUE(t.walkTo(OnboardingModel::Step::practice));
    ASSERT_TRUE(spinUntil([&] { return !t.s.tracker->switchableApps().empty(); }));
    QWidget* window = t.tour->window();
    ASSERT_TRUE(window);
    const xcb_window_t tourId = xcb_window_t(window->winId());
    ASSERT_TRUE(spinUntil([&] {
        std::optional<xcb_window_t> a = desk.activeWindow();
        return a && *a != *one && *a != *two;
    }));
    const std::optional<xcb_window_t> before = desk.activeWindow();
    auto* page = dynamic_cast<PracticePage*>(t.tour->view()->page());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->shownStatus(), "Your turn.");
    EXPECT_EQ(t.tour->view()->primaryTitle(), "Skip");

    ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab", "keyup", "alt"}));
    ASSERT_TRUE(spinUntil([&] { return t.tour->model().practicedOnce(); }));
    EXPECT_TRUE(spinUntil([&] { return page->shownStatus() == "That's all there is to it."; }));
    EXPECT_EQ(t.tour->view()->primaryTitle(), "Continue");
    EXPECT_FALSE(t.s.controller->isActive());
    // Nothing switched: the window in front before the attempt is still there.
    EXPECT_FALSE(spinUntil([&] { return desk.activeWindow() == one || desk.activeWindow() == two; }, 1));
    EXPECT_TRUE(desk.activeWindow() == before || desk.activeWindow() == tourId);

    // Leaving the step gives the shortcut back to real switches.
    t.tour->model().advance();
    ASSERT_TRUE(spinUntil([&] { return t.tour->model().step() == OnboardingModel::Step::look; }));
    EXPECT_FALSE(t.s.controller->practice);
}

TEST(TourLook, ClickingTilesStoresTheLayout) {
    XDesktop desk;
    TourSession t;
    ASSERT_TRUE(t.s.ok());
    t.s.prefs->applyLayout(LayoutStyle::row);
    t.tour->show();
    ASSERT_TRUE(t.walkTo(OnboardingModel::Step::look));
    auto* page = dynamic_cast<LookPage*>(t.tour->view()->page());
    ASSERT_TRUE(page);
    QWidget* window = t.tour->window();
    ASSERT_TRUE(spinUntil([&] { return desk.activeWindow() == xcb_window_t(window->winId()); }));
    LookCard* tiles = page->cards()[1];
    // Wait until the card has risen into place, then click its middle for real.
    ASSERT_TRUE(spinUntil([&] { return !tiles->graphicsEffect() || !tiles->graphicsEffect()->isEnabled(); }));
    QPoint at = tiles->mapTo(window, tiles->rect().center());
    ASSERT_TRUE(xdotoolAsync({"mousemove", "--window", QString::number(window->winId()),
                              QString::number(at.x()), QString::number(at.y()), "click", "1"}));
    ASSERT_TRUE(spinUntil([&] { return t.s.prefs->layout() == LayoutStyle::tiles; }));
    EXPECT_TRUE(spinUntil([&] { return t.s.defaults->value("layout") == QJsonValue("tiles"); }));
    EXPECT_TRUE(tiles->selected());
}

} // namespace
