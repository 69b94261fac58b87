#pragma once

#include <cstdint>

namespace cw {

// The codes keep the numbers saved games store, so each value names its number.

// What may go onto a pile's top card. "Up" and "down" are the moving card's rank against the
// target's; "wrapping" lets an Ace follow a King going up and a King follow an Ace going down.
enum class DropRule : int16_t {
    Always = -1,
    Never = 0,
    UpInSuit = 1,
    DownAlternateColours = 2,
    DownInSuit = 3,
    DownAnySuit = 4,
    UpInSuitWrapping = 5,
    DownInSuitWrapping = 6,
    DownAlternateColoursWrapping = 7,
    // Either way, any suit, no wrapping.
    UpOrDown = 8,
    DownAnySuitWrapping = 9,
    // Up, or down onto anything but a King.
    UpOrDownNotOnKing = 10,
    // Two different cards whose ranks add up to 14.
    PairsToFourteen = 11,
    UpAlternateColours = 12,
    PairsToThirteen = 13,
    // As DownInSuitWrapping while the pile stays at three cards at most, the moving ones counted.
    DownInSuitWrappingToThree = 14,
    // Up or down while the target pile holds fewer than three cards.
    UpOrDownToThree = 15,
    SameRank = 16,
};

// Which runs may be picked up as a unit. The two "WithinCells" rules also limit a run to one
// card more than the empty free cells and tableau piles could hold one at a time.
enum class SequenceRule : int16_t {
    SingleCards = -1,
    AnyRun = 0,
    DownAlternateColours = 1,
    DownInSuit = 2,
    DownAnySuit = 3,
    DownAlternateColoursWrapping = 4,
    DownAlternateColoursWithinCells = 5,
    DownInSuitWithinCells = 6,
    DownInSuitWrapping = 7,
};

// What is drawn where a pile lies, seen once it is empty: one of the card library's three
// symbols, or a card back of the current design. The ring marks a stock that can still be
// redealt; the plain place one that cannot, and foundations and cells.
enum class EmptyMark : int16_t {
    None = 0,
    Plain = 1,
    Ring = 2,
    Hatched = 3,
    Back = 4,
};

// The rank a card must have to go onto the pile while it is empty: a card rank 1..13, or one of
// the named cases.
enum class EmptyRank : int16_t {
    Any = 0,
    Ace = 1,
    King = 13,
    Never = 14,
};

// The rank a game reads from a card, as its empty foundations' rank.
constexpr EmptyRank EmptyRankOf(int rank) {
    return static_cast<EmptyRank>(rank);
}

// Whether the pile asks for exactly this rank; Any asks for none in particular.
constexpr bool AsksFor(EmptyRank wanted, int rank) {
    return static_cast<int>(wanted) == rank;
}

// The library symbol of a mark, 0 where it draws none.
constexpr int SymbolOf(EmptyMark mark) {
    int code = static_cast<int>(mark);
    return code >= 1 && code <= 3 ? code : 0;
}

// Numbers read from a file are checked with these before they become codes.
constexpr bool IsDropRuleCode(long long v) {
    return v >= -1 && v <= 16;
}
constexpr bool IsSequenceRuleCode(long long v) {
    return v >= -1 && v <= 7;
}
constexpr bool IsEmptyMarkCode(long long v) {
    return v >= 0 && v <= 4;
}
constexpr bool IsEmptyRankCode(long long v) {
    return v >= 0 && v <= 14;
}

}  // namespace cw
