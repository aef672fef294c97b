// One function decides which view draws each layout, and never shares one.
#include "surfaces/SurfaceFactory.h"

#include "surfaces/GridSwitcherView.h"
#include "surfaces/ListSwitcherView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace bq;

// Calls makeSurface twice for each layout in a table and identifies the concrete view by
// dynamic_cast: a grid view in the expected mode, or the list view where the table holds no mode.
// Each result goes into a unique_ptr, because the caller owns what the factory returns.
TEST(SurfaceFactory, MapsEveryLayoutToItsView) {
    struct Case {
        LayoutStyle layout;
        std::optional<GridSwitcherView::Mode> grid; // absent: the list view
    } cases[] = {
        {LayoutStyle::row, GridSwitcherView::Mode::row},
        {LayoutStyle::magneticGrid, GridSwitcherView::Mode::grid},
        {LayoutStyle::apps, GridSwitcherView::Mode::apps},
        {LayoutStyle::list, std::nullopt},
    };
    for (const Case& c : cases) {
        std::unique_ptr<SwitcherSurface> a(makeSurface(c.layout));
        std::unique_ptr<SwitcherSurface> b(makeSurface(c.layout));
        ASSERT_NE(a, nullptr);
        // Both views are alive at this point, so different addresses prove two objects; a view
        // already freed could have its address reused.
        EXPECT_NE(a.get(), b.get()) << "a new view each call";
        if (c.grid) {
            auto* grid = dynamic_cast<GridSwitcherView*>(a.get());
            ASSERT_NE(grid, nullptr) << int(c.layout);
            EXPECT_EQ(grid->mode(), *c.grid);
        } else {
            auto* list = dynamic_cast<ListSwitcherView*>(a.get());
            ASSERT_NE(list, nullptr);
            EXPECT_TRUE(list->showsSearchInline());
            EXPECT_EQ(list->rowStep(), 1);
        }
    }
}
