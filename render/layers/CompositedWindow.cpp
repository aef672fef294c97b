/*
 * Keeps a top-level window's translucency in step with the compositor, remaking the native window
 * when the answer changes.
 */
#include "render/layers/CompositedWindow.h"

#include "platform/Compositing.h"

namespace bq {

CompositedWindow::CompositedWindow(Compositing* compositing, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), compositing_(compositing) {}

void CompositedWindow::matchCompositor(const std::function<void(bool)>& apply) {
    const bool composited = compositing_ && compositing_->composited();
    const bool made = testAttribute(Qt::WA_WState_Created);
    if (composited == translucent_ && made)
        return;
    translucent_ = composited;
    if (made)
        destroy(true, true);
    setAttribute(Qt::WA_TranslucentBackground, composited);
    if (apply)
        apply(composited);
    // A window that had no native window yet is left for Qt to create later.
    if (made)
        create();
}

} // namespace bq
