// The settings building blocks: row measurement, pickers, footers, the grid,
// key caps, menu rows, symbols and the appearance flip.
#include "cards/Symbols.h"
#include "settings/BalancedGrid.h"
#include "settings/SettingsMarks.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsPane.h"
#include "settings/SettingsRows.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace bq;

namespace {

// Reports the same text size whatever width is proposed, so the results below depend on the row's
// arithmetic and not on a font.
TextMeasure fixedText(QSizeF size) {
    return [size](std::optional<double>) { return size; };
}

} // namespace

TEST(RowLayout, MeasurementTable) {
    // The values are used below as: an icon is present, 12 between icon and text, 16 between text
    // and control, and 190 as the least width the text may get before the row wraps.
    const RowMetrics withIcon{true, 12, 16, 190};
    struct Case {
        const char* what;
        double width; // the row's content width (the row less its 28 pt padding)
        QSizeF control;
        bool wrapped;
        double textProposal;
    };
    // On one line the text gets the width less 36 for the icon and its gap, 16 for the gap and the
    // control's width: 572 - 36 - 16 - 150 = 370. At 391.9 that leaves 189.9, under 190, so the
    // row wraps and the text gets 391.9 - 36 = 355.9. A control without width takes no gap either:
    // 40 - 36 = 4.
    const Case cases[] = {
        {"600 pt row, 150 pt control: one line", 600 - 28, {150, 20}, false, 370},
        {"candidate exactly 190 stays", 392, {150, 20}, false, 190},
        {"candidate 189.9 wraps", 391.9, {150, 20}, true, 355.9},
        {"zero-width control never wraps", 40, {0, 20}, false, 4},
    };
    for (const Case& c : cases) {
        const RowMeasurement m = measureRow(withIcon, {24, 24}, c.control, fixedText({100, 16}), c.width);
        EXPECT_EQ(m.wrapped, c.wrapped) << c.what;
        // A missing proposal turns into -1, which no case expects, so it fails here instead of
        // throwing.
        EXPECT_DOUBLE_EQ(m.textProposal.value_or(-1), c.textProposal) << c.what;
        EXPECT_DOUBLE_EQ(m.lead, 36) << c.what;
    }
    // Wrapped: the control goes under the text, 8 pt below it.
    const RowMeasurement w = measureRow(withIcon, {24, 24}, QSizeF(150, 24), fixedText({100, 40}), 300);
    // At 300 the text would get 300 - 36 - 16 - 150 = 98, far below the minimum.
    EXPECT_TRUE(w.wrapped);
    EXPECT_DOUBLE_EQ(w.height, 40 + 8 + 24);
    // No width proposed: one line, as wide as its parts.
    const RowMeasurement free =
        measureRow(withIcon, {24, 24}, QSizeF(150, 24), fixedText({100, 16}), std::nullopt);
    // Without a width there is nothing to run out of, so the row must not wrap.
    EXPECT_FALSE(free.wrapped);
    EXPECT_DOUBLE_EQ(free.width, 36 + 100 + 16 + 150);
}

TEST(RowLayout, WrappedRowPlacesIconAndControlUnderTheText) {
    // Inside a plain parent, so only the row's own layout places its parts.
    QWidget window;
    window.resize(800, 400);
    auto* control = new QWidget;
    control->setFixedSize(150, 24);
    auto* row = new SettingsRow("A title that is long enough to wrap onto a second line in a narrow row",
                                QString("And an explanation under it"), QString("gearshape"), Tint::blue(),
                                control, &window);
    // The height follows from the width, so it has to be asked for at the same width that is then
    // set.
    row->setGeometry(0, 0, 300, row->heightForWidth(300));
    window.show();
    QApplication::processEvents();
    const QRect text = row->text()->geometry();
    // The 28 of padding is split into 14 on either side, and the icon with its gap takes 36, so
    // the text starts at 50.
    EXPECT_EQ(text.left(), 14 + 36);
    EXPECT_EQ(control->geometry().left(), text.left());
    // QRect::bottom() is the last row inside the rectangle, one less than the real edge, hence the
    // + 1 before the gap of 8.
    EXPECT_EQ(control->geometry().top(), text.bottom() + 1 + 8);
    const int iconTop = row->iconTile()->geometry().top();
    // The icon is centred on the top part of the text, at most 34 high. A text 60 high puts it (34
    // - 24) / 2 = 5 down; a text lower than the icon would give a negative offset, which is held
    // at 0.
    EXPECT_EQ(iconTop, text.top() + std::max(0, (std::min(text.height(), 34) - 24) / 2));
    // Wide again: the control returns to the title line, at the trailing edge.
    row->setGeometry(0, 0, 700, row->heightForWidth(700));
    QApplication::processEvents();
    // right() is inclusive as well: 700 wide less 14 of padding ends at pixel 685.
    EXPECT_EQ(control->geometry().right(), 700 - 14 - 1);
    // A row is at least 46 high, even when its text needs less.
    EXPECT_GE(row->height(), 46);
}

