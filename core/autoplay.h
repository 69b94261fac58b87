#pragma once

#include "core/table.h"

namespace cw {

// Plays cards to the foundations until none can go: each auto-source pile in number order is
// emptied of playable cards before the next, and the sweep repeats until it moves nothing. The
// game's after-move actions run after each card with AutoPlay off, so they do not recurse.
void RunAutoPlay(Table& t);
// True when the face-up top card of pile p went to the first foundation that takes it: an empty
// one asking for its rank, or one whose upward rule fits and SafeAutoPlay does not hold it back.
bool TryToFoundation(Table& t, int p);
// SafeAutoPlay's test: true when the card may still be wanted on the table to take a lower card
// of the other colour, that is when some foundation is empty and the card is above a 2, or a
// foundation's top card is of the other colour and more than two ranks below the card.
bool HeldBack(const Table& t, int card);

}  // namespace cw
