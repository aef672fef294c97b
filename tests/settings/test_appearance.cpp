// The Appearance pane on the sim: which rows each layout shows, the
// background choice, the restore button, the read-outs, that showing the
// store writes nothing, and the style tiles; plus its pictures.
#include "Pictures.h"
#include "settings/AppearancePane.h"
#include "settings/Miniature.h"
#include "settings/PreviewModel.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsRows.h"
#include "settings/StyleTile.h"
#include "settings/SurfacePreview.h"

#include "platform/Dispatch.h"
#include "platform/sim/SimDefaults.h"
#include "platform/sim/SimTrackpadSettings.h"
#include "preferences/Preferences.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QSlider>

#include <gtest/gtest.h>

using namespace bq;

namespace {

// Drives a real AppearancePane from preferences and a preview model that are fed by simulated
// stores and canned pictures. Delayed work runs on a virtual clock, so a test changes a preference
// or a control, calls settle() and then reads the pane or the store. The clock and its scope are
// declared first, so they are in place before the preferences and the preview are built and
// outlive both. sources() runs inside the constructor's initialiser list and touches no member, so
// it does not matter that some are not built yet.
class AppearanceTest : public ::testing::Test {
protected:
    AppearanceTest() : scope(clock), prefs(defaults, trackpad), preview(sources()) {}

    // Twelve windows of seven apps, pictures delivered at once, a desktop picture.
    PreviewSources sources() {
        PreviewSources s;
        s.runningApps = [] {
            std::vector<RunningApp> apps;
            for (int i = 0; i < 7; ++i) {
                RunningApp a;
                // The pids 100 to 106 tie the windows below to these apps.
                a.pid = 100 + i;
                a.localizedName =
                    QStringList{"Terminal", "Browser", "Editor", "Files", "Music", "Mail", "Notes"}[i];
                a.activationPolicy = ActivationPolicy::regular;
                apps.push_back(a);
            }
            return apps;
        };
        s.canCapture = [] { return true; };
        s.icon = [](int32_t pid, int size) {
            QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            // The hue comes from the pid, so an app keeps its colour from run to run: pid 100
            // gives 4700 % 360 = 20, pid 101 gives 67.
            p.setBrush(QColor::fromHsv((pid * 47) % 360, 170, 220));
            p.setPen(Qt::NoPen);
            p.drawRoundedRect(QRectF(size * 0.1, size * 0.1, size * 0.8, size * 0.8), size * 0.2, size * 0.2);
            return img;
        };
        s.windows = [](const std::vector<RunningApp>&, bool, int limit) {
            std::vector<WindowInfo> out;
            // The caller's limit holds here too; twelve is just the most this source has.
            for (int i = 0; i < std::min(limit, 12); ++i) {
                WindowInfo w;
                w.id = uint32_t(10 + i);
                // The owner wraps after seven windows: i = 7 is pid 100 again, so the first five
                // apps own two windows and the other two own one.
                w.pid = 100 + i % 7;
                w.bounds = QRectF(0, 0, 1200, 800);
                w.title = QString("Window %1").arg(i + 1);
                out.push_back(w);
            }
            return out;
        };
        s.capture = [](std::vector<CaptureRequest> requests, WindowCapture::Deliver deliver) {
            for (const CaptureRequest& r : requests) {
                CardContent c;
                // The image is drawn in pixels while the card's size below is the box from the
                // request. The two may differ, so they must not be swapped.
                c.image = fakeWindow(QColor::fromHsv(int(r.id) * 47 % 360, 150, 210),
                                     int(r.pixelSize.width()), int(r.pixelSize.height()));
                c.size = r.box;
                c.isFramed = true;
                // Delivered before the function returns, so nothing is left pending and the batch
                // handed back can be an empty one.
                deliver(r.id, c);
            }
            return CaptureBatch();
        };
        s.loadDesktopBackdrop = [](int, std::function<void(QImage)> done) {
            QImage img(1400, 875, QImage::Format_ARGB32_Premultiplied);
            QPainter p(&img);
            QLinearGradient g(0, 0, 1400, 875);
            g.setColorAt(0, QColor(40, 70, 130));
            g.setColorAt(1, QColor(200, 110, 90));
            p.fillRect(img.rect(), g);
            // Also answered within the call, so no test has to wait for a file to load.
            done(img);
        };
        return s;
    }
    std::unique_ptr<AppearancePane> makePane() {
        // The pane is handed the fixture's own preferences and preview. The caller holds it in a
        // local variable, so it is gone before those members are destroyed.
        auto pane = std::make_unique<AppearancePane>(prefs, preview);
        pane->resize(605, 660);
        pane->show();
        return pane;
    }
    // The cards-section rows shown now.
    std::vector<int> shownRows(AppearancePane& pane) {
        std::vector<int> out;
        // Card rows are numbered from 1, and these are the numbers that cardRows() returns.
        // isHidden() tells whether the row itself was hidden, so a row that is merely scrolled out
        // of sight still counts as shown.
        for (int n = 1; n <= 9; ++n)
            if (!pane.cardRow(n)->isHidden())
                out.push_back(n);
        return out;
    }
    // Runs what is queued on the virtual clock. Call it after a change and before reading the
    // pane, or the read may see the old state.
    void settle() { clock.runPending(); }