TEST(SliderRow, PercentFormatRoundsHalfAwayFromZero) {
    // 0.125 is exact in binary, so 12.5 is a true half. Rounding halves to even would give 12%
    // here, and rounding them upwards would give -12% for the negative case.
    const std::pair<double, const char*> cases[] = {
        {0.125, "13%"}, {0, "0%"}, {0.35, "35%"}, {1.0, "100%"}, {-0.125, "-13%"}};
    for (auto [v, text] : cases)
        EXPECT_EQ(SliderRow::percentFormat(v), QString(text)) << v;
}

TEST(SliderRow, ShowingTheStoreNeverWritesBack) {
    double stored = 0.4567; // between two slider steps
    int writes = 0;
    // The row keeps no value of its own to compare: it reads through the first function and writes
    // through the second, and the counter shows when it does.
    SliderRow row("Size", std::nullopt, Tint::blue(),
                  {[&] { return stored; },
                   [&](double v) {
                       stored = v;
                       ++writes;
                   }},
                  0, 1);
    // A refresh moves the slider, which must not count as a user's move, or 0.4567 would be
    // replaced by the nearest step.
    row.refresh();
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(row.readout()->text(), "46%");
    // Outside a refresh a change of the slider does write. It has 1000 steps over the range 0 to
    // 1, so 800 stands for 0.8.
    row.slider()->setValue(800);
    EXPECT_EQ(writes, 1);
    EXPECT_DOUBLE_EQ(stored, 0.8);
}

TEST(ToggleRow, WritesAtOnceAndRefreshWritesNothing) {
    bool on = false;
    int writes = 0;
    ToggleRow row("Show badges", std::nullopt, std::nullopt, Tint::blue(),
                  {[&] { return on; },
                   [&](bool v) {
                       on = v;
                       ++writes;
                   }});
    // Reading the value into the switch must not come back as a write.
    row.refresh();
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(row.toggle()->accessibleName(), "Show badges");
    // Sized and shown first, because the click below goes to the centre of the switch and needs a
    // real place to land.
    row.resize(400, 46);
    row.show();
    QTest::mouseClick(row.toggle(), Qt::LeftButton);
    EXPECT_TRUE(on);
    EXPECT_EQ(writes, 1);
}

