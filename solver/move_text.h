#pragma once

#include <optional>
#include <string>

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

}  // namespace cw
