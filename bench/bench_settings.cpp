// The settings window's costs:
//  - request to window mapped: with the app running among 12 xterms, the
//    reopen request (what a second start sends) until the settings window
//    is mapped, then closed again; repeated;
//  - a slider drag in the Appearance pane: 60 changes of the size slider,
//    each timed until the pane's live preview has drawn its next frame
//    (with the six style tiles alive beside it);
//  - live preview frames: the Appearance pane's seven previews (the pinned
//    one and six style tiles, each a real switcher view in a miniature) of
//    12 window pictures, cycling their selection; every frame of each
//    step's motion is drawn (virtual clock, 60 frames a second).
// Prints medians and worst cases; exits non-zero when a target is missed.
#include "DesktopDriver.h"

#include "platform/Defaults.h"
#include "platform/Dispatch.h"
#include "platform/DistributedNotifications.h"
#include "platform/TrackpadSettings.h"
#include "platform/x11/X11DistributedNotifications.h"
#include "preferences/Preferences.h"
#include "settings/AppearancePane.h"
#include "settings/Miniature.h"
#include "settings/PreviewModel.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsRows.h"
#include "settings/SurfacePreview.h"

#include "cards/CardPictures.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QSlider>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

using namespace bq;

namespace {

double median(std::vector<double> v) {
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double worst(const std::vector<double>& v) {
    return v.empty() ? -1 : *std::max_element(v.begin(), v.end());
}

QImage windowPicture(int w, int h, int i) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(250, 250, 250));
    QPainter p(&img);
    p.fillRect(QRect(0, 0, w, h / 10), QColor::fromHsv((i * 37) % 360, 160, 200));
    for (int y = h / 5; y < h; y += h / 12)
        p.fillRect(QRect(w / 12, y, w * 7 / 10, std::max(1, h / 50)), QColor(200, 200, 205));
    return img;
}

// The settings window mapped after a reopen request; milliseconds each time.
std::vector<double> mappedTimes(int runs) {
    std::vector<double> out;
    bench::Watcher x;
    if (!x.open())
        return out;
    std::vector<std::unique_ptr<QProcess>> terms;
    for (int i = 0; i < 12; ++i) {
        terms.push_back(std::make_unique<QProcess>());
        terms.back()->start("xterm", {"-T", QString("term %1").arg(i)});
    }
    x.waitForClients(12, 20);
    QProcess app;
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(qEnvironmentVariable("BQ_BINARY"), {});
    const QString status = qEnvironmentVariable("XDG_CACHE_HOME") + "/app.brisquander/shortcuts.txt";
    for (int i = 0; i < 200 && !QFile::exists(status); ++i)
        bench::pause(0.05);
    bench::pause(1.5); // past the warm-up
    x11::X11DistributedNotifications bus;
    for (int r = 0; r < runs; ++r) {
        x.drain();
        const double t0 = bench::now();
        bus.post(reopenCommandNotification);
        xcb_window_t w = 0;
        const std::optional<double> mapped = x.waitForMap(5, false, &w);
        if (!mapped)
            break;
        out.push_back((*mapped - t0) * 1000);
        bench::pause(0.3);
        QProcess::execute("wmctrl", {"-c", "Brisquander"});
        x.waitForUnmap(w, 5);
        bench::pause(0.5); // the teardown and the memory relief after it
    }
    app.terminate();
    app.waitForFinished(5000);
    for (auto& t : terms) {
        t->terminate();
        t->waitForFinished(2000);
    }
    return out;
}

// Milliseconds per preview frame.
std::vector<double> previewFrames(int cycles) {
    VirtualDispatch clock;
    ScopedDispatch scope(clock);
    std::vector<SurfaceCard> cards;
    for (int i = 0; i < 12; ++i) {
        SurfaceCard c;
        CardContent content;
        content.image = windowPicture(1280, 800, i);
        content.reflection = makeReflection(content.image, 0);
        content.size = QSizeF(320, 200);
        content.isFramed = true;
        c.content = content;
        c.title = QString("App %1").arg(i);
        c.detail = QString("Window %1").arg(i);
        cards.push_back(c);
    }
    struct Preview {
        std::unique_ptr<Miniature> mini;
        SurfacePreview* preview;
    };
    const std::pair<LayoutStyle, QSize> layout[] = {
        {LayoutStyle::row, {549, 196}},          {LayoutStyle::coverFlow, {170, 106}},
        {LayoutStyle::tiles, {170, 106}},        {LayoutStyle::row, {170, 106}},
        {LayoutStyle::magneticGrid, {170, 106}}, {LayoutStyle::list, {170, 106}},
        {LayoutStyle::apps, {170, 106}}};
    std::vector<Preview> previews;
    for (auto [style, size] : layout) {
        auto* p = new SurfacePreview;
        auto mini = std::make_unique<Miniature>(style == LayoutStyle::row && size.width() > 300 ? 1.0 : 1.3,
                                                std::unique_ptr<MiniatureContent>(p));
        SettingsPalette::applyAppearance(mini.get(), true);
        mini->resize(size);
        mini->show();
        SurfacePreview::Fields f;
        f.layout = style;
        f.cards = cards;
        f.style = StyleParameters::defaults(style);
        f.windowMode = style != LayoutStyle::apps;
        f.running = true;
        p->update(f);
        previews.push_back({std::move(mini), p});
    }
    for (Preview& p : previews)
        p.preview->waitForFitting();
    clock.runPending();
    std::vector<double> out;
    std::vector<QImage> targets;
    for (Preview& p : previews)
        targets.emplace_back(p.mini->size(), QImage::Format_ARGB32_Premultiplied);
    for (int c = 0; c < cycles; ++c) {
        for (Preview& p : previews)
            p.preview->tick();
        for (int frame = 0; frame < 24; ++frame) {
            clock.advance(1.0 / 60);
            for (size_t i = 0; i < previews.size(); ++i) {
                const auto t0 = std::chrono::steady_clock::now();
                previews[i].mini->render(&targets[i]);
                out.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            }
        }
    }
    return out;
}