TEST(PickerRow, SegmentsUntilTheyDoNotFitThenAPopUp) {
    enum class Choice { a, b, c };
    Choice chosen = Choice::b;
    PickerRow* row =
        PickerRow::make<Choice>("Long titles", std::nullopt, std::nullopt, Tint::orange(),
                                {[&] { return chosen; }, [&](const Choice& c) { chosen = c; }},
                                {Choice::a, Choice::b, Choice::c}, [](const Choice& c) {
                                    // The titles are picked by the enum's number, so their order
                                    // must follow the order of the enumerators.
                                    return QStringList{"At the start", "In the middle", "At the end"}[int(c)];
                                });
    // The row is made without a parent, so the test has to delete it.
    std::unique_ptr<PickerRow> owner(row);
    PickerControl* picker = row->picker();
    // The stored choice is selected as soon as the row is made, without a refresh.
    EXPECT_EQ(picker->segments()->selected(), 1);
    row->show();
    // The limit is inclusive: at exactly the ideal width the segments stay, and one pixel less
    // swaps them for the pop-up.
    const int ideal = picker->segments()->sizeHint().width();
    picker->resize(ideal, picker->sizeHint().height());
    EXPECT_TRUE(picker->showsSegments());
    EXPECT_FALSE(picker->segments()->isHidden());
    picker->resize(ideal - 1, picker->sizeHint().height());
    EXPECT_FALSE(picker->showsSegments());
    EXPECT_TRUE(picker->segments()->isHidden());
    EXPECT_FALSE(picker->popup()->isHidden());
    // The segments are hidden by now but must still answer with the row's title as name and the
    // chosen title as value.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(picker->segments());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), "Long titles");
    EXPECT_EQ(a->text(QAccessible::Value), "In the middle");
    // Choosing in the pop-up writes through the binding.
    emit picker->popup()->activated(2);
    EXPECT_EQ(chosen, Choice::c);
    // The hidden segments follow a choice made in the pop-up, so they are right when the row grows
    // wide enough to show them again.
    EXPECT_EQ(picker->segments()->selected(), 2);
}

TEST(SettingsSection, FooterTexts) {
    // The address holds an ampersand on purpose, to show that it is escaped inside the link.
    const FooterLink link{"Learn more", QUrl("https://example.org/a?b=1&c=2")};
    // With neither text nor link there is no value at all, which is different from an empty
    // footer.
    EXPECT_FALSE(footerHtml(std::nullopt, std::nullopt));
    EXPECT_EQ(footerHtml(QString("Plain"), std::nullopt), "Plain");
    EXPECT_EQ(footerHtml(std::nullopt, link), "<a href=\"https://example.org/a?b=1&amp;c=2\">Learn more</a>");
    EXPECT_EQ(footerHtml(QString("Text"), link),
              "Text <a href=\"https://example.org/a?b=1&amp;c=2\">Learn more</a>");
    // A title with markup shows as written.
    EXPECT_EQ(footerHtml(QString("a <b> & c"), std::nullopt), "a &lt;b&gt; &amp; c");

    SettingsSection none({}, new QWidget);
    EXPECT_EQ(none.header(), nullptr);
    EXPECT_TRUE(none.footer()->isHidden());
    // An accessory needs a header to sit in, so one is made even without a title.
    SettingsSection accessoryOnly({std::nullopt, std::nullopt, false, new QLabel("x"), std::nullopt},
                                  new QWidget);
    EXPECT_NE(accessoryOnly.header(), nullptr);
    // The third value asks for a plain section, whose content is not wrapped in a SettingsGroup
    // card.
    SettingsSection plain({QString("Style"), std::nullopt, true, nullptr, std::nullopt}, new QWidget);
    EXPECT_EQ(dynamic_cast<SettingsGroup*>(plain.body()), nullptr);
}

TEST(SettingsSection, TheFooterFadesInAndOut) {
    SettingsSection section({QString("Access"), std::nullopt, false, nullptr, std::nullopt}, new QWidget);
    section.show();
    QLabel* footer = section.footer();
    // The opacity effect is on the label just while a fade runs, so its presence tells whether one
    // is in progress.
    auto fading = [&] { return qobject_cast<QGraphicsOpacityEffect*>(footer->graphicsEffect()) != nullptr; };
    section.setFooter(QString("Nothing to allow"));
    EXPECT_TRUE(footer->isVisibleTo(&section));
    EXPECT_TRUE(fading()) << "fades in";
    // qWaitFor keeps the event loop turning, which the animation needs in order to advance. It
    // returns as soon as the condition holds; the five seconds are just the limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fading(); }, 5000)) << "awaited the end of the fade-in";
    section.setFooter(std::nullopt);
    EXPECT_TRUE(footer->isVisibleTo(&section)) << "still there while it fades out";
    EXPECT_TRUE(fading());
    // The text must stay until the fade has ended, or the footer would go blank at once and an
    // empty label would fade.
    EXPECT_EQ(footer->text(), "Nothing to allow") << "with its text";
    EXPECT_TRUE(QTest::qWaitFor([&] { return footer->isHidden(); }, 5000))
        << "awaited the end of the fade-out";
    EXPECT_FALSE(fading());
    // Brought back during its fade-out, it stays.
    section.setFooter(QString("Back"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fading(); }, 5000));
    section.setFooter(std::nullopt);
    // Called straight after the line above, with no turn of the event loop between, so the
    // fade-out is still running. Its end must no longer hide the footer.
    section.setFooter(QString("Again"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fading(); }, 5000));
    EXPECT_TRUE(footer->isVisibleTo(&section));
    EXPECT_EQ(footer->text(), "Again");
}

