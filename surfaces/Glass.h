// Glass: the frosted panels everything in the switcher floats on. A glass
// layer draws the blurred backdrop of its window (when there is one), a tint
// for its material and appearance, a soft top highlight and a hairline
// edge, cut to a rounded rectangle. Without a blurred picture the tint is a
// solid plate, so nothing sharp shows through. The drawing is kept between
// frames while nothing it depends on changes.
#pragma once

#include "preferences/SettingEnums.h"
#include "preferences/SettingRecords.h"
#include "render/layers/Layer.h"
#include "render/layers/LayerView.h"
#include "render/layers/PerspectiveBlit.h"

#include <QImage>
#include <QRectF>
#include <QTransform>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace bq {

class Defaults;
class SwitcherSurface;

enum class GlassMaterial { popover, hudWindow, fullScreenUI };
enum class GlassStyle { regular, clear };

// The tint amount setting ("NSGlassTintAmount" in the defaults): a number,
// or a string holding exactly a decimal number in the C locale; anything
// else (missing, empty, leading white space, trailing letters) gives 0.5.
double glassTintAmountFrom(const std::optional<QVariant>& stored);
// Below 0.2 the glass uses the clear style.
GlassStyle glassStyleForTint(double tint);

// The glass drawing itself, as a layer (for layer-built views).
class GlassLayer : public Layer {
public:
    static std::shared_ptr<GlassLayer> make(GlassMaterial material, double cornerRadius);
    GlassLayer(GlassMaterial material, double cornerRadius);
    GlassMaterial material() const { return material_; }
    GlassStyle style() const { return style_; }
    void setStyle(GlassStyle s);
    // Explicit appearance; absent follows the desktop's light or dark look.
    std::optional<bool> dark() const { return dark_; }
    void setDark(std::optional<bool> dark);
    // The appearance the glass is drawn in.
    bool isDark() const;
    void drawOwnContent(QPainter& p, const QRectF& bounds, const DrawEnv& env) const override;
    void releaseDrawing() override;

private:
    // Draws the glass through `toTarget` (bounds space to the painter's
    // device, as `p` is set up) in the `dark` or light appearance;
    // `straight` when the device holds only rows where the outline is
    // straight, its upright sides on pixel edges.
    void paint(QPainter& p, const QRectF& b, const DrawEnv& env, const QTransform& toTarget, bool dark,
               bool straight) const;

    // What the kept drawing was made from.
    struct Drawn {
        qint64 backdrop = 0;
        QRectF backdropRect;
        QTransform toTarget;
        QRectF bounds;
        double radius = 0;
        GlassStyle style = GlassStyle::regular;
        bool dark = true;
        bool operator==(const Drawn&) const = default;
    };

    GlassMaterial material_;
    GlassStyle style_ = GlassStyle::regular;
    std::optional<bool> dark_;
    mutable std::optional<QImage> drawn_;
    // Its opaque inside, row by row: copied rather than blended.
    mutable RowRuns opaque_;
    mutable Drawn drawnKey_;
};

// A glass view: a widget whose root layer is a GlassLayer. Its corner
// radius is the root layer's.
class GlassView : public LayerView {
public:
    GlassView(GlassMaterial material, double cornerRadius, QWidget* parent = nullptr);
    GlassLayer& glass() const { return *glass_; }

protected:
    void layoutLayers() override;

private:
    std::shared_ptr<GlassLayer> glass_;
};

// The tint amount as `defaults` holds it under "NSGlassTintAmount" (a
// number, a string, or for any other JSON value something that is neither);
// absent when the key is missing.
std::optional<QVariant> storedGlassTint(const Defaults& defaults);
// Replaces where the tint amount comes from (tests); unset, or set to an
// empty function, it is read from the application's own defaults store.
void setGlassTintSource(std::function<std::optional<QVariant>()> source);
// The current tint amount (0.5 when unreadable), read afresh at each call
// so that a changed preference shows at the next switch.
double glassTintAmount();

// A new, hidden-until-shown glass view with the current style.
GlassView* makeGlassBackground(GlassMaterial material, double cornerRadius, QWidget* parent = nullptr);
// Changes a glass view's corner radius; any other widget (or null) is left alone.
void setGlassCornerRadius(QWidget* view, double radius);
// Re-applies the clear or regular style from the current tint amount.
void refreshGlassStyle(QWidget* view);
// Moves a widget to `frame`, given in its parent's y-up coordinates
// (points, (0, 0) lower-left), at once; does nothing when already there or
// when the frame is not finite.
void setFrameInstantly(QWidget* view, const QRectF& frame);
// The entrance spring: a scale from `scale` to identity about the layer's
// centre whatever its anchor point (mass 1, stiffness 900, damping 60),
// added under "enter", ending once its corners are within half a pixel of
// where they come to rest at `pixelsPerPoint`. The model is not changed.
void popIn(Layer& layer, double scale, double pixelsPerPoint);

// Fits the stage glass (a sibling of the surface in the panel) to the
// surface's glassBounds: hidden unless the background style is glass, the
// bounds are wider than 40 pt and the glass has a parent; radius
// min(height x 0.18, 32); the glass takes the `dark` appearance, as the
// caller resolved it (the desktop's look is read once, as a switch opens).
void placeStageGlass(GlassView* glass, const SwitcherSurface& surface, const StyleParameters& style,
                     bool dark);

} // namespace bq
