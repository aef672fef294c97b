// The snapshot generator: the switcher in each layout over cards of the
// user's real windows, a contact sheet of them, a sheet of cover-flow motion
// frames, and (where the application provides them) the tour pages and the
// settings panes. Each view is put in a window of its own, kept at the
// bottom of the stacking order, and captured by its own window, so the
// windows above it never show in the picture.
#include "diagnostics/Jobs.h"
#include "diagnostics/OutputFiles.h"

#include "cards/CardPictures.h"
#include "platform/ScreenCapture.h"
#include "platform/Workspace.h"
#include "preferences/Preferences.h"
#include "surfaces/CoverFlowView.h"
#include "surfaces/SurfaceFactory.h"
#include "switcher/SwitcherController.h"
#include "windows/WindowCapture.h"
#include "windows/WindowSource.h"

#include <QDir>
#include <QPainter>
#include <QPointer>

#include <map>
#include <memory>
#include <set>

namespace bq::Jobs {

namespace {

// A plain backdrop: the desktop picture filling it (aspect kept, cropped),
// or black.
class Backdrop : public QWidget {
public:
    explicit Backdrop(QImage picture) : picture_(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        // A null picture leaves the black fill as the whole backdrop.
        if (picture_.isNull())
            return;
        // The scaled picture covers the widget and the overhang is split evenly. A 1600 x 1200
        // picture in 1440 x 900 becomes 1440 x 1080 and is drawn from y = -90, losing 90 at the
        // top and at the bottom.
        const QSizeF fill = QSizeF(picture_.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(QPointF((width() - fill.width()) / 2, (height() - fill.height()) / 2), fill),
                    picture_);
    }

private:
    QImage picture_;
};

struct SheetEntry {
    QString title;
    QImage picture;
};

// The frameless window a view is pictured in.
std::unique_ptr<QWidget> stage(QWidget* view, QSize size) {
    auto window =
        std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint |
                                               Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus);
    // Keeps the keyboard focus where it is while the windows come and go.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setFixedSize(size);
    // The window becomes the owner of the view, so destroying the returned pointer deletes the
    // view as well. Callers must not delete it themselves.
    view->setParent(window.get());
    view->setGeometry(QRect(QPoint(0, 0), size));
    // setParent hides a widget, so the view has to be shown again explicitly.
    view->show();
    window->move(0, 0);
    window->show();
    return window;
}

// Called on a worker, which is why it takes a window id and a size: widgets may only be touched on
// the GUI thread. A missing capture object gives a null image, which callers treat like a failed
// capture.
struct Render {
    // Pictures `window` (shown by stage) at the screen's pixel density.
    static QImage take(ScreenCapture* capture, uint32_t id, QSize points) {
        if (!capture)
            return {};
        // Only the id and the onScreen flag are filled in; the frame is left at its default, and
        // the size goes separately.
        CapturableWindow w;
        w.id = id;
        w.onScreen = true;
        // 1440 x 900 points at 2 pixels per point ask for a picture of 2880 x 1800.
        return capture->captureImage(w, points * capture->pixelsPerPoint());
    }
};

// Draws the entries row by row, each with its title in a strip below it. columns must be above
// zero, since it is a divisor; no entries give a null image.
QImage contactSheet(const std::vector<SheetEntry>& entries, int columns, int cellWidth, int cellHeight) {
    if (entries.empty())
        return {};
    // Rounds up, so that a part-filled last row gets its space: 10 entries in 4 columns are (10 +
    // 3) / 4 = 3 rows.
    const int rows = (int(entries.size()) + columns - 1) / columns;
    const int strip = 34;
    QImage sheet(columns * cellWidth, rows * (cellHeight + strip), QImage::Format_ARGB32_Premultiplied);
    // QImage is null when the size is invalid or the memory cannot be had, and a painter cannot
    // work on it.
    if (sheet.isNull())
        return {};
    sheet.fill(QColor::fromRgbF(0.12f, 0.12f, 0.12f));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font;
    font.setPixelSize(20);
    font.setWeight(QFont::DemiBold);
    p.setFont(font);
    p.setPen(Qt::white);
    for (size_t m = 0; m < entries.size(); ++m) {
        // With 4 columns and cells of 720 x 450, entry 5 falls in column 1 of row 1, at x = 720
        // and top = 450 + 34 = 484.
        const int c = int(m) % columns, r = int(m) / columns;
        const int x = cellWidth * c, top = r * (cellHeight + strip);
        // The picture is stretched to the cell whatever its shape, so the cell needs the picture's
        // proportions. 720 x 450 and 576 x 360 both match 1440 x 900.
        p.drawImage(QRect(x, top, cellWidth, cellHeight), entries[m].picture);
        // The title stands 6 px above the bottom of the strip under the cell.
        p.drawText(QPointF(x + 14, top + cellHeight + strip - 6), entries[m].title);
    }
    return sheet;
}

} // namespace

