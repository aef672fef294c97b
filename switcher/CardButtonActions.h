// Which hover buttons a switcher item offers: the four lights (red, yellow,
// green, purple) by the item's kind and whether window actions are allowed
// (Accessibility trusted). A pure table, kept apart from the controller.
#pragma once

#include "surfaces/CardButtons.h"
#include "switcher/ItemAction.h"
#include "switcher/SwitchItem.h"

#include <optional>

namespace bq {

// Nothing for an item that takes no card actions (a recently quit app, an
// item without a running app).
std::optional<CardButtons::Actions> cardButtonActions(const SwitchItem& item, bool trusted);

// The card action a button runs.
ItemAction itemActionFor(CardButtons::Action action);

} // namespace bq
