#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/move_input.h"
#include "core/piles.h"
#include "core/undo.h"
#include "games/behaviours.h"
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
using test::FaceDown;
using test::PileText;

constexpr int Spiderette = 5;
constexpr int WillOTheWisp = 6;
constexpr int Scorpion = 8;
constexpr int Spider = 22;

// Sets up a game, shuffles for its number of cards and deals, without a lifecycle around it.
void ShuffleAndDeal(test::TestTable& tt, int game, bool kingOnly = true) {
    Table& t = tt.table;
    t.GameSection = GameName(game);
    SetUpGame(t, game);
    Shuffle(t);
    t.KingOnly = kingOnly;
    DealGame(t);
}

const Pile& PileAt(const Table& t, int p) {
    return t.PileAt(p);
}

void PressStock(Table& t) {
    const Pile& stock = PileAt(t, t.StockPile);
    int top = TopCard(t, t.StockPile);
    int x = top != 0 ? t.Lib.GetCardX(top) + 5 : stock.Left + 5;
    int y = top != 0 ? t.Lib.GetCardY(top) + 5 : stock.Top + 5;
    MousePress(t, MouseButton::Left, x, y);
    MouseRelease(t, MouseButton::Left, x, y);
}

// Takes every card off the table but keeps the piles' places and rules, for hand-built
// positions.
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

// Moves pile `from`'s cards onto `to` with the primitives, leaving `from` empty.
void EmptyPileOnto(Table& t, int from, int to) {
    while (PileAt(t, from).CardCount > 0) {
        int card = TopCard(t, from);
        TakeTopCard(t, card, true);
        AddCardToPile(t, card, to, false);
    }
    t.PileAt(from).FaceDownCount = 0;
}

TEST(SpiderTypeDeal, LaysOutEachGamesPiles) {
    struct Case {
        int game;
        std::vector<int> counts;  // tableau piles from the first
        std::vector<int> faceDown;
        int stock;
    };
    const Case cases[] = {
        {Spiderette, {1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6}, 24},
        {WillOTheWisp, {3, 3, 3, 3, 3, 3, 3}, {2, 2, 2, 2, 2, 2, 2}, 31},
        {Scorpion, {7, 7, 7, 7, 7, 7, 7}, {4, 4, 4, 0, 0, 0, 0}, 3},
        {Spider, {6, 6, 6, 6, 5, 5, 5, 5, 5, 5}, {5, 5, 5, 5, 4, 4, 4, 4, 4, 4}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GameName(c.game));
        test::TestTable tt;
        Table& t = tt.table;
        ShuffleAndDeal(tt, c.game);
        EXPECT_EQ(test::CheckInvariants(t), "");
        for (size_t i = 0; i < c.counts.size(); ++i) {
            int p = static_cast<int>(i) + 1;
            EXPECT_EQ(PileAt(t, p).CardCount, c.counts[i]) << "pile " << p;
            EXPECT_EQ(FaceDown(t, p), c.faceDown[i]) << "pile " << p;
            EXPECT_TRUE(t.Lib.GetCardStatus(TopCard(t, p)));
        }
        EXPECT_EQ(PileAt(t, t.StockPile).CardCount, c.stock);
        EXPECT_EQ(FaceDown(t, t.StockPile), c.stock);
        EXPECT_TRUE(t.UndoLog.empty());
        EXPECT_FALSE(t.Menu.mnuUndo.enabled);
    }
}

TEST(SpiderTypeDeal, FaceDownCardsLieAtTheirStep) {
    struct Case {
        int game, pile, place, y;
    };
    // Spiderette and Will o the Wisp count their face-down cards (3-pixel step); Scorpion does
    // not (18-pixel step from the top row); Spider counts five or four at 6 pixels.
    const Case cases[] = {
        {Spiderette, 7, 7, 102 + 6 * 3}, {WillOTheWisp, 1, 3, 102 + 2 * 3},
        {Scorpion, 1, 5, 3 + 4 * 18},    {Scorpion, 7, 7, 3 + 6 * 18},
        {Spider, 1, 6, 102 + 5 * 6},     {Spider, 10, 5, 102 + 4 * 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(GameName(c.game)) + " pile " + std::to_string(c.pile));
        test::TestTable tt;
        ShuffleAndDeal(tt, c.game);
        const Table& t = tt.table;
        EXPECT_EQ(t.Lib.GetCardY(PileAt(t, c.pile).Cards[static_cast<size_t>(c.place)]), c.y);
    }
}

