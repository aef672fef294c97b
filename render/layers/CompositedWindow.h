// A top-level window whose visual follows the compositor: while one runs,
// an ARGB visual whose clear parts show the live desktop; without one an
// opaque visual, as X11 shows an uncomposited window's clear parts black.
#pragma once

#include <QWidget>

#include <functional>

namespace bq {

class Compositing;

class CompositedWindow : public QWidget {
    Q_OBJECT
public:
    // `compositing` null: the desktop never composites.
    CompositedWindow(Compositing* compositing, Qt::WindowFlags flags);
    // True while the window is see-through (a compositor runs).
    bool isTranslucent() const { return translucent_; }

protected:
    // Asks whether a compositor runs and, when the answer changed (or the
    // native window is not made yet), turns the window's translucency to it
    // and runs `apply(translucent)` for what else depends on it. The visual
    // is chosen when the native window is made: a made one is made again.
    void matchCompositor(const std::function<void(bool translucent)>& apply);

private:
    Compositing* compositing_;
    bool translucent_ = false;
};

} // namespace bq
