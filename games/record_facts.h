#pragma once

// Facts a game's record holds that the shared code below the catalogue reads: whoever calls
// it takes them from the record and passes them in.
namespace cw {

// Which group of piles DrawTableMarks frames with an outline rectangle.
enum class OutlineSpan { None, Tableau, Foundations, FoundationsToPile8 };

struct Outline {
    OutlineSpan span = OutlineSpan::None;
    int columns = 0;
    int rows = 0;
};

// Where the cards of a won game gather: what the status line counts home, what a search
// counts as its progress and where the win's celebration takes them from. Waste: the game
// discards onto its waste, and its rules read no more of that pile than its top card and how
// many it holds, so the order of the cards below the top is no part of a position; nor does
// a press on a card below the top do anything that a press on another card does not.
// CompletedRuns: the cards stay on the tableau, each complete King-to-Ace run of one suit
// alone on its pile.
enum class Gathering { Foundations, Waste, CompletedRuns };

}  // namespace cw
