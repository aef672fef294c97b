// The glass and the blurred backdrop on the private desktop, read from the
// root window as a screenshot would: the blur leaves no row of the screen
// readable, a compositor shows the live desktop through the panel's clear
// parts, and the light search bar's text keeps its contrast.
#include "support/ScreenPixels.h"
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include "platform/Dispatch.h"
#include "preferences/Preferences.h"
#include "render/layers/Backdrop.h"
#include "surfaces/Glass.h"
#include "surfaces/GridSwitcherView.h"
#include "surfaces/ListSwitcherView.h"
#include "surfaces/SearchBar.h"
#include "switcher/SwitcherPanel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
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

// The detail of a row through text: the upper quartile over all rows.
double textRowDetail(const QImage& img) {
    std::vector<double> sharp;
    for (int y = 0; y < img.height(); ++y)
        sharp.push_back(rowDetail(img, y, [](int) { return true; }));
    std::sort(sharp.begin(), sharp.end());
    return sharp[sharp.size() * 3 / 4];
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
    // A screenshot of the open panel once it has painted, its glass has the
    // blur it will get and the screen (a compositor paints on its own time)
    // has caught up.
    QImage shownOver(const QImage& before) {
        EXPECT_TRUE(spinUntil([&] {
            const QImage during = rootImage(desk->conn(), desk->root());
            return !during.isNull() && during != before;
        })) << "the open panel on screen";
        // A screen read in time is blurred off the main thread; the blur may
        // reach the glass after the show. A read too late never does.
        if (!ctl().panel()->desktopPicture().isNull()) {
            EXPECT_TRUE(spinUntil([&] { return bool(Backdrop::of(ctl().panel())); }))
                << "the blur of the screen read reaches the glass";
        }
        settled();
        QImage last;
        EXPECT_TRUE(spinUntil([&] {
            const QImage now = rootImage(desk->conn(), desk->root());
            const bool same = !now.isNull() && now == last;
            last = now;
            return same;
        })) << "the screen stops changing";
        return last;
    }
    // Whether the glass of the open panel blurs a picture of the screen
    // (else it shows its plain plate: the screen read missed the show).
    bool blursScreen() const { return bool(Backdrop::of(session->controller->panel())); }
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
    const QImage blurred = shownOver(clean);
    keep(clean, QStringLiteral("glass-blur-before.png"));
    keep(blurred, QStringLiteral("glass-blur.png"));
    // The cards and their caption show windows sharply on purpose: rows are
    // compared outside the glass panel that holds them.
    auto* grid = dynamic_cast<GridSwitcherView*>(ctl().surface());
    ASSERT_TRUE(grid);
    const QRectF panel = grid->toWidgetRect(grid->panelFrame());
    const QRect cards =
        QRect(grid->mapToGlobal(panel.topLeft().toPoint()), panel.size().toSize()).adjusted(-30, -30, 30, 30);
    const double typical = textRowDetail(clean);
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

// Under the glass of every layout, with and without a compositor: the same
// switch is shown over a desktop of text and over a plain one. The cards
// are the same both times, so the difference of the two screenshots is
// what the glass lets through of the desktop; it must be too soft to read.
class GlassOverText : public Glass, public ::testing::WithParamInterface<std::tuple<LayoutStyle, bool>> {
protected:
    // A picture tiled over the root window, named in _XROOTPMAP_ID so a
    // compositor repaints it too.
    void showDesktop(const QImage& picture) {
        xcb_connection_t* c = desk->conn();
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        const xcb_pixmap_t pixmap = xcb_generate_id(c);
        xcb_create_pixmap(c, 24, pixmap, desk->root(), uint16_t(rgb.width()), uint16_t(rgb.height()));
        const xcb_gcontext_t gc = xcb_generate_id(c);
        xcb_create_gc(c, gc, pixmap, 0, nullptr);
        for (int y = 0; y < rgb.height(); y += 32) {
            const int rows = std::min(32, rgb.height() - y);
            xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(rgb.width()), uint16_t(rows), 0,
                          int16_t(y), 0, 24, uint32_t(rgb.bytesPerLine() * rows), rgb.constScanLine(y));
        }
        xcb_free_gc(c, gc);
        xcb_change_window_attributes(c, desk->root(), XCB_CW_BACK_PIXMAP, &pixmap);
        auto* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 13, "_XROOTPMAP_ID"), nullptr);
        if (atom) {
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, desk->root(), atom->atom, XCB_ATOM_PIXMAP, 32, 1,
                                &pixmap);
            free(atom);
        }
        xcb_clear_area(c, 0, desk->root(), 0, 0, 0, 0);
        xcb_flush(c);
        if (pixmap_)
            xcb_free_pixmap(c, pixmap_);
        pixmap_ = pixmap;
    }
    // A page of text with a large heading, as a browser shows one.
    void showTextDesktop() {
        QImage page(640, 360, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter p(&page);
            p.setPen(Qt::black);
            QFont heading(QStringLiteral("DejaVu Sans"));
            heading.setPixelSize(34);
            heading.setBold(true);
            p.setFont(heading);
            p.drawText(20, 50, QStringLiteral("Welcome to the Example Domain"));
            QFont body(QStringLiteral("DejaVu Sans"));
            body.setPixelSize(13);
            p.setFont(body);
            for (int line = 0; line < 16; ++line)
                p.drawText(20, 90 + line * 17,
                           QStringLiteral("%1 lorem ipsum dolor sit amet, consectetur adipiscing elit sed do")
                               .arg(line));
        }
        showDesktop(page);
    }
    void showPlainDesktop() {
        QImage page(64, 64, QImage::Format_RGB32);
        page.fill(Qt::white);
        showDesktop(page);
    }
    void TearDown() override {
        if (pixmap_) {
            const uint32_t black = 0;
            xcb_change_window_attributes(desk->conn(), desk->root(), XCB_CW_BACK_PIXEL, &black);
            xcb_clear_area(desk->conn(), 0, desk->root(), 0, 0, 0, 0);
            xcb_free_pixmap(desk->conn(), pixmap_);
            xcb_flush(desk->conn());
        }
        Glass::TearDown();
    }
    xcb_pixmap_t pixmap_ = 0;
    // The glass on screen: the whole panel for the blur background,
    // otherwise the layout's panel or the stage glass.
    QRect glassOnScreen(BackgroundStyle background) {
        SwitcherSurface* surface = ctl().surface();
        const QRect screen(QPoint(0, 0), ctl().panel()->size());
        if (background == BackgroundStyle::blur)
            return screen;
        std::optional<QRectF> inSurface;
        if (auto* grid = dynamic_cast<GridSwitcherView*>(surface); grid && !grid->panelFrame().isEmpty())
            inSurface = grid->panelFrame();
        else if (auto* list = dynamic_cast<ListSwitcherView*>(surface))
            inSurface = list->glass().frame();
        if (inSurface) {
            const QRectF w = surface->toWidgetRect(*inSurface);
            return QRect(surface->mapToGlobal(w.topLeft().toPoint()), w.size().toSize());
        }
        if (GlassView* stage = ctl().stageGlass(); stage && stage->isVisible())
            return QRect(stage->mapToGlobal(QPoint(0, 0)), stage->size());
        return {};
    }
};

