#include "ui/table_input.h"

namespace cw {

TableInput::Road TableInput::RoadOf(InputKind kind) {
    switch (kind) {
        case InputKind::Press:
            return {.onlyStops = true, .cancelsDrag = true};
        case InputKind::OtherPress:
        case InputKind::DoubleClick:
            return {.onlyStops = true};
        // A jitter of the held button must not end a glide the press began, and nothing has
        // changed for the status line, the solver or saving until the release.
        case InputKind::Move:
            return {.lands = false, .endsHint = false, .updates = false};
        case InputKind::Release:
        case InputKind::Key:
            return {};
        case InputKind::Command:
        case InputKind::ReDeal:
            return {.cancelsDrag = true};
        // A move played while a card is held would play on a table whose cards are in the
        // player's hand.
        case InputKind::SolverMove:
            return {.players = false, .cancelsDrag = true};
        case InputKind::Hint:
            return {.cancelsDrag = true, .endsHint = false};
    }
    return {};
}

void TableInput::Run(InputKind kind, const std::function<void()>& act) {
    const Road road = RoadOf(kind);
    const bool stopped = road.players && steps_.stopSolving && steps_.stopSolving();
    if (road.lands && steps_.land) steps_.land(kind);
    if (road.cancelsDrag && steps_.cancelDrag) steps_.cancelDrag();
    if (road.endsHint && steps_.endHint) steps_.endHint();
    if (!(stopped && road.onlyStops) && act) act();
    if (road.updates) {
        if (steps_.update) steps_.update();
    } else if (steps_.showHeld) {
        steps_.showHeld();
    }
}

}  // namespace cw
