/*
 * Two stateless lookups link a card's hover buttons to the controller: the first picks four slots
 * from the item's kind, window state and trust, the second turns the pressed button into the
 * ItemAction that SwitcherController::perform takes.
 */
#include "switcher/CardButtonActions.h"

namespace bq {

std::optional<CardButtons::Actions> cardButtonActions(const SwitchItem& item, bool trusted) {
    using A = CardButtons::Action;
    // A tab's card stands for one page: the window's buttons would act on
    // the window and every tab in it.
    if (item.tab || item.recent || !item.app)
        return std::nullopt;
    if (!item.window) {
        if (trusted)
            return CardButtons::Actions{A::closeFront, A::hide, A::fullScreen, A::quit};
        return CardButtons::Actions{std::nullopt, A::hide, std::nullopt, A::quit};
    }
    // Close, minimize and full screen on a window need trust in perform(); quit is handled before
    // that check.
    if (!trusted)
        return CardButtons::Actions{std::nullopt, std::nullopt, std::nullopt, A::quit};
    switch (item.window->kind) {
    case WindowInfo::Kind::visible:
        return CardButtons::Actions{A::close, A::minimize, A::fullScreen, A::quit};
    case WindowInfo::Kind::otherDesktop:
    // perform() only beeps for close and minimize on these kinds, so both slots stay empty.
    case WindowInfo::Kind::fullScreen:
        return CardButtons::Actions{std::nullopt, std::nullopt, A::fullScreen, A::quit};
    case WindowInfo::Kind::minimized:
        // The second slot undoes the window's state: restore here, unhide for a hidden one.
        return CardButtons::Actions{A::close, A::restore, A::fullScreen, A::quit};
    case WindowInfo::Kind::hidden:
        return CardButtons::Actions{A::close, A::unhide, A::fullScreen, A::quit};
    }
    return std::nullopt;
}

ItemAction itemActionFor(CardButtons::Action action) {
    using A = CardButtons::Action;
    using I = ItemAction;
    switch (action) {
    case A::close:
        return I::close;
    case A::minimize:
        return I::minimize;
    case A::fullScreen:
        return I::fullScreen;
    case A::hide:
        return I::hide;
    case A::quit:
        return I::quit;
    case A::restore:
        return I::restore;
    case A::unhide:
        return I::unhide;
    case A::closeFront:
        return I::closeFront;
    }
    return I::close;
}

} // namespace bq
