// The full-panel blurred backdrop of the "blur" background style: it fills
// its bounds with the window's Backdrop (the screen under the panel,
// blurred at radius 42 and saturated 1.35). Without a backdrop (a
// compositor blends the panel, or no capture) it draws a dark translucent
// plate, as a visual-effect fallback would.
#pragma once

#include "platform/layers/Backdrop.h"
#include "platform/layers/LayerView.h"

namespace bq {

class BackdropBlur : public LayerView {
public:
    explicit BackdropBlur(QWidget* parent = nullptr);
    // True when a blurred picture is shown, false for the plain fallback.
    bool hasBackdrop() const;

protected:
    void layoutLayers() override;

private:
    LayerPtr fill_;
};

} // namespace bq
