// The hover buttons of a card: resting the pointer on a card shows a capsule
// of four small round lights at its top-left corner (or at the end of a list
// row); over the capsule they grow into buttons with glyphs on glass, and a
// click performs that window or app action without leaving the switcher.
//
// CardButtons follows the pointer over the panel (through the surface's mouse
// moves), asks its owner which card is under it and what that card offers,
// and places the capsule, a small widget of its own above everything else in
// the panel. Coordinates are the panel content's, y up (the surfaces' own).
// Main thread only.
#pragma once

#include "platform/Dispatch.h"
#include "surfaces/SwitcherSurface.h"

#include <QObject>
#include <QPointF>
#include <QRectF>

#include <array>
#include <functional>
#include <optional>
#include <utility>

namespace bq {

class LightGroup;

class CardButtons : public QObject {
public:
    enum class Action { close, minimize, fullScreen, hide, quit, restore, unhide, closeFront };
    enum class Light { red, yellow, green, purple };
    // One optional action per light, red to purple.
    using Actions = std::array<std::optional<Action>, 4>;

    // The capsule lives in `host` (the panel's content) and is laid above
    // every view in it.
    explicit CardButtons(QWidget* host);
    ~CardButtons() override;

    // The card under a point and its actions; nothing hides the capsule.
    std::function<std::optional<std::pair<CardHover, Actions>>(QPointF)> resolve;
    // A chosen action and the card index.
    std::function<void(Action, int)> onAction;
    // The appearance of the empty lights; set by the owner.
    bool dark = true;

    // Follows the pointer over this widget (the surface), in host coordinates.
    void track(QWidget* surface);
    // Re-evaluates the capsule for a point; with `useCurrentMouse` the
    // pointer's current place is used (nothing while the host is not shown).
    void pointerMoved(QPointF point, bool useCurrentMouse = false);
    void show(const CardHover& hover, const Actions& actions);
    void hide(bool animated);
    // "card=2 buttons=[close,minimize,fullScreen,quit] hidden=false alpha=1.00"
    QString debugSummary() const;

    const std::optional<CardHover>& shown() const { return shown_; }
    const Actions& actions() const { return actions_; }
    LightGroup& group() const { return *group_; }
    // Shown and at least half opaque: only then does it take clicks.
    bool groupVisible() const;
    // The capsule's opacity as drawn now (0 while hidden).
    double alpha() const;
    // Where the capsule is (host coordinates, y up).
    QRectF capsuleFrame() const;
    // The capsule's frame (host coordinates, y up) for a card in bounds of this size.
    static QRectF placement(const CardHover& hover, QSizeF bounds);
    static QString title(Action a);
    static QString caseName(Action a);

    // From the capsule: a light was clicked.
    void lightClicked(int light);
    // From the capsule: the pointer left it.
    void leftCapsule();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointF hostPoint(QPoint global) const;
    void place(const QRectF& frame);
    void pointerOverPanel(QPointF point);
    // Lets clicks through to the cards below (a capsule fading out).
    void passClicks(bool through);

    QWidget* host_;
    LightGroup* group_;
    std::optional<CardHover> shown_;
    Actions actions_{};
    bool fadingOut_ = false;
    Cancellable halfFaded_;
};

// The capsule: 124 x 34 pt, four discs with glyphs, glass while expanded.
class LightGroup : public LayerView {
public:
    static constexpr double width = 124, height = 34;
    explicit LightGroup(CardButtons& owner, QWidget* parent);

    bool expanded() const { return expanded_; }
    std::optional<int> hovered() const { return hovered_; }
    std::optional<int> pressed() const { return pressed_; }
    const Layer& disc(int i) const { return *discs_[size_t(i)]; }
    const Layer& glyph(int i) const { return *glyphs_[size_t(i)]; }
    const Layer& glass() const { return *glass_; }

    // Capsule coordinates (y up). A point outside counts as the pointer
    // having left; nullopt = a mouse exit.
    void pointerAt(std::optional<QPointF> point);
    void mouseDownAt(QPointF point);
    void mouseUpAt(QPointF point);

    // Internal, used by CardButtons.
    void rebuild(const CardButtons::Actions& actions, bool dark);
    void layoutLights(bool animated);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    std::optional<int> lightAt(QPointF point) const;
    void changed();

    CardButtons& owner_;
    CardButtons::Actions actions_{};
    LayerPtr glass_;
    LayerPtr canvas_;
    std::array<LayerPtr, 4> discs_;
    std::array<LayerPtr, 4> glyphs_;
    bool expanded_ = false;
    std::optional<int> hovered_;
    std::optional<int> pressed_;
};

// The 48 x 48 px glyph of an action in a colour, drawn once per pair.
QImage cardButtonGlyph(CardButtons::Action action, const QColor& color);

} // namespace bq
