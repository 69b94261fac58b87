#pragma once

#include <vector>

#include "core/table.h"
#include "games/record_facts.h"

namespace cw {

// Dealing from Deck in order: position d starts at 1 with every deal.
class Dealer {
public:
    explicit Dealer(Table& t) : t_(t) {}
    void FaceUp(int pile) { Deal(pile, true, false, false); }
    void FaceDown(int pile) { Deal(pile, false, false, false); }
    // Face down, not pickable, and lying at the face-down step.
    void Hidden(int pile) { Deal(pile, false, true, true); }
    void Deal(int pile, bool faceUp, bool disabled, bool counted);
    int Position() const { return d_; }

private:
    Table& t_;
    int d_ = 1;
};

struct PileSpec {
    int left = 0, dropRight = 0, top = 0, dropBottom = 0;
    int stepX = 0, fanDown = 0;
    EmptyMark emptyMark = EmptyMark::None;
    EmptyRank emptyRank = EmptyRank::Any;
    DropRule dropRule = DropRule::Never;
    bool autoSource = false;
};

void SetPile(Table& t, int p, const PileSpec& spec);

// Where a pile lies and where a drop on it counts, in table units.
struct PileArea {
    int left = 0, dropRight = 0, top = 0, dropBottom = 0;
};

// How a pile fans its cards and what it takes.
struct PileRules {
    int stepX = 0, fanDown = 0;
    EmptyMark emptyMark = EmptyMark::None;
    EmptyRank emptyRank = EmptyRank::Any;
    DropRule dropRule = DropRule::Never;
    bool autoSource = false;
};

// Column `column` of `columns` across the table, between rows `top` and `bottom`.
PileArea ColumnArea(const Table& t, int columns, int column, int top, int bottom);

void SetPile(Table& t, int p, const PileArea& area, const PileRules& rules);

// EmptyRank of a tableau under King Only.
inline EmptyRank KingOnlyRank(const Table& t) {
    return t.KingOnly ? EmptyRank::King : EmptyRank::Any;
}

// Every pile's empty-place mark.
void DrawPileMarks(Table& t);
void DrawOutline(Table& t, const Outline& o);
// The current game's marks and frame, as its set-up had them drawn; a table set up by no game
// has only its piles' marks.
void DrawTableMarks(Table& t);

// Takes every card off piles first..last, top card first, showing each go to `toPile`'s place
// and then off the table; returns them in the order taken.
std::vector<int> GatherPiles(Table& t, int first, int last, int toPile);

// The stock's top card turned face up onto the waste as the game opens; not logged, so Undo
// never puts it back.
void OpenWaste(Table& t, int stock, int waste);

}  // namespace cw
