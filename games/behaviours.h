#pragma once

#include "core/table.h"

// Behaviours shared by several games; each game's record names the ones it has.
namespace cw {

// After a move.
void TurnUpThenAutoPlay(Table& t);
void AutoPlayIfOn(Table& t);
void TurnUpRemoveRunsTurnUp(Table& t);
void TurnUpOnly(Table& t);
void FillFromReserveThenAutoPlay(Table& t);
void EnableReDealWhenStockEmpty(Table& t);

// Win tests.
bool FoundationsComplete(Table& t);
bool WasteHoldsAll(Table& t);
bool FourCompletedRuns(Table& t);
// Whether tableau pile p holds exactly one King-to-Ace run of one suit, and how many do.
bool HoldsCompletedRun(const Table& t, int p);
int CompletedRunsOnTableau(const Table& t);

// Presses on a face-down card.
void TurnOneOrThree(Table& t);
void TurnOne(Table& t);
void DealRow(Table& t);
void DealRowWhenFilled(Table& t);
void CancelPress(Table& t);

// Presses on no card.
void CancelTablePress(Table& t, double x, double y);
void RedealUnlimited(Table& t, double x, double y);
void RedealLimited(Table& t, double x, double y);
// Counts one redeal when the press is inside the stock and redeals are left; false otherwise.
bool CountRedeal(Table& t, double x, double y);

// Whether a face-up card may not be picked up.
bool WasteRefused(Table& t);
bool FoundationBaseRefused(Table& t);

bool InsideStock(const Table& t, double x, double y);

}  // namespace cw