TEST(SettingsPalette, AnAppearanceFlipRecoloursWithoutARebuild) {
    QWidget root;
    auto* l = new QVBoxLayout(&root);
    auto* group = new SettingsGroup(rowStack({new QWidget, new QWidget}));
    group->setMinimumSize(200, 100);
    l->addWidget(group);
    SettingsPalette::applyAppearance(&root, true);
    root.resize(240, 140);
    root.show();
    QApplication::processEvents();
    // In the group's own coordinates, since the group is what gets grabbed, and well inside its
    // minimum size of 200 by 100, clear of edges and corners.
    const QPoint inside(100, 30);
    EXPECT_EQ(group->grab().toImage().pixel(inside), SettingsPalette::cardFill(true).rgb());
    SettingsPalette::applyAppearance(&root, false);
    // The same widget is grabbed again. A colour remembered from its creation would still be the
    // dark one and fail here.
    EXPECT_EQ(group->grab().toImage().pixel(inside), SettingsPalette::cardFill(false).rgb());
}

TEST(SettingsPage, TheFadeOnlyWithAPinnedViewAndItLetsClicksThrough) {
    SettingsPage plain(SettingsPane::general, nullptr, new QWidget);
    EXPECT_EQ(plain.fade(), nullptr);
    SettingsPage pinned(SettingsPane::appearance, new QWidget, new QWidget);
    // Asserted, not just expected, because the next line uses the pointer.
    ASSERT_NE(pinned.fade(), nullptr);
    // The fade lies over the scrolling content, and without this attribute it would take the
    // clicks meant for the rows under it.
    EXPECT_TRUE(pinned.fade()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(pinned.titleLabel()->text(), "Appearance");
}

TEST(BalancedGrid, RowsAndPlacement) {
    // Three columns, 12 between columns and 16 between rows.
    const BalancedGridMetrics metrics{3, 12, 16};
    EXPECT_EQ(metrics.rows(7), (std::vector<int>{3, 3, 1}));
    EXPECT_EQ(metrics.rows(6), (std::vector<int>{3, 3}));
    EXPECT_TRUE(metrics.rows(0).empty());
    EXPECT_EQ(metrics.height({}), 0);
    const double cw = metrics.columnWidth(560);
    // (560 - 2 * 12) / 3 is 178.67, taken down to whole points. Three columns and two gaps then
    // fill 558, and half of the 2 left over puts the first column at 1.
    EXPECT_EQ(cw, 178);
    const std::vector<QPointF> at = metrics.placements(7, 560, {100, 120, 90});
    ASSERT_EQ(at.size(), 7u);
    EXPECT_EQ(at[0], QPointF(1, 0)); // a full row starts at the edge, up to rounding
    // The fifth item is in the second row, below a row 100 high and a gap of 16.
    EXPECT_EQ(at[4].y(), 116);
    // The seventh sits alone, centred under the middle column.
    EXPECT_EQ(at[6], QPointF(std::floor((560 - cw) / 2), 100 + 16 + 120 + 16));
    // A tolerance of 1, because a full row and a lone item are rounded separately.
    EXPECT_NEAR(at[6].x(), at[1].x(), 1);
    // Three rows have two gaps between them, hence 32; there is none after the last row.
    EXPECT_EQ(metrics.height({100, 120, 90}), 100 + 120 + 90 + 32);

    // As a layout: no items, no height; items of a row share its height.
    QWidget empty;
    auto* none = new BalancedGrid(metrics, &empty);
    EXPECT_EQ(none->heightForWidth(560), 0);
    QWidget host;
    auto* grid = new BalancedGrid(metrics, &host);
    std::vector<QWidget*> items;
    for (int i = 0; i < 7; ++i) {
        auto* w = new QWidget;
        // The second item alone is taller, so the first row must take 60 while the other two stay
        // at 40: 172 with the gaps.
        w->setFixedHeight(i == 1 ? 60 : 40);
        w->setMinimumWidth(0);
        grid->addWidget(w);
        items.push_back(w);
    }
    EXPECT_EQ(grid->heightForWidth(560), 60 + 40 + 40 + 32);
}

TEST(KeyCap, ReadsAsTheKeysName) {
    KeyCap cap("Tab");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&cap);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::StaticText);
    EXPECT_EQ(a->text(QAccessible::Name), "Tab");
}

