#pragma once

#include <vector>

#include "core/table.h"

namespace cw {

// The buttons the window reports; only the left one plays.
enum class MouseButton { Left, Right, Middle };

// Window events, in table pixels; fractions are rounded before they reach the card library.
// A left press starts a drag, or goes to the game's press handler where the game takes clicks;
// every press keeps its point for the double click.
void MousePress(Table& t, MouseButton button, double x, double y);
// Moves the held card or block with the pointer; nothing when none is held.
void MouseMove(Table& t, double x, double y);
// Asks the card library which card the held ones were released over, then drops them.
void MouseRelease(Table& t, MouseButton button, double x, double y);
// Plays the uncovered card at the last press point, from a pile numbered below the foundations
// or from the waste, to the first foundation that takes it.
void MouseDoubleClick(Table& t);
// The second press of a double click, which the window reports in place of a press.
void MouseSecondPress(Table& t, MouseButton button, double x, double y);
// Puts a card or block that is being dragged back where it came from; nothing when none is.
void CancelDrag(Table& t);

// The same presses and releases by card and pile, for callers that know what a press would
// land on (a search, a replay): each runs the step that follows the hit test of its pixel
// counterpart, so no rule is written twice. The held cards do not follow a pointer. A press on
// the bare table has no counterpart here: the games read its point.
//
// MousePress landing on `card` (shown, not disabled), in a game played by dragging or clicking.
void PressOnCard(Table& t, int card);
// MouseRelease of what is held, lying squarely over pile's top card, or over its empty place
// when it has none; over its own pile the held cards lie on no card.
void ReleaseOver(Table& t, int pile);
// MouseDoubleClick with its last press on `card`.
void DoubleClickOn(Table& t, int card);

// Would the held card or block stay on pile p when released over `target`, p's top card
// (0: p's empty place)? The placement rules and the game's own refusals decide; the drop and
// the drop-target marks both ask this.
bool DropKeeps(Table& t, int p, int target);
// Does empty pile p take `card` by the rank its empty place asks for?
bool EmptyPileTakes(const Table& t, int p, int card);
// The piles DropKeeps accepts for what is held now, by their top card or empty place.
std::vector<int> DropTargets(Table& t);

// A press that is not a click: picks up the card under the point unless the game refuses it, or
// the run from it to the top when it is covered and the SequenceRule allows; a press on no card
// or a face-down card goes to the game as a table or stock press instead. The click-input games
// call it for the presses on the bare table that they leave to it.
void StartDrag(Table& t, int x, int y);
// StartDrag after its hit test found `card`; the click-input games call it for the presses on a
// card that they leave to dragging.
void PressToDrag(Table& t, int card);
// Ends the drag at the point: the held card or block goes where it fits, else home; the game's
// after-move actions follow either way.
void Drop(Table& t, int x, int y);
// The released card goes onto the card it was released over, else onto the next pile's top
// card, else the previous pile's; on no card, onto the pile under the point.
void DropSingle(Table& t, int x, int y);
// The released card on no card: onto the pile under the point, when its EmptyRank or top card
// takes it.
void DropSingleOnSpace(Table& t, int x, int y);
// As DropSingle for the held run, which never goes onto a foundation nor an empty pile outside
// the tableau.
void DropBlock(Table& t, int x, int y);
// Moves DragCard to pile p, or to TargetCard's pile when p is 0, as one Undo step.
void MoveSingle(Table& t, int p);
// Moves the held run to pile p, or to TargetCard's pile when p is 0, keeping its order; one
// Undo step.
void MoveBlock(Table& t, int p);
// Moves `card` from wherever it lies to pile f without asking the rules: the caller has. One
// Undo step.
void PlayToFoundation(Table& t, int card, int f);
// The current game's actions after every move: turning cards up, filling spaces, autoplay and
// the end-of-game test.
void RunAfterMove(Table& t);

}  // namespace cw
