// Frame times at 1920 x 1080 on a virtual clock (display-link steps of
// 1/120 s, wall time per frame):
//  - the list view stepping its selection through 200 rows, every frame of
//    each step's colour fade rendered until it rests;
//  - what the window spotlight adds to a selection change: its own layer
//    (ring, shadow, lifted picture) drawn while it slides between windows,
//    and its fade-in.
// Prints medians and worst frames; exits non-zero when a target is missed.
#include "surfaces/ListSwitcherView.h"
#include "switcher/WindowSpotlight.h"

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

using bench::millisSince;

struct Stats {
    double median = 0, worst = 0;
    size_t count = 0;
};

Stats stats(std::vector<double> v) {
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.back(), v.size()};
}

// Renders `root` every 1/120 s until nothing moves (at most `limit` frames).
void frames(Layer& root, VirtualDispatch& clock, std::vector<double>& out, int limit = 240) {
    for (int step = 0; step < limit; ++step) {
        clock.advance(1.0 / 120);
        const auto t0 = std::chrono::steady_clock::now();
        QImage frame = render(root, clock.now(), 1);
        out.push_back(millisSince(t0));
        if (!root.hasRunningAnimations(clock.now()))
            break;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    VirtualDispatch clock;
    ScopedDispatch scoped(clock);

    // --- the list view, 200 rows
    ListSwitcherView list;
    list.resize(1920, 1080);
    list.show();
    QApplication::processEvents();
    StyleParameters style = StyleParameters::defaults(LayoutStyle::list);
    const QSizeF box = list.cardSize(CardMode::windows, style, 200);
    std::vector<SurfaceCard> cards;
    for (int i = 0; i < 200; ++i) {
        SurfaceCard card;
        CardContent c;
        c.image = bench::documentPicture(int(box.width()), int(box.width() / 1.6), i);
        c.size = QSizeF(c.image.size());
        c.isFramed = true;
        card.content = c;
        card.appIcon = bench::documentPicture(64, 64, i + 3);
        card.title = QString("App %1").arg(i % 9);
        card.detail = QString("Document %1 — a window title  \u00B7  Desktop 2").arg(i);
        if (i % 7 == 0)
            card.badge = CardBadge::onDesktop(2);
        cards.push_back(card);
    }
    list.present(cards, 0, CardMode::windows, style, Appearance::dark, 1);
    render(*list.rootLayer(), clock.now(), 1); // the first frame builds the caches
    std::vector<double> listFrames;
    for (int i = 1; i < 200; ++i) {
        list.select(i);
        list.setTitle(cards[size_t(i)].title, cards[size_t(i)].detail, true);
        frames(*list.rootLayer(), clock, listFrames);
    }
    const Stats l = stats(listFrames);
    std::printf("bench_list_spotlight: list view, 200 rows, 1920x1080\n");
    std::printf("  selection frames: %zu, median %.2f ms, worst %.2f ms (targets: median < 4, worst < 16)\n",
                l.count, l.median, l.worst);

    // --- the spotlight's own drawing during selection changes
    QWidget host;
    host.resize(1920, 1080);
    host.show();
    WindowSpotlight spot(&host);
    const QRectF screen(0, 0, 1920, 1080);
    const QRectF windows[] = {{80, 90, 900, 640}, {1000, 200, 800, 600}, {300, 500, 1200, 520}};
    const QImage pictures[] = {bench::documentPicture(900, 640, 1), bench::documentPicture(800, 600, 2),
                               bench::documentPicture(1200, 520, 3)};
    std::vector<double> spotFrames;
    spot.show(1, screen, 1, pictures[0], true, windows[0]);
    frames(*spot.view().rootLayer(), clock, spotFrames);
    for (int k = 0; k < 12; ++k) {
        const int i = (k + 1) % 3;
        spot.show(uint32_t(i + 1), screen, 1, pictures[i], true, windows[i]);
        frames(*spot.view().rootLayer(), clock, spotFrames);
    }
    const Stats s = stats(spotFrames);
    std::printf("  spotlight added per frame while it moves: %zu frames, median %.2f ms, worst %.2f ms "
                "(target < 3)\n",
                s.count, s.median, s.worst);
    return (l.median < 4 && l.worst < 16 && s.median < 3) ? 0 : 1;
}
