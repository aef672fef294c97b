// The one place that knows which view draws which layout.
#pragma once

#include "preferences/SettingEnums.h"
#include "surfaces/SwitcherSurface.h"

namespace bq {

// A new view for `layout` (never a shared one), unsized; the caller sizes it,
// assigns the callbacks and owns it through `parent`.
SwitcherSurface* makeSurface(LayoutStyle layout, QWidget* parent = nullptr);

} // namespace bq
