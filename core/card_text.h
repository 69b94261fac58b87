#pragma once

#include <string>

#include "core/phrase.h"
#include "core/table.h"

namespace cw {

// "10H", "QS", "AC'" (a ' for the second deck).
std::string CardName(int card);
// "Ten of Hearts", "Queen of Spades": both decks' cards read alike.
std::string CardTitle(int card);

// The cases a card's name is translated in: a sentence's subject and a move's target ("onto
// the Jack of Diamonds") differ in many languages, in English not at all.
enum class GrammaticalCase { Nominative, Accusative };
// CardTitle's name, marked for translation in the case the sentence needs.
Phrase CardPhrase(int card, GrammaticalCase grammaticalCase);
// A card as a sentence's subject, and as the card a move puts cards onto.
inline Phrase SubjectCard(int card) {
    return CardPhrase(card, GrammaticalCase::Nominative);
}
inline Phrase TargetedCard(int card) {
    return CardPhrase(card, GrammaticalCase::Accusative);
}
// "Kings", as "Discard the four Kings" names a rank's four cards.
Phrase FourOfARankPhrase(int card);
// "Clubs", as "Run of Clubs removed" names the suit.
Phrase SuitOfRunPhrase(int card);
// A pile bottom card first, "5C 4D* 3S", with * after a face-down card; "" when empty.
std::string PileText(const Table& t, int pile);

}  // namespace cw
