// One picture of every settings building block, in dark and in light,
// written to out/settings/ for a person to look at.
#include "Pictures.h"
#include "settings/BalancedGrid.h"
#include "settings/SettingsMarks.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsPane.h"
#include "settings/SettingsRows.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace bq;

namespace {

// A stand-in picture for the tiles.
class Swatch : public QWidget {
public:
    // Handed to each PictureTile in the gallery as the picture it frames.
    explicit Swatch(QColor c) : c_(c) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The gradient runs from the top left corner to the bottom right one. darker(170) divides
        // the brightness by 1.7, so a value of 200 ends near 117.
        QLinearGradient g(0, 0, width(), height());
        g.setColorAt(0, c_);
        g.setColorAt(1, c_.darker(170));
        p.fillRect(rect(), g);
    }

private:
    QColor c_;
};

// Builds the whole page and returns it without a parent, so the caller has to take ownership; the
// test puts it straight into a unique_ptr.
QWidget* gallery() {
    // The rows outlive this function, so their getters capture these sample values by copy. The
    // setters drop what they are given, which keeps the values behind the rows fixed.
    bool on = true;
    double size = 0.72;
    int style = 1;
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    auto* keys = new QWidget;
    auto* keysRow = new QHBoxLayout(keys);
    keysRow->setContentsMargins(0, 0, 0, 0);
    // Each key is built twice, first with the second argument left out and then with true, so both
    // forms land in one picture.
    keysRow->addWidget(new KeyCap(QStringLiteral("Alt")));
    keysRow->addWidget(new KeyCap("Tab"));
    keysRow->addWidget(new KeyCap(QStringLiteral("Alt"), true));
    keysRow->addWidget(new KeyCap("Tab", true));
    keysRow->addWidget(new Pill("Required", std::nullopt, Tint::orange()));
    keysRow->addWidget(new Pill("Allowed", QString("checkmark.circle.fill"), Tint::green()));

    // The angle brackets in the footer are deliberate sample text: read as markup they would
    // vanish from the picture, as plain text they stay readable.
    stack->addWidget(new SettingsSection(
        {QString("Rows"), QString("Footers are plain text <even this>."), false, keys,
         FooterLink{"Learn more", QUrl("https://example.org")}},
        rowStack({new ToggleRow("Show app icons", QString("A small icon in the corner of each window"),
                                QString("app.badge.fill"), Tint::blue(), {[on] { return on; }, [](bool) {}}),
                  new SliderRow("Size", QString("arrow.up.left.and.arrow.down.right"), Tint::purple(),
                                {[size] { return size; }, [](double) {}}, 0.5, 1.3, QString("Card size")),
                  PickerRow::make<int>(
                      "Long titles", QString("Where a long title is shortened"), QString("scissors"),
                      Tint::orange(), {[style] { return style; }, [](const int&) {}}, {0, 1, 2},
                      [](const int& i) {
                          // The option value doubles as the index into this list, so the options
                          // must stay within 0 to 2. The sample style 1 reads "In the middle".
                          return QStringList{"At the start", "In the middle", "At the end"}[i];
                      }),
                  new ToggleRow("A row without an icon", std::nullopt, std::nullopt, Tint::grey(),
                                {[] { return false; }, [](bool) {}})})));

    auto* actions = new QPushButton("Quit the other switcher");
    // The lambda is called on the spot and its result becomes the section's content. Capturing by
    // reference is fine here because it does not outlive the statement, and it needs the actions
    // button made above.
    stack->addWidget(
        new SettingsSection({QString("Callouts and menus"), std::nullopt, true, nullptr, std::nullopt}, [&] {
            auto* w = new QWidget;
            auto* l = new QVBoxLayout(w);
            l->setContentsMargins(0, 0, 0, 0);
            l->addWidget(new Callout("exclamationmark.triangle.fill", Tint::orange(),
                                     "Another program uses Alt+Tab. Quit it to give the keys to Brisquander.",
                                     actions));
            l->addWidget(new MenuOptionRow("macwindow.on.rectangle", Tint::blue(), "All windows",
                                           QString("Every window on every desktop"), true, {}));
            l->addWidget(new MenuOptionRow("display", Tint::orange(), "This screen",
                                           QString("Windows on this display"), false, {}));
            return w;
        }()));

    // The tiles widget is the parent the grid lays out, and it is also what the Style section
    // receives further down.
    auto* tiles = new QWidget;
    auto* grid = new BalancedGrid({3, 12, 16}, tiles);
    const char* names[] = {"Cover Flow", "Tiles", "Row", "Grid", "List", "Apps", "Seventh"};
    const QColor colors[] = {QColor(90, 110, 200), QColor(200, 90, 120),  QColor(60, 160, 120),
                             QColor(200, 150, 60), QColor(100, 100, 110), QColor(60, 140, 200),
                             QColor(150, 90, 200)};
    // The bound is a literal, so names and colors must both keep seven entries. Index 0 is the one
    // tile passed true, and index 6 is the one with a subtitle, which tells the viewer how that
    // last tile should stand.
    for (int i = 0; i < 7; ++i)
        grid->addWidget(new PictureTile(names[i],
                                        i == 6 ? std::optional<QString>("alone, centred") : std::nullopt,
                                        i == 0, new Swatch(colors[i])));
    stack->addWidget(
        new SettingsSection({QString("Style"), std::nullopt, true, nullptr, std::nullopt}, tiles));
    return new SettingsPage(SettingsPane::appearance, nullptr, content);
}

} // namespace

TEST(Gallery, EveryComponentInDarkAndLight) {
    for (bool dark : {true, false}) {
        // Each appearance gets a newly built page, so nothing set for the dark picture carries
        // over into the light one.
        std::unique_ptr<QWidget> page(gallery());
        SettingsPalette::applyAppearance(page.get(), dark);
        page->resize(606, 1240);
        page->show();
        // Showing the page leaves layout and paint events queued; they are handled here so that
        // the grab sees the finished arrangement.
        QApplication::processEvents();
        const QImage shot = page->grab().toImage();
        const QString path = pictureDir() + (dark ? "/gallery-dark.png" : "/gallery-light.png");
        // A failed save ends the test at once, so when the dark picture cannot be written the
        // light one is not attempted.
        ASSERT_TRUE(shot.save(path)) << path.toStdString();
        // The page background shows where nothing else is drawn.
        EXPECT_EQ(shot.pixel(3, shot.height() - 3), SettingsPalette::pageBackground(dark).rgb());
    }
}
