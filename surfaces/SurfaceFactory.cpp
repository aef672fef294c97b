/*
 * Maps each layout to a newly allocated view, with several layouts sharing one class and differing
 * by its mode.
 */
#include "surfaces/SurfaceFactory.h"

#include "surfaces/CoverFlowView.h"
#include "surfaces/GridSwitcherView.h"
#include "surfaces/ListSwitcherView.h"
#include "surfaces/TileSwitcherView.h"

namespace bq {

SwitcherSurface* makeSurface(LayoutStyle layout, QWidget* parent) {
    switch (layout) {
    case LayoutStyle::row:
        return new GridSwitcherView(GridSwitcherView::Mode::row, parent);
    case LayoutStyle::magneticGrid:
        return new GridSwitcherView(GridSwitcherView::Mode::grid, parent);
    case LayoutStyle::apps:
        return new GridSwitcherView(GridSwitcherView::Mode::apps, parent);
    case LayoutStyle::list:
        return new ListSwitcherView(parent);
    case LayoutStyle::coverFlow:
        return new CoverFlowView(CoverFlowView::Mode::flow, parent);
    case LayoutStyle::shelf:
        return new CoverFlowView(CoverFlowView::Mode::shelf, parent);
    case LayoutStyle::tiles:
        return new TileSwitcherView(parent);
    }
    // Reached when the value matches no case, such as a number cast to the enum; the caller then
    // gets the row view rather than null. A layout added without a case would also end up here.
    return new GridSwitcherView(GridSwitcherView::Mode::row, parent);
}

} // namespace bq
