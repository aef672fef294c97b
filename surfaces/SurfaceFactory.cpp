#include "surfaces/SurfaceFactory.h"

#include "surfaces/GridSwitcherView.h"

namespace bq {

SwitcherSurface* makeSurface(LayoutStyle layout, QWidget* parent) {
    switch (layout) {
    case LayoutStyle::magneticGrid:
        return new GridSwitcherView(GridSwitcherView::Mode::grid, parent);
    case LayoutStyle::apps:
        return new GridSwitcherView(GridSwitcherView::Mode::apps, parent);
    // The row view stands in for the cover-flow, tiles and list layouts until
    // their own views exist.
    case LayoutStyle::coverFlow:
    case LayoutStyle::shelf:
    case LayoutStyle::tiles:
    case LayoutStyle::row:
    case LayoutStyle::list:
        break;
    }
    return new GridSwitcherView(GridSwitcherView::Mode::row, parent);
}

} // namespace bq
