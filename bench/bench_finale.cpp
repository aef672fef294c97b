// Frames of the tour's finale at 880 x 620, the tour window's size: every
// 1/120 s of the logo animation (0 to 5.45 s) posed and drawn as the page
// shows it, and the whole page drawn around it. The animation asks for 120
// frames a second, so a frame has 8 ms. Median, 90th percentile and worst
// frame are reported as counters (ms).
#include "onboarding/FinalePage.h"
#include "onboarding/LogoAssembly.h"
#include "onboarding/OnboardingModel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <vector>

using namespace bq;

namespace {

// Six app icons with some detail, as the welcome page hands them over.
std::vector<QImage> icons() {
    std::vector<QImage> out;
    for (int i = 0; i < 6; ++i) {
        QImage img(768, 768, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 768, 768);
        g.setColorAt(0, QColor::fromHsv(i * 60, 160, 230));
        g.setColorAt(1, QColor::fromHsv(i * 60 + 30, 200, 120));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(80, 80, 608, 608), 140, 140);
        out.push_back(img);
    }
    return out;
}

void report(benchmark::State& state, std::vector<double>& ms) {
    std::sort(ms.begin(), ms.end());
    if (ms.empty())
        return;
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
    state.counters["worst_ms"] = ms.back();
    state.counters["target_ms"] = 8;
}

void BM_FinaleLogoFrame(benchmark::State& state) {
    LogoAssembly logo(icons(), 456, 220, {});
    logo.setViewport(QSizeF(880, 456), 1);
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (int k = 0; k * (1.0 / 120) <= 5.45; ++k) {
            QElapsedTimer t;
            t.start();
            logo.renderAt(k / 120.0);
            ms.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    report(state, ms);
}

void BM_FinalePageFrame(benchmark::State& state) {
    OnboardingModel model(OnboardingServices{});
    FinalePage page(model);
    page.logo().setViewport(QSizeF(880, 456), 1);
    page.handle(FinaleCue::tile);
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        // The page as it stands with the cube turning over the dark tile.
        for (int k = int(3.15 * 120); k * (1.0 / 120) <= 4.75; ++k) {
            QElapsedTimer t;
            t.start();
            page.logo().renderAt(k / 120.0);
            const QImage frame = page.snapshot(1);
            benchmark::DoNotOptimize(frame.constBits());
            ms.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    report(state, ms);
}

} // namespace

BENCHMARK(BM_FinaleLogoFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FinalePageFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
