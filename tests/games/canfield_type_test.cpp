#include <gtest/gtest.h>

#include <string>

#include "core/move_input.h"
#include "core/piles.h"
#include "core/undo.h"
#include "games/catalogue.h"
#include "games/dispatch.h"
#include "support/fixtures.h"
#include "support/game_moves.h"
#include "support/layout.h"
#include "support/playout.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

using test::CardFromName;
using test::DragCardToPile;
using test::PileText;

constexpr int Storehouse = 9;
constexpr int Canfield = 10;
constexpr int StockPile = 9;
constexpr int WastePile = 10;
constexpr int ReservePile = 11;

void Deal(Table& t, int game, bool autoPlay) {
    t.GameSection = GameName(game);
    SetUpGame(t, game);
    t.AutoPlay = autoPlay;
    DealGame(t);
}

const Pile& PileAt(const Table& t, int p) {
    return t.PileAt(p);
}

void Press(Table& t, int x, int y) {
    MousePress(t, MouseButton::Left, x, y);
    MouseRelease(t, MouseButton::Left, x, y);
}

void PressStock(Table& t) {
    const Pile& stock = PileAt(t, StockPile);
    Press(t, stock.Left + 5, stock.Top + 5);
}

void TurnWholeStock(Table& t) {
    for (int i = 0; i < 60 && PileAt(t, StockPile).CardCount > 0; ++i) PressStock(t);
}

// The symbol drawn at a place, 0 when none.
int SymbolAt(const Table& t, int x, int y) {
    for (int i = 0; i < t.Lib.MarkCount(); ++i) {
        const TableMark& m = t.Lib.Mark(i);
        if (m.x == x && m.y == y && m.kind == MarkKind::Symbol) return m.value;
    }
    return 0;
}

// Takes every card off the table but keeps the piles' places and rules.
void ClearCards(Table& t) {
    for (int p = 1; p <= t.PileTotal; ++p) {
        while (PileAt(t, p).CardCount > 0) {
            int card = TopCard(t, p);
            t.Lib.SetCardDisabled(card, false);
            TakeTopCard(t, card, true);
        }
        t.PileAt(p).FaceDownCount = 0;
    }
    ClearMoveLogs(t);
}

bool HoldsADeuce(const Table& t, int p) {
    for (int k = 1; k <= PileAt(t, p).CardCount; ++k)
        if (CardLibrary::GetCardValue(PileAt(t, p).Cards[static_cast<size_t>(k)]) == 2) return true;
    return false;
}

TEST(CanfieldTypeDeal, ReserveTableauAndStock) {
    struct Case {
        int game, stock;
    };
    for (Case c : {Case{Canfield, 34}, Case{Storehouse, 31}}) {
        for (uint64_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(std::string(GameName(c.game)) + " seed " + std::to_string(seed));
            test::TestTable tt(seed);
            Table& t = tt.table;
            Shuffle(t);
            Deal(t, c.game, false);
            EXPECT_EQ(test::CheckInvariants(t), "");
            const Pile& reserve = PileAt(t, ReservePile);
            EXPECT_EQ(reserve.CardCount, 13);
            EXPECT_EQ(reserve.FaceDownCount, 13);
            for (int k = 1; k <= 13; ++k) {
                int card = reserve.Cards[static_cast<size_t>(k)];
                EXPECT_TRUE(t.Lib.GetCardStatus(card));
                EXPECT_EQ(t.Lib.GetCardY(card), 102 + (k - 1) * 3);
            }
            for (int p = 1; p <= 4; ++p) EXPECT_EQ(PileAt(t, p).CardCount, 1);
            EXPECT_EQ(PileAt(t, StockPile).CardCount, c.stock);
            EXPECT_EQ(PileAt(t, StockPile).EmptyMark, EmptyMark::Ring);
            EXPECT_TRUE(t.UndoLog.empty());
            if (c.game == Storehouse) {
                EXPECT_EQ(PileText(t, 5) + PileText(t, 6) + PileText(t, 7) + PileText(t, 8),
                          "2C2D2H2S");
                for (int p : {1, 2, 3, 4, StockPile, ReservePile}) EXPECT_FALSE(HoldsADeuce(t, p));
                for (int p = 5; p <= 8; ++p) EXPECT_EQ(PileAt(t, p).EmptyRank, EmptyRank::Never);
                EXPECT_EQ(t.RedealsDone, 0);
            } else {
                int base = CardLibrary::GetCardValue(TopCard(t, 5));
                EXPECT_EQ(PileAt(t, 5).CardCount, 1);
                for (int p = 5; p <= 8; ++p) EXPECT_EQ(PileAt(t, p).EmptyRank, EmptyRankOf(base));
            }
        }
    }
}

