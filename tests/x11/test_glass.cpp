// The glass and the blurred backdrop on the private desktop, read from the
// root window as a screenshot would: the blur leaves no row of the screen
// readable, a compositor shows the live desktop through the panel's clear
// parts, and the light search bar's text keeps its contrast.
#include "support/ScreenPixels.h"
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include "platform/Dispatch.h"
#include "preferences/Preferences.h"
#include "surfaces/GridSwitcherView.h"
#include "surfaces/SearchBar.h"
#include "switcher/SwitcherPanel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using namespace bq;
using namespace bq::xtest;

namespace {

// Pictures for a person to look at, under out/ of the source tree.
void keep(const QImage& image, const QString& name) {
    const char* source = std::getenv("BQ_SOURCE_DIR");
    const QDir dir(QString::fromLocal8Bit(source ? source : ".") + QStringLiteral("/out/x11"));
    QDir().mkpath(dir.path());
    image.save(dir.filePath(name));
}

// WCAG relative luminance and contrast ratio.
double luminance(QRgb c) {
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The mean step between neighbouring pixels of row y over the columns that
// `keepColumn` accepts: high where text is sharp, low once it is blurred.
double rowDetail(const QImage& img, int y, const std::function<bool(int)>& keepColumn) {
    double sum = 0;
    int n = 0;
    for (int x = 0; x + 1 < img.width(); ++x) {
        if (!keepColumn(x) || !keepColumn(x + 1))
            continue;
        sum += std::abs(qGray(img.pixel(x, y)) - qGray(img.pixel(x + 1, y)));
        ++n;
    }
    return n ? sum / n : 0;
}

class Glass : public ::testing::Test {
protected:
    void SetUp() override { desk = std::make_unique<XDesktop>(); }
    // The switcher, once the test's windows are there.
    void startSwitcher(xcb_window_t active) {
        session = std::make_unique<SwitchSession>();
        ASSERT_TRUE(session->ok());
        ASSERT_TRUE(session->registerShortcuts());
        desk->activate(active);
        ASSERT_TRUE(spinUntil([&] { return desk->activeWindow() == active; }));
    }
    void TearDown() override {
        xdotoolAsync({"keyup", "alt"});
        if (session)
            session.reset();
        desk.reset();
    }
    SwitcherController& ctl() { return *session->controller; }
    void open() {
        ASSERT_TRUE(xdotoolAsync({"keydown", "alt", "key", "Tab"}));
        ASSERT_TRUE(spinUntil([&] { return ctl().isVisible() && ctl().panel()->isOrderedIn(); }));
    }
    void close() {
        ASSERT_TRUE(xdotoolAsync({"key", "Escape", "keyup", "alt"}));
        ASSERT_TRUE(spinUntil([&] { return !ctl().isActive() && !ctl().panel()->isOrderedIn(); }));
    }
    // A screenshot once the open panel has painted (it differs from `before` at `probe`).
    QImage shownOver(const QImage& before, QPoint probe) {
        QImage during;
        spinUntil([&] {
            during = rootImage(desk->conn(), desk->root());
            return !during.isNull() && during.pixel(probe) != before.pixel(probe);
        });
        settled();
        return rootImage(desk->conn(), desk->root());
    }
    // Waits for the entrance spring of the cards and the frames it asked for.
    void settled() {
        SwitcherSurface* surface = ctl().surface();
        spinUntil([&] { return surface && !surface->rootLayer()->hasRunningAnimations(Dispatch::time()); });
        session->settleTimers(0.5);
    }

    std::unique_ptr<XDesktop> desk;
    std::unique_ptr<SwitchSession> session;
};

TEST_F(Glass, TheBlurredBackdropLeavesNoRowReadable) {
    // Terminals full of text, tiled over the whole screen.
    std::vector<xcb_window_t> terminals;
    for (int i = 0; i < 6; ++i) {
        const int x = (i % 3) * 640, y = (i / 3) * 540;
        auto w = desk->startXterm(QStringLiteral("text %1").arg(i), QStringLiteral("XTerm"),
                                  {QStringLiteral("-geometry"), QStringLiteral("105x38+%1+%2").arg(x).arg(y),
                                   QStringLiteral("-e"), QStringLiteral("sh"), QStringLiteral("-c"),
                                   QStringLiteral("ls -lR /usr/share | head -400; exec sleep 600")});
        ASSERT_TRUE(w);
        terminals.push_back(*w);
    }
    startSwitcher(terminals.back());
    session->prefs->setLayout(LayoutStyle::row);
    StyleParameters style = StyleParameters::defaults(LayoutStyle::row);
    style.background = BackgroundStyle::blur;
    style.dim = 0.3;
    session->prefs->setStyle(style);
    QImage clean;
    ASSERT_TRUE(spinUntil([&] {
        clean = rootImage(desk->conn(), desk->root());
        return !clean.isNull() && rowDetail(clean, clean.height() - 40, [](int) { return true; }) > 8;
    })) << "the terminals show their text";

    open();
    const QImage blurred = shownOver(clean, QPoint(clean.width() / 2, 20));
    keep(clean, QStringLiteral("glass-blur-before.png"));
    keep(blurred, QStringLiteral("glass-blur.png"));
    // The cards and their caption show windows sharply on purpose: rows are
    // compared outside the glass panel that holds them.
    auto* grid = dynamic_cast<GridSwitcherView*>(ctl().surface());
    ASSERT_TRUE(grid);
    const QRectF panel = grid->toWidgetRect(grid->panelFrame());
    const QRect cards =
        QRect(grid->mapToGlobal(panel.topLeft().toPoint()), panel.size().toSize()).adjusted(-30, -30, 30, 30);
    std::vector<double> sharp;
    for (int y = 0; y < clean.height(); ++y)
        sharp.push_back(rowDetail(clean, y, [](int) { return true; }));
    std::sort(sharp.begin(), sharp.end());
    const double typical = sharp[sharp.size() * 3 / 4]; // a row through text
    ASSERT_GT(typical, 8);
    int worstRow = -1;
    double worst = 0;
    for (int y = 0; y < blurred.height(); ++y) {
        const bool crossesCards = y >= cards.top() && y <= cards.bottom();
        const double detail = rowDetail(
            blurred, y, [&](int x) { return !crossesCards || x < cards.left() || x > cards.right(); });
        if (detail > worst)
            worst = detail, worstRow = y;
    }
    EXPECT_LT(worst, typical * 0.12) << "row " << worstRow << " is still sharp (" << worst << " against "
                                     << typical << " for text)";
    close();
}

TEST_F(Glass, UnderACompositorTheLiveDesktopShowsThroughTheClearParts) {
    if (QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("command -v picom")}) !=
        0)
        GTEST_SKIP() << "picom is not installed (tools/deps.sh installs it)";
    const int64_t clock =
        desk->start(QStringLiteral("xclock"), {QStringLiteral("-update"), QStringLiteral("1"),
                                               QStringLiteral("-geometry"), QStringLiteral("220x220+30+30")});
    ASSERT_TRUE(clock && desk->waitForWindowOf(clock));
    auto behind = desk->startXterm(QStringLiteral("behind"), QStringLiteral("XTerm"),
                                   {QStringLiteral("-geometry"), QStringLiteral("80x24+700+400")});
    auto other = desk->startXterm(QStringLiteral("front"), QStringLiteral("XTerm"),
                                  {QStringLiteral("-geometry"), QStringLiteral("80x24+900+500")});
    ASSERT_TRUE(behind && other);
    const int64_t picom =
        desk->start(QStringLiteral("picom"), {QStringLiteral("--backend"), QStringLiteral("xrender"),
                                              QStringLiteral("--no-fading-openclose")});
    ASSERT_TRUE(picom);
    auto* interned =
        xcb_intern_atom_reply(desk->conn(), xcb_intern_atom(desk->conn(), 0, 13, "_NET_WM_CM_S0"), nullptr);
    ASSERT_TRUE(interned);
    const xcb_atom_t selection = interned->atom;
    free(interned);
    ASSERT_TRUE(spinUntil([&] {
        auto* r = xcb_get_selection_owner_reply(desk->conn(),
                                                xcb_get_selection_owner(desk->conn(), selection), nullptr);
        const bool owned = r && r->owner != XCB_NONE;
        free(r);
        return owned;
    })) << "picom owns _NET_WM_CM_S0";
    // Stacked clock, behind, front: Alt+Tab selects "behind", so the
    // spotlight's still copy of the selected window is not over the clock.
    startSwitcher(*other);
    session->prefs->setLayout(LayoutStyle::row);
    StyleParameters style = StyleParameters::defaults(LayoutStyle::row);
    style.dim = 0; // the panel is clear around its glass
    session->prefs->setStyle(style);

