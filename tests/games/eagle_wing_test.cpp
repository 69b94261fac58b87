#include <gtest/gtest.h>

#include <vector>

#include "core/move_input.h"
#include "core/piles.h"
#include "core/placement.h"
#include "core/undo.h"
#include "games/catalogue.h"
#include "games/dispatch.h"
#include "support/fixtures.h"
#include "support/layout.h"
#include "support/playout.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

using test::CardFromName;
using test::PileText;

constexpr int EagleWing = 21;
constexpr int Trunk = 13;
constexpr int Stock = 14;
constexpr int Waste = 15;

// Deck order for a deal that takes these cards off the stock in this order (trunk bottom
// first, then wings 1..8, the first foundation, the waste, the stock's top); the other cards
// lie below them.
void StackFromTop(Table& t, const std::vector<int>& cards) {
    std::vector<bool> used(53, false);
    int d = 52;
    for (int c : cards) {
        used[static_cast<size_t>(c)] = true;
        t.Deck[static_cast<size_t>(d--)] = static_cast<int16_t>(c);
    }
    for (int c = 52; c >= 1; --c)
        if (!used[static_cast<size_t>(c)])
            t.Deck[static_cast<size_t>(d--)] = static_cast<int16_t>(c);
}

// Thirteen trunk cards, then wings 1..8, then the foundation card.
std::vector<int> Opening(const std::string& trunk, const std::string& wings,
                         const std::string& foundation) {
    std::vector<int> cards = test::CardsFromNames(trunk);
    for (int c : test::CardsFromNames(wings)) cards.push_back(c);
    cards.push_back(CardFromName(foundation));
    return cards;
}

void Deal(Table& t, bool autoPlay, int numTrunk = 13, int maxShuffles = 2) {
    t.GameSection = GameName(EagleWing);
    SetUpGame(t, EagleWing);
    t.AutoPlay = autoPlay;
    t.NumTrunk = numTrunk;
    t.MaxShuffles = maxShuffles;
    DealGame(t);
}

void PressStock(Table& t) {
    const Pile& stock = t.Piles[Stock];
    MousePress(t, MouseButton::Left, stock.Left + 10, stock.Top + 10);
    MouseRelease(t, MouseButton::Left, stock.Left + 10, stock.Top + 10);
}

TEST(EagleWingDeal, TheTrunkSizeDecidesWhatTheStockKeeps) {
    struct Case {
        int numTrunk, maxShuffles, stock;
        EmptyMark stockMark;
    };
    for (Case c : {Case{13, 2, 29, EmptyMark::Ring}, Case{17, 1, 25, EmptyMark::Ring},
                   Case{21, 0, 21, EmptyMark::Plain}}) {
        SCOPED_TRACE(c.numTrunk);
        test::TestTable tt;
        Table& t = tt.table;
        Shuffle(t);
        Deal(t, false, c.numTrunk, c.maxShuffles);
        EXPECT_EQ(test::CheckInvariants(t), "");
        EXPECT_EQ(t.Piles[Trunk].CardCount, c.numTrunk);
        EXPECT_EQ(t.Piles[Stock].CardCount, c.stock);
        EXPECT_EQ(t.Piles[Stock].EmptyMark, c.stockMark);
        EXPECT_EQ(PileText(t, Waste).find('*'), std::string::npos);
        EXPECT_EQ(t.Piles[Waste].CardCount, 1);
        EXPECT_EQ(t.Piles[9].CardCount, 1);
        for (int p = 1; p <= 8; ++p) EXPECT_EQ(t.PileAt(p).CardCount, 1);
        for (int k = 1; k <= c.numTrunk; ++k) {
            int card = t.Piles[Trunk].Cards[static_cast<size_t>(k)];
            EXPECT_TRUE(t.Lib.GetCardStatus(card));
            EXPECT_EQ(t.Lib.GetCardY(card), t.Piles[Trunk].Top);
        }
        EXPECT_TRUE(t.UndoLog.empty());
        EXPECT_FALSE(t.Menu.mnuUndo.enabled);
        EXPECT_EQ(t.RedealsDone, 0);
    }
}

