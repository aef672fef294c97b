// One frame of the cover row (9 perspective cards with reflections at
// 1440 x 900) and the blurred backdrop of a 1920 x 1080 screen capture.
#include "cards/CardPictures.h"
#include "render/layers/Backdrop.h"
#include "render/layers/Renderer.h"

#include "bench/support/SamplePictures.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>

#include <cmath>

using namespace bq;

namespace {

constexpr double kPi = 3.14159265358979323846;

using bench::gradientPicture;

struct Row {
    LayerPtr root = Layer::make();
    std::vector<LayerPtr> cards;
    double b = 403, c = 252;

    Row() {
        const double W = 1440, H = 900;
        root->setAnchorPoint({0, 0});
        root->setBounds(QRectF(0, 0, W, H));
        root->setBackgroundColor(QColor(0, 0, 0, 56));
        auto stage = Layer::make();
        stage->setFrame(QRectF(0, 0, W, H));
        stage->setSublayerTransform(Transform3D::perspective(3.6 * b));
        root->addSublayer(stage);
        for (int i = 0; i < 9; ++i) {
            QImage pic = downscaledImage(gradientPicture(1600, 1000, i), 806, 504);
            auto card = Layer::make();
            card->setBounds(QRectF(0, 0, b, c));
            card->setAnchorPoint({0.5, 0});
            card->setPosition({W / 2, H / 2 - c / 2});
            auto art = Layer::make();
            art->setFrame(QRectF(0, 0, b, c));
            art->setContents(pic);
            art->setCornerRadius(8);
            art->setMasksToBounds(true);
            card->addSublayer(art);
            auto refl = Layer::make();
            refl->setFrame(QRectF(0, -2 - 0.42 * c, b, 0.42 * c));
            refl->setContents(makeReflection(pic, 0));
            refl->setOpacity(0.4);
            card->addSublayer(refl);
            auto shade = Layer::make();
            shade->setFrame(QRectF(0, 0, b, c));
            shade->setBackgroundColor(Qt::black);
            card->addSublayer(shade);
            stage->addSublayer(card);
            cards.push_back(card);
        }
    }

    // The flow geometry for a position, as the cover view lays it out.
    void layout(double position) {
        for (size_t i = 0; i < cards.size(); ++i) {
            double l = double(i) - position;
            double g = l < 0 ? -1 : 1, a = std::fabs(l), e = std::min(a, 1.0);
            e = e * e * (3 - 2 * e);
            double beyond = std::max(a - 1, 0.0);
            double x = g * (beyond * b * 0.26 + e * b * 0.72);
            double z = -0.7 * e * b;
            cards[i]->setTransform(
                Transform3D::translation(x, 0, z).rotated(-(e * g * 50) * kPi / 180, 0, 1, 0));
            cards[i]->setZPosition(-a * 0.01);
            cards[i]->sublayers()[2]->setOpacity(std::min(beyond * 0.035 + e * 0.16, 0.45));
        }
    }
};

void BM_CoverFrame(benchmark::State& state) {
    Row row;
    double position = 4;
    QImage target(1440, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        position = position > 4.9 ? 3.1 : position + 0.05; // the row glides: every card moves each frame
        row.layout(position);
        target.fill(Qt::transparent);
        QPainter p(&target);
        RenderOptions o;
        renderInto(p, *row.root, o, 900);
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_CoverFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BackdropBlur(benchmark::State& state) {
    QImage capture = gradientPicture(1920, 1080, 3);
    for (auto _ : state) {
        auto b = Backdrop::make(capture, QRectF(0, 0, 1920, 1080));
        benchmark::DoNotOptimize(b->image.constBits());
    }
}
BENCHMARK(BM_BackdropBlur)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