TEST_P(GlassOverText, NoRowOfTheDesktopIsReadableThroughTheGlass) {
    const auto [layout, composited] = GetParam();
    std::optional<xcb_window_t> last;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(last =
                        desk->startXterm(QStringLiteral("page %1").arg(i), QStringLiteral("XTerm"),
                                         {QStringLiteral("-geometry"),
                                          QStringLiteral("40x10+%1+%2").arg(40 + i * 60).arg(40 + i * 60)}));
    int64_t picom = 0;
    if (composited) {
        if (QProcess::execute(QStringLiteral("sh"),
                              {QStringLiteral("-c"), QStringLiteral("command -v picom")}) != 0)
            GTEST_SKIP() << "picom is not installed (tools/deps.sh installs it)";
        picom = desk->start(QStringLiteral("picom"), {QStringLiteral("--backend"), QStringLiteral("xrender"),
                                                      QStringLiteral("--no-fading-openclose")});
        ASSERT_TRUE(picom);
        auto* interned = xcb_intern_atom_reply(
            desk->conn(), xcb_intern_atom(desk->conn(), 0, 13, "_NET_WM_CM_S0"), nullptr);
        ASSERT_TRUE(interned);
        const xcb_atom_t selection = interned->atom;
        free(interned);
        ASSERT_TRUE(spinUntil([&] {
            auto* r = xcb_get_selection_owner_reply(
                desk->conn(), xcb_get_selection_owner(desk->conn(), selection), nullptr);
            const bool owned = r && r->owner != XCB_NONE;
            free(r);
            return owned;
        })) << "picom owns _NET_WM_CM_S0";
    }
    startSwitcher(*last);
    session->prefs->setLayout(layout);
    const StyleParameters style = StyleParameters::defaults(layout);
    session->prefs->setStyle(style);
    const QPoint probe(1700, 900); // plain desktop, away from the terminals

    // One switch over the page of text or the plain desktop: the screenshot,
    // where its glass is and whether the glass blurs a screen read.
    struct Shot {
        QImage desktop, shot;
        QRect glass;
        bool blurred = false;
    };
    auto shotOver = [&](bool text, Shot& out) {
        text ? showTextDesktop() : showPlainDesktop();
        ASSERT_TRUE(spinUntil([&] {
            out.desktop = rootImage(desk->conn(), desk->root());
            if (out.desktop.isNull())
                return false;
            const double detail = rowDetail(out.desktop, 360 * 2 + 86, [](int x) { return x > 600; });
            return text ? detail > 8 : detail < 1 && qGray(out.desktop.pixel(probe)) > 200;
        })) << "the root window shows the "
            << (text ? "page of text" : "plain grey");
        open();
        out.shot = shownOver(out.desktop);
        out.glass = glassOnScreen(style.background);
        out.blurred = blursScreen();
        close();
    };
    // On a loaded machine a screen read can miss the show, and that glass
    // shows its plate instead of a blur: the two shots compared are of the
    // same kind of glass.
    Shot overText, overPlain;
    ASSERT_TRUE(spinUntil(
        [&] {
            shotOver(true, overText);
            if (!::testing::Test::HasFatalFailure())
                shotOver(false, overPlain);
            return ::testing::Test::HasFatalFailure() || overText.blurred == overPlain.blurred;
        },
        4 * loadedDeadline))
        << "two switches in a row with the same kind of glass";
    ASSERT_FALSE(HasFatalFailure());
    const QImage& textDesktop = overText.desktop;
    const QRect glass = overText.glass;
    ASSERT_EQ(overPlain.glass, glass) << "the glass stays in place";
    const QString name = QStringLiteral("glass-text-%1-%2.png")
                             .arg(int(layout))
                             .arg(composited ? QStringLiteral("picom") : QStringLiteral("plain"));
    keep(overText.shot, name);
    ASSERT_FALSE(glass.isEmpty()) << "the layout shows glass";
    // What the glass lets through, lifted to mid grey; rounded corners
    // show the desktop around them and are left out.
    const QRect inner = glass.adjusted(34, 34, -34, -34) & overText.shot.rect();
    QImage leak(overText.shot.size(), QImage::Format_RGB32);
    leak.fill(qRgb(128, 128, 128));
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const int v = std::clamp(
                128 + qGray(overText.shot.pixel(x, y)) - qGray(overPlain.shot.pixel(x, y)), 0, 255);
            leak.setPixel(x, y, qRgb(v, v, v));
        }
    const double typical = textRowDetail(textDesktop);
    ASSERT_GT(typical, 8);
    int worstRow = -1;
    double worst = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        const double detail =
            rowDetail(leak, y, [&](int x) { return x >= inner.left() && x <= inner.right(); });
        if (detail > worst)
            worst = detail, worstRow = y;
    }
    if (worst >= typical * 0.12) {
        keep(leak, QStringLiteral("leak-") + name);
        keep(overPlain.shot, QStringLiteral("plain-") + name);
    }
    EXPECT_LT(worst, typical * 0.12) << "row " << worstRow << " of the desktop is readable through the "
                                     << (overText.blurred ? "blurred glass (" : "plain glass (") << worst
                                     << " against " << typical << " for text)";
    if (picom)
        desk->stop(picom);
}

INSTANTIATE_TEST_SUITE_P(Layouts, GlassOverText,
                         ::testing::Combine(::testing::Values(LayoutStyle::coverFlow, LayoutStyle::tiles,
                                                              LayoutStyle::row, LayoutStyle::magneticGrid,
                                                              LayoutStyle::list, LayoutStyle::apps),
                                            ::testing::Bool()));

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
    const QImage first = shownOver(before);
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