TEST(PictureTile, GrowsOnlyWhenPointedAtAndNotSelected) {
    auto* picture = new QWidget;
    PictureTile tile("Cover Flow", std::nullopt, false, picture);
    tile.resize(180, tile.heightForWidth(180));
    // The enter event is built by hand and sent directly, so the test does not depend on where the
    // real pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&tile, &enter);
    EXPECT_DOUBLE_EQ(tile.pictureScale(), 1.02);
    // The pointer has not left the tile, so this shows that being selected outweighs being pointed
    // at.
    tile.setSelected(true);
    EXPECT_DOUBLE_EQ(tile.pictureScale(), 1.0);
    // Read as one selectable button.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&tile);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_TRUE(a->state().checked);
    EXPECT_EQ(a->text(QAccessible::Name), "Cover Flow");
    int clicks = 0;
    tile.onClick = [&] { ++clicks; };
    tile.show();
    // The click lands 4 above the bottom edge, halfway across, to show that the tile answers there
    // too and not just on its picture.
    QTest::mouseClick(&tile, Qt::LeftButton, {}, QPoint(90, tile.height() - 4));
    EXPECT_EQ(clicks, 1);
}

TEST(KeyCap, MinimumSizesAndLongLabels) {
    KeyCap small("A"), large("A", true);
    EXPECT_GE(small.faceSize().width(), 24);
    EXPECT_GE(small.faceSize().height(), 22);
    // The cap is 1 higher than its face, and 1.5 for the large kind below; the sum is rounded up
    // so that a fraction is not cut off.
    EXPECT_EQ(small.sizeHint().height(), int(std::ceil(small.faceSize().height() + 1)));
    EXPECT_GE(large.faceSize().width(), 36);
    EXPECT_GE(large.faceSize().height(), 32);
    EXPECT_EQ(large.sizeHint().height(), int(std::ceil(large.faceSize().height() + 1.5)));
    KeyCap wide("Backspace");
    // A long label sets the width itself: its text width rounded up, plus 14 in all for the sides.
    // The minimum of 24 no longer matters.
    EXPECT_EQ(wide.faceSize().width(),
              std::ceil(QFontMetricsF(wide.font()).horizontalAdvance("Backspace")) + 14);
}

TEST(MenuOptionRow, ExactlyOneRowIsSelected) {
    int selected = 0;
    QWidget menu;
    auto* l = new QVBoxLayout(&menu);
    std::vector<MenuOptionRow*> rows;
    for (int i = 0; i < 3; ++i) {
        // The action captures i by value because it runs long after the loop has ended. The list
        // of rows is captured by reference, so it is complete by the time of a click.
        rows.push_back(new MenuOptionRow("display", Tint::orange(), QString("Option %1").arg(i),
                                         QString("detail"), i == selected, [&, i] {
                                             selected = i;
                                             for (int k = 0; k < 3; ++k)
                                                 rows[size_t(k)]->setSelected(k == selected);
                                         }));
        l->addWidget(rows.back());
    }
    menu.show();
    QApplication::processEvents();
    // Clicking the empty space before the check mark still runs the action.
    QTest::mouseClick(rows[2], Qt::LeftButton, {}, QPoint(rows[2]->width() - 40, rows[2]->height() / 2));
    EXPECT_EQ(selected, 2);
    int count = 0;
    // A row counts when selected() and isChecked() agree, so the two states cannot drift apart
    // unnoticed.
    for (MenuOptionRow* r : rows)
        count += r->selected() && r->isChecked();
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(rows[2]->selected());
}

