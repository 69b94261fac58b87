/*
 * Checks how the games numbered 27 to 30 deal, accept or refuse moves and redeal. Most tests work
 * on a bare table without a session: they set the game up, fill the deck by shuffling it or by
 * stacking known cards on top, deal, and then play through presses and drags. The deck has to be
 * filled before the deal, which takes the cards in the order it finds them. Results are read back
 * as pile texts, counts, card positions and the undo log, and an empty string from the invariant
 * check means that nothing was broken.
 */
#include <gtest/gtest.h>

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
using test::FaceUpCount;
using test::PileText;

TEST(FortyThievesDeal, TenPilesOfFourOneWasteCardAndSixtyThreeInTheStock) {
    test::TestTable tt;
    Table& t = tt.table;
    test::SetUpAlone(t, 27);
    Shuffle(t);
    test::DealAlone(t, false);
    EXPECT_EQ(test::CheckInvariants(t), "");
    for (int p = 1; p <= 10; ++p) {
        EXPECT_EQ(Count(t, p), 4);
        EXPECT_EQ(FaceUpCount(t, p), 4);
    }
    EXPECT_EQ(Count(t, 20), 1);
    EXPECT_EQ(FaceUpCount(t, 20), 1);
    // Two packs make 104 cards; 40 go to the tableau and 1 to the waste, which leaves 63.
    EXPECT_EQ(Count(t, 19), 63);
    EXPECT_EQ(FaceUpCount(t, 19), 0);
    // Dealing is not a move, so a fresh deal must offer nothing to undo.
    EXPECT_TRUE(t.UndoLog.empty());
    EXPECT_FALSE(t.Menu.mnuUndo.enabled);
    // The table of a large screen is 840 wide, and the tenth column ends inside it.
    EXPECT_EQ(tt.host.table.width, 840);
    EXPECT_EQ(t.Piles[10].Left, ColumnX(t, 10, 10));
    EXPECT_LE(t.Piles[10].Left + CardWidth, 840);
    EXPECT_EQ(t.Piles[18].Left, ColumnX(t, 10, 10));
    // Three cards lie above the fourth, so it starts at 102 + 66 = 168.
    EXPECT_EQ(t.Lib.GetCardY(t.Piles[1].Cards[4]), 102 + 3 * 22);
}

TEST(FortyThievesTable, SizedByTheScreenAndRefusedBelowEightHundredPixels) {
    struct Case {
        int screenWidth;
        bool opens;
        int width, height;
    };
    // The zero sizes of the last case are placeholders: a refused table is checked by its message
    // alone.
    for (Case c : {Case{1024, true, 840, 640}, Case{800, true, 790, 550}, Case{640, false, 0, 0}}) {
        SCOPED_TRACE(c.screenWidth);
        test::SessionFixture f;
        // The screen has to be set before the table is opened, because the opening decides by its
        // width.
        f.host.screen = {c.screenWidth, 600};
        EXPECT_EQ(f.session->OpenTable(27), c.opens);
        if (c.opens) {
            EXPECT_EQ(f.host.table.width, c.width);
            EXPECT_EQ(f.host.table.height, c.height);
            EXPECT_TRUE(f.host.messages.empty());
        } else {
            ASSERT_EQ(f.host.messages.size(), 1u);
            EXPECT_EQ(f.host.messages[0].title, "Sorry!");
        }
    }
}

// Piles 1..4 bottom to top: KC QS 4H 3H | KD QH 9C 5H | KS QC' JC' 4H' | KH QD' JD' 4S.
const char* const TopCardsDeck =
    "KC KD KS KH KC' KD' KS' KH' QC QD  QS QH QC' QD' QS' QH' JC JD JS JH "
    "4H 9C JC' JD' JS' JH' 10C 10D 10S 10H  3H 5H 4H' 4S 9H 9C' 9D' 9S' 9H' 8C  8D";