// Reserve (13 cards, the 13th on top), the foundation's base card, then tableau 1..4.
constexpr const char* SevensDeck = "2H 3H 4H 5H 6H 9H 10H JH QH KH 2S 3S 4S 7C 7D 8C AH KC";

TEST(CanfieldFoundations, StartFromTheRankTheDealTurnsUp) {
    test::TestTable tt;
    Table& t = tt.table;
    test::StackDeck(t, SevensDeck);
    Deal(t, Canfield, true);
    // Autoplay starts the empty foundation with the other 7 and builds on the first.
    EXPECT_EQ(PileText(t, 5), "7C 8C");
    EXPECT_EQ(PileText(t, 6), "7D");
    EXPECT_EQ(PileText(t, 3), "AH");
    // The emptied tableau piles were filled from the reserve's top.
    EXPECT_EQ(PileText(t, 1), "4S");
    EXPECT_EQ(PileText(t, 2), "3S");
    EXPECT_EQ(PileAt(t, ReservePile).CardCount, 11);
    // By hand an Ace does not start a foundation either.
    DragCardToPile(t, CardFromName("AH"), 7);
    EXPECT_EQ(PileText(t, 7), "");
    EXPECT_EQ(PileText(t, 3), "AH");
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(CanfieldFoundations, ClimbPastTheKingToTheAce) {
    test::TestTable tt;
    Table& t = tt.table;
    test::StackDeck(t, SevensDeck);
    Deal(t, Canfield, false);
    ClearCards(t);
    test::LayCards(t, 5, "7C 8C 9C 10C JC QC KC");
    test::LayCards(t, 1, "AC");
    test::LayCards(t, 2, "2C");
    test::LayCards(t, 3, "7D");
    DragCardToPile(t, CardFromName("AC"), 5);
    DragCardToPile(t, CardFromName("2C"), 5);
    EXPECT_EQ(PileText(t, 5), "7C 8C 9C 10C JC QC KC AC 2C");
    DragCardToPile(t, CardFromName("7D"), 6);
    EXPECT_EQ(PileText(t, 6), "7D");
}

TEST(CanfieldStock, RuleTypeTurnsOneOrThreeAndRedealsHaveNoLimit) {
    for (int ruleType : {0, 1}) {
        SCOPED_TRACE("rule type " + std::to_string(ruleType));
        test::TestTable tt;
        Table& t = tt.table;
        Shuffle(t);
        Deal(t, Canfield, false);
        t.RuleType = ruleType;
        PressStock(t);
        EXPECT_EQ(PileAt(t, WastePile).CardCount, ruleType == 0 ? 1 : 3);
        for (int round = 0; round < 4; ++round) {
            TurnWholeStock(t);
            ASSERT_EQ(PileAt(t, WastePile).CardCount, 34);
            PressStock(t);
            EXPECT_EQ(PileAt(t, StockPile).CardCount, 34);
        }
        EXPECT_EQ(test::CheckInvariants(t), "");
    }
}

TEST(StorehouseTableau, AnEmptiedPileIsRefilledFromTheReserveAtOnce) {
    test::TestTable tt;
    Table& t = tt.table;
    Shuffle(t);
    Deal(t, Storehouse, false);
    ClearCards(t);
    test::LayCards(t, 1, "5H");
    test::LayCards(t, 2, "6H");
    test::LayCards(t, 3, "KD");
    test::LayCards(t, 4, "QS");
    test::LayCards(t, ReservePile, "9C 8D");
    DragCardToPile(t, CardFromName("5H"), 2);
    EXPECT_EQ(PileText(t, 2), "6H 5H");
    EXPECT_EQ(PileText(t, 1), "8D");
    EXPECT_EQ(PileText(t, ReservePile), "9C");
    // The refill is a move of its own: two undos take it and the drag back.
    Undo(t);
    Undo(t);
    EXPECT_EQ(PileText(t, 1), "5H");
    EXPECT_EQ(PileText(t, ReservePile), "9C 8D");
}

TEST(StorehouseFoundations, TheDeuceCannotBePickedUp) {
    test::TestTable tt;
    Table& t = tt.table;
    Shuffle(t);
    Deal(t, Storehouse, false);
    test::Point grab = test::GrabPoint(t, CardFromName("2C"));
    MousePress(t, MouseButton::Left, grab.x, grab.y);
    EXPECT_EQ(t.Drag, DragMode::None);
    MouseRelease(t, MouseButton::Left, grab.x, grab.y);
}

TEST(StorehouseStock, TwoRedealsThenTheEmptyStockDoesNothing) {
    test::TestTable tt;
    Table& t = tt.table;
    Shuffle(t);
    Deal(t, Storehouse, false);
    const Pile& stock = PileAt(t, StockPile);
    TurnWholeStock(t);
    ASSERT_EQ(PileAt(t, WastePile).CardCount, 31);
    PressStock(t);
    EXPECT_EQ(t.RedealsDone, 1);
    EXPECT_EQ(stock.CardCount, 31);
    EXPECT_EQ(stock.EmptyMark, EmptyMark::Ring);
    TurnWholeStock(t);
    PressStock(t);
    // The last redeal marks the stock at once, while its cards still cover the mark.
    EXPECT_EQ(t.RedealsDone, 2);
    EXPECT_EQ(stock.CardCount, 31);
    EXPECT_EQ(stock.EmptyMark, EmptyMark::Plain);
    EXPECT_EQ(SymbolAt(t, stock.Left, stock.Top), 1);
    TurnWholeStock(t);
    std::string spent = test::Snapshot(t);
    size_t logged = t.UndoLog.size();
    PressStock(t);
    EXPECT_EQ(test::Snapshot(t), spent);
    EXPECT_EQ(t.UndoLog.size(), logged);
    EXPECT_EQ(t.RedealsDone, 2);
    // Undoing back past the last redeal gives it back, with the stock's mark 2 again.
    for (int i = 0; i < 31; ++i) Undo(t);
    ASSERT_EQ(t.UndoLog.back().Kind, MoveKind::Redeal);
    Undo(t);
    EXPECT_EQ(t.RedealsDone, 1);
    EXPECT_EQ(stock.EmptyMark, EmptyMark::Ring);
    EXPECT_EQ(SymbolAt(t, stock.Left, stock.Top), 2);
    EXPECT_EQ(PileAt(t, WastePile).CardCount, 31);
    Redo(t);
    EXPECT_EQ(t.RedealsDone, 2);
    EXPECT_EQ(stock.EmptyMark, EmptyMark::Plain);
    EXPECT_EQ(test::CheckInvariants(t), "");
}

TEST(CanfieldTypeReserve, OnlyItsTopCardCanBeLiftedEvenOverARun) {
    for (int game : {Canfield, Storehouse}) {
        SCOPED_TRACE(GameName(game));
        test::TestTable tt;
        Table& t = tt.table;
        Shuffle(t);
        Deal(t, game, false);
        ClearCards(t);
        // A run in either game's sense: down in suit, and down in alternating colours.
        test::LayCards(t, ReservePile, game == Canfield ? "9C 8H 7S" : "9C 8C 7C");
        int middle = t.Piles[ReservePile].Cards[2];
        MousePress(t, MouseButton::Left, t.Lib.GetCardX(middle) + 10, t.Lib.GetCardY(middle) + 1);
        EXPECT_EQ(t.Drag, DragMode::None);
        MouseRelease(t, MouseButton::Left, t.Lib.GetCardX(middle) + 10, t.Lib.GetCardY(middle) + 1);
        test::Point top = test::GrabPoint(t, TopCard(t, ReservePile));
        MousePress(t, MouseButton::Left, top.x, top.y);
        EXPECT_EQ(t.Drag, DragMode::Single);
        MouseRelease(t, MouseButton::Left, top.x, top.y);
    }
}

// Card of foundation-building order k (0-based): all Aces, then all 2s, and so on.
int OrderCard(int k) {
    return (k % 4) * 13 + k / 4 + 1;
}

// A Canfield deck that plays itself out from an Ace base: the tableau holds the next four
// cards, the stock the following 34 with the first needed on top, and the reserve the last 13.
void StackWinnableCanfield(Table& t) {
    for (int k = 0; k < 13; ++k)
        t.Deck[static_cast<size_t>(13 - k)] = static_cast<int16_t>(OrderCard(39 + k));
    for (int k = 0; k < 5; ++k)
        t.Deck[static_cast<size_t>(14 + k)] = static_cast<int16_t>(OrderCard(k));
    for (int k = 5; k < 39; ++k)
        t.Deck[static_cast<size_t>(52 - (k - 5))] = static_cast<int16_t>(OrderCard(k));
}

TEST(CanfieldSession, AStackedDeckIsWonByTurningTheStock) {
    test::SessionFixture f;
    f.settings.WriteSetting("Canfield", "AnnRuleType", "0");
    ASSERT_TRUE(f.session->OpenTable(Canfield));
    f.session->NewGame();
    Table& t = f.table();
    StackWinnableCanfield(t);
    f.session->Restart();
    ASSERT_EQ(PileText(t, 5), "AC 2C");
    for (int i = 0; i < 40 && f.host.messages.empty(); ++i) PressStock(t);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, "You won the game!");
    f.session->CloseDown(nullptr);
    EXPECT_EQ(f.Setting("Canfield", "AnnWins"), "1");
}