TEST(SpiderTypeDeal, OnlyTheStocksTopCardCanBePressed) {
    for (int game : {Spiderette, WillOTheWisp}) {
        test::TestTable tt;
        Table& t = tt.table;
        ShuffleAndDeal(tt, game);
        const Pile& stock = PileAt(t, 8);
        for (int k = 1; k <= stock.CardCount; ++k)
            EXPECT_EQ(t.Lib.GetCardDisabled(stock.Cards[static_cast<size_t>(k)]),
                      k < stock.CardCount);
    }
}

TEST(SpiderTypeStock, EachPressDealsARowWhileTheStockLasts) {
    struct Case {
        int game;
        std::vector<int> dealt;  // cards dealt by each press, the last one on an empty stock
    };
    const Case cases[] = {
        {Spiderette, {7, 7, 7, 3, 0}},
        {WillOTheWisp, {7, 7, 7, 7, 3, 0}},
        {Scorpion, {3, 0}},
        {Spider, {10, 10, 10, 10, 10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GameName(c.game));
        test::TestTable tt;
        Table& t = tt.table;
        ShuffleAndDeal(tt, c.game);
        std::vector<int> before(static_cast<size_t>(t.LastTableau + 1));
        for (int dealt : c.dealt) {
            int stockBefore = PileAt(t, t.StockPile).CardCount;
            for (int p = 1; p <= t.LastTableau; ++p)
                before[static_cast<size_t>(p)] = PileAt(t, p).CardCount;
            PressStock(t);
            EXPECT_EQ(stockBefore - PileAt(t, t.StockPile).CardCount, dealt);
            // The row goes to the first piles in order, face up.
            for (int p = 1; p <= t.LastTableau; ++p) {
                int grew = PileAt(t, p).CardCount - before[static_cast<size_t>(p)];
                EXPECT_EQ(grew, p <= dealt ? 1 : 0) << "pile " << p;
                EXPECT_TRUE(t.Lib.GetCardStatus(TopCard(t, p)));
            }
        }
        EXPECT_TRUE(tt.host.messages.empty());
        EXPECT_EQ(test::CheckInvariants(t), "");
    }
}

TEST(SpiderTypeStock, AnEmptyTableauPileRefusesTheDealUntilFilled) {
    struct Case {
        int game, row;
    };
    for (Case c : {Case{Spiderette, 7}, Case{WillOTheWisp, 7}, Case{Spider, 10}}) {
        SCOPED_TRACE(GameName(c.game));
        test::TestTable tt;
        Table& t = tt.table;
        ShuffleAndDeal(tt, c.game);
        EmptyPileOnto(t, 1, 2);
        std::string before = test::Snapshot(t);
        size_t logged = t.UndoLog.size();
        PressStock(t);
        ASSERT_EQ(tt.host.messages.size(), 1u);
        EXPECT_EQ(tt.host.messages[0].text, "All tableau piles must be filled prior to a deal.");
        EXPECT_EQ(tt.host.messages[0].title, "Fill 'em up!");
        EXPECT_EQ(tt.host.messages[0].icon, Icon::Stop);
        EXPECT_EQ(test::Snapshot(t), before);
        EXPECT_EQ(t.UndoLog.size(), logged);
        // Filled again, the same press deals a whole row.
        DragCardToPile(t, TopCard(t, 3), 1);
        ASSERT_EQ(PileAt(t, 1).CardCount, 1);
        int stock = PileAt(t, t.StockPile).CardCount;
        PressStock(t);
        EXPECT_EQ(stock - PileAt(t, t.StockPile).CardCount, c.row);
        EXPECT_EQ(tt.host.messages.size(), 1u);
    }
}

TEST(SpiderTypeStock, UndoTakesARowBackAndRedoDealsItAgain) {
    for (int game : {Spiderette, Scorpion, Spider}) {
        SCOPED_TRACE(GameName(game));
        test::TestTable tt;
        Table& t = tt.table;
        ShuffleAndDeal(tt, game);
        std::string dealt = test::Snapshot(t);
        PressStock(t);
        std::string pressed = test::Snapshot(t);
        test::UndoAll(t);
        EXPECT_EQ(test::Snapshot(t), dealt);
        test::RedoAll(t);
        EXPECT_EQ(test::Snapshot(t), pressed);
    }
}

TEST(SpiderTypeStock, APressOnTheEmptyStockPlaceDoesNothing) {
    test::TestTable tt;
    Table& t = tt.table;
    ShuffleAndDeal(tt, Spider);
    for (int i = 0; i < 5; ++i) PressStock(t);
    ASSERT_EQ(PileAt(t, 11).CardCount, 0);
    std::string before = test::Snapshot(t);
    size_t logged = t.UndoLog.size();
    PressStock(t);
    EXPECT_EQ(test::Snapshot(t), before);
    EXPECT_EQ(t.UndoLog.size(), logged);
    EXPECT_TRUE(tt.host.messages.empty());
}

TEST(SpiderTypeRuns, ACompletedRunGoesToTheDiscardPileAceFirst) {
    for (int game : {Spiderette, WillOTheWisp, Spider}) {
        SCOPED_TRACE(GameName(game));
        test::TestTable tt;
        Table& t = tt.table;
        ShuffleAndDeal(tt, game);
        ClearCards(t);
        test::LayCards(t, 1, "5C* KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S");
        test::LayCards(t, 2, "9D AS");
        std::string before = test::Snapshot(t);
        DragCardToPile(t, CardFromName("AS"), 1);
        EXPECT_EQ(PileText(t, 1), "5C");
        EXPECT_EQ(PileText(t, t.WastePile), "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS");
        const Pile& discard = PileAt(t, t.WastePile);
        EXPECT_EQ(t.Lib.GetCardX(CardFromName("AS")), discard.Left);
        EXPECT_EQ(t.Lib.GetCardX(CardFromName("KS")), discard.Left + 12 * 8);
        // The discarded cards stay where they are.
        int x, y;
        test::PressPoint(t, CardFromName("KS"), x, y);
        MousePress(t, MouseButton::Left, x, y);
        EXPECT_EQ(t.Drag, DragMode::None);
        MouseRelease(t, MouseButton::Left, x, y);
        test::UndoAll(t);
        EXPECT_EQ(test::Snapshot(t), before);
    }
}

TEST(SpiderTypeRuns, WhichRunsCanBeLiftedFollowsTheSequenceRule) {
    struct Case {
        int game, ruleType;
        const char* pile;
        DragMode expected;
    };
    const Case cases[] = {
        {Spider, 0, "QH JC", DragMode::None},       {Spider, 0, "QH JH", DragMode::Block},
        {Spiderette, 0, "QH JC", DragMode::None},   {Spiderette, 1, "QH JC", DragMode::Block},
        {Scorpion, 0, "4D QH JC", DragMode::Block},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(GameName(c.game)) + " " + c.pile);
        test::TestTable tt;
        Table& t = tt.table;
        ShuffleAndDeal(tt, c.game);
        t.SequenceRule =
            c.game == Spiderette ? static_cast<SequenceRule>(2 + c.ruleType) : t.SequenceRule;
        ClearCards(t);
        test::LayCards(t, 1, c.pile);
        int queen = CardFromName("QH");
        test::Point grab = test::GrabPoint(t, queen);
        MousePress(t, MouseButton::Left, grab.x, grab.y);
        EXPECT_EQ(t.Drag, c.expected);
        MouseRelease(t, MouseButton::Left, grab.x, grab.y);
        // A single top card always moves.
        test::Point top = test::GrabPoint(t, TopCard(t, 1));
        MousePress(t, MouseButton::Left, top.x, top.y);
        EXPECT_EQ(t.Drag, DragMode::Single);
        MouseRelease(t, MouseButton::Left, top.x, top.y);
    }
}

