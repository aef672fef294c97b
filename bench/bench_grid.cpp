// Frame times of the row view at 1920 x 1080: 50 window cards on glass with a
// blurred backdrop, the selection plate springing between tiles, every frame
// of each move rendered until the spring rests (display-link steps of 1/120 s
// on a virtual clock, wall time measured per frame). Prints the median and
// the worst frame; the first frame after present (which builds the shadow
// caches) is reported on its own.
#include "surfaces/GridSwitcherView.h"

#include "platform/Dispatch.h"
#include "render/layers/Renderer.h"

#include "bench/support/SamplePictures.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace bq;

namespace {

CardContent picture(int w, int h, int i) {
    CardContent c;
    c.image = bench::documentPicture(w, h, i);
    c.size = QSizeF(w, h);
    c.isFramed = true;
    return c;
}

using bench::millisSince;

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    VirtualDispatch clock;
    ScopedDispatch scoped(clock);

    GridSwitcherView view(GridSwitcherView::Mode::row);
    view.resize(1920, 1080);
    view.show();
    QApplication::processEvents();

    StyleParameters style;
    style.background = BackgroundStyle::glass;
    style.dim = 0.25;
    const QSizeF box = view.cardSize(CardMode::windows, style, 50);
    std::vector<SurfaceCard> cards;
    for (int i = 0; i < 50; ++i) {
        // Captures arrive at the card box's pixel size, in a few window shapes.
        const double aspect = (i % 4 == 0) ? 1.0 : (i % 4 == 1) ? 1.6 : (i % 4 == 2) ? 1.33 : 2.2;
        SurfaceCard card;
        card.content = picture(int(box.height() * aspect), int(box.height()), i);
        card.title = QString("App %1").arg(i);
        card.detail = QString("Document %1 — a window title").arg(i);
        if (i % 7 == 0)
            card.badge = CardBadge::onDesktop(2);
        cards.push_back(card);
    }

    // The blurred screen under the panel, at a quarter of its resolution.
    QImage backdrop(480, 270, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&backdrop);
        QLinearGradient g(0, 0, 480, 270);
        g.setColorAt(0, QColor(30, 60, 120));
        g.setColorAt(1, QColor(160, 80, 60));
        p.fillRect(backdrop.rect(), g);
    }
    RenderOptions options;
    options.scale = 1;
    options.backdrop = &backdrop;
    options.backdropRect = QRectF(0, 0, 1920, 1080);

    auto t0 = std::chrono::steady_clock::now();
    view.present(cards, 0, CardMode::windows, style, Appearance::dark, 1);
    view.setTitle(cards[0].title, cards[0].detail, false);
    const double presentMs = millisSince(t0);
    options.time = clock.now();
    t0 = std::chrono::steady_clock::now();
    QImage first = render(*view.rootLayer(), options);
    const double firstMs = millisSince(t0);
    if (const char* png = std::getenv("BQ_BENCH_PNG")) // to look at the frame measured
        first.save(QString::fromLocal8Bit(png));

    // Each later frame repaints, into the kept picture, only what changed
    // since the last one, as the view does on screen.
    std::vector<double> frames;
    double repainted = 0;
    DrawnTree drawn = DrawnTree::of(*view.rootLayer(), options.time, 1, first.height());
    const int moves[] = {1, 2, 3, 10, 11, 20, 5, 30, 49, 0, 25, 26};
    for (int target : moves) {
        view.select(target);
        view.setTitle(cards[size_t(target)].title, cards[size_t(target)].detail, true);
        for (int step = 0; step < 240; ++step) {
            clock.advance(1.0 / 120);
            options.time = clock.now();
            t0 = std::chrono::steady_clock::now();
            DrawnTree now = DrawnTree::of(*view.rootLayer(), options.time, 1, first.height());
            const QRegion damage = now.changedSince(drawn) & first.rect();
            {
                QPainter p(&first);
                for (const QRect& r : damage) {
                    p.setCompositionMode(QPainter::CompositionMode_Source);
                    p.fillRect(r, Qt::transparent);
                    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
                    RenderOptions o = options;
                    o.clip = r;
                    renderInto(p, *view.rootLayer(), o, first.height());
                    repainted += double(r.width()) * r.height();
                }
            }
            drawn = std::move(now);
            frames.push_back(millisSince(t0));
            if (!view.rootLayer()->hasRunningAnimations(clock.now()))
                break;
        }
    }
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    const double worst = sorted.back();
    std::vector<double> rowYs;
    for (const QRectF& f : view.frames())
        if (std::find(rowYs.begin(), rowYs.end(), f.y()) == rowYs.end())
            rowYs.push_back(f.y());
    std::printf("bench_grid: row view, 50 cards (%zu rows, tile height %.0f), 1920x1080 frames\n",
                rowYs.size(), view.rowHeight());
    std::printf("  present: %.2f ms, first frame: %.2f ms (target < 16)\n", presentMs, firstMs);
    std::printf("  selection frames: %zu, median %.2f ms, worst %.2f ms (targets: median < 8, worst < 16); "
                "%.0f %% of the frame repainted on average\n",
                frames.size(), median, worst, 100 * repainted / frames.size() / (1920.0 * 1080));
    return (firstMs < 16 && median < 8 && worst < 16) ? 0 : 1;
}
