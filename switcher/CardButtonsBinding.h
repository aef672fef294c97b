// The switcher's side of the card hover buttons: answers which card is under
// the pointer and what it offers (through the surface and the item list),
// performs a chosen action, and keeps the capsule in step with the panel
// (a new surface, a refill, a selection change, the panel hiding).
#pragma once

#include "surfaces/CardButtons.h"
#include "switcher/SwitchItem.h"

#include "platform/Dispatch.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace bq {

class CardButtonsBinding {
public:
    // What the binding reads of the switcher, asked each time.
    struct Hooks {
        std::function<bool()> enabled; // the hoverButtons setting is on and the panel visible
        std::function<SwitcherSurface*()> surface;
        std::function<const std::vector<SwitchItem>&()> items;
        std::function<bool()> trusted; // Accessibility granted now
        std::function<bool()> dark;
        std::function<void(CardButtons::Action, int index)> perform;
    };
    // After an action the list changes under a still pointer: look again then.
    static constexpr double afterAction = 0.35;
    // After a selection change a card may still be moving under the pointer.
    static constexpr double afterSelection = 0.32;

    CardButtonsBinding(QWidget* host, Hooks hooks);
    ~CardButtonsBinding();

    // The card under a point (host coordinates, y up) and its four actions.
    std::optional<std::pair<CardHover, CardButtons::Actions>> resolve(QPointF point) const;

    void attach(SwitcherSurface* surface); // a new surface: follow its pointer, forget the capsule
    void refilled();                       // the panel was filled again
    void selectionChanged();
    void panelHidden(); // the panel hides: the capsule goes at once
    CardButtons& buttons() const { return *buttons_; }

private:
    void forgetAndLook();
    void lookLater(double seconds);

    Hooks hooks_;
    CardButtons* buttons_; // owned by the host widget
    Cancellable later_;
};

} // namespace bq