// Lays four King-to-Ace runs of one suit, one per pile 1..4, bottom first.
void LayFourRuns(Table& t) {
    const char* runs[] = {
        "KC QC JC 10C 9C 8C 7C 6C 5C 4C 3C 2C AC", "KD QD JD 10D 9D 8D 7D 6D 5D 4D 3D 2D AD",
        "KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H AH", "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS"};
    for (int p = 1; p <= 4; ++p) test::LayCards(t, p, runs[p - 1]);
}

TEST(ScorpionWin, FourRunsOfExactlyThirteenCardsWin) {
    for (bool extraCard : {false, true}) {
        SCOPED_TRACE(extraCard ? "a card under the spades" : "four runs");
        test::TestTable tt;
        Table& t = tt.table;
        ShuffleAndDeal(tt, Scorpion);
        ClearCards(t);
        LayFourRuns(t);
        // A card from the second deck, so that the four runs themselves stay whole.
        if (extraCard) {
            EmptyPileOnto(t, 4, 5);
            test::LayCards(t, 4, "9H'");
            EmptyPileOnto(t, 5, 4);
            ASSERT_EQ(PileText(t, 4), "9H' KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS");
        }
        EXPECT_EQ(FourCompletedRuns(t), !extraCard);
    }
}

TEST(ScorpionWin, FaceDownCardsCountButMixedSuitsDoNot) {
    test::TestTable tt;
    Table& t = tt.table;
    ShuffleAndDeal(tt, Scorpion);
    ClearCards(t);
    test::LayCards(t, 1, "KC* QC* JC* 10C 9C 8C 7C 6C 5C 4C 3C 2C AC");
    test::LayCards(t, 2, "KD QD JD 10D 9D 8D 7D 6D 5D 4D 3D 2D AD");
    test::LayCards(t, 3, "KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H AH");
    test::LayCards(t, 4, "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS");
    EXPECT_TRUE(FourCompletedRuns(t));
    test::TestTable mixed;
    ShuffleAndDeal(mixed, Scorpion);
    ClearCards(mixed.table);
    test::LayCards(mixed.table, 1, "KC QC JC 10C 9C 8C 7C 6C 5C 4C 3C 2C AD");
    test::LayCards(mixed.table, 2, "KD QD JD 10D 9D 8D 7D 6D 5D 4D 3D 2D AC");
    test::LayCards(mixed.table, 3, "KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H AH");
    test::LayCards(mixed.table, 4, "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS");
    EXPECT_FALSE(FourCompletedRuns(mixed.table));
}

