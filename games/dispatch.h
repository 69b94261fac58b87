#pragma once

#include "core/table.h"
#include "games/progress.h"

namespace cw {

// Gives the table game `number`'s set-up: piles, rules, menus and option defaults, and points
// its hooks at the dispatch below. Returns ScreenOk.
bool SetUpGame(Table& t, int number);
bool CheckScreenSize(Table& t);

void DealGame(Table& t);
void AfterMove(Table& t);
void CheckForWin(Table& t);
void StockClicked(Table& t);
void TableClicked(Table& t, double x, double y);
bool DragRefused(Table& t);
bool MoveRefused(const Table& t, int card, int from, int to);
void ReDealClicked(Table& t);

// Where the current game's cards gather towards its win, what they count and how far the
// game has come; a table with no game counts its foundations.
Gathering GatheringOf(const Table& t);
int GatheredCards(const Table& t);
GameProgress Progress(const Table& t);

}  // namespace cw
