#include "support/positions.h"

#include <algorithm>
#include <sstream>

#include "core/piles.h"
#include "core/undo.h"
#include "support/fixtures.h"

namespace cw::test {

void Arrange(Table& t, const std::vector<std::pair<int, std::string>>& piles) {
    for (int p = 1; p <= t.PileTotal; ++p) {
        while (int card = TopCard(t, p)) TakeTopCard(t, card, true);
        t.PileAt(p).FaceDownCount = 0;
    }
    for (const auto& [pile, names] : piles) {
        std::istringstream in(names);
        for (std::string word; in >> word;) {
            bool faceDown = word.back() == '*';
            if (faceDown) word.pop_back();
            int card = CardFromName(word);
            t.Lib.SetCardDisabled(card, false);
            t.Lib.SetCardStatus(card, !faceDown);
            AddCardToPile(t, card, pile, false);
        }
    }
    ClearMoveLogs(t);
}

std::vector<std::pair<int, std::string>> LostBeleagueredCastle() {
    return {{1, "2H 10D KH"},
            {2, "2D 10H KD"},
            {3, "3H 4D JH"},
            {4, "3D 4H JD"},
            {5, "5H 8D 9H"},
            {6, "5D 8H 9D"},
            {7, "QH 7D"},
            {8, "QD 6H 7H 6D"},
            {9, "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC"},
            {10, "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS"},
            {11, "AH"},
            {12, "AD"}};
}

int FoundationOrderCard(int k) {
    return (k % 4) * 13 + k / 4 + 1;
}

void StackTopDown(Table& t, const std::vector<DealSlot>& slots, int first) {
    struct Placed {
        int position, depth;
    };
    std::vector<int> count(static_cast<size_t>(MaxPiles + 1), 0);
    std::vector<int> place;
    for (const DealSlot& s : slots) place.push_back(++count[static_cast<size_t>(s.pile)]);
    std::vector<Placed> placed;
    std::vector<bool> taken(static_cast<size_t>(t.CardTotal + 1), false);
    for (size_t i = 0; i < slots.size(); ++i) {
        placed.push_back({slots[i].position, count[static_cast<size_t>(slots[i].pile)] - place[i]});
        taken[static_cast<size_t>(slots[i].position)] = true;
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.depth < b.depth; });
    for (size_t k = 0; k < placed.size(); ++k)
        t.Deck[static_cast<size_t>(placed[k].position)] =
            static_cast<int16_t>(FoundationOrderCard(first + static_cast<int>(k)));
    int early = 0;
    for (int d = 1; d <= t.CardTotal; ++d)
        if (!taken[static_cast<size_t>(d)])
            t.Deck[static_cast<size_t>(d)] = static_cast<int16_t>(FoundationOrderCard(early++));
}

std::vector<DealSlot> PileByPile(const std::vector<int>& sizes) {
    std::vector<DealSlot> slots;
    int d = 1;
    for (size_t i = 0; i < sizes.size(); ++i)
        for (int k = 0; k < sizes[i]; ++k) slots.push_back({d++, static_cast<int>(i) + 1});
    return slots;
}

}  // namespace cw::test
