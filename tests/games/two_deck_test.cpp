/*
 * Checks the two-deck games Busy Aces (game 4) and Deuces (game 7), along with saving and
 * restarting across several games. The deal and rule cases set up a table alone, shuffle or stack
 * its deck, deal, then drag cards or press piles and read the result. The session cases go through
 * OpenTable and NewGame, so settings, saved positions and messages take part. A stacked deck shows
 * on the table only after a deal or Restart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/move_input.h"
#include "core/piles.h"
#include "core/undo.h"
#include "games/catalogue.h"
#include "session/session.h"
#include "support/fixtures.h"
#include "support/game_moves.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

using test::CardFromName;
using test::Count;
using test::PileText;

// The 104 cards split into 12 on the tableau, 91 in the stock and 1 turned to pile 22. That first
// turn leaves no undo record, so after one press on the stock the first Undo takes the press back
// and the second finds nothing to do.
TEST(BusyAcesDeal, TwelveFaceUpCardsAndAnOpeningTurnThatUndoNeverTakesBack) {
    test::TestTable tt;
    Table& t = tt.table;
    test::SetUpAlone(t, 4);
    Shuffle(t);
    test::DealAlone(t, false);
    EXPECT_EQ(test::CheckInvariants(t), "");
    for (int p = 1; p <= 12; ++p) {
        EXPECT_EQ(Count(t, p), 1);
        EXPECT_TRUE(t.Lib.GetCardStatus(TopCard(t, p)));
    }
    EXPECT_EQ(Count(t, 21), 91);
    EXPECT_EQ(Count(t, 22), 1);
    EXPECT_TRUE(t.Lib.GetCardStatus(TopCard(t, 22)));
    EXPECT_EQ(TopCard(t, 22), t.Deck[104]);
    EXPECT_TRUE(t.UndoLog.empty());
    test::PressPile(t, 21);
    EXPECT_EQ(Count(t, 22), 2);
    Undo(t);
    Undo(t);
    EXPECT_EQ(Count(t, 21), 91);
    EXPECT_EQ(Count(t, 22), 1);
    // The foundations spread over eight columns, the tableau over columns 2..7 of seven.
    EXPECT_EQ(t.Piles[20].Left, ColumnX(t, 8, 8));
    EXPECT_EQ(t.Piles[12].Left, ColumnX(t, 7, 7));
    EXPECT_EQ(t.Piles[7].Top, RowY(t, 3, 3));
    EXPECT_EQ(t.Piles[22].DropBottom, tt.host.table.height);
}

TEST(BusyAces, BuildsDownInSuitOneCardAtATime) {
    test::TestTable tt;
    Table& t = tt.table;
    test::SetUpAlone(t, 4);
    // 9H, 8H, 7H and 8S land on piles 1 to 4. 8S is refused on 9H for its suit, then 8H and 7H
    // follow in order, which leaves pile 2 empty for QS.
    test::StackDeck(t, "9H 8H 7H 8S KC KD KH KS QC QD QH QS");
    test::DealAlone(t, false);
    test::DragTo(t, CardFromName("8S"), 1);
    test::DragTo(t, CardFromName("8H"), 1);
    test::DragTo(t, CardFromName("7H"), 1);
    EXPECT_EQ(PileText(t, 1), "9H 8H 7H");
    EXPECT_EQ(PileText(t, 4), "8S");
    // An emptied tableau pile takes any card.
    test::DragTo(t, CardFromName("QS"), 2);
    EXPECT_EQ(PileText(t, 2), "QS");
}

TEST(DeucesDeal, DeucesGoHomeWhateverTheShuffleAndTheTableauHoldsOneCardEach) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        test::TestTable tt(seed);
        Table& t = tt.table;
        test::SetUpAlone(t, 7);
        Shuffle(t);
        test::DealAlone(t, false);
        EXPECT_EQ(test::CheckInvariants(t), "");
        // Cards are numbered 13 to a suit and 52 to a deck, so the deuces lie 13 apart. Foundation
        // 17, for example, expects number 80, the second deck's 2H.
        const int deuces[] = {2, 15, 28, 41, 54, 67, 80, 93};
        for (int f = 11; f <= 18; ++f) EXPECT_EQ(PileText(t, f), test::CardName(deuces[f - 11]));
        for (int p = 1; p <= 10; ++p) EXPECT_EQ(Count(t, p), 1);
        EXPECT_EQ(Count(t, 19), 85);
        EXPECT_EQ(Count(t, 20), 1);
        EXPECT_TRUE(t.UndoLog.empty());
    }
}

TEST(DeucesDeal, ADeuceInTheDeckDoesNotShiftTheTableau) {
    test::TestTable tt;
    Table& t = tt.table;
    test::SetUpAlone(t, 7);
    // Without 2D and 2H' the list has eleven cards: ten fill the tableau in order and KC becomes
    // the first card of pile 19. Each deuce goes to the foundation of its own suit and deck, not
    // to the next free one.
    test::StackDeck(t, "3C 2D 4C 5C 2H' 6C 7C 8C 9C 10C JC QC KC");
    test::DealAlone(t, false);
    const char* tableau[] = {"3C", "4C", "5C", "6C", "7C", "8C", "9C", "10C", "JC", "QC"};
    for (int p = 1; p <= 10; ++p) EXPECT_EQ(PileText(t, p), tableau[p - 1]);
    EXPECT_EQ(PileText(t, 12), "2D");
    EXPECT_EQ(PileText(t, 17), "2H'");
    EXPECT_EQ(t.Piles[19].Cards[1], CardFromName("KC"));
    // The tableau rings the foundations clockwise from the top left.
    EXPECT_EQ(t.Piles[1].Left, ColumnX(t, 7, 2));
    EXPECT_EQ(t.Piles[7].Top, RowY(t, 3, 2));
    EXPECT_EQ(t.Piles[9].Left, ColumnX(t, 7, 2));
    EXPECT_EQ(t.Piles[10].Top, RowY(t, 3, 2));
    EXPECT_EQ(t.Piles[15].Left, ColumnX(t, 7, 3));
}

TEST(Deuces, TheBaseDeuceStaysButATopCardCanLeaveTheFoundation) {
    test::TestTable tt;
    Table& t = tt.table;
    test::SetUpAlone(t, 7);
    // 3C goes home after the deal.
    test::StackDeck(t, "3C AC 4D KC QH JH 10H 9H 8H 7H");
    test::DealAlone(t, true);
    ASSERT_EQ(PileText(t, 11), "2C 3C");
    // With autoplay left on, 3C could go straight home again after the drag to pile 1.
    t.AutoPlay = false;
    EXPECT_FALSE(test::PressStartsDrag(t, CardFromName("2D")));
    EXPECT_TRUE(test::PressStartsDrag(t, CardFromName("3C")));
    // Pile 1 has been empty since 3C went home, so it can take the card back. 2C is then a bare
    // base again and must refuse to be dragged.
    test::DragTo(t, CardFromName("3C"), 1);
    EXPECT_EQ(PileText(t, 1), "3C");
    EXPECT_EQ(PileText(t, 11), "2C");
    EXPECT_FALSE(test::PressStartsDrag(t, CardFromName("2C")));
    // The tableau builds down in suit with a King allowed on an Ace.
    test::DragTo(t, CardFromName("KC"), 2);
    EXPECT_EQ(PileText(t, 2), "AC KC");
    EXPECT_EQ(test::CheckInvariants(t), "");
}

// Each game that frames part of its table frames it again when a saved game is restored.
TEST(SavedGames, RestoredTablesGetTheirFramesBack) {
    for (int game : {4, 7, 14, 28}) {
        SCOPED_TRACE(GameName(game));
        test::SessionFixture f;
        ASSERT_TRUE(f.session->OpenTable(game));
        f.session->NewGame();
        ASSERT_EQ(f.table().Lib.OutlineCount(), 1);
        Rect dealt = f.table().Lib.Outline(0);
        std::string position = test::Snapshot(f.table());
        f.session->CloseDown(nullptr);
        f.Reopen();
        ASSERT_TRUE(f.session->OpenTable(game));
        // After the reopen NewGame brings back the saved position rather than dealing, which the
        // equal snapshots confirm.
        f.session->NewGame();
        EXPECT_EQ(test::Snapshot(f.table()), position);
        ASSERT_EQ(f.table().Lib.OutlineCount(), 1);
        EXPECT_EQ(f.table().Lib.Outline(0).left, dealt.left);
        EXPECT_EQ(f.table().Lib.Outline(0).bottom, dealt.bottom);
    }
}

// Eight Aces and four 2s on the tableau, the rest of the deck in the order the foundations
// need it, top of the stock first: pressing the stock wins.
void StackWinnableBusyAces(Table& t) {
    // The order runs rank by rank through both decks: 1, 14, 27, 40, 53, 66, 79, 92 for the Aces,
    // then 2, 15, 28, 41 to complete the twelve tableau cards.
    std::vector<int> order;
    for (int rank = 1; rank <= 13; ++rank)
        for (int deck = 0; deck < 2; ++deck)
            for (int suit = 0; suit < 4; ++suit) order.push_back(deck * 52 + suit * 13 + rank);
    for (int d = 1; d <= 12; ++d)
        t.Deck[static_cast<size_t>(d)] = static_cast<int16_t>(order[d - 1]);
    // The stock is drawn from the deck's end, so the rest goes in backwards: order[12] fills slot
    // 104 and order[103] fills slot 13.
    for (int k = 12; k < 104; ++k)
        t.Deck[static_cast<size_t>(104 - (k - 12))] = static_cast<int16_t>(order[k]);
}

TEST(BusyAcesSession, PressingTheStockOfAStackedDeckWins) {
    test::SessionFixture f;
    ASSERT_TRUE(f.session->OpenTable(4));
    f.session->NewGame();
    Table& t = f.table();
    StackWinnableBusyAces(t);
    f.session->Restart();
    // The stock holds 91 cards after the deal, so 100 presses are enough, and the limit ends the
    // loop when no message comes.
    for (int i = 0; i < 100 && f.host.messages.empty(); ++i) test::PressPile(t, 21);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, "You won the game!");
    EXPECT_EQ(f.host.messages[0].title, "Congratulations!");
    EXPECT_TRUE(t.GameOver);
    f.session->CloseDown(nullptr);
    EXPECT_EQ(f.Setting("Busy Aces", "AnnWins"), "1");
}

// For every game of these families: a restart after some play shows the deal again, card for
// card, with nothing to undo and no redeal taken.
TEST(Restart, DealsTheSameTableAgain) {
    for (int game : {4, 7, 14, 18, 27, 28, 29, 30}) {
        SCOPED_TRACE(GameName(game));
        test::SessionFixture f;
        f.settings.WriteFlag(GameName(game), "AnnAutoPlay", false);
        ASSERT_TRUE(f.session->OpenTable(game));
        f.session->NewGame();
        Table& t = f.table();
        std::string dealt = test::Snapshot(t);
        while (t.PileAt(t.StockPile).CardCount > 0) test::PressPile(t, t.StockPile);
        // One more press on the empty stock asks for a redeal, which only game 30 of this list
        // grants. The loop before it ends only because presses keep taking cards from the stock.
        test::PressPile(t, t.StockPile);
        EXPECT_EQ(t.RedealsDone, game == 30 ? 1 : 0);
        f.session->Restart();
        EXPECT_EQ(test::Snapshot(t), dealt);
        EXPECT_EQ(t.RedealsDone, 0);
        EXPECT_FALSE(t.Menu.mnuUndo.enabled);
        EXPECT_FALSE(t.Menu.mnuRedo.enabled);
    }
}

TEST(Playouts, BusyAcesAndDeucesKeepTheirInvariants) {
    for (int game : {4, 7})
        for (uint64_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE("game " + std::to_string(game) + " seed " + std::to_string(seed));
            EXPECT_EQ(test::PlayoutKeepsItsPromises(game, seed, 400), "");
        }
}

}  // namespace
}  // namespace cw
