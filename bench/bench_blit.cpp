// The resampling of one large picture a frame, as an entrance's pop-in draws
// the flattened panel content: a 1527 x 314 premultiplied picture of cards
// with clear gaps between them, scaled from 0.985 to 1 about its centre into
// a 1920 x 1080 target. Reports nanoseconds per drawn target pixel, on one
// thread and shared out to the drawing threads (wall and process CPU time),
// and for smaller and larger pictures where sharing rows out starts to pay.
#include "render/layers/DrawingPool.h"
#include "render/layers/PerspectiveBlit.h"

#include "bench/support/SamplePictures.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <chrono>
#include <ctime>

using namespace bq;

namespace {

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Twelve cards in a row, clear between them and around their rounded
// corners; `shadowed` gives each a soft translucent shadow and a caption
// below, so that most of the picture is neither clear nor opaque.
QImage panelContent(int w, int h, bool shadowed = false) {
    QImage pic(w, h, QImage::Format_ARGB32_Premultiplied);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QImage page = bench::gradientPicture(w, h, 5);
    const double pitch = w / 12.0;
    for (int i = 0; i < 12; ++i) {
        const QRectF r(i * pitch + 8, 12, pitch - 16, h - 48);
        if (shadowed) {
            for (int k = 8; k > 0; --k) {
                p.setBrush(QColor(0, 0, 0, 10));
                p.drawRoundedRect(r.adjusted(-k, -k + 3, k, k + 3), 10 + k, 10 + k);
            }
            p.setBrush(QColor(255, 255, 255, 150));
            p.drawRoundedRect(QRectF(r.left() + 10, r.bottom() + 14, r.width() - 20, 14), 4, 4);
        }
        p.setBrush(QBrush(page));
        p.drawRoundedRect(r, 10, 10);
    }
    return pic;
}

// The pop-in's maps: 0.985 to 1 over ten frames, about the picture's centre
// on the screen (the last one left out: unscaled, it is a plain blend).
QTransform popIn(int frame, QSize picture, QSize screen) {
    const double s = 0.985 + 0.015 * (frame % 10) / 10.0;
    const QPointF c(screen.width() / 2.0, screen.height() / 2.0 + 0.37);
    return QTransform::fromTranslate(-picture.width() / 2.0, -picture.height() / 2.0) *
           QTransform::fromScale(s, s) * QTransform::fromTranslate(c.x(), c.y());
}

// state.range(0), range(1): picture size; range(2): 1 to share rows out to
// the drawing threads, 0 for one thread.
void BM_PopInFrame(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    const QImage picture = panelContent(w, h);
    QImage target(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    target.fill(QColor(30, 30, 40, 200));
    prepareDrawingThreads();
    const DrawingAlone alone(state.range(2) == 0);
    int frame = 0;
    qint64 pixels = 0;
    const double cpu0 = processSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const QTransform map = popIn(frame++, picture.size(), target.size());
        blitImage(target, target.rect(), picture, map, 1.0);
        const QRectF drawn = map.mapRect(QRectF(picture.rect()));
        pixels += qint64(drawn.width() * drawn.height());
        benchmark::DoNotOptimize(target.constBits());
    }
    const double wall = bench::millisSince(wall0) / 1e3, cpu = processSeconds() - cpu0;
    state.counters["wall_ns/px"] = wall * 1e9 / double(std::max<qint64>(1, pixels));
    state.counters["cpu_ns/px"] = cpu * 1e9 / double(std::max<qint64>(1, pixels));
}
// The panel of twelve windows.
BENCHMARK(BM_PopInFrame)
    ->ArgsProduct({{1527}, {314}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
// Smaller and larger pictures, for where sharing rows out starts to pay.
BENCHMARK(BM_PopInFrame)
    ->Args({500, 103, 0})
    ->Args({500, 103, 1})
    ->Args({1100, 226, 0})
    ->Args({1100, 226, 1})
    ->Args({1900, 640, 0})
    ->Args({1900, 640, 1})
    ->Args({1900, 1000, 0})
    ->Args({1900, 1000, 1})
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// One thread, the panel's picture at scale range(0) / 1000 about the
// screen's centre; range(1) = 1 adds a hair of shear, which sends it down
// the path for any affine map (as turned cards take), for comparison;
// range(2) = 1 draws the shadowed picture, 2 a window's picture of the same
// size, opaque up to its edges; range(3): the opacity in percent (a
// spotlight fading in).
void BM_ScaledPicture(benchmark::State& state) {
    const QImage picture = state.range(2) == 2 ? bench::gradientPicture(1527, 314, 2)
                                               : panelContent(1527, 314, state.range(2) != 0);
    QImage target(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    target.fill(QColor(30, 30, 40, 200));
    const DrawingAlone alone(true);
    const double s = double(state.range(0)) / 1000;
    const QTransform map = QTransform::fromTranslate(-1527 / 2.0, -314 / 2.0) *
                           QTransform(s, state.range(1) ? 1e-7 : 0, 0, s, 0, 0) *
                           QTransform::fromTranslate(960.3, 540.4);
    const QRectF drawn = map.mapRect(QRectF(picture.rect())) & QRectF(target.rect());
    const auto wall0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        blitImage(target, target.rect(), picture, map, double(state.range(3)) / 100);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["ns/px"] =
        bench::millisSince(wall0) * 1e6 / (double(state.iterations()) * drawn.width() * drawn.height());
}
BENCHMARK(BM_ScaledPicture)
    ->ArgsProduct({{985, 500, 1200}, {0, 1}, {0, 1}, {100}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScaledPicture)->ArgsProduct({{910}, {0, 1}, {0, 1, 2}, {50}})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