// What the deal decided, the base rank and the redeals taken, comes back with a saved game.
TEST(CanfieldTypeSession, ASavedGameKeepsTheBaseRankAndTheRedealsTaken) {
    for (int game : {Canfield, Storehouse}) {
        SCOPED_TRACE(GameName(game));
        test::SessionFixture f;
        f.settings.WriteFlag(GameName(game), "AnnAutoPlay", false);
        ASSERT_TRUE(f.session->OpenTable(game));
        f.session->NewGame();
        Table& t = f.table();
        TurnWholeStock(t);
        PressStock(t);
        std::string played = test::Snapshot(t);
        EmptyRank base = PileAt(t, 8).EmptyRank;
        f.session->CloseDown(nullptr);
        f.Reopen();
        ASSERT_TRUE(f.session->OpenTable(game));
        f.session->NewGame();
        Table& restored = f.table();
        EXPECT_EQ(test::Snapshot(restored), played);
        EXPECT_EQ(PileAt(restored, 8).EmptyRank, base);
        EXPECT_EQ(restored.RedealsDone, game == Storehouse ? 1 : 0);
        EXPECT_EQ(PileAt(restored, StockPile).EmptyMark, EmptyMark::Ring);
    }
}

TEST(Playouts, CanfieldAndStorehouseKeepTheirInvariants) {
    for (int game : {Storehouse, Canfield}) {
        for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            SCOPED_TRACE("game " + std::to_string(game) + " seed " + std::to_string(seed));
            EXPECT_EQ(test::PlayoutKeepsItsPromises(game, seed, 400), "");
        }
    }
}

}  // namespace
}  // namespace cw
