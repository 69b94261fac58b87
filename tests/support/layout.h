#pragma once

#include <string>
#include <vector>

#include "core/table.h"
#include "games/deal_support.h"

namespace cw::test {

// A pile whose drop area is one card wide and reaches `height` below its top.
PileSpec Column(int left, int top, int height, int fanDown, DropRule dropRule,
                EmptyRank emptyRank = EmptyRank::Any);

// Re-creates the piles from the specs, pile 1 first.
void BuildPiles(Table& t, const std::vector<PileSpec>& specs);

// Deals named cards onto a pile, bottom first: "9C 4D* 3S" with * for face down. The leading
// face-down cards are counted in FaceDownCount first, as a deal does.
void LayCards(Table& t, int pile, const std::string& text);

// Four tableau piles 1..4 (alternating colours down, a King on an empty one, SequenceRule 1),
// foundations 5 and 6 (same suit up from an Ace), stock 7 and waste 8; the block step is the
// face-up offset.
constexpr int SmallStock = 7;
constexpr int SmallWaste = 8;
void BuildSmallLayout(Table& t);

// A point on the strip of the card that stays visible under the card above it.
struct Point {
    int x = 0;
    int y = 0;
};
Point GrabPoint(const Table& t, int card);

// Press on the card, drag and release so that it lands with its corner at (x, y).
void DragCardTo(Table& t, int card, int x, int y);
// As DragCardTo, landing on the pile's top card or, for an empty pile, on its corner.
void DragCardToPile(Table& t, int card, int pile);

// What the game hooks were asked; the recording hooks write here.
struct HookLog {
    int dragRefused = 0;
    int tableClicked = 0;
    int stockClicked = 0;
    int afterMove = 0;
    int clickPress = 0;
    double x = 0;
    double y = 0;
    bool refuseDrags = false;
};
extern HookLog hookLog;

// Installs hooks that only record their calls, after resetting hookLog.
void InstallRecordingHooks(Table& t);

}  // namespace cw::test
