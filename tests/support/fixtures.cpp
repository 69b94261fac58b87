#include "support/fixtures.h"

#include <sstream>
#include <stdexcept>

#include "core/card_text.h"
#include "core/cardlib.h"

namespace cw::test {

Answer ScriptedHost::ShowMessage(const std::string& text, const std::string& title, Icon icon,
                                 Buttons buttons) {
    messages.push_back({text, title, icon, buttons});
    if (!answers.empty()) {
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    switch (buttons) {
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::OkCancel:
            return Answer::Cancel;
        case Buttons::YesNo:
            return Answer::No;
        case Buttons::RetryCancel:
            return Answer::Cancel;
    }
    return Answer::Cancel;
}

std::optional<std::string> ScriptedHost::AskText(const std::string& prompt, const std::string&) {
    prompts.push_back(prompt);
    if (texts.empty()) return std::nullopt;
    auto answer = texts.front();
    texts.pop_front();
    return answer;
}

int CardFromName(const std::string& name) {
    std::string n = name;
    int deck = 0;
    if (!n.empty() && n.back() == '\'') {
        deck = 1;
        n.pop_back();
    }
    if (n.size() < 2) throw std::invalid_argument("card name: " + name);
    char suitChar = n.back();
    std::string rankText = n.substr(0, n.size() - 1);
    static const std::string suits = "CDHS";
    auto suit = suits.find(suitChar);
    int rank = 0;
    if (rankText == "A")
        rank = 1;
    else if (rankText == "T" || rankText == "10")
        rank = 10;
    else if (rankText == "J")
        rank = 11;
    else if (rankText == "Q")
        rank = 12;
    else if (rankText == "K")
        rank = 13;
    else if (rankText.size() == 1 && rankText[0] >= '2' && rankText[0] <= '9')
        rank = rankText[0] - '0';
    if (suit == std::string::npos || rank == 0) throw std::invalid_argument("card name: " + name);
    return deck * 52 + static_cast<int>(suit) * 13 + rank;
}

std::string CardName(int card) {
    return cw::CardName(card);
}

std::vector<int> CardsFromNames(const std::string& names) {
    std::istringstream in(names);
    std::vector<int> cards;
    for (std::string word; in >> word;) cards.push_back(CardFromName(word));
    return cards;
}

std::string PileText(const Table& t, int pile) {
    return cw::PileText(t, pile);
}

int Count(const Table& t, int pile) {
    return t.PileAt(pile).CardCount;
}

int FaceDown(const Table& t, int pile) {
    const Pile& p = t.PileAt(pile);
    int n = 0;
    for (int k = 1; k <= p.CardCount; ++k)
        if (!t.Lib.GetCardStatus(p.Cards[static_cast<size_t>(k)])) ++n;
    return n;
}

int FaceUpCount(const Table& t, int pile) {
    return Count(t, pile) - FaceDown(t, pile);
}

void StackDeck(Table& t, const std::string& names) {
    std::vector<int> cards = CardsFromNames(names);
    std::vector<bool> used(static_cast<size_t>(t.CardTotal + 1), false);
    int d = 1;
    for (int card : cards) {
        if (card > t.CardTotal || used[static_cast<size_t>(card)])
            throw std::invalid_argument("stacked deck: card repeated or out of range");
        used[static_cast<size_t>(card)] = true;
        t.Deck[static_cast<size_t>(d++)] = static_cast<int16_t>(card);
    }
    for (int card = 1; card <= t.CardTotal; ++card)
        if (!used[static_cast<size_t>(card)])
            t.Deck[static_cast<size_t>(d++)] = static_cast<int16_t>(card);
}

std::string CheckInvariants(const Table& t) {
    std::ostringstream problems;
    std::vector<int> seen(static_cast<size_t>(MaxCards + 1), 0);
    for (int p = 1; p <= t.PileTotal; ++p) {
        const Pile& pile = t.PileAt(p);
        if (pile.CardCount < 0 || pile.CardCount > MaxCards) {
            problems << "pile " << p << " count " << pile.CardCount << "; ";
            continue;
        }
        if (pile.Cards[0] != 0) problems << "pile " << p << " entry 0 set; ";
        for (int k = 1; k <= pile.CardCount; ++k) {
            int card = pile.Cards[static_cast<size_t>(k)];
            if (card < 1 || card > t.CardTotal) {
                problems << "pile " << p << " holds card " << card << "; ";
                continue;
            }
            ++seen[static_cast<size_t>(card)];
            if (t.Lib.GetUser2(card) != p || t.Lib.GetUser3(card) != k)
                problems << CardName(card) << " says pile " << t.Lib.GetUser2(card) << " place "
                         << t.Lib.GetUser3(card) << " but lies at " << p << "/" << k << "; ";
            bool covered = k < pile.CardCount;
            if (t.Lib.GetCardBlocked(card) != covered)
                problems << CardName(card) << " blocked flag wrong; ";
        }
        for (int k = pile.CardCount + 1; k <= MaxCards; ++k)
            if (pile.Cards[static_cast<size_t>(k)] != 0) {
                problems << "pile " << p << " has a stale entry at " << k << "; ";
                break;
            }
    }
    for (int card = 1; card <= t.CardTotal; ++card)
        if (seen[static_cast<size_t>(card)] != 1)
            problems << CardName(card) << " lies in " << seen[static_cast<size_t>(card)]
                     << " piles; ";
    return problems.str();
}

std::string Snapshot(const Table& t) {
    std::ostringstream out;
    for (int p = 1; p <= t.PileTotal; ++p) {
        const Pile& pile = t.PileAt(p);
        out << p << " [" << pile.FaceDownCount << "," << static_cast<int>(pile.EmptyMark) << "]: ";
        for (int k = 1; k <= pile.CardCount; ++k) {
            int card = pile.Cards[static_cast<size_t>(k)];
            out << CardName(card) << (t.Lib.GetCardStatus(card) ? "" : "*") << "@"
                << t.Lib.GetCardX(card) << "," << t.Lib.GetCardY(card) << " ";
        }
        out << "\n";
    }
    out << "redeals " << t.RedealsDone << "\n";
    return out.str();
}

}  // namespace cw::test
