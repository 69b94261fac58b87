#include "core/card_text.h"

namespace cw {

std::string CardName(int card) {
    if (card < 1 || card > MaxCards) return "?";
    static const char* const ranks[] = {"A", "2", "3",  "4", "5", "6", "7",
                                        "8", "9", "10", "J", "Q", "K"};
    static const char suits[] = "CDHS";
    std::string name = ranks[CardLibrary::GetCardValue(card) - 1];
    name += suits[CardLibrary::GetCardSuit(card) - 1];
    if (card > 52) name += '\'';
    return name;
}

std::string CardTitle(int card) {
    if (card < 1 || card > MaxCards) return "?";
    static const char* const ranks[] = {"Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
                                        "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
    static const char* const suits[] = {"Clubs", "Diamonds", "Hearts", "Spades"};
    return std::string(ranks[CardLibrary::GetCardValue(card) - 1]) + " of " +
           suits[CardLibrary::GetCardSuit(card) - 1];
}

std::string PileText(const Table& t, int pile) {
    const Pile& p = t.PileAt(pile);
    std::string text;
    for (int i = 1; i <= p.CardCount; ++i) {
        int card = p.Cards[static_cast<size_t>(i)];
        if (!text.empty()) text += ' ';
        text += CardName(card);
        if (!t.Lib.GetCardStatus(card)) text += '*';
    }
    return text;
}

}  // namespace cw
