#include "core/move_input.h"

#include <cmath>

#include "core/piles.h"
#include "core/placement.h"
#include "core/undo.h"

namespace cw {

namespace {

int Round(double v) {
    return static_cast<int>(std::lround(v));
}

bool IsEmpty(const Table& t, int p) {
    return t.PileAt(p).CardCount == 0;
}

// The steps after the hit test, shared by the press at a point and the press of a card.
void PickUp(Table& t);
void PlayHome(Table& t);

void ReturnHome(Table& t) {
    if (t.Drag == DragMode::Block)
        t.Lib.ReturnBlockDrag(t.BlockCards.data(), t.BlockCount, t.DragHomeX, t.DragHomeY);
    else
        t.Lib.ReturnDrag(t.DragCard, t.DragHomeX, t.DragHomeY);
}

// The placement test of a drop on pile p: a block never goes onto a foundation, nor onto an
// empty pile outside the tableau, and a card released over its own pile has not moved.
bool PlacementTakes(Table& t, int p, int target) {
    if (p < 1 || p > t.PileTotal || p == t.Lib.GetUser2(t.DragCard)) return false;
    bool block = t.Drag == DragMode::Block;
    if (target == 0) {
        if (!IsEmpty(t, p) || (block && !t.IsTableau(p))) return false;
        return EmptyPileTakes(t, p, t.DragCard);
    }
    if (block && t.IsFoundation(p)) return false;
    return CanPlaceCard(t, t.DragCard, target);
}

bool GameRefuses(const Table& t, int p) {
    return t.Hooks.MoveRefused && t.Hooks.MoveRefused(t, t.DragCard, t.Lib.GetUser2(t.DragCard), p);
}

void MoveDragged(Table& t, int p) {
    if (t.Drag == DragMode::Block)
        MoveBlock(t, p);
    else
        MoveSingle(t, p);
}

// The pile the placement rules pick, with its top card in TargetCard: the card released over,
// else the next pile's top card, then the previous pile's. 0 when nothing fits.
int PickTarget(Table& t) {
    int q = t.Lib.GetUser2(t.TargetCard);
    if (PlacementTakes(t, q, t.TargetCard)) return q;
    for (int neighbour : {q + 1, q - 1}) {
        if (neighbour < 1 || neighbour > t.PileTotal || IsEmpty(t, neighbour)) continue;
        t.TargetCard = TopCard(t, neighbour);
        if (PlacementTakes(t, neighbour, t.TargetCard)) return neighbour;
    }
    return 0;
}

// Moves the held cards to pile p when DropKeeps allows it, else sends them home. A move that
// the placement rules allow and the game forbids counts as made and taken back at once: like
// every new move it empties the redo list.
void Judge(Table& t, int p, int moveTo) {
    if (p != 0 && DropKeeps(t, p, t.TargetCard)) return MoveDragged(t, moveTo);
    ReturnHome(t);
    if (p != 0 && PlacementTakes(t, p, t.TargetCard) && !t.RedoLog.empty()) {
        t.RedoLog.clear();
        SyncUndoMenu(t);
    }
}

// The held cards released over pile p's place and no card: p's own rule decides, with no
// neighbour tried.
void DropOnPlace(Table& t, int p) {
    if (p == 0) return ReturnHome(t);
    t.TargetCard = IsEmpty(t, p) ? 0 : TopCard(t, p);
    Judge(t, p, p);
}

void DropOnSpace(Table& t, int x, int y) {
    DropOnPlace(t, PileAtPoint(t, x, y));
}

// A move the game refuses goes home rather than to another pile.
void DropOnTarget(Table& t) {
    Judge(t, PickTarget(t), 0);
}

void DropDragged(Table& t, int x, int y) {
    if (t.TargetCard == 0) return DropOnSpace(t, x, y);
    DropOnTarget(t);
}

void EndDrop(Table& t) {
    t.Drag = DragMode::None;
    RunAfterMove(t);
}

void PickUpBlock(Table& t) {
    const Pile& pile = t.PileOf(t.DragCard);
    int place = t.Lib.GetUser3(t.DragCard);
    t.BlockCount = pile.CardCount - place + 1;
    for (int i = 0; i < t.BlockCount; ++i)
        t.BlockCards[static_cast<size_t>(i)] = pile.Cards[static_cast<size_t>(place + i)];
    t.Drag = DragMode::Block;
}

}  // namespace

bool EmptyPileTakes(const Table& t, int p, int card) {
    EmptyRank wanted = t.PileAt(p).EmptyRank;
    return wanted == EmptyRank::Any || AsksFor(wanted, CardLibrary::GetCardValue(card));
}

bool DropKeeps(Table& t, int p, int target) {
    return PlacementTakes(t, p, target) && !GameRefuses(t, p);
}

std::vector<int> DropTargets(Table& t) {
    std::vector<int> piles;
    if (t.Drag == DragMode::None || t.DragCard == 0) return piles;
    for (int p = 1; p <= t.PileTotal; ++p)
        if (DropKeeps(t, p, IsEmpty(t, p) ? 0 : TopCard(t, p))) piles.push_back(p);
    return piles;
}

void RunAfterMove(Table& t) {
    if (t.Hooks.AfterMove) t.Hooks.AfterMove(t);
}

void MousePress(Table& t, MouseButton button, double x, double y) {
    int ix = Round(x);
    int iy = Round(y);
    t.LastMouseX = ix;
    t.LastMouseY = iy;
    if (button != MouseButton::Left) return;
    if (t.ClickInput) {
        t.Drag = DragMode::None;
        if (t.Hooks.ClickPress)
            t.Hooks.ClickPress(t, ix, iy);
        else
            t.LibDrag.Abort();
        return;
    }
    StartDrag(t, ix, iy);
}

void StartDrag(Table& t, int x, int y) {
    t.Drag = DragMode::None;
    t.DragCard = t.Lib.InitDrag(t.LibDrag, x, y);
    if (t.DragCard == 0) {
        if (t.Hooks.TableClicked) t.Hooks.TableClicked(t, x, y);
        return;
    }
    PickUp(t);
}

void PressToDrag(Table& t, int card) {
    t.Drag = DragMode::None;
    t.DragCard = card;
    PickUp(t);
}

void PressOnCard(Table& t, int card) {
    t.Drag = DragMode::None;
    t.LibDrag.Abort();
    if (card < 1 || card > MaxCards || !t.Lib.Card(card).shown || t.Lib.GetCardDisabled(card)) {
        t.DragCard = 0;
        return;
    }
    if (!t.ClickInput) return PressToDrag(t, card);
    if (t.Hooks.ClickCard) t.Hooks.ClickCard(t, card);
}

namespace {

// Picks up DragCard, found under the press: a face-down card is a stock press.
void PickUp(Table& t) {
    if (!t.Lib.GetCardStatus(t.DragCard)) {
        if (t.Hooks.StockClicked) t.Hooks.StockClicked(t);
        return;
    }
    if (t.Lib.GetCardBlocked(t.DragCard)) {
        if (CanMoveBlock(t)) {
            PickUpBlock(t);
        } else {
            t.LibDrag.Abort();
            return;
        }
    } else {
        if (t.Hooks.DragRefused && t.Hooks.DragRefused(t)) return;
        t.Drag = DragMode::Single;
    }
    t.DragHomeX = t.Lib.GetCardX(t.DragCard);
    t.DragHomeY = t.Lib.GetCardY(t.DragCard);
}

}  // namespace

void MouseMove(Table& t, double x, double y) {
    if (t.Drag == DragMode::Single)
        t.Lib.DoDrag(t.LibDrag, Round(x), Round(y));
    else if (t.Drag == DragMode::Block)
        t.Lib.BlockDrag(t.LibDrag, t.BlockCards.data(), t.BlockCount, Round(x), Round(y));
}

void CancelDrag(Table& t) {
    if (t.Drag == DragMode::None) return;
    ReturnHome(t);
    t.Drag = DragMode::None;
    t.LibDrag.Abort();
}

void MouseRelease(Table& t, MouseButton button, double x, double y) {
    if (button != MouseButton::Left) return;
    int ix = Round(x);
    int iy = Round(y);
    if (t.Drag == DragMode::Single)
        t.TargetCard = t.Lib.EndDrag(t.LibDrag, ix, iy);
    else if (t.Drag == DragMode::Block)
        t.TargetCard = t.Lib.EndBlockDrag(t.LibDrag, t.BlockCards.data(), t.BlockCount, ix, iy);
    else
        return;
    Drop(t, ix, iy);
}

void Drop(Table& t, int x, int y) {
    if (t.Drag == DragMode::Single)
        DropSingle(t, x, y);
    else if (t.Drag == DragMode::Block)
        DropBlock(t, x, y);
    EndDrop(t);
}

void ReleaseOver(Table& t, int pile) {
    if (t.Drag == DragMode::None) return;
    t.LibDrag.Abort();
    if (pile < 1 || pile > t.PileTotal) {
        ReturnHome(t);
        return EndDrop(t);
    }
    // Released over its own pile, the held cards lie on nothing the library would pick: the
    // cards below them are covered.
    bool own = pile == t.Lib.GetUser2(t.DragCard);
    t.TargetCard = own || IsEmpty(t, pile) ? 0 : TopCard(t, pile);
    if (t.TargetCard == 0) {
        // A place that the hit test of places gives to another pile, or a pile laid out
        // nowhere, is never found by a release.
        const Pile& place = t.PileAt(pile);
        int found = PileAtPoint(t, place.Left + CardWidth / 2, place.Top + CardHeight / 2);
        DropOnPlace(t, found == pile ? pile : 0);
    } else {
        DropOnTarget(t);
    }
    EndDrop(t);
}

void DropSingle(Table& t, int x, int y) {
    DropDragged(t, x, y);
}
void DropSingleOnSpace(Table& t, int x, int y) {
    DropOnSpace(t, x, y);
}
void DropBlock(Table& t, int x, int y) {
    DropDragged(t, x, y);
}

void MoveSingle(Table& t, int p) {
    int src = t.Lib.GetUser2(t.DragCard);
    int dest = p != 0 ? p : t.Lib.GetUser2(t.TargetCard);
    LogMove(t, MoveKind::Single, t.DragCard, src, dest);
    TakeTopCard(t, t.DragCard, true);
    AddCardToPile(t, t.DragCard, dest, true);
}

void MoveBlock(Table& t, int p) {
    int src = t.Lib.GetUser2(t.DragCard);
    int dest = p != 0 ? p : t.Lib.GetUser2(t.TargetCard);
    for (int i = t.BlockCount - 1; i >= 0; --i) {
        int card = t.BlockCards[static_cast<size_t>(i)];
        TakeTopCard(t, card, true);
        LogMove(t, MoveKind::Single, card, src, dest);
    }
    for (int i = 0; i < t.BlockCount; ++i)
        AddCardToPile(t, t.BlockCards[static_cast<size_t>(i)], dest, true);
    LogMove(t, MoveKind::Block, t.BlockCount, src, dest);
}

void PlayToFoundation(Table& t, int card, int f) {
    LogMove(t, MoveKind::Single, card, t.Lib.GetUser2(card), f);
    TakeTopCard(t, card, true);
    AddCardToPile(t, card, f, true);
}

// A deliberate departure from the double click of the move input, not to be undone: in a game
// played by clicking that has no foundations the double click does nothing, and a quick player
// who clicks twice means two clicks, so there the second press counts as a press. Where there
// are foundations the double click is kept: it is how a card is played home by hand.
void MouseSecondPress(Table& t, MouseButton button, double x, double y) {
    if (button != MouseButton::Left || (t.ClickInput && t.FirstFoundation == 0)) {
        MousePress(t, button, x, y);
        return;
    }
    t.LastMouseX = Round(x);
    t.LastMouseY = Round(y);
    MouseDoubleClick(t);
}

void MouseDoubleClick(Table& t) {
    if (t.FirstFoundation == 0) return;
    t.Drag = DragMode::None;
    t.DragCard = t.Lib.InitDrag(t.LibDrag, t.LastMouseX, t.LastMouseY);
    t.LibDrag.Abort();
    PlayHome(t);
}

void DoubleClickOn(Table& t, int card) {
    if (t.FirstFoundation == 0) return;
    t.Drag = DragMode::None;
    t.LibDrag.Abort();
    bool pressable =
        card >= 1 && card <= MaxCards && t.Lib.Card(card).shown && !t.Lib.GetCardDisabled(card);
    t.DragCard = pressable ? card : 0;
    PlayHome(t);
}

namespace {

// Plays the double-clicked DragCard to the first foundation that takes it.
void PlayHome(Table& t) {
    if (t.DragCard == 0 || t.Lib.GetCardBlocked(t.DragCard) || !t.Lib.GetCardStatus(t.DragCard))
        return;
    int p = t.Lib.GetUser2(t.DragCard);
    if (!(p < t.FirstFoundation || (p == t.WastePile && p != 0))) return;
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f) {
        if (IsEmpty(t, f)) {
            if (AsksFor(t.PileAt(f).EmptyRank, CardLibrary::GetCardValue(t.DragCard))) {
                PlayToFoundation(t, t.DragCard, f);
                RunAfterMove(t);
                return;
            }
            continue;
        }
        t.TargetCard = TopCard(t, f);
        if (CanPlace(t)) {
            MoveSingle(t, 0);
            RunAfterMove(t);
            return;
        }
    }
}

}  // namespace

}  // namespace cw