    VirtualDispatch clock;
    ScopedDispatch scope;
    sim::SimDefaults defaults;
    sim::SimTrackpadSettings trackpad;
    Preferences prefs;
    PreviewModel preview;
};

} // namespace

TEST_F(AppearanceTest, RowsPerLayout) {
    auto pane = makePane();
    for (LayoutStyle l : {LayoutStyle::coverFlow, LayoutStyle::shelf, LayoutStyle::tiles, LayoutStyle::row,
                          LayoutStyle::magneticGrid, LayoutStyle::list, LayoutStyle::apps}) {
        for (bool titles : {true, false}) {
            for (bool icons : {true, false}) {
                // The layout goes first, so that the style read next is the one that belongs to it
                // and just the titles flag differs.
                prefs.applyLayout(l);
                StyleParameters s = prefs.style();
                s.showTitles = titles;
                prefs.setStyle(s);
                prefs.setShowAppIcons(icons);
                settle();
                // This compares the pane with the table for 28 combinations. It would not notice a
                // mistake in the table itself, which is why literal rows are checked after the
                // loop.
                const std::vector<int> expected = cardRows(l, titles, icons);
                EXPECT_EQ(shownRows(*pane), expected) << title(l).toStdString() << " " << titles << icons;
                // Whether the 3D section shows depends on the layout alone; titles and icons must
                // not affect it.
                EXPECT_EQ(pane->threeD()->isHidden(), !is3D(l));
            }
        }
    }
    // The table itself, at its corners.
    EXPECT_EQ(cardRows(LayoutStyle::coverFlow, true, true), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Compared with the line above, turning the icons off takes away row 5. That is not so for
    // list and apps below, which keep row 5 without icons.
    EXPECT_EQ(cardRows(LayoutStyle::coverFlow, true, false), (std::vector<int>{1, 2, 3, 4, 6, 7, 8}));
    EXPECT_EQ(cardRows(LayoutStyle::shelf, true, true), (std::vector<int>{1, 2, 3, 6, 7, 8}));
    EXPECT_EQ(cardRows(LayoutStyle::tiles, true, true), (std::vector<int>{1, 3, 5, 8}));
    // With the titles off, tiles lose row 3 as well.
    EXPECT_EQ(cardRows(LayoutStyle::tiles, false, true), (std::vector<int>{1, 5, 8}));
    EXPECT_EQ(cardRows(LayoutStyle::row, true, true), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(cardRows(LayoutStyle::list, true, false), (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9}));
    EXPECT_EQ(cardRows(LayoutStyle::apps, true, false), (std::vector<int>{1, 3, 5, 8, 9}));
    prefs.applyLayout(LayoutStyle::tiles);
    settle();
    // The cast is unchecked and relies on row 1 being a ToggleRow. Its title depends on the
    // layout, so it is read after settle().
    auto* names = static_cast<ToggleRow*>(pane->cardRow(1));
    EXPECT_EQ(names->text()->titleLabel()->text(), "Name under the icon");
}

TEST_F(AppearanceTest, AFlatLayoutWithStoredGlassOffersThreeBackgroundsWithDesktopSelected) {
    prefs.applyLayout(LayoutStyle::row);
    StyleParameters s = prefs.style();
    // Glass is stored although a flat layout does not offer it. The picker has to select some
    // offered choice without changing what is stored.
    s.background = BackgroundStyle::glass;
    prefs.setStyle(s);
    auto pane = makePane();
    settle();
    PickerRow* bg = pane->backgroundRow();
    EXPECT_EQ(bg->picker()->popup()->count(), 3);
    // The index comes from the segments and the text from the pop-up, which works because both
    // hold the choices in the same order.
    EXPECT_EQ(bg->picker()->popup()->itemText(bg->picker()->segments()->selected()), "Desktop");
    EXPECT_TRUE(bg->text()->subtitleLabel()->text().startsWith("A glass panel"))
        << "the detail follows the store";
    EXPECT_EQ(prefs.style().background, BackgroundStyle::glass) << "showing it wrote nothing";
    // The signal is emitted by hand because QComboBox sends activated for a user's choice, not
    // when code sets the index.
    emit bg->picker()->popup()->activated(0); // Blur
    settle();
    EXPECT_EQ(prefs.style().background, BackgroundStyle::blur);
    // Blur with the highlight on: it warns that the outline needs Desktop.
    prefs.setHighlightWindow(true);
    settle();
    EXPECT_EQ(static_cast<ToggleRow*>(pane->cardRow(9))->text()->subtitleLabel()->text(),
              "Shows when the background is Desktop");
}

TEST_F(AppearanceTest, TheRestoreButtonFollowsTheStyle) {
    auto pane = makePane();
    prefs.applyLayout(LayoutStyle::coverFlow);
    settle();
    EXPECT_TRUE(pane->restoreButton()->isHidden());
    // Names on or off never bring it.
    StyleParameters s = prefs.style();
    s.showTitles = !s.showTitles;
    prefs.setStyle(s);
    settle();
    EXPECT_TRUE(pane->restoreButton()->isHidden());
    // Keeps the flipped value, since restoring the defaults must bring back the size but leave the
    // names as the user set them.
    const bool titles = prefs.style().showTitles;
    // A slider does, and the live preview shows the new size at once.
    const int presented = pane->livePreview()->presentations();
    pane->slider("Size")->slider()->setValue(0);
    settle();
    // Compared with "greater than" because one change may present the preview more than once.
    EXPECT_GT(pane->livePreview()->presentations(), presented);
    EXPECT_DOUBLE_EQ(prefs.style().size, 0.5);
    EXPECT_FALSE(pane->restoreButton()->isHidden());
    pane->restoreButton()->click();
    settle();
    EXPECT_TRUE(pane->restoreButton()->isHidden());
    EXPECT_DOUBLE_EQ(prefs.style().size, StyleParameters::defaults(LayoutStyle::coverFlow).size);
    EXPECT_EQ(prefs.style().showTitles, titles);
    // Re-clicking the selected tile also goes back to the defaults.
    pane->slider("Size")->slider()->setValue(1000);
    settle();
    EXPECT_FALSE(pane->restoreButton()->isHidden());
    pane->tiles().front()->onClick(); // cover flow
    settle();
    // The default size is 1.0, and the slider's far end lies elsewhere, or the restore button
    // would not have come back above.
    EXPECT_DOUBLE_EQ(prefs.style().size, 1.0);
    EXPECT_TRUE(pane->restoreButton()->isHidden());
}

TEST_F(AppearanceTest, ReadOutsAndUntouchedSliders) {
    EXPECT_EQ(degreeFormat(0), QString::fromUtf8("0°"));
    EXPECT_EQ(degreeFormat(80), QString::fromUtf8("80°"));
    EXPECT_EQ(degreeFormat(50.4), QString::fromUtf8("50°"));
    EXPECT_EQ(SliderRow::percentFormat(0.5), "50%");
    EXPECT_EQ(SliderRow::percentFormat(1.3), "130%");
    // A stored value between slider steps is shown, never written back.
    prefs.applyLayout(LayoutStyle::coverFlow);
    StyleParameters s = prefs.style();
    // Neither number falls on a slider step. A slider that echoed its own rounded position would
    // change them, and the exact comparison below would fail.
    s.angle = 33.3333;
    s.size = 0.777777;
    prefs.setStyle(s);
    int writes = 0;
    // Connected after the style was stored, so the count covers just what building and refreshing
    // the pane causes.
    QObject::connect(&prefs, &Preferences::styleChanged, [&] { ++writes; });
    auto pane = makePane();
    settle();
    prefs.setTheme(Theme::dark); // any other change refreshes every control
    settle();
    EXPECT_EQ(writes, 0);
    EXPECT_DOUBLE_EQ(prefs.style().angle, 33.3333);
    EXPECT_EQ(pane->slider("Side tilt")->readout()->text(), QString::fromUtf8("33°"));
    EXPECT_EQ(pane->slider("Size")->readout()->text(), "78%");
}

TEST_F(AppearanceTest, Tiles) {
    std::vector<SurfaceCard> cards(12);
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i].title = QString::number(i);
        cards[i].icon = QImage(4, 4, QImage::Format_ARGB32);
        cards[i].badge = CardBadge{};
    }
    // No cards give no cards; the result is not filled up to a fixed number.
    EXPECT_EQ(tileCards({}).size(), 0u);
    EXPECT_EQ(tileCards({cards.begin(), cards.begin() + 9}).size(), 9u);
    // Of twelve cards the first ten remain, so the last one is titled "9". Fewer than ten pass
    // through uncut, as the nine above do. The copies lose icon and badge.
    const std::vector<SurfaceCard> ten = tileCards(cards);
    ASSERT_EQ(ten.size(), 10u);
    EXPECT_FALSE(ten[0].icon.has_value());
    EXPECT_FALSE(ten[0].badge.has_value());
    EXPECT_EQ(ten[9].title, "9");
    for (LayoutStyle l : {LayoutStyle::coverFlow, LayoutStyle::shelf, LayoutStyle::tiles, LayoutStyle::row,
                          LayoutStyle::magneticGrid, LayoutStyle::list, LayoutStyle::apps}) {
        // A tile shows its layout's default style with the titles off, whatever the user has
        // stored.
        StyleParameters expected = StyleParameters::defaults(l);
        expected.showTitles = false;
        EXPECT_EQ(StyleTile::style(l), expected) << title(l).toStdString();
    }
    auto pane = makePane();
    ASSERT_EQ(pane->tiles().size(), 6u);
    // Shelf has no tile among the six, so choosing it must leave none selected and not keep the
    // old mark.
    prefs.setLayout(LayoutStyle::shelf);
    settle();
    for (StyleTile* t : pane->tiles())
        EXPECT_FALSE(t->selected());
    pane->tiles()[2]->onClick(); // row
    settle();
    EXPECT_EQ(prefs.layout(), LayoutStyle::row);
    EXPECT_TRUE(pane->tiles()[2]->selected());
}

