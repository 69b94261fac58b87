#include "games/fans.h"

#include <utility>
#include <vector>

#include "core/move_input.h"
#include "core/piles.h"
#include "core/placement.h"
#include "core/undo.h"
#include "games/behaviours.h"
#include "games/deal_support.h"

namespace cw {

namespace {

constexpr int FanCount = 18;
constexpr int RedealPile = 23;

// Fans stand in rows of five; on a short screen the rows are packed close under the
// foundations so that the fourth row still fits.
void SetFans(Table& t, DropRule dropRule) {
    int h = t.host.TableSize().height;
    bool shortScreen = t.host.ScreenSize().height < 500;
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p) {
        int column = p % 5 == 0 ? 5 : p % 5;
        int row = (p - 1) / 5 + 1;
        int top = shortScreen ? 2 * row + 2 + row * CardHeight : RowY(t, 5, row + 1);
        int bottom = row == 4      ? h
                     : shortScreen ? 2 * row + 4 + (row + 1) * CardHeight
                                   : RowY(t, 5, row + 2);
        SetPile(
            t, p, ColumnArea(t, 5, column, top, bottom),
            {.stepX = 8, .emptyRank = EmptyRank::Never, .dropRule = dropRule, .autoSource = true});
    }
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f)
        SetPile(t, f, ColumnArea(t, 5, f - t.FirstFoundation + 2, 2, 4 + CardHeight),
                {.emptyMark = EmptyMark::Plain,
                 .emptyRank = EmptyRank::Ace,
                 .dropRule = DropRule::UpInSuit});
}

// Three cards to a fan; the last fan takes the one card left.
void DealFans(Table& t) {
    DrawTableMarks(t);
    Dealer dealer(t);
    for (int p = t.FirstTableau; p <= t.LastTableau; ++p) dealer.FaceUp(p);
    for (int round = 0; round < 2; ++round)
        for (int p = t.FirstTableau; p < t.LastTableau; ++p) dealer.FaceUp(p);
}

// Whether the King at place k lies above a card of its own suit.
bool KingOverItsSuit(const Pile& fan, int k) {
    int king = fan.Cards[static_cast<size_t>(k)];
    if (CardLibrary::GetCardValue(king) != 13) return false;
    for (int below = 1; below < k; ++below)
        if (CardLibrary::GetCardSuit(fan.Cards[static_cast<size_t>(below)]) ==
            CardLibrary::GetCardSuit(king))
            return true;
    return false;
}

void RedrawFan(Table& t, Pile& fan, int p) {
    for (int k = 1; k <= fan.CardCount; ++k) {
        int card = fan.Cards[static_cast<size_t>(k)];
        t.Lib.DealCard(card, fan.Left + (k - 1) * fan.StepX,
                       fan.Top + (k - 1) * fan.FanDown * t.FaceUpOffset);
        t.Lib.SetUser2(card, p);
        t.Lib.SetUser3(card, k);
        t.Lib.AdjustCardBlocked(card, k < fan.CardCount);
    }
}

}  // namespace

void DealLaBelleLucie(Table& t) {
    t.RedealsDone = 0;
    SetFans(t, DropRule::DownInSuit);
    SetPile(t, t.StockPile, ColumnArea(t, 5, 1, 2, 4 + CardHeight),
            {.emptyMark = t.MaxShuffles > 0 ? EmptyMark::Ring : EmptyMark::Plain,
             .emptyRank = EmptyRank::Never});
    DealFans(t);
}

void DealShamrocks(Table& t) {
    SetFans(t, DropRule::UpOrDownToThree);
    DealFans(t);
    SinkKings(t);
}

void SinkKings(Table& t) {
    for (int p = 1; p < FanCount; ++p) {
        Pile& fan = t.PileAt(p);
        if (fan.CardCount != 3) continue;
        bool moved = false;
        for (int k = 2; k <= 3; ++k) {
            if (!KingOverItsSuit(fan, k)) continue;
            for (int i = 3; i >= 1; --i) t.Lib.RemoveCard(fan.Cards[static_cast<size_t>(i)]);
            int16_t king = fan.Cards[static_cast<size_t>(k)];
            for (int i = k; i > 1; --i)
                fan.Cards[static_cast<size_t>(i)] = fan.Cards[static_cast<size_t>(i - 1)];
            fan.Cards[1] = king;
            moved = true;
        }
        if (moved) RedrawFan(t, fan, p);
    }
}

void RedealFans(Table& t) {
    const Pile& redeal = t.PileAt(RedealPile);
    std::vector<int> cards = GatherPiles(t, 1, FanCount, RedealPile);
    // Known in advance from the deal number and the redeal's place, so that a redeal comes out
    // the same after Restart or a restore; without a number the clock mixes.
    RandomSource numbered(RedealSeed(t.DealNumber, t.RedealsDone));
    RandomSource& source = t.DealNumber != NoDealNumber ? numbered : t.random;
    if (t.DealNumber == NoDealNumber) source.SeedFromClock();
    const int n = static_cast<int>(cards.size());
    for (int pass = 0; pass < 10; ++pass)
        for (int i = 0; i < n; ++i) {
            int j = static_cast<int>(source.Next() * n);
            std::swap(cards[static_cast<size_t>(i)], cards[static_cast<size_t>(j)]);
        }
    for (int p = 1; p <= FanCount && !cards.empty(); ++p)
        for (int k = 0; k < 3 && !cards.empty(); ++k) {
            int card = cards.back();
            cards.pop_back();
            t.Lib.DealCard(card, redeal.Left, redeal.Top);
            AddCardToPile(t, card, p, true);
        }
    ClearMoveLogs(t);
}

void LaBelleLucieTableClicked(Table& t, double x, double y) {
    t.LibDrag.Abort();
    if (!CountRedeal(t, x, y)) return;
    RedealFans(t);
    RunAfterMove(t);
}

void LaBelleLuciePress(Table& t, int card, int x, int y) {
    if (card == 0) return StartDrag(t, x, y);
    if (t.RuleType == 1 && t.IsTableau(t.Lib.GetUser2(card))) {
        t.LibDrag.Abort();
        t.DragCard = card;
        ClickToFan(t);
        return;
    }
    PressToDrag(t, card);
}

void ClickToFan(Table& t) {
    if (t.Lib.GetCardBlocked(t.DragCard)) return;
    int own = t.Lib.GetUser2(t.DragCard);
    for (int p = 1; p <= FanCount; ++p) {
        if (p == own) continue;
        t.TargetCard = TopCard(t, p);
        if (t.TargetCard == 0 || !CanPlace(t)) continue;
        MoveSingle(t, 0);
        RunAfterMove(t);
        return;
    }
}

}  // namespace cw