TEST(EagleWingDeal, TheWingsFormAVAroundTheCentredTrunk) {
    test::TestTable tt;
    Table& t = tt.table;
    Shuffle(t);
    Deal(t, false);
    const int g = (480 - 4 * 96) / 5;
    const int levels[] = {0, 0, 1, 2, 3, 3, 2, 1, 0};
    for (int p = 1; p <= 8; ++p) {
        const Pile& wing = t.PileAt(p);
        EXPECT_EQ(wing.Top, g * (levels[p] + 1) + 72 * levels[p]) << p;
        EXPECT_EQ(wing.DropBottom, wing.Top + 192) << p;
        EXPECT_EQ(wing.Left, ColumnX(t, 8, p)) << p;
    }
    EXPECT_EQ(t.Piles[Trunk].Left, 320 - 35);
    EXPECT_EQ(t.Piles[Trunk].Top, 2 * g + 96);
    EXPECT_EQ(t.Piles[9].Left, ColumnX(t, 8, 3));
    EXPECT_EQ(t.Piles[12].Left, ColumnX(t, 8, 6));
    EXPECT_EQ(t.Piles[Stock].Top, 4 * g + 3 * 96);
    EXPECT_EQ(t.Piles[Waste].Left, ColumnX(t, 8, 2));
}

TEST(EagleWingPlay, TheFirstFoundationCardSetsTheBaseOfAllFour) {
    test::TestTable tt;
    Table& t = tt.table;
    StackFromTop(
        t, Opening("2C 3C 4C 5C 6C 7C 8C 10C JC QC KC AC 2D", "9H 8H 3D 4D 5D 6D 7D 8D", "9C"));
    Deal(t, false);
    for (int p = 9; p <= 12; ++p) EXPECT_EQ(t.PileAt(p).EmptyRank, EmptyRankOf(9));
    EXPECT_TRUE(CanPlaceCard(t, CardFromName("10C"), CardFromName("9C")));
    EXPECT_FALSE(CanPlaceCard(t, CardFromName("8C"), CardFromName("9C")));
    test::DragCardToPile(t, CardFromName("8H"), 10);
    EXPECT_EQ(t.Piles[10].CardCount, 0);
    EXPECT_EQ(PileText(t, 2), "8H");
    test::DragCardToPile(t, CardFromName("9H"), 10);
    EXPECT_EQ(PileText(t, 10), "9H");
    // The emptied wing takes the trunk's top card at once, as a move of its own.
    EXPECT_EQ(PileText(t, 1), "2D");
    EXPECT_EQ(t.Piles[Trunk].CardCount, 12);
    ASSERT_EQ(t.UndoLog.size(), 2u);
    EXPECT_EQ(t.UndoLog.back(), (MoveRecord{0, static_cast<int16_t>(CardFromName("2D")), 13, 1}));
    Undo(t);
    EXPECT_EQ(t.Piles[1].CardCount, 0);
    EXPECT_EQ(TopCard(t, Trunk), CardFromName("2D"));
    Undo(t);
    EXPECT_EQ(PileText(t, 1), "9H");
}

TEST(EagleWingPlay, FoundationsWrapFromKingToAce) {
    test::TestTable tt;
    Table& t = tt.table;
    StackFromTop(
        t, Opening("2C 3C 4C 5C 6C 7C 8C 10C JC QC AD 2D 3D", "AC 2H 3H 4H 5H 6H 7H 8H", "KC"));
    Deal(t, false);
    test::DragCardToPile(t, CardFromName("AC"), 9);
    EXPECT_EQ(PileText(t, 9), "KC AC");
    // The base card stays, the card above it may come back to a wing.
    t.DragCard = CardFromName("AC");
    EXPECT_FALSE(DragRefused(t));
    Undo(t);
    Undo(t);
    t.DragCard = CardFromName("KC");
    EXPECT_TRUE(DragRefused(t));
}

