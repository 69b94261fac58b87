#include "core/card_text.h"

#include <array>

#include "core/text_mark.h"

namespace cw {

namespace {

// Each card's whole name in each grammatical case the sentences put it in, clubs first, ace to
// king, so that a translation never has to build a name from a rank and a suit.
// The nominative is the subject of a sentence ("Ten of Clubs onto ..."), in a list or alone;
// the accusative is where a card is put or what is taken away. Sentences get their capital
// letter themselves, so a translation writes the names as they read within a sentence.
constexpr std::array<std::array<const char*, 2>, 52> CardNames{{
    {CW_TEXT("Card (nominative)", "Ace of Clubs"), CW_TEXT("Card (accusative)", "Ace of Clubs")},
    {CW_TEXT("Card (nominative)", "Two of Clubs"), CW_TEXT("Card (accusative)", "Two of Clubs")},
    {CW_TEXT("Card (nominative)", "Three of Clubs"),
     CW_TEXT("Card (accusative)", "Three of Clubs")},
    {CW_TEXT("Card (nominative)", "Four of Clubs"), CW_TEXT("Card (accusative)", "Four of Clubs")},
    {CW_TEXT("Card (nominative)", "Five of Clubs"), CW_TEXT("Card (accusative)", "Five of Clubs")},
    {CW_TEXT("Card (nominative)", "Six of Clubs"), CW_TEXT("Card (accusative)", "Six of Clubs")},
    {CW_TEXT("Card (nominative)", "Seven of Clubs"),
     CW_TEXT("Card (accusative)", "Seven of Clubs")},
    {CW_TEXT("Card (nominative)", "Eight of Clubs"),
     CW_TEXT("Card (accusative)", "Eight of Clubs")},
    {CW_TEXT("Card (nominative)", "Nine of Clubs"), CW_TEXT("Card (accusative)", "Nine of Clubs")},
    {CW_TEXT("Card (nominative)", "Ten of Clubs"), CW_TEXT("Card (accusative)", "Ten of Clubs")},
    {CW_TEXT("Card (nominative)", "Jack of Clubs"), CW_TEXT("Card (accusative)", "Jack of Clubs")},
    {CW_TEXT("Card (nominative)", "Queen of Clubs"),
     CW_TEXT("Card (accusative)", "Queen of Clubs")},
    {CW_TEXT("Card (nominative)", "King of Clubs"), CW_TEXT("Card (accusative)", "King of Clubs")},
    {CW_TEXT("Card (nominative)", "Ace of Diamonds"),
     CW_TEXT("Card (accusative)", "Ace of Diamonds")},
    {CW_TEXT("Card (nominative)", "Two of Diamonds"),
     CW_TEXT("Card (accusative)", "Two of Diamonds")},
    {CW_TEXT("Card (nominative)", "Three of Diamonds"),
     CW_TEXT("Card (accusative)", "Three of Diamonds")},
    {CW_TEXT("Card (nominative)", "Four of Diamonds"),
     CW_TEXT("Card (accusative)", "Four of Diamonds")},
    {CW_TEXT("Card (nominative)", "Five of Diamonds"),
     CW_TEXT("Card (accusative)", "Five of Diamonds")},
    {CW_TEXT("Card (nominative)", "Six of Diamonds"),
     CW_TEXT("Card (accusative)", "Six of Diamonds")},
    {CW_TEXT("Card (nominative)", "Seven of Diamonds"),
     CW_TEXT("Card (accusative)", "Seven of Diamonds")},
    {CW_TEXT("Card (nominative)", "Eight of Diamonds"),
     CW_TEXT("Card (accusative)", "Eight of Diamonds")},
    {CW_TEXT("Card (nominative)", "Nine of Diamonds"),
     CW_TEXT("Card (accusative)", "Nine of Diamonds")},
    {CW_TEXT("Card (nominative)", "Ten of Diamonds"),
     CW_TEXT("Card (accusative)", "Ten of Diamonds")},
    {CW_TEXT("Card (nominative)", "Jack of Diamonds"),
     CW_TEXT("Card (accusative)", "Jack of Diamonds")},
    {CW_TEXT("Card (nominative)", "Queen of Diamonds"),
     CW_TEXT("Card (accusative)", "Queen of Diamonds")},
    {CW_TEXT("Card (nominative)", "King of Diamonds"),
     CW_TEXT("Card (accusative)", "King of Diamonds")},
    {CW_TEXT("Card (nominative)", "Ace of Hearts"), CW_TEXT("Card (accusative)", "Ace of Hearts")},
    {CW_TEXT("Card (nominative)", "Two of Hearts"), CW_TEXT("Card (accusative)", "Two of Hearts")},
    {CW_TEXT("Card (nominative)", "Three of Hearts"),
     CW_TEXT("Card (accusative)", "Three of Hearts")},
    {CW_TEXT("Card (nominative)", "Four of Hearts"),
     CW_TEXT("Card (accusative)", "Four of Hearts")},
    {CW_TEXT("Card (nominative)", "Five of Hearts"),
     CW_TEXT("Card (accusative)", "Five of Hearts")},
    {CW_TEXT("Card (nominative)", "Six of Hearts"), CW_TEXT("Card (accusative)", "Six of Hearts")},
    {CW_TEXT("Card (nominative)", "Seven of Hearts"),
     CW_TEXT("Card (accusative)", "Seven of Hearts")},
    {CW_TEXT("Card (nominative)", "Eight of Hearts"),
     CW_TEXT("Card (accusative)", "Eight of Hearts")},
    {CW_TEXT("Card (nominative)", "Nine of Hearts"),
     CW_TEXT("Card (accusative)", "Nine of Hearts")},
    {CW_TEXT("Card (nominative)", "Ten of Hearts"), CW_TEXT("Card (accusative)", "Ten of Hearts")},
    {CW_TEXT("Card (nominative)", "Jack of Hearts"),
     CW_TEXT("Card (accusative)", "Jack of Hearts")},
    {CW_TEXT("Card (nominative)", "Queen of Hearts"),
     CW_TEXT("Card (accusative)", "Queen of Hearts")},
    {CW_TEXT("Card (nominative)", "King of Hearts"),
     CW_TEXT("Card (accusative)", "King of Hearts")},
    {CW_TEXT("Card (nominative)", "Ace of Spades"), CW_TEXT("Card (accusative)", "Ace of Spades")},
    {CW_TEXT("Card (nominative)", "Two of Spades"), CW_TEXT("Card (accusative)", "Two of Spades")},
    {CW_TEXT("Card (nominative)", "Three of Spades"),
     CW_TEXT("Card (accusative)", "Three of Spades")},
    {CW_TEXT("Card (nominative)", "Four of Spades"),
     CW_TEXT("Card (accusative)", "Four of Spades")},
    {CW_TEXT("Card (nominative)", "Five of Spades"),
     CW_TEXT("Card (accusative)", "Five of Spades")},
    {CW_TEXT("Card (nominative)", "Six of Spades"), CW_TEXT("Card (accusative)", "Six of Spades")},
    {CW_TEXT("Card (nominative)", "Seven of Spades"),
     CW_TEXT("Card (accusative)", "Seven of Spades")},
    {CW_TEXT("Card (nominative)", "Eight of Spades"),
     CW_TEXT("Card (accusative)", "Eight of Spades")},
    {CW_TEXT("Card (nominative)", "Nine of Spades"),
     CW_TEXT("Card (accusative)", "Nine of Spades")},
    {CW_TEXT("Card (nominative)", "Ten of Spades"), CW_TEXT("Card (accusative)", "Ten of Spades")},
    {CW_TEXT("Card (nominative)", "Jack of Spades"),
     CW_TEXT("Card (accusative)", "Jack of Spades")},
    {CW_TEXT("Card (nominative)", "Queen of Spades"),
     CW_TEXT("Card (accusative)", "Queen of Spades")},
    {CW_TEXT("Card (nominative)", "King of Spades"),
     CW_TEXT("Card (accusative)", "King of Spades")},
}};

// A rank's four cards, as "Discard the four %1" names them; a translation may carry the number
// and the article here.
constexpr std::array<const char*, 13> FourOfARank{
    CW_TEXT("Four of a rank", "Aces"),   CW_TEXT("Four of a rank", "Twos"),
    CW_TEXT("Four of a rank", "Threes"), CW_TEXT("Four of a rank", "Fours"),
    CW_TEXT("Four of a rank", "Fives"),  CW_TEXT("Four of a rank", "Sixes"),
    CW_TEXT("Four of a rank", "Sevens"), CW_TEXT("Four of a rank", "Eights"),
    CW_TEXT("Four of a rank", "Nines"),  CW_TEXT("Four of a rank", "Tens"),
    CW_TEXT("Four of a rank", "Jacks"),  CW_TEXT("Four of a rank", "Queens"),
    CW_TEXT("Four of a rank", "Kings"),
};

// The suit of a completed run, as in "Run of %1 removed".
constexpr std::array<const char*, 4> SuitsOfRuns{
    CW_TEXT("Suit of a run", "Clubs"),
    CW_TEXT("Suit of a run", "Diamonds"),
    CW_TEXT("Suit of a run", "Hearts"),
    CW_TEXT("Suit of a run", "Spades"),
};

}  // namespace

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
    return CardNames[static_cast<size_t>((card - 1) % 52)][0];
}

Phrase CardPhrase(int card, GrammaticalCase grammaticalCase) {
    if (card < 1 || card > MaxCards) return Verbatim("?");
    const size_t index = grammaticalCase == GrammaticalCase::Nominative ? 0 : 1;
    const char* context =
        grammaticalCase == GrammaticalCase::Nominative ? "Card (nominative)" : "Card (accusative)";
    return Marked(context, CardNames[static_cast<size_t>((card - 1) % 52)][index]);
}

Phrase FourOfARankPhrase(int card) {
    if (card < 1 || card > MaxCards) return Verbatim("?");
    return Marked("Four of a rank",
                  FourOfARank[static_cast<size_t>(CardLibrary::GetCardValue(card) - 1)]);
}

Phrase SuitOfRunPhrase(int card) {
    if (card < 1 || card > MaxCards) return Verbatim("?");
    return Marked("Suit of a run",
                  SuitsOfRuns[static_cast<size_t>(CardLibrary::GetCardSuit(card) - 1)]);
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
