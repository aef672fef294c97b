// What a card action does to its item: from the hover buttons, the context
// menu and the action keys alike.
#pragma once

namespace bq {

enum class ItemAction { close, minimize, fullScreen, hide, quit, restore, unhide, closeFront };

} // namespace bq
