// Pictures of the settings window and of the live previews (the real
// switcher views of every layout, in a miniature over a desktop picture),
// in dark and light, written to out/settings/ for a person to look at.
#include "Pictures.h"
#include "settings/Miniature.h"
#include "settings/PreviewModel.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsRootView.h"
#include "settings/SurfacePreview.h"

#include "cards/CardPictures.h"
#include "platform/Dispatch.h"
#include "platform/sim/SimDefaults.h"
#include "platform/sim/SimTrackpadSettings.h"
#include "preferences/Preferences.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

using namespace bq;

namespace {

// The square is inset by 24 pixels on each side (24 + 208 + 24 = 256), so the icon has a clear
// margin like a real one.
QImage fakeIcon(QColor c) {
    QImage img(256, 256, QImage::Format_ARGB32_Premultiplied);
    // A QImage built from a size starts with undefined pixels, so this fill is what makes the
    // margin and corners transparent.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(24, 24, 208, 208), 48, 48);
    return img;
}

// Seven cards, one for each entry of the two arrays below. The arrays run in parallel and the loop
// bound is a plain 7, so a new card needs a colour, a name and a larger bound.
std::vector<SurfaceCard> sampleCards() {
    const QColor colors[] = {QColor(60, 120, 220), QColor(220, 80, 90),  QColor(60, 170, 110),
                             QColor(230, 160, 40), QColor(140, 90, 210), QColor(40, 160, 190),
                             QColor(120, 120, 130)};
    const char* apps[] = {"Terminal", "Browser", "Editor", "Files", "Music", "Mail", "Notes"};
    std::vector<SurfaceCard> out;
    for (int i = 0; i < 7; ++i) {
        SurfaceCard c;
        CardContent content;
        content.image = fakeWindow(colors[i], 1280, 800);
        // Built from the picture, so it has to come after the image is set.
        content.reflection = makeReflection(content.image, 0);
        // A quarter of the 1280 by 800 picture in each direction, which keeps its 8:5 shape.
        content.size = QSizeF(320, 200);
        content.isFramed = true;
        c.content = content;
        c.icon = fakeIcon(colors[i]);
        c.appIcon = c.icon;
        c.title = apps[i];
        // Counts from one: the first card reads "Terminal — window 1".
        c.detail = QString("%1 — window %2").arg(apps[i]).arg(i + 1);
        out.push_back(c);
    }
    return out;
}

// The gradient covers every pixel, so no fill is needed first. The pale circle is about 16% opaque
// (40 of 255) and gives the backdrop a shape to show behind the previews.
QImage wallpaper() {
    QImage img(1400, 875, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient g(0, 0, 1400, 875);
    g.setColorAt(0, QColor(30, 60, 120));
    g.setColorAt(0.5, QColor(120, 60, 140));
    g.setColorAt(1, QColor(220, 120, 80));
    p.fillRect(img.rect(), g);
    p.setBrush(QColor(255, 255, 255, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(1000, 300), 260, 260);
    return img;
}

} // namespace

// Preferences and preview model are shared by all four windows, one for each mix of theme and
// access. They are declared outside the loops because each window refers to them and must go
// first.
TEST(Render, SettingsWindowPanes) {
    sim::SimDefaults defaults;
    sim::SimTrackpadSettings trackpad;
    Preferences prefs(defaults, trackpad);
    PreviewModel preview{PreviewSources{}};
    for (bool dark : {true, false}) {
        for (bool trusted : {true, false}) {
            auto root = std::make_unique<SettingsRootView>(
                prefs, preview,
                std::make_unique<AccessStatus>([trusted] { return trusted; }, [] { return true; }), [] {});
            SettingsPalette::applyAppearance(root.get(), dark);
            root->show();
            for (SettingsPane pane : visiblePanes()) {
                // Without access the permissions pane alone is pictured; the other panes are
                // skipped.
                if (!trusted && pane != SettingsPane::permissions)
                    continue;
                root->selectPane(pane);
                // Handles the events the pane change has posted, so the grab shows the new pane
                // laid out.
                QApplication::processEvents();
                const QImage shot = root->grab().toImage();
                // A grab is measured in device pixels, so this size holds at a screen scale of 1.
                EXPECT_EQ(shot.size(), QSize(820, 660));
                // The "-untrusted" part keeps the permissions picture taken without access from
                // overwriting the one taken with it.
                const QString name =
                    QString("/window-%1%2-%3.png")
                        .arg(rawValue(pane), trusted ? "" : "-untrusted", dark ? "dark" : "light");
                ASSERT_TRUE(shot.save(pictureDir() + name));
            }
        }
    }
}

TEST(Render, LivePreviewOfEveryLayout) {
    const std::pair<LayoutStyle, const char*> layouts[] = {{LayoutStyle::coverFlow, "coverFlow"},
                                                           {LayoutStyle::tiles, "tiles"},
                                                           {LayoutStyle::row, "row"},
                                                           {LayoutStyle::magneticGrid, "magneticGrid"},
                                                           {LayoutStyle::list, "list"},
                                                           {LayoutStyle::apps, "apps"}};
    const std::vector<SurfaceCard> cards = sampleCards();
    // Declared before its scope, so the scope ends while the clock still exists.
    VirtualDispatch clock;
    ScopedDispatch scope(clock);
    for (bool dark : {true, false}) {
        for (auto [layout, name] : layouts) {
            // The miniature takes ownership below. This plain pointer is kept to reach the
            // preview's own methods and is good until the miniature goes at the end of the round.
            auto* previewPtr = new SurfacePreview;
            Miniature mini(1, std::unique_ptr<MiniatureContent>(previewPtr));
            SettingsPalette::applyAppearance(&mini, dark);
            mini.setCornerRadius(12);
            StyleParameters style = StyleParameters::defaults(layout);
            mini.setBackdrop({style.background, wallpaper(), 20});
            mini.resize(560, 300);
            mini.show();
            QApplication::processEvents();
            SurfacePreview::Fields f;
            f.layout = layout;
            f.cards = cards;
            f.style = style;
            f.dark = dark;
            // The apps layout shows applications, not windows, so it is the one layout with this
            // off.
            f.windowMode = layout != LayoutStyle::apps;
            previewPtr->update(f);
            // The order counts: the fields go in, the fitting finishes, queued work runs, and then
            // time moves on. Grabbing earlier could catch an animation halfway.
            previewPtr->waitForFitting();
            clock.runPending();
            // Past the entrance and selection springs.
            clock.advance(1.0);
            const QImage shot = mini.grab().toImage();
            ASSERT_TRUE(
                shot.save(pictureDir() + QString("/preview-%1-%2.png").arg(name, dark ? "dark" : "light")));
            // The view drew something over the backdrop in the middle.
            EXPECT_GT(previewPtr->presentations(), 0) << name;
        }
    }
}