TEST(EagleWingPlay, AWingOfTwoTakesACardButNotARunOfTwo) {
    test::TestTable tt;
    Table& t = tt.table;
    StackFromTop(
        t, Opening("2C 3C 4C 5C 6C 7C 9C 10C JC QC KC AC 2S", "JD 10D 9D 8D 2H 3H 4H 5H", "8H"));
    Deal(t, false);
    test::DragCardToPile(t, CardFromName("10D"), 1);
    test::DragCardToPile(t, CardFromName("8D"), 3);
    ASSERT_EQ(PileText(t, 1), "JD 10D");
    ASSERT_EQ(PileText(t, 3), "9D 8D");
    test::DragCardToPile(t, CardFromName("9D"), 1);
    EXPECT_EQ(PileText(t, 1), "JD 10D");
    EXPECT_EQ(PileText(t, 3), "9D 8D");
    test::DragCardToPile(t, CardFromName("8D"), 10);
    EXPECT_EQ(PileText(t, 10), "8D");
    test::DragCardToPile(t, CardFromName("9D"), 1);
    EXPECT_EQ(PileText(t, 1), "JD 10D 9D");
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(EagleWingStock, RedealsStopAtTheLimitAndUndoGivesOneBack) {
    for (int maxShuffles : {0, 1, 2}) {
        SCOPED_TRACE(maxShuffles);
        test::TestTable tt;
        Table& t = tt.table;
        Shuffle(t);
        Deal(t, false, 13, maxShuffles);
        const Pile& stock = t.Piles[Stock];
        for (int redeal = 0; redeal <= maxShuffles; ++redeal) {
            while (stock.CardCount > 0) PressStock(t);
            EXPECT_EQ(t.Piles[Waste].CardCount, 30);
            PressStock(t);
            bool allowed = redeal < maxShuffles;
            EXPECT_EQ(stock.CardCount, allowed ? 30 : 0);
            EXPECT_EQ(t.RedealsDone, std::min(redeal + 1, maxShuffles));
            EXPECT_EQ(stock.EmptyMark,
                      t.RedealsDone < maxShuffles ? EmptyMark::Ring : EmptyMark::Plain);
        }
        if (maxShuffles == 0) continue;
        // Back to the last redeal: one is given back.
        while (t.UndoLog.back().Kind != MoveKind::Redeal) Undo(t);
        Undo(t);
        EXPECT_EQ(t.RedealsDone, maxShuffles - 1);
        EXPECT_EQ(stock.EmptyMark, EmptyMark::Ring);
        EXPECT_EQ(test::CheckInvariants(t), "");
    }
}

// Every card comes up in foundation order: the trunk's top first, then the waste, then the
// stock one card at a time.
std::vector<int> WinnableOpening() {
    std::vector<int> order;
    for (int rank = 1; rank <= 13; ++rank)
        for (int suit = 1; suit <= 4; ++suit) order.push_back((suit - 1) * 13 + rank);
    std::vector<int> cards;
    for (int k = 21; k >= 9; --k) cards.push_back(order[static_cast<size_t>(k)]);
    for (int k = 1; k <= 8; ++k) cards.push_back(order[static_cast<size_t>(k)]);
    for (int k : {0, 22}) cards.push_back(order[static_cast<size_t>(k)]);
    for (int k = 23; k < 52; ++k) cards.push_back(order[static_cast<size_t>(k)]);
    return cards;
}

TEST(EagleWingSession, AStackedDealIsWonByAutoplayAndStockPresses) {
    test::SessionFixture f;
    ASSERT_TRUE(f.session->OpenTable(EagleWing));
    f.session->NewGame();
    Table& t = f.table();
    ASSERT_TRUE(t.AutoPlay);
    StackFromTop(t, WinnableOpening());
    f.session->Restart();
    EXPECT_EQ(t.Piles[Trunk].CardCount, 0);
    for (int i = 0; i < 40 && f.host.messages.empty(); ++i) PressStock(t);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, "You won the game!");
    f.session->CloseDown(nullptr);
    EXPECT_EQ(f.Setting("Eagle Wing", "AnnWins"), "1");
}

TEST(Playouts, EagleWingKeepsItsInvariants) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        test::SessionFixture f(seed);
        ASSERT_TRUE(f.session->OpenTable(EagleWing));
        f.session->NewGame();
        Table& t = f.table();
        EXPECT_EQ(test::PlayoutRoundTrip(t, seed * 31 + 21, 500), "");
    }
}

}  // namespace
}  // namespace cw
