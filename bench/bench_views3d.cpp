// Frames of the 3D views as the panel draws them: the cover-flow and shelf
// rows gliding (1440 x 900 with 9 and 30 cards; a glide across 20 cards at
// 1920 x 1080 with reflections and glass; the first frame after present),
// and the tiles scene (1440 x 900 with 9 and 30 tiles; a spin of 12 tiles at
// 1920 x 1080; the frames drawn while it stands still). Each frame is the
// motion step plus a full render of the view's layer tree. The median, 90th
// percentile and worst frame are reported as counters (ms).
#include "surfaces/CoverFlowView.h"
#include "surfaces/TileSwitcherView.h"

#include "cards/CardPictures.h"
#include "platform/Dispatch.h"
#include "render/layers/Renderer.h"

#include "bench/support/SamplePictures.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace bq;

namespace {

using bench::gradientPicture;

// Window cards captured at the view's card box, as the controller builds them.
std::vector<SurfaceCard> cardsFor(SwitcherSurface& view, int n, const StyleParameters& style) {
    const QSizeF box = view.cardSize(CardMode::windows, style, n);
    std::vector<SurfaceCard> cards;
    for (int i = 0; i < n; ++i) {
        const QImage full = gradientPicture(1600, 1000, i);
        SurfaceCard card;
        CardContent c;
        const FittedSize fit = view.fittedCardSize(QSizeF(1600, 1000), box);
        c.image = downscaledImage(full, fit.size.width(), fit.size.height());
        c.reflection = makeReflection(c.image, 0);
        c.size = QSizeF(1600, 1000);
        c.isFramed = true;
        card.content = c;
        card.title = QString("App %1").arg(i);
        cards.push_back(std::move(card));
    }
    return cards;
}

double renderFrame(const SwitcherSurface& view, QImage& target, double time) {
    QElapsedTimer t;
    t.start();
    target.fill(Qt::transparent);
    QPainter p(&target);
    RenderOptions o;
    o.time = time;
    renderInto(p, *view.rootLayer(), o, target.height());
    p.end();
    benchmark::DoNotOptimize(target.constBits());
    return t.nsecsElapsed() / 1e6;
}

void report(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
    state.counters["worst_ms"] = ms.back();
}

// One display-link frame per iteration at 120 Hz (the motion step on the
// clock, then the render), after `beforeFrame` had its say.
void frames(benchmark::State& state, VirtualDispatch& clock, const SwitcherSurface& view, QImage& target,
            const std::function<void(int frame)>& beforeFrame) {
    std::vector<double> ms;
    int frame = 0;
    for (auto _ : state) {
        beforeFrame(frame++);
        QElapsedTimer t;
        t.start();
        clock.advance(1.0 / 120);
        const double step = t.nsecsElapsed() / 1e6;
        ms.push_back(step + renderFrame(view, target, clock.now()));
    }
    report(state, ms);
}

struct CoverCase {
    CoverFlowMode mode;
    QSize size;
    int cards;
    bool glass;
};

// The row glides card to card: each iteration is one display-link frame
// (the spring step and layout) and the render.
void glide(benchmark::State& state, CoverCase c) {
    VirtualDispatch clock;
    ScopedDispatch scoped(clock);
    clock.setNow(10);
    CoverFlowView view(c.mode);
    view.resize(c.size);
    StyleParameters style = StyleParameters::defaults(c.mode == CoverFlowMode::flow ? LayoutStyle::coverFlow
                                                                                    : LayoutStyle::shelf);
    if (c.glass) {
        style.background = BackgroundStyle::glass;
        style.reflection = 0.4;
    }
    view.present(cardsFor(view, c.cards, style), 0, CardMode::windows, style, Appearance::dark, 1);
    QImage target(c.size, QImage::Format_ARGB32_Premultiplied);
    renderFrame(view, target, clock.now());
    int next = 1;
    frames(state, clock, view, target, [&](int) {
        if (!view.isGliding()) {
            view.select(next);
            next = (next + 1) % c.cards;
        }
    });
}

void firstFrame(benchmark::State& state) {
    VirtualDispatch clock;
    ScopedDispatch scoped(clock);
    CoverFlowView view(CoverFlowMode::flow);
    view.resize(1920, 1080);
    StyleParameters style = StyleParameters::defaults(LayoutStyle::coverFlow);
    style.background = BackgroundStyle::glass;
    const std::vector<SurfaceCard> cards = cardsFor(view, 20, style);
    QImage target(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms;
    double presenting = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        view.present(cards, int(ms.size() % 20), CardMode::windows, style, Appearance::dark, 1);
        const double present = t.nsecsElapsed() / 1e6;
        presenting += present;
        ms.push_back(present + renderFrame(view, target, clock.now()));
    }
    state.counters["present_ms"] = presenting / std::max<size_t>(ms.size(), 1);
    report(state, ms);
}

struct TileCase {
    QSize size;
    int cards;
};

// Tiles stepping along the row, a spin whenever the pause allows; each
// iteration is one frame of the scene and the render.
void spin(benchmark::State& state, TileCase c) {
    VirtualDispatch clock;
    ScopedDispatch scoped(clock);
    clock.setNow(10);
    TileSwitcherView view;
    view.resize(c.size);
    StyleParameters style = StyleParameters::defaults(LayoutStyle::tiles);
    style.reflection = 0.5;
    view.present(cardsFor(view, c.cards, style), 0, CardMode::windows, style, Appearance::dark, 1);
    clock.advance(1);
    QImage target(c.size, QImage::Format_ARGB32_Premultiplied);
    int next = 1;
    frames(state, clock, view, target, [&](int frame) {
        if (frame % 60 == 0) { // a step every half second: every one spins
            view.select(next);
            next = (next + 1) % c.cards;
        }
    });
}

// Standing still: no frame of the scene is drawn at all.
void idle(benchmark::State& state) {
    VirtualDispatch clock;
    ScopedDispatch scoped(clock);
    clock.setNow(10);
    TileSwitcherView view;
    view.resize(1920, 1080);
    StyleParameters style = StyleParameters::defaults(LayoutStyle::tiles);
    view.present(cardsFor(view, 12, style), 0, CardMode::windows, style, Appearance::dark, 1);
    clock.advance(1);
    const int before = view.sceneView()->framesDrawn();
    for (auto _ : state)
        clock.advance(1.0);
    state.counters["frames_at_rest"] = view.sceneView()->framesDrawn() - before;
}

void registerAll() {
    for (CoverFlowMode mode : {CoverFlowMode::flow, CoverFlowMode::shelf})
        for (int n : {9, 30}) {
            const std::string name = std::string("CoverFlow/") +
                                     (mode == CoverFlowMode::flow ? "flow" : "shelf") + "/1440x900/" +
                                     std::to_string(n);
            benchmark::RegisterBenchmark(name.c_str(), glide, CoverCase{mode, {1440, 900}, n, false})
                ->Unit(benchmark::kMillisecond)
                ->Iterations(240);
        }
    benchmark::RegisterBenchmark("CoverFlow/glide/1920x1080/20/glass", glide,
                                 CoverCase{CoverFlowMode::flow, {1920, 1080}, 20, true})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(480);
    benchmark::RegisterBenchmark("CoverFlow/firstFrame/1920x1080/20", firstFrame)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    for (int n : {9, 30})
        benchmark::RegisterBenchmark(("Tiles/1440x900/" + std::to_string(n)).c_str(), spin,
                                     TileCase{{1440, 900}, n})
            ->Unit(benchmark::kMillisecond)
            ->Iterations(240);
    benchmark::RegisterBenchmark("Tiles/spin/1920x1080/12", spin, TileCase{{1920, 1080}, 12})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(480);
    benchmark::RegisterBenchmark("Tiles/idle/1920x1080/12", idle)->Iterations(5);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
