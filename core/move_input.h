#pragma once

#include <vector>

#include "core/table.h"

namespace cw {

enum class MouseButton { Left, Right, Middle };

// Window events, in table pixels; fractions are rounded before they reach the card library.
void MousePress(Table& t, MouseButton button, double x, double y);
void MouseMove(Table& t, double x, double y);
void MouseRelease(Table& t, MouseButton button, double x, double y);
void MouseDoubleClick(Table& t);
// The second press of a double click, which the window reports in place of a press.
void MouseSecondPress(Table& t, MouseButton button, double x, double y);
// Puts a card or block that is being dragged back where it came from; nothing when none is.
void CancelDrag(Table& t);

// Would the held card or block stay on pile p when released over `target`, p's top card
// (0: p's empty place)? The placement rules and the game's own refusals decide; the drop and
// the drop-target marks both ask this.
bool DropKeeps(Table& t, int p, int target);
// Does empty pile p take `card` by the rank its empty place asks for?
bool EmptyPileTakes(const Table& t, int p, int card);
// The piles DropKeeps accepts for what is held now, by their top card or empty place.
std::vector<int> DropTargets(Table& t);

void StartDrag(Table& t, int x, int y);
void Drop(Table& t, int x, int y);
void DropSingle(Table& t, int x, int y);
void DropSingleOnSpace(Table& t, int x, int y);
void DropBlock(Table& t, int x, int y);
void MoveSingle(Table& t, int p);
void MoveBlock(Table& t, int p);
void PlayToFoundation(Table& t, int card, int f);
void RunAfterMove(Table& t);

}  // namespace cw
