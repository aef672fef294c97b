// The small clickable pill at the bottom of the switcher panel that says
// which grant is missing (screen capture for previews, or exact-window
// control). The switcher controller sets onClick and hides it directly.
#pragma once

#include "render/layers/LayerView.h"
#include "surfaces/Glass.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

namespace bq {

class TextLayer;

class PermissionHint : public LayerView {
public:
    explicit PermissionHint(QWidget* parent = nullptr);
    ~PermissionHint() override;

    std::function<void()> onClick;
    using QWidget::show;

    // Sizes the pill to the message, centres it on `panel` (the panel
    // content's rectangle in the parent's coordinates, y up) 56 pt above its
    // bottom, and shows it with its glass.
    void show(const QString& message, const QRectF& panel, double scale);

    GlassLayer& glass() const { return *glass_; }
    const Layer& glyph() const { return *glyph_; }
    const TextLayer& text() const { return *text_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<GlassLayer> glass_;
    LayerPtr root_;
    LayerPtr glyph_;
    std::shared_ptr<TextLayer> text_;
};

} // namespace bq
