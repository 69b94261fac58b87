#include "core/autoplay.h"

#include "core/move_input.h"
#include "core/piles.h"

namespace cw {

namespace {

using Lib = CardLibrary;

// Only the foundation rules that build upwards can take a card by themselves.
bool FoundationRuleTakes(DropRule rule, int card, int top) {
    bool up = Lib::GetCardValue(card) == Lib::GetCardValue(top) + 1;
    bool sameSuit = Lib::GetCardSuit(card) == Lib::GetCardSuit(top);
    switch (rule) {
        case DropRule::UpInSuit:
            return sameSuit && up;
        case DropRule::UpInSuitWrapping:
            return sameSuit &&
                   (up || (Lib::GetCardValue(card) == 1 && Lib::GetCardValue(top) == 13));
        case DropRule::UpAlternateColours:
            return Lib::GetCardColor(card) != Lib::GetCardColor(top) && up;
        default:
            return false;
    }
}

}  // namespace

bool HeldBack(const Table& t, int card) {
    int rank = Lib::GetCardValue(card);
    for (int f = t.FirstFoundation; f <= t.LastFoundation && f > 0; ++f) {
        int top = TopCard(t, f);
        if (top == 0) {
            if (rank > 2) return true;
        } else if (Lib::GetCardColor(top) != Lib::GetCardColor(card) &&
                   rank > Lib::GetCardValue(top) + 2) {
            return true;
        }
    }
    return false;
}

bool TryToFoundation(Table& t, int p) {
    int card = TopCard(t, p);
    if (card == 0 || !t.Lib.GetCardStatus(card) || t.FirstFoundation == 0) return false;
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f) {
        const Pile& foundation = t.PileAt(f);
        bool takes;
        if (foundation.CardCount == 0) {
            takes = AsksFor(foundation.EmptyRank, Lib::GetCardValue(card));
        } else {
            takes = FoundationRuleTakes(foundation.DropRule, card, TopCard(t, f)) &&
                    !(t.SafeAutoPlay == 1 && HeldBack(t, card));
        }
        if (takes) {
            PlayToFoundation(t, card, f);
            return true;
        }
    }
    return false;
}

void RunAutoPlay(Table& t) {
    const unsigned deal = t.DealSerial;
    bool changed = true;
    while (changed) {
        changed = false;
        for (int p = 1; p <= t.PileTotal; ++p) {
            if (!t.PileAt(p).AutoSource) continue;
            while (TryToFoundation(t, p)) {
                changed = true;
                t.AutoPlay = false;
                RunAfterMove(t);
                t.AutoPlay = true;
                // A win announced inside may have dealt anew or closed the game.
                if (t.DealSerial != deal || t.GameOver) return;
            }
        }
    }
}

}  // namespace cw
