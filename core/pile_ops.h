#pragma once

#include "core/table.h"

namespace cw {

// One deal of cards from a pile round a range of piles.
struct RoundDeal {
    int source = 0;
    // How many times the deal goes round first..last; it stops early when the source runs out.
    int rounds = 1;
    int first = 0;
    int last = 0;
    // The face every dealt card shows, whatever it showed on the source.
    bool faceUp = true;
    // The cards slide from the source to their places (and are erased there first); otherwise
    // each appears at its place at once.
    bool dropped = true;
};

// Deals the source's top cards round the range, enabling each and the source's new top card;
// logged as one move per card and a closing record, so that Undo takes the round back at once.
void DealRound(Table& t, const RoundDeal& deal);
// Turns up to n top cards of `from` over onto `to`, the way the stock feeds the waste; one
// Undo step, none when nothing moved.
void TurnCards(Table& t, int n, int from, int to);
// Turns every card of `from` over onto `to`: the redeal of the waste onto the stock. The caller
// counts the redeal.
void TurnOverPile(Table& t, int from, int to);
// Turns face up every tableau top card still face down; Undo turns each down again together
// with the move that exposed it.
void TurnUpTopCards(Table& t);
// Gives each empty tableau pile, in pile order, the top card of `source` while it has any.
void FillEmptyPiles(Table& t, int source);
// Moves every King-to-Ace run of one suit lying on top of a tableau pile to `to`, Ace first, so
// that `to` ends with the King on top; one Undo step per run.
void RemoveCompletedRuns(Table& t, int to);
// Moves DragCard and TargetCard to `to` right after DragCard was dropped on TargetCard: the
// drop's own record is replaced by the pair's, so that Undo puts both back where they lay.
void RemovePair(Table& t, int to);
// Moves every card of `from` onto `to`, top card first; turnDown turns each face down. A step
// of a deal that rebuilds piles, so it is not logged.
void GatherPile(Table& t, int from, int to, bool turnDown);

}  // namespace cw
