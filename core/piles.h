#pragma once

#include "core/table.h"

namespace cw {

// The one way a card goes onto a pile: it becomes the top card, its pile and place are kept in
// the card's user fields 2 and 3, the card below it is marked covered, and the card is shown at
// its place in the pile's fan. `dropped`: the card is already in sight (it was dragged, or just
// erased from its old place) and slides there; otherwise it is dealt there anew.
void AddCardToPile(Table& t, int card, int pile, bool dropped);
// Takes `card`, which must be its pile's top card, off that pile and uncovers the one below;
// `erase` also removes its image, as every move does before it adds the card elsewhere.
void TakeTopCard(Table& t, int card, bool erase);
// The pile's top card, 0 when it is empty: a foundation with no card asks for its EmptyRank.
int TopCard(const Table& t, int pile);
// The lowest-numbered pile whose drop area holds the point, edges included; 0 where none does.
int PileAtPoint(const Table& t, int x, int y);
// Left edge of column k of n card columns sharing the table's width in n + 1 equal gaps; the
// gap turns negative and columns overlap where n cards do not fit.
int ColumnX(const Table& t, int n, int k);
// Top edge of row k of n card rows, shared out as ColumnX shares the width.
int RowY(const Table& t, int n, int k);
// True when the foundations hold every card in play; false for a game without foundations.
bool IsComplete(const Table& t);
// Fills Deck for a new deal from the table's random source, so a seed fixes the deal.
void Shuffle(Table& t);
// Piles[1..count] re-created with every field zero.
void ResetPiles(Table& t, int count);
// Turns a card over where it lies and redraws it.
void TurnCard(Table& t, int card, bool faceUp);
// Draws the pile's EmptyMark at its place; marks lie under every card, so it shows once the pile
// is empty.
void DrawEmptyMark(Table& t, const Pile& pile);

}  // namespace cw
