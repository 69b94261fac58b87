#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/move_input.h"
#include "core/piles.h"
#include "core/undo.h"
#include "games/catalogue.h"
#include "support/fixtures.h"
#include "support/game_moves.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

using test::CardFromName;
using test::Count;
using test::PileText;

TEST(FourSeasonsDeal, FiveTableauCardsABaseCardAndTheCross) {
    test::TestTable tt;
    Table& t = tt.table;
    test::SetUpAlone(t, 14);
    test::StackDeck(t, "KC QD JH 10S 9C 7D");
    test::DealAlone(t, false);
    EXPECT_EQ(test::CheckInvariants(t), "");
    EXPECT_EQ(PileText(t, 1), "KC");
    EXPECT_EQ(PileText(t, 5), "9C");
    EXPECT_EQ(PileText(t, 6), "7D");
    for (int f = 6; f <= 9; ++f) EXPECT_EQ(t.PileAt(f).EmptyRank, EmptyRankOf(7));
    EXPECT_EQ(Count(t, 10), 45);
    EXPECT_EQ(Count(t, 11), 1);
    EXPECT_EQ(TopCard(t, 11), t.Deck[52]);
    EXPECT_TRUE(t.UndoLog.empty());
    // Pile 1 tops the cross, pile 5 is its foot; the foundations lie in its corners.
    EXPECT_EQ(t.Piles[1].Left, t.Piles[5].Left);
    EXPECT_EQ(t.Piles[1].Top, RowY(t, 3, 1));
    EXPECT_EQ(t.Piles[5].Top, RowY(t, 3, 3));
    EXPECT_EQ(t.Piles[6].Left, t.Piles[2].Left);
    EXPECT_EQ(t.Piles[8].Left, t.Piles[4].Left);
    EXPECT_EQ(t.Piles[8].Top, t.Piles[5].Top);
    // The frame runs from foundation 6 to foundation 8, the cross's opposite corners.
    ASSERT_EQ(t.Lib.OutlineCount(), 1);
    int mx = (ColumnX(t, 5, 1) + 1) / 2;
    int my = RowY(t, 3, 1) / 2;
    EXPECT_EQ(t.Lib.Outline(0).left, t.Piles[6].Left - mx);
    EXPECT_EQ(t.Lib.Outline(0).top, t.Piles[6].Top - my);
    EXPECT_EQ(t.Lib.Outline(0).right, t.Piles[8].Left + CardWidth + mx);
    EXPECT_EQ(t.Lib.Outline(0).bottom, t.Piles[8].Top + CardHeight + my);
}

