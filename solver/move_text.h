#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/phrase.h"
#include "solver/solver.h"

namespace cw {

// One move as a line of text, pile numbers as the piles are numbered:
//   "3 QS 5"          a drag of QS from pile 3 onto pile 5
//   "3 QS 9 double"   a double click on QS, which went to pile 9
//   "12 7H 13 click"  a press on 7H (a stock turn, or a move of the games played by clicking);
//                     the card went to pile 13
//   "12 - 12 click"   a press on pile 12's empty place (the redeal of an empty stock)
//   "redeal"          the table's redeal button
std::string MoveText(const SolverMove& m);
std::optional<SolverMove> ParseMoveText(const std::string& line);

// A move as the player is told of it before it is played: in words, with the cards it takes
// and the piles they go to, so that both can be marked on the table.
struct HintDescription {
    // "Ten of Clubs onto Jack of Diamonds", "Turn the stock", ...; empty when the move does
    // nothing on this position.
    std::string text;
    // The same as a phrase, for a window that says it in the player's language.
    Phrase words;
    // The cards the move takes, as they lie before it.
    std::vector<int> cards;
    // A pile whose empty place is pressed (the stock turned back), else 0.
    int pressedPlace = 0;
    // Where the cards go.
    std::vector<int> targets;
};

// Learns what the move does by playing it on a silent copy of the position.
HintDescription DescribeHint(const Table& t, const SolverMove& m);
std::string HintText(const Table& t, const SolverMove& m);

}  // namespace cw