// Works in stages that build on each other: collect the cards, picture each layout, picture the
// motion frames, then the pages. Every picture follows the same order: stage the view, wait, read
// the window id, capture on a worker.
Script snapshots(DiagnosticsServices* s, QString folder) {
    QDir().mkpath(folder);
    const Platform& platform = s->platform;
    ScreenCapture* screen = platform.screenCapture;

    // The cards: the other apps' windows (at most eight), then apps without
    // a listed window while there are fewer than six cards.
    const int32_t own = platform.workspace->ownPID();
    // The vector keeps the order in which the workspace lists the apps, which later decides who
    // fills the free cards; the map finds an app by the pid of a window.
    std::vector<RunningApp> apps;
    std::map<int32_t, RunningApp> byPID;
    for (const RunningApp& app : platform.workspace->runningApplications())
        if (app.activationPolicy == ActivationPolicy::regular && app.pid != own) {
            apps.push_back(app);
            byPID[app.pid] = app;
        }
    std::set<int32_t> pids;
    for (const RunningApp& app : apps)
        pids.insert(app.pid);
    WindowSource* source = s->windows;
    // The lambda holds its own copy of the pids, so the worker shares no container with this
    // coroutine.
    auto listing = onWorker([source, pids] { return source->windows(pids, true, {}); });
    std::vector<WindowInfo> windows;
    // Private windows stay out unless the settings show them.
    const bool concealPrivate = s->prefs->privateWindows() != PrivateWindows::show;
    const std::vector<WindowInfo> listed = *co_await listing;
    // The limit is tested first, so once eight windows are taken the switcher is no longer asked
    // about private ones.
    for (const WindowInfo& w : listed)
        if (windows.size() < 8 && !(concealPrivate && s->switcher->isPrivateWindow(w)))
            windows.push_back(w);

    std::map<int32_t, QImage> icons;
    // Asks for each icon once. A null icon is remembered too, so a failed lookup is not repeated.
    auto iconOf = [&](int32_t pid) {
        if (!icons.count(pid))
            icons[pid] = platform.workspace->icon(pid, 256);
        return icons[pid];
    };
    std::vector<SurfaceCard> cards;
    std::vector<uint32_t> cardWindow;
    std::set<int32_t> withWindows;
    for (const WindowInfo& w : windows) {
        withWindows.insert(w.pid);
        // Testing the map first means byPID[w.pid] below cannot create an empty app. A window
        // whose app is unknown gets a null icon and no card.
        const QImage icon = byPID.count(w.pid) ? iconOf(w.pid) : QImage();
        if (icon.isNull())
            continue;
        SurfaceCard card;
        // Stands in until a real picture arrives, and stays if none does.
        card.content = makePlaceholderCard(icon, 520, 325, 1);
        card.icon = icon;
        card.appIcon = icon;
        card.title = byPID[w.pid].localizedName;
        card.detail = w.title;
        if (w.kind == WindowInfo::Kind::otherDesktop)
            card.badge = CardBadge::onDesktop(w.desktopNumber);
        cards.push_back(card);
        // Grows in step with cards, so cardWindow[i] belongs to cards[i]. Cards without a window
        // must therefore be added only after the pictures have been matched up.
        cardWindow.push_back(w.id);
    }
    // Shared with the capture callback, so a picture that arrives after this script has ended
    // still finds a living map.
    auto pictures = std::make_shared<std::map<uint32_t, CardContent>>();
    if (s->capture) {
        std::vector<CaptureRequest> requests;
        for (const WindowInfo& w : windows) {
            // The factor that fits the window into 520 x 325 with its proportions kept. A 1300 x
            // 650 window gives min(0.4, 0.5) = 0.4, so 520 x 260, doubled below to 1040 x 520. The
            // lower bound of 1 avoids dividing by zero for an empty frame.
            const double k =
                std::min(520 / std::max(w.bounds.width(), 1.0), 325 / std::max(w.bounds.height(), 1.0));
            requests.push_back(
                {w.id, QSizeF(w.bounds.width() * k * 2, w.bounds.height() * k * 2), QSizeF(520, 325)});
        }
        s->capture->captureCards(true, requests,
                                 [pictures](uint32_t id, const CardContent& c) { (*pictures)[id] = c; });
    }
    // The captures report through the callback and nothing here waits for them one by one. What
    // has not come after two seconds keeps its placeholder.
    co_await sleepFor{2.0};
    for (size_t i = 0; i < cards.size(); ++i)
        if (auto found = pictures->find(cardWindow[i]); found != pictures->end())
            cards[i].content = found->second;
    for (const RunningApp& app : apps) {
        if (cards.size() > 5)
            break;
        // An app that had a window among the chosen ones is not shown a second time as a bare
        // icon.
        if (withWindows.count(app.pid))
            continue;
        const QImage icon = iconOf(app.pid);
        if (icon.isNull())
            continue;
        SurfaceCard card;
        card.content = makePlaceholderCard(icon, 520, 325, 1);
        card.icon = icon;
        card.appIcon = icon;
        card.title = app.localizedName;
        cards.push_back(card);
    }
    // Everything below shows cards[1] as the current card, so two cards are the minimum. With
    // fewer the script ends with no picture written.
    if (cards.size() < 2)
        co_return;

    // Copied so that the worker has a function of its own; an unset one gives a null image, hence
    // a black backdrop.
    auto backdrop = s->desktopBackdrop;
    auto loading = onWorker([backdrop] { return backdrop ? backdrop(1600) : QImage(); });
    const QImage desktop = *co_await loading;

    // One container with the layout's surface over the desktop picture
    // (black for a layout whose background is black).
    auto makeSheet = [&](LayoutStyle layout, SwitcherSurface** surface) {
        // Returns a container without a parent, which the caller passes to stage at once so that a
        // window owns it. The surface handed back through the pointer lives inside the container
        // and dies with it.
        const StyleParameters style = StyleParameters::defaults(layout);
        auto* container = new Backdrop(style.background == BackgroundStyle::dark ? QImage() : desktop);
        container->resize(1440, 900);
        SwitcherSurface* view = makeSurface(layout, container);
        view->setGeometry(0, 0, 1440, 900);
        view->present(cards, 1, CardMode::windows, style, Appearance::dark, 2);
        // The title has to belong to the card at index 1, the same index present was given.
        view->setTitle(cards[1].title, cards[1].detail, false);
        *surface = view;
        return container;
    };

    std::vector<SheetEntry> layouts;
    for (LayoutStyle layout : allCases<LayoutStyle>()) {
        SwitcherSurface* surface = nullptr;
        std::unique_ptr<QWidget> window = stage(makeSheet(layout, &surface), QSize(1440, 900));
        // Gives the window time to appear and be painted before its pixels are read.
        co_await sleepFor{0.25};
        const uint32_t id = uint32_t(window->winId());
        auto shot = onWorker([screen, id] { return Render::take(screen, id, QSize(1440, 900)); });
        const QImage picture = *co_await shot;
        // Closed before the next layout is staged, so only one of these windows exists at a time.
        window.reset();
        // A layout that could not be captured is left out of the sheet, and the following ones
        // move up.
        if (picture.isNull())
            continue;
        OutputFiles::writeImage(folder + QLatin1Char('/') + rawValue(layout) + QStringLiteral(".png"),
                                picture, "PNG");
        layouts.push_back({title(layout), picture});
    }
    OutputFiles::writeImage(folder + QStringLiteral("/contact-sheet.png"), contactSheet(layouts, 4, 720, 450),
                            "PNG");

    std::vector<SheetEntry> motion;
    const double n = double(cards.size());
    for (LayoutStyle layout : {LayoutStyle::coverFlow, LayoutStyle::shelf, LayoutStyle::tiles}) {
        SwitcherSurface* surface = nullptr;
        std::unique_ptr<QWidget> window = stage(makeSheet(layout, &surface), QSize(1440, 900));
        // Only surfaces that are a CoverFlowView have the position to set; for another kind the
        // window is closed again as the loop goes on.
        auto* flow = dynamic_cast<CoverFlowView*>(surface);
        if (!flow)
            continue;
        // Two steps between neighbouring cards near the start, then two beyond the last index:
        // with 6 cards these are 5.5 and 5.8, while the last card is 5.
        for (double p : {1.0, 1.3, 1.6, n - 0.5, n - 0.2}) {
            // Target and position are equal and the velocity is zero, so the flow has no distance
            // left to travel during the wait and the frame shows exactly p.
            flow->target = p;
            flow->position = p;
            flow->velocity = 0;
            flow->layoutCards();
            co_await sleepFor{0.25};
            const uint32_t id = uint32_t(window->winId());
            auto shot = onWorker([screen, id] { return Render::take(screen, id, QSize(1440, 900)); });
            const QImage picture = *co_await shot;
            if (!picture.isNull())
                motion.push_back(
                    {title(layout) + QStringLiteral("  ") + QString::asprintf("%.1f", p), picture});
        }
    }
    // Five columns for the five positions, so each layout fills one row as long as all its
    // captures succeed.
    OutputFiles::writeImage(folder + QStringLiteral("/motion-sheet.png"), contactSheet(motion, 5, 576, 360),
                            "PNG");

    // The tour's pages and the settings, as the application makes them.
    struct Page {
        QString file;
        // Called only when the page's turn comes, so a preference set just before it is already in
        // force while the page is built.
        std::function<QWidget*()> make;
        QSize size;
        double wait;
    };
    std::vector<Page> pages;
    if (s->tourPage)
        for (int step = 0; step < 5; ++step)
            pages.push_back({QStringLiteral("onboarding-%1.png").arg(step + 1),
                             [s, step] { return s->tourPage(step); }, QSize(880, 620),
                             step == 0 ? 2.5 : 1.0});
    if (s->settingsPage) {
        pages.push_back({QStringLiteral("settings.png"), [s] { return s->settingsPage(QString(), 660); },
                         QSize(820, 660), 3.0});
        for (const char* name : {"appearance", "shortcuts", "windows", "permissions", "general"}) {
            // The pane name is captured by value because the lambda runs long after this loop is
            // over.
            const QString pane = QString::fromLatin1(name);
            pages.push_back({QStringLiteral("settings-") + pane + QStringLiteral(".png"),
                             [s, pane] { return s->settingsPage(pane, 2600); }, QSize(820, 2600), 1.5});
        }
    }
    Preferences& prefs = *s->prefs;
    // Read before anything changes it and put back on the last line, after both loops.
    const bool gestures = prefs.trackpadGestures();
    for (const Page& page : pages) {
        // The panes show the gesture settings in their enabled form.
        if (page.file.startsWith(QLatin1String("settings-")))
            prefs.setTrackpadGestures(true);
        std::unique_ptr<QWidget> window = stage(page.make(), page.size);
        co_await sleepFor{page.wait};
        const uint32_t id = uint32_t(window->winId());
        const QSize size = page.size;
        auto shot = onWorker([screen, id, size] { return Render::take(screen, id, size); });
        const QImage picture = *co_await shot;
        window.reset();
        OutputFiles::writeImage(folder + QLatin1Char('/') + page.file, picture, "PNG");
    }
    if (s->settingsPage) {
        // The Appearance pane once per layout; the layout is put back after.
        const LayoutStyle remembered = prefs.layout();
        for (LayoutStyle layout : allCases<LayoutStyle>()) {
            // Set before the pane is made, so that the pane is built with this layout as the
            // current one.
            prefs.setLayout(layout);
            std::unique_ptr<QWidget> window =
                stage(s->settingsPage(QStringLiteral("appearance"), 3000), QSize(820, 3000));
            co_await sleepFor{1.0};
            const uint32_t id = uint32_t(window->winId());
            auto shot = onWorker([screen, id] { return Render::take(screen, id, QSize(820, 3000)); });
            const QImage picture = *co_await shot;
            window.reset();
            OutputFiles::writeImage(folder + QStringLiteral("/appearance-") + rawValue(layout) +
                                        QStringLiteral(".png"),
                                    picture, "PNG");
        }
        prefs.setLayout(remembered);
    }
    // Only now, after the Appearance pictures, so those too are taken with the gestures enabled.
    prefs.setTrackpadGestures(gestures);
}

} // namespace bq::Jobs