TEST_F(AppearanceTest, PicturesInDarkAndLight) {
    // The cards and the desktop picture are loaded once, before the first pane is built, and serve
    // all four pictures.
    preview.setShowing(true);
    preview.refresh();
    preview.loadWallpaper();
    settle();
    ASSERT_EQ(preview.cards().size(), 12u);
    for (LayoutStyle l : {LayoutStyle::coverFlow, LayoutStyle::row}) {
        for (bool dark : {true, false}) {
            prefs.applyLayout(l);
            prefs.setTheme(dark ? Theme::dark : Theme::light);
            auto pane = makePane();
            // Tall enough to show every row without scrolling.
            pane->resize(605, 1900);
            SettingsPalette::applyAppearance(pane.get(), dark);
            settle();
            // Qt's event queue and the virtual clock are separate, and work on one can start work
            // on the other, so they take turns. Four rounds move the clock on by two seconds
            // without real waiting.
            for (int i = 0; i < 4; ++i) {
                QApplication::processEvents();
                clock.advance(0.5);
            }
            const QImage picture = pane->grab().toImage();
            ASSERT_TRUE(picture.save(
                pictureDir() + QString("/appearance-%1-%2.png").arg(rawValue(l), dark ? "dark" : "light")));
            // The pinned preview is 196 high.
            EXPECT_EQ(pane->previewBox()->height(), 196);
        }
    }
}
