#pragma once

#include <span>
#include <string>

#include "core/phrase.h"
#include "core/table.h"
#include "core/undo.h"

namespace cw {

// Moves in the words a screen reader speaks, one short sentence each, built from the move log:
// "Ten of Clubs onto Jack of Diamonds", "Stock turned: Five of Spades". The cards a step names
// are looked up in the position before it was made, since later steps of the same input (a
// completed run leaving, cards playing home) may have carried them on; the table gives only the
// kinds of its piles.

// The cards of every pile of the table, bottom card first.
PileCards PilesOf(const Table& t);

// One step of the undo log, its records in log order with the closing record last (as StepLength
// finds them), made on the piles `before`.
std::string StepSentence(const Table& t, const PileCards& before, std::span<const MoveRecord> step);

// The steps that make up `records` (whole steps, as they end a log), made one after the other on
// the piles `before`: one sentence each in the order they were made, joined, a long chain summed
// up; a card turned up is left to the move that exposed it. "" when there is no whole step.
std::string MovesSentence(const Table& t, PileCards before, std::span<const MoveRecord> records);

std::string WentBackSentence(int card);
std::string RedealSentence();
std::string UndoneSentence(const std::string& moves);
std::string RedoneSentence(const std::string& moves);

// The same sentences as phrases, for a window that says them in the player's language; their
// English is the text of the functions above.
Phrase StepPhrase(const Table& t, const PileCards& before, std::span<const MoveRecord> step);
Phrase MovesPhrase(const Table& t, PileCards before, std::span<const MoveRecord> records);
Phrase WentBackPhrase(int card);
Phrase RedealPhrase();
Phrase UndonePhrase(Phrase moves);
Phrase RedonePhrase(Phrase moves);

// Where a card is put, as the move sentences and the hints say it: "%1 onto %2" (`below` the
// card it goes onto), "%1 to a foundation", ...
enum class PlaceKind { OntoCard, Foundation, Waste, FreeCell, EmptyPile };
Phrase PlacedPhrase(PlaceKind kind, Phrase card, Phrase below = {});

}  // namespace cw
