// Why a switch ended, as the controller records it for diagnostics and
// tests (the self-test's "ended=" shows the name).
#pragma once

namespace bq {

enum class EndReason {
    none,             // no switch has ended yet
    committed,        // the selection was taken (release, Return, a click)
    cancelKey,        // Escape while switching
    backgroundClick,  // a click beside the cards
    demoFinished,     // the demonstration ran its course
    requested,        // another part of the program (a self-test, a test) asked
    practice,         // cancelled while the tour practises
    gestureCancelled, // a pinch interrupted the swipe that opened the switch
    desktopChanged,   // the desktop changed under a swipe's switch
    listEmptied,      // the last item left the list
    cardAction,       // a card action that leaves the switcher (full screen)
    permissionHint,   // a click on the hint that a permission is missing
};

inline const char* endReasonName(EndReason reason) {
    switch (reason) {
    case EndReason::none:
        return "";
    case EndReason::committed:
        return "committed";
    case EndReason::cancelKey:
        return "cancelKey";
    case EndReason::backgroundClick:
        return "backgroundClick";
    case EndReason::demoFinished:
        return "demoFinished";
    case EndReason::requested:
        return "requested";
    case EndReason::practice:
        return "practice";
    case EndReason::gestureCancelled:
        return "gestureCancelled";
    case EndReason::desktopChanged:
        return "desktopChanged";
    case EndReason::listEmptied:
        return "listEmptied";
    case EndReason::cardAction:
        return "cardAction";
    case EndReason::permissionHint:
        return "permissionHint";
    }
    return "";
}

} // namespace bq