    const QRect face(40, 40, 200, 200); // the clock, well away from the row of cards
    const QImage before = rootImage(desk->conn(), desk->root());
    open();
    ASSERT_TRUE(ctl().panel()->isTranslucent()) << "an ARGB panel under a compositor";
    const SwitchItem& selected = ctl().items().at(size_t(ctl().selection()));
    ASSERT_TRUE(selected.window && selected.window->id == *behind) << "the clock is not the one selected";
    const QImage first = shownOver(before, QPoint(before.width() / 2, before.height() / 2));
    QImage later;
    // The clock's hands move within a second or two; a still picture never does.
    const bool ticks = spinUntil([&] {
        later = rootImage(desk->conn(), desk->root());
        return !later.isNull() && later.copy(face) != first.copy(face);
    });
    keep(first, QStringLiteral("glass-composited.png"));
    EXPECT_TRUE(ticks) << "the clock keeps ticking behind the open panel";
    close();
    desk->stop(picom);
}

TEST_F(Glass, TheLightSearchBarKeepsItsTextLegible) {
    std::optional<xcb_window_t> last;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(last = desk->startXterm(QStringLiteral("search %1").arg(i)));
    startSwitcher(*last);
    session->prefs->setTheme(Theme::light);
    session->prefs->setLayout(LayoutStyle::row);
    session->prefs->setReleaseAction(ReleaseAction::keepOpen); // typing without Alt held
    ASSERT_TRUE(xdotoolAsync({"key", "alt+Tab"}));
    ASSERT_TRUE(spinUntil([&] { return ctl().isVisible(); }));
    ASSERT_TRUE(xdotoolAsync({"type", "se"}));
    SearchBar* bar = ctl().searchBar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(spinUntil([&] { return bar->isVisible() && !bar->countPill().isHidden(); }));
    settled();
    const QImage shot = rootImage(desk->conn(), desk->root());
    keep(shot, QStringLiteral("glass-search-light.png"));
    // Layer frames (y up, in the bar's glass) to screen pixels.
    const QRectF glass = bar->toWidgetRect(bar->glass().frame());
    const QPoint origin = bar->mapToGlobal(glass.topLeft().toPoint());
    auto onScreen = [&](const QRectF& inGlass) {
        return QRect(origin + QPoint(int(inGlass.x()), int(glass.height() - inGlass.bottom())),
                     inGlass.size().toSize());
    };
    auto darkest = [&](const QRect& r) {
        QRgb best = qRgb(255, 255, 255);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(shot.pixel(x, y)) < qGray(best))
                    best = shot.pixel(x, y);
        return best;
    };
    const QRect text = onScreen(bar->text().frame());
    const QRgb barColour = shot.pixel(origin + QPoint(30, int(glass.height()) - 6));
    const QRect pill = onScreen(bar->countPill().frame());
    const QRgb pillColour = shot.pixel(pill.left() + 4, pill.center().y());
    const QRect count = onScreen(bar->count().frame());
    EXPECT_GT(qGray(barColour), 170) << "a light bar";
    EXPECT_GE(contrast(darkest(text), barColour), 4.5) << "the query on the bar";
    EXPECT_GE(contrast(darkest(count), pillColour), 4.5) << "the count on its pill";
    // Escape steps back: the query, then search, then the switch.
    for (int i = 0; i < 3 && ctl().isActive(); ++i) {
        ASSERT_TRUE(xdotoolAsync({"key", "Escape"}));
        spinUntil([&] { return !ctl().searchActive() || !ctl().isActive(); });
    }
    EXPECT_TRUE(spinUntil([&] { return !ctl().isActive(); }));
}

} // namespace