TEST(Symbols, EveryNameTheSettingsUseMapsToAnIcon) {
    const char* names[] = {"paintbrush.fill",
                           "command",
                           "macwindow.on.rectangle",
                           "hand.raised.fill",
                           "gearshape.fill",
                           "checkmark.circle.fill",
                           "checkmark",
                           "play.fill",
                           "exclamationmark.triangle.fill",
                           "arrow.triangle.2.circlepath",
                           "square.stack.3d.down.right.fill",
                           "power",
                           "minus.circle.fill",
                           "keyboard",
                           "globe",
                           "arrow.up.left.and.arrow.down.right",
                           "arrow.left.arrow.right",
                           "arrow.counterclockwise",
                           "xmark.circle.fill",
                           "waveform",
                           "wand.and.stars",
                           "timer",
                           "textformat",
                           "text.alignleft",
                           "terminal.fill",
                           "tag.fill",
                           "square.stack.3d.up.fill",
                           "square.grid.2x2.fill",
                           "square.grid.2x2",
                           "speedometer",
                           "sidebar.left",
                           "shippingbox.fill",
                           "rotate.3d",
                           "rectangle.topthird.inset.filled",
                           "rectangle.split.3x1.fill",
                           "rectangle.split.3x1",
                           "rectangle.on.rectangle.angled",
                           "rectangle.on.rectangle",
                           "rectangle.dashed.badge.record",
                           "plus.circle.fill",
                           "plus",
                           "photo.on.rectangle.angled",
                           "photo.fill",
                           "network.slash",
                           "moon.fill",
                           "minus.rectangle.fill",
                           "menubar.rectangle",
                           "memorychip",
                           "macwindow",
                           "livephoto",
                           "list.bullet.rectangle",
                           "leaf.fill",
                           "hare.fill",
                           "hand.wave.fill",
                           "hand.raised",
                           "hand.point.up.left.fill",
                           "hand.draw.fill",
                           "gearshape",
                           "eyeglasses",
                           "eye.slash.fill",
                           "drop.fill",
                           "doc.on.doc",
                           "display.2",
                           "display",
                           "cursorarrow.rays",
                           "cursorarrow.motionlines",
                           "clock.fill",
                           "clock.arrow.circlepath",
                           "circle.lefthalf.filled",
                           "chevron.up.chevron.down",
                           "arrow.up.forward.app.fill",
                           "arrow.up.arrow.down",
                           "arrow.up.and.down.and.arrow.left.and.right",
                           "arrow.right",
                           "arrow.left.and.right",
                           "arrow.clockwise",
                           "app.fill",
                           "app.dashed",
                           "app.badge.fill",
                           "app.badge",
                           "accessibility",
                           "scope",
                           "xmark",
                           "minus",
                           "lock.fill",
                           "magnifyingglass"};
    for (const char* n : names) {
        // Stops at the first name without an icon, since the drawing checks below would mean
        // nothing for it.
        ASSERT_TRUE(Symbols::has(n)) << n;
        const QImage img = Symbols::image(n, 32, Qt::red);
        ASSERT_FALSE(img.isNull()) << n;
        // Counts pixels that are more than half opaque, so faint smoothed edges do not count. An
        // icon that loads but draws nothing stays at 0 and fails.
        int inked = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                inked += qAlpha(img.pixel(x, y)) > 128;
        EXPECT_GT(inked, 12) << n; // the icon drew something
    }
    EXPECT_FALSE(Symbols::has("no.such.symbol"));
    EXPECT_TRUE(Symbols::image("no.such.symbol", 32, Qt::red).isNull());
}