// Scorpion's face-down cards are not counted, so turning up the bottom one lowers no count and
// taking it back must raise none: the card that comes back lies a face-up step above it.
TEST(ScorpionUndo, TheBottomCardTurnedUpGoesBackWithoutACount) {
    test::TestTable tt;
    Table& t = tt.table;
    ShuffleAndDeal(tt, Scorpion);
    ClearCards(t);
    test::LayCards(t, 1, "5D*");
    t.Piles[1].FaceDownCount = 0;
    test::LayCards(t, 1, "7H");
    test::LayCards(t, 2, "8H");
    const std::string before = test::Snapshot(t);
    DragCardToPile(t, CardFromName("7H"), 2);
    ASSERT_EQ(PileText(t, 1), "5D");
    const std::string after = test::Snapshot(t);
    Undo(t);
    EXPECT_EQ(test::Snapshot(t), before);
    test::RedoAll(t);
    EXPECT_EQ(test::Snapshot(t), after);
}

TEST(ScorpionDeal, KingOnlyDecidesWhatAnEmptyPileTakes) {
    struct Case {
        bool kingOnly;
        const char* card;
        bool taken;
    };
    const Case cases[] = {
        {true, "KD", true}, {true, "QD", false}, {false, "QD", true}, {false, "KD", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.card) + (c.kingOnly ? " king only" : ""));
        test::TestTable tt;
        Table& t = tt.table;
        ShuffleAndDeal(tt, Scorpion, c.kingOnly);
        EXPECT_EQ(PileAt(t, 7).EmptyRank, c.kingOnly ? EmptyRank::King : EmptyRank::Any);
        ClearCards(t);
        test::LayCards(t, 1, std::string("9S ") + c.card);
        DragCardToPile(t, CardFromName(c.card), 7);
        EXPECT_EQ(PileText(t, 7), c.taken ? c.card : "");
    }
}

TEST(ScorpionSession, FourRunsOnTheTableWinThroughTheMoveInput) {
    test::SessionFixture f;
    ASSERT_TRUE(f.session->OpenTable(Scorpion));
    f.session->NewGame();
    Table& t = f.table();
    ClearCards(t);
    test::LayCards(t, 1, "KC QC JC 10C 9C 8C 7C 6C 5C 4C 3C 2C AC");
    test::LayCards(t, 2, "KD QD JD 10D 9D 8D 7D 6D 5D 4D 3D 2D AD");
    test::LayCards(t, 3, "KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H");
    test::LayCards(t, 4, "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS");
    test::LayCards(t, 5, "AH");
    DragCardToPile(t, CardFromName("AH"), 3);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, "You won the game!");
    EXPECT_EQ(f.host.messages[0].title, "Congratulations!");
    f.session->CloseDown(nullptr);
    EXPECT_EQ(f.Setting("Scorpion", "AnnWins"), "1");
}

TEST(Playouts, SpiderTypeGamesKeepTheirInvariants) {
    for (int game : {Spiderette, WillOTheWisp, Scorpion, Spider}) {
        for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            SCOPED_TRACE("game " + std::to_string(game) + " seed " + std::to_string(seed));
            EXPECT_EQ(test::PlayoutKeepsItsPromises(game, seed, 400), "");
        }
    }
}

}  // namespace
}  // namespace cw