TEST(FourSeasons, EmptyFoundationsTakeOnlyTheBaseRankAndWrapFromKingToAce) {
    test::TestTable tt;
    Table& t = tt.table;
    test::SetUpAlone(t, 14);
    test::StackDeck(t, "6D 7C AC KH 9S 7D");
    test::DealAlone(t, false);
    test::DragTo(t, CardFromName("6D"), 7);
    EXPECT_EQ(Count(t, 7), 0);
    test::DragTo(t, CardFromName("7C"), 7);
    EXPECT_EQ(PileText(t, 7), "7C");
    // The tableau: a King on an Ace in any suit, and any card on an emptied pile.
    test::DragTo(t, CardFromName("KH"), 3);
    EXPECT_EQ(PileText(t, 3), "AC KH");
    test::DragTo(t, CardFromName("9S"), 2);
    EXPECT_EQ(PileText(t, 2), "9S");
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(FourSeasons, AnAceGoesOnAKingOfItsSuitAndTheBaseCardStays) {
    test::TestTable tt;
    Table& t = tt.table;
    test::SetUpAlone(t, 14);
    test::StackDeck(t, "AD AC QD 2D 3D KD");
    test::DealAlone(t, false);
    EXPECT_FALSE(test::PressStartsDrag(t, CardFromName("KD")));
    test::DragTo(t, CardFromName("AC"), 6);
    EXPECT_EQ(PileText(t, 6), "KD");
    test::DragTo(t, CardFromName("AD"), 6);
    ASSERT_EQ(PileText(t, 6), "KD AD");
    EXPECT_TRUE(test::PressStartsDrag(t, CardFromName("AD")));
    test::DragTo(t, CardFromName("AD"), 1);
    EXPECT_EQ(PileText(t, 1), "AD");
}

// Each game's empty stock: a press there changes nothing, there is no redeal.
TEST(StockBuilders, APressOnTheEmptyStockChangesNothing) {
    struct Case {
        int game, stock, waste, stockAfterDeal;
    };
    for (Case c : {Case{14, 10, 11, 45}, Case{18, 17, 18, 87}}) {
        SCOPED_TRACE(GameName(c.game));
        test::TestTable tt;
        Table& t = tt.table;
        test::SetUpAlone(t, c.game);
        Shuffle(t);
        test::DealAlone(t, false);
        EXPECT_EQ(Count(t, c.stock), c.stockAfterDeal);
        EXPECT_EQ(Count(t, c.waste), 1);
        while (Count(t, c.stock) > 0) test::PressPile(t, c.stock);
        EXPECT_EQ(Count(t, c.waste), c.stockAfterDeal + 1);
        std::string emptied = test::Snapshot(t);
        size_t logged = t.UndoLog.size();
        test::PressPile(t, c.stock);
        EXPECT_EQ(test::Snapshot(t), emptied);
        EXPECT_EQ(t.UndoLog.size(), logged);
    }
}

TEST(RougeEtNoirDeal, AcesHomeEightCardsOutAndUndoOff) {
    test::TestTable tt;
    Table& t = tt.table;
    test::SetUpAlone(t, 18);
    Shuffle(t);
    test::DealAlone(t, false);
    EXPECT_EQ(test::CheckInvariants(t), "");
    const int aces[] = {1, 14, 27, 40, 53, 66, 79, 92};
    for (int f = 9; f <= 16; ++f) EXPECT_EQ(PileText(t, f), test::CardName(aces[f - 9]));
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(Count(t, p), 1);
    EXPECT_FALSE(t.Menu.mnuUndo.enabled);
    EXPECT_TRUE(t.UndoLog.empty());
    int h = tt.host.table.height;
    EXPECT_EQ(t.Piles[17].Top, h - 102);
    EXPECT_EQ(t.Piles[1].DropBottom, h - 102);
}

TEST(RougeEtNoir, FoundationsAlternateColoursAndTheTableauBuildsDownAlternating) {
    test::TestTable tt;
    Table& t = tt.table;
    test::SetUpAlone(t, 18);
    test::StackStockTop(t, "2S 2D 5H 4C 4H 3S KD QS  9C");
    test::DealAlone(t, false);
    ASSERT_EQ(PileText(t, 1), "2S");
    // A black 2 is refused by the black Ace and lands on the red Ace beside it.
    test::DragTo(t, CardFromName("2S"), 9);
    EXPECT_EQ(PileText(t, 9), "AC");
    EXPECT_EQ(PileText(t, 10), "AD 2S");
    test::DragTo(t, CardFromName("2D"), 9);
    EXPECT_EQ(PileText(t, 9), "AC 2D");
    EXPECT_FALSE(test::PressStartsDrag(t, CardFromName("AH")));
    test::DragTo(t, CardFromName("4H"), 3);
    EXPECT_EQ(PileText(t, 3), "5H");
    test::DragTo(t, CardFromName("4C"), 3);
    test::DragTo(t, CardFromName("3S"), 3);
    EXPECT_EQ(PileText(t, 3), "5H 4C");
    test::DragTo(t, CardFromName("3S"), 5);
    EXPECT_EQ(PileText(t, 5), "4H 3S");
    // A run in alternating colours moves as a unit, here onto an empty pile.
    test::DragTo(t, CardFromName("4H"), 1);
    EXPECT_EQ(PileText(t, 1), "4H 3S");
    EXPECT_EQ(test::CheckInvariants(t), "");
}

// The Aces on the tableau, the base card an Ace, the stock in the order the foundations need
// it: pressing the stock wins.
void StackWinnableFourSeasons(Table& t) {
    std::vector<int> order;
    for (int rank = 1; rank <= 13; ++rank)
        for (int suit = 0; suit < 4; ++suit) order.push_back(suit * 13 + rank);
    const int dealt[] = {14, 27, 40, 2, 15, 1};  // AD AH AS 2C 2D to the tableau, AC home
    for (int d = 1; d <= 6; ++d)
        t.Deck[static_cast<size_t>(d)] = static_cast<int16_t>(dealt[d - 1]);
    int d = 52;
    for (int card : order)
        if (std::find(std::begin(dealt), std::end(dealt), card) == std::end(dealt))
            t.Deck[static_cast<size_t>(d--)] = static_cast<int16_t>(card);
}

TEST(FourSeasonsSession, PressingTheStockOfAStackedDeckWins) {
    test::SessionFixture f;
    ASSERT_TRUE(f.session->OpenTable(14));
    f.session->NewGame();
    Table& t = f.table();
    StackWinnableFourSeasons(t);
    f.session->Restart();
    EXPECT_EQ(Count(t, 6) + Count(t, 7) + Count(t, 8) + Count(t, 9), 7);
    for (int i = 0; i < 60 && f.host.messages.empty(); ++i) test::PressPile(t, 10);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, "You won the game!");
    f.session->CloseDown(nullptr);
    EXPECT_EQ(f.Setting("Four Seasons", "AnnWins"), "1");
}

TEST(Playouts, FourSeasonsAndRougeEtNoirKeepTheirInvariants) {
    for (int game : {14, 18})
        for (uint64_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE("game " + std::to_string(game) + " seed " + std::to_string(seed));
            EXPECT_EQ(test::PlayoutKeepsItsPromises(game, seed, 400), "");
        }
}

}  // namespace
}  // namespace cw