TEST(FortyThieves, OnlyTopCardsMoveAndTheyBuildDownInSuit) {
    test::TestTable tt;
    Table& t = tt.table;
    test::SetUpAlone(t, 27);
    // The deal goes round by round over ten piles, so pile 1 gets cards 1, 11, 21 and 31 of the
    // list, and the 41st card, 8D, becomes the waste card.
    test::StackStockTop(t, TopCardsDeck);
    test::DealAlone(t, false);
    ASSERT_EQ(PileText(t, 1), "KC QS 4H 3H");
    ASSERT_EQ(PileText(t, 2), "KD QH 9C 5H");
    EXPECT_EQ(PileText(t, 20), "8D");
    // The snapshot lets one comparison show that the refused drags below changed nothing on the
    // table.
    std::string dealt = test::Snapshot(t);
    // 4H 3H would fit on 5H as a run, but a covered card is not lifted at all.
    EXPECT_FALSE(test::PressStartsDrag(t, CardFromName("4H")));
    test::DragTo(t, CardFromName("4H"), 2);
    // 4S has the right rank for 5H and lies on top of pile 4, so only its suit can keep it off.
    test::DragTo(t, CardFromName("4S"), 2);
    EXPECT_EQ(test::Snapshot(t), dealt);
    EXPECT_TRUE(t.UndoLog.empty());
    // The mark ' names the second copy of a card. Either copy fits by suit and rank, so 4H' goes
    // on 5H and then takes the unmarked 3H.
    test::DragTo(t, CardFromName("4H'"), 2);
    test::DragTo(t, CardFromName("3H"), 2);
    EXPECT_EQ(PileText(t, 2), "KD QH 9C 5H 4H' 3H");
    EXPECT_EQ(PileText(t, 1), "KC QS 4H");
    EXPECT_TRUE(t.Menu.mnuUndo.enabled);
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(FortunesFavorDeal, AcesHomeOneCardPerTableauPileAndTheTableauFramed) {
    test::TestTable tt;
    Table& t = tt.table;
    test::SetUpAlone(t, 28);
    Shuffle(t);
    test::DealAlone(t, false);
    EXPECT_EQ(test::CheckInvariants(t), "");
    // Card numbers run 13 to a suit, so the four Aces are 1, 14, 27 and 40.
    for (int f = 13; f <= 16; ++f) EXPECT_EQ(PileText(t, f), test::CardName(1 + 13 * (f - 13)));
    for (int p = 1; p <= 12; ++p) EXPECT_EQ(FaceUpCount(t, p), 1);
    EXPECT_EQ(FaceUpCount(t, 18), 1);
    EXPECT_EQ(Count(t, 18), 1);
    // One pack: 52 less 4 Aces, 12 tableau cards and 1 waste card leaves 35.
    EXPECT_EQ(Count(t, 17), 35);
    EXPECT_FALSE(t.Menu.mnuUndo.enabled);
    // On a 640 x 480 table: half the column gap 17 rounds to 9, half the row gap 48 is 24.
    ASSERT_EQ(t.Lib.OutlineCount(), 1);
    const Rect& frame = t.Lib.Outline(0);
    // The frame runs from the first tableau pile to the twelfth, widened by half a gap on each
    // side. With the left edge at 96, pile 1 starts at 105; with the bottom at 456, pile 12 ends
    // at 432.
    EXPECT_EQ(frame.left, t.Piles[1].Left - 9);
    EXPECT_EQ(frame.top, t.Piles[1].Top - 24);
    EXPECT_EQ(frame.right, t.Piles[12].Left + CardWidth + 9);
    EXPECT_EQ(frame.bottom, t.Piles[12].Top + CardHeight + 24);
    EXPECT_EQ(frame.left, 96);
    EXPECT_EQ(frame.bottom, 456);
}

TEST(FortunesFavor, TheFoundationAceStaysButATwoOnItCanBeTakenBack) {
    test::TestTable tt;
    Table& t = tt.table;
    test::SetUpAlone(t, 28);
    // The Aces are not listed because the deal puts them on the foundations. The first twelve
    // cards fill piles 1 to 12 and 9D becomes the waste card.
    test::StackStockTop(t, "2C KD KH KS QD QH QS JD JH JS 10D 10H 9D");
    test::DealAlone(t, false);
    ASSERT_EQ(PileText(t, 1), "2C");
    EXPECT_FALSE(test::PressStartsDrag(t, CardFromName("AC")));
    test::DragTo(t, CardFromName("2C"), 13);
    ASSERT_EQ(PileText(t, 13), "AC 2C");
    EXPECT_TRUE(test::PressStartsDrag(t, CardFromName("2C")));
    // Pile 1 was left empty when 2C went up and is not refilled by itself, so it can take the card
    // back.
    test::DragTo(t, CardFromName("2C"), 1);
    EXPECT_EQ(PileText(t, 13), "AC");
    EXPECT_EQ(PileText(t, 1), "2C");
    // Squared tableau piles: a card put on another hides it and is the only one to grasp.
    test::DragTo(t, CardFromName("QH"), 3);
    EXPECT_EQ(PileText(t, 3), "KH QH");
    EXPECT_EQ(t.Lib.GetCardY(CardFromName("QH")), t.Lib.GetCardY(CardFromName("KH")));
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(ThreesCompany, FoundationsWrapFromKingToAceAndTwo) {
    test::TestTable tt;
    Table& t = tt.table;
    test::SetUpAlone(t, 29);
    // The first eight cards fill the tableau and 4H becomes the waste card. The eleven after it
    // run from 5H through the King to 2H, in the order in which the heart foundation needs them.
    test::StackStockTop(t, "AC KC KD KS KD' KS' QC QD  4H  5H 6H 7H 8H 9H 10H JH QH KH AH 2H");
    test::DealAlone(t, true);
    EXPECT_EQ(test::CheckInvariants(t), "");
    // The foundations start with the 3s of both packs: 3, 16, 29 and 42 from the first, then 55,
    // 68, 81 and 94 from the second.
    for (int f = 9; f <= 16; ++f) EXPECT_EQ(t.PileAt(f).Cards[1], 3 + 13 * (f - 9));
    EXPECT_EQ(PileText(t, 11), "3H 4H");  // the waste card went up after the deal
    EXPECT_EQ(Count(t, 17), 104 - 8 - 8 - 1);
    // No drag is needed here: each press turns one card, which then goes up by itself. Eleven
    // cards on top of 3H 4H complete the suit at thirteen.
    for (int i = 0; i < 11; ++i) test::PressPile(t, 17);
    EXPECT_EQ(PileText(t, 11), "3H 4H 5H 6H 7H 8H 9H 10H JH QH KH AH 2H");
    EXPECT_FALSE(test::PressStartsDrag(t, CardFromName("3C")));
    // The tableau wraps as well: building down in suit, a King follows an Ace.
    test::DragTo(t, CardFromName("KC"), 1);
    EXPECT_EQ(PileText(t, 1), "AC KC");
}

TEST(ThreesCompanyDeal, TheStockAndWasteLieAtTheFootOfTheFirstTwoPiles) {
    test::TestTable tt;
    Table& t = tt.table;
    test::SetUpAlone(t, 29);
    Shuffle(t);
    test::DealAlone(t, false);
    int h = tt.host.table.height;
    EXPECT_EQ(t.Piles[17].Top, h - 99);
    EXPECT_EQ(t.Piles[18].Top, h - 99);
    // A point inside the waste card is still reported as tableau pile 2, so code that needs the
    // waste there cannot rely on PileAtPoint alone.
    EXPECT_EQ(PileAtPoint(t, t.Piles[18].Left + 10, t.Piles[18].Top + 10), 2);
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(Count(t, p), 1);
    EXPECT_EQ(Count(t, 18), 1);
    EXPECT_EQ(Count(t, 17), 87);
}

// Reserves 12..15 get the first twelve cards round by round (tops 7H 6C JC JD), the tableau
// 9H 8S 10C 10D, the waste 2C.
const char* const DukeDeck = "KC KD KH KS QC QD QH QS 7H 6C JC JD 9H 8S 10C 10D 2C";

TEST(DukeDeal, ThreeFannedCardsOnEachReserve) {
    test::TestTable tt;
    Table& t = tt.table;
    test::SetUpAlone(t, 30);
    // With four reserves dealt in three rounds, pile 12 gets cards 1, 5 and 9 of the list: KC, QC
    // and 7H.
    test::StackStockTop(t, DukeDeck);
    test::DealAlone(t, false);
    EXPECT_EQ(test::CheckInvariants(t), "");
    EXPECT_EQ(PileText(t, 12), "KC QC 7H");
    EXPECT_EQ(PileText(t, 15), "KS QS JD");
    EXPECT_EQ(t.Lib.GetCardX(CardFromName("7H")), t.Piles[12].Left + 16);
    EXPECT_EQ(t.Piles[14].Top, 9 + 2 * 96);
    // Number 11, between the waste and the first reserve, is not used by this game: it has no
    // cards and keeps its left edge at 0.
    EXPECT_EQ(t.Piles[11].CardCount, 0);
    EXPECT_EQ(t.Piles[11].Left, 0);
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(Count(t, p), 1);
    EXPECT_EQ(PileText(t, 10), "2C");
    // 52 less 12 reserve cards, 4 tableau cards and 1 waste card leaves 35.
    EXPECT_EQ(Count(t, 9), 35);
    EXPECT_EQ(t.RedealsDone, 0);
    EXPECT_FALSE(t.Menu.mnuUndo.enabled);
}

TEST(Duke, AlternatingRunsMoveAsAUnitAndReservesFeedTheTableau) {
    test::TestTable tt;
    Table& t = tt.table;
    test::SetUpAlone(t, 30);
    test::StackStockTop(t, DukeDeck);
    test::DealAlone(t, false);
    test::DragTo(t, CardFromName("6C"), 1);   // 6C does not go on 9H
    test::DragTo(t, CardFromName("2C"), 12);  // nothing goes on a reserve
    EXPECT_TRUE(t.UndoLog.empty());
    // Both cards come from the tops of reserves: red 7H goes on black 8S, then black 6C on 7H,
    // which builds the run moved below.
    test::DragTo(t, CardFromName("7H"), 2);
    test::DragTo(t, CardFromName("6C"), 2);
    ASSERT_EQ(PileText(t, 2), "8S 7H 6C");
    test::DragTo(t, CardFromName("8S"), 1);
    EXPECT_EQ(PileText(t, 1), "9H 8S 7H 6C");
    EXPECT_EQ(Count(t, 2), 0);
    // The run of three was logged as one move, so a single undo brings all of it back.
    Undo(t);
    EXPECT_EQ(PileText(t, 2), "8S 7H 6C");
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(Duke, TwoRedealsThenTheEmptyStockIsDead) {
    test::TestTable tt;
    Table& t = tt.table;
    test::SetUpAlone(t, 30);
    Shuffle(t);
    test::DealAlone(t, false);
    // Empties the stock and then presses it once more, which asks for a redeal. The first time, 35
    // turned cards join the one already on the waste; after a redeal the waste is empty and all 36
    // come from the stock, so the count is the same.
    auto runThrough = [&t] {
        while (Count(t, 9) > 0) test::PressPile(t, 9);
        EXPECT_EQ(Count(t, 10), 36);
        test::PressPile(t, 9);
    };
    runThrough();
    EXPECT_EQ(t.RedealsDone, 1);
    EXPECT_EQ(Count(t, 9), 36);
    // The ring stays while another redeal is left; the second redeal uses up the last one and
    // changes the mark to plain.
    EXPECT_EQ(t.Piles[9].EmptyMark, EmptyMark::Ring);
    runThrough();
    EXPECT_EQ(t.RedealsDone, 2);
    EXPECT_EQ(t.Piles[9].EmptyMark, EmptyMark::Plain);
    // Undoing a redeal has to restore the counter and the mark along with the cards, or the player
    // would lose a redeal.
    Undo(t);
    EXPECT_EQ(t.RedealsDone, 1);
    EXPECT_EQ(t.Piles[9].EmptyMark, EmptyMark::Ring);
    Redo(t);
    EXPECT_EQ(t.RedealsDone, 2);
    EXPECT_EQ(t.Piles[9].EmptyMark, EmptyMark::Plain);
    size_t logged = t.UndoLog.size();
    runThrough();
    EXPECT_EQ(t.RedealsDone, 2);
    EXPECT_EQ(Count(t, 9), 0);
    // The 36 turned cards are logged one by one, and the last press, on the dead stock, adds
    // nothing.
    EXPECT_EQ(t.UndoLog.size(), logged + 36);
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(Duke, AnEmptyStockOverAnEmptyWasteSpendsNoRedeal) {
    test::TestTable tt;
    Table& t = tt.table;
    test::SetUpAlone(t, 30);
    Shuffle(t);
    test::DealAlone(t, false);
    while (Count(t, 9) > 0) test::PressPile(t, 9);
    // Every waste card is put aside, so that both the stock and the waste are empty.
    while (Count(t, 10) > 0) {
        // The card is moved directly rather than dragged, so it does not matter whether pile 5
        // would accept it by the rules.
        int card = TopCard(t, 10);
        TakeTopCard(t, card, true);
        AddCardToPile(t, card, 5, false);
    }
    size_t logged = t.UndoLog.size();
    test::PressPile(t, 9);
    EXPECT_EQ(t.RedealsDone, 0);
    EXPECT_EQ(t.Piles[9].EmptyMark, EmptyMark::Ring);
    EXPECT_EQ(t.UndoLog.size(), logged);
}

TEST(Playouts, FortyThievesFamilyKeepsItsInvariants) {
    for (int game : {27, 28, 29, 30})
        for (uint64_t seed : {1u, 2u, 3u, 4u}) {
            // The trace names the game and the seed, which is what is needed to repeat a failing
            // playout.
            SCOPED_TRACE("game " + std::to_string(game) + " seed " + std::to_string(seed));
            EXPECT_EQ(test::PlayoutKeepsItsPromises(game, seed, 400), "");
        }
}

}  // namespace
}  // namespace cw
