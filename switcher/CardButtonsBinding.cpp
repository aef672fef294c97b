/*
 * Connects the CardButtons widget with the switcher through hooks. The widget calls resolve() to
 * learn which card and actions lie under a point, and onAction for a chosen button; the switcher
 * reports its changes through attach(), refilled(), selectionChanged() and panelHidden(). Delayed
 * looks share one slot, later_.
 */
#include "switcher/CardButtonsBinding.h"

#include "switcher/CardButtonActions.h"

namespace bq {

CardButtonsBinding::CardButtonsBinding(QWidget* host, Hooks hooks)
    : hooks_(std::move(hooks)), buttons_(new CardButtons(host)) {
    buttons_->resolve = [this](QPointF p) { return resolve(p); };
    buttons_->onAction = [this](CardButtons::Action action, int index) {
        if (hooks_.perform)
            hooks_.perform(action, index);
        lookLater(afterAction);
    };
}

CardButtonsBinding::~CardButtonsBinding() {
    later_.cancel();
}

// An unset hook reads as disabled, no surface, untrusted or dark; items has no such fallback and
// must be set.
std::optional<std::pair<CardHover, CardButtons::Actions>> CardButtonsBinding::resolve(QPointF point) const {
    if (!hooks_.enabled || !hooks_.enabled())
        return std::nullopt;
    SwitcherSurface* surface = hooks_.surface ? hooks_.surface() : nullptr;
    if (!surface)
        return std::nullopt;
    const std::optional<CardHover> hover = surface->cardHover(point);
    const std::vector<SwitchItem>& items = hooks_.items();
    // The index comes from the surface and the list from the switcher, so it is checked against
    // the list's present size.
    if (!hover || hover->index < 0 || hover->index >= int(items.size()))
        return std::nullopt;
    buttons_->dark = hooks_.dark ? hooks_.dark() : true;
    const std::optional<CardButtons::Actions> actions =
        cardButtonActions(items[size_t(hover->index)], hooks_.trusted && hooks_.trusted());
    if (!actions)
        return std::nullopt;
    return std::pair{*hover, *actions};
}

void CardButtonsBinding::attach(SwitcherSurface* surface) {
    buttons_->track(surface);
    forgetAndLook();
}

void CardButtonsBinding::refilled() {
    forgetAndLook();
}

void CardButtonsBinding::forgetAndLook() {
    buttons_->hide(false);
    buttons_->pointerMoved(QPointF(), true);
}

void CardButtonsBinding::selectionChanged() {
    if (!hooks_.enabled || !hooks_.enabled())
        return;
    buttons_->pointerMoved(QPointF(), true);
    lookLater(afterSelection);
}

void CardButtonsBinding::lookLater(double seconds) {
    // Only the latest look stays pending: selections at 0 and 0.2 s lead to one look at 0.52 s.
    later_.cancel();
    later_ = Dispatch::after(seconds, [this] {
        // The panel may have hidden during the delay.
        if (hooks_.enabled && hooks_.enabled())
            buttons_->pointerMoved(QPointF(), true);
    });
}

void CardButtonsBinding::panelHidden() {
    later_.cancel();
    buttons_->hide(false);
}

} // namespace bq