// Milliseconds from a slider step to the live preview's frame drawn.
std::vector<double> sliderDrag() {
    VirtualDispatch clock;
    ScopedDispatch scope(clock);
    PreviewSources sources;
    sources.runningApps = [] {
        std::vector<RunningApp> apps;
        for (int i = 0; i < 6; ++i) {
            RunningApp a;
            a.pid = 100 + i;
            a.localizedName = QString("App %1").arg(i);
            a.activationPolicy = ActivationPolicy::regular;
            apps.push_back(a);
        }
        return apps;
    };
    sources.canCapture = [] { return true; };
    sources.windows = [](const std::vector<RunningApp>&, bool, int limit) {
        std::vector<WindowInfo> out;
        for (int i = 0; i < limit; ++i) {
            WindowInfo w;
            w.id = uint32_t(10 + i);
            w.pid = 100 + i % 6;
            w.bounds = QRectF(0, 0, 1280, 800);
            w.title = QString("Window %1").arg(i);
            out.push_back(w);
        }
        return out;
    };
    sources.capture = [](std::vector<CaptureRequest> requests, WindowCapture::Deliver deliver) {
        for (const CaptureRequest& r : requests) {
            CardContent c;
            c.image = windowPicture(int(r.pixelSize.width()), int(r.pixelSize.height()), int(r.id));
            c.size = r.box;
            c.isFramed = true;
            deliver(r.id, c);
        }
        return CaptureBatch();
    };
    PreviewModel preview(sources);
    Preferences prefs(Defaults::standard(), TrackpadSettings::current());
    prefs.applyLayout(LayoutStyle::coverFlow);
    AppearancePane pane(prefs, preview);
    pane.resize(605, 660);
    pane.show();
    preview.setShowing(true);
    preview.refresh();
    clock.runPending();
    pane.livePreview()->waitForFitting();
    clock.runPending();
    QImage frame(pane.previewBox()->size(), QImage::Format_ARGB32_Premultiplied);
    QSlider* size = pane.slider("Size")->slider();
    std::vector<double> out;
    for (int i = 0; i < 60; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        size->setValue(200 + i * 10);
        clock.runPending(); // the pane shows the stored value, the preview presents it
        pane.previewBox()->render(&frame);
        out.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        clock.advance(1.0 / 60);
    }
    prefs.applyLayout(LayoutStyle::coverFlow);
    return out;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int status = 0;
    const std::vector<double> frames = previewFrames(12);
    std::printf(
        "preview frame (7 previews of 12 windows, cycling): median %.2f ms, worst %.2f ms over %zu frames "
        "(target median < 8 ms)\n",
        median(frames), worst(frames), frames.size());
    if (!(median(frames) < 8))
        status = 1;
    const std::vector<double> drag = sliderDrag();
    std::printf(
        "size slider, 60 changes, to the live preview's frame (six tiles alive): median %.2f ms, worst "
        "%.2f ms (target median < 16 ms)\n",
        median(drag), worst(drag));
    if (!(median(drag) < 16))
        status = 1;
    if (qEnvironmentVariableIsSet("BQ_BINARY") && qEnvironmentVariableIsSet("DISPLAY")) {
        const std::vector<double> mapped = mappedTimes(10);
        std::printf(
            "reopen request to settings window mapped, 12 xterms: median %.1f ms, worst %.1f ms over %zu "
            "runs (target < 300 ms)\n",
            median(mapped), worst(mapped), mapped.size());
        if (mapped.empty() || !(worst(mapped) < 300))
            status = 1;
    }
    return status;
}
