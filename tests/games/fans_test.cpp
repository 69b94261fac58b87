/*
 * Plays La Belle Lucie and Shamrocks, two games that deal the pack into 17 fans of three and one
 * single card. They part ways afterwards: the first builds down in suit and can redeal its fans
 * twice, the second builds up or down but limits a fan to three cards and sinks some Kings during
 * the deal. StackFans turns a picture of the fans into a deck, Deal plays it out, and the press
 * helpers act through the mouse code. RuleType decides in the first game whether a press starts a
 * drag or moves the card by itself.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/move_input.h"
#include "core/piles.h"
#include "core/placement.h"
#include "core/undo.h"
#include "games/catalogue.h"
#include "games/dispatch.h"
#include "games/fans.h"
#include "support/fixtures.h"
#include "support/layout.h"
#include "support/playout.h"
#include "support/redeal_playout.h"
#include "support/session_fixture.h"

namespace cw {
namespace {

using test::CardFromName;
using test::PileText;

constexpr int LaBelleLucie = 23;
constexpr int Shamrocks = 24;
// Equal to LaBelleLucie by coincidence: one is a game number, this is a pile number. Shamrocks
// ends at pile 22 and has no such pile.
constexpr int RedealPile = 23;

// Deck order for a deal whose fans start as given, bottom card first; other fans are filled
// from the unused cards in number order.
void StackFans(Table& t, const std::map<int, std::string>& fans) {
    std::vector<int> place(53, 0);  // deck position of each fan card
    std::vector<bool> used(53, false);
    std::vector<int> deck(53, 0);
    // The deal goes round the fans: slots 1 to 18 are the bottom cards, 19 to 35 the second ones
    // and 36 to 52 the third ones. Fan 3 thus owns slots 3, 21 and 38. Fan 18 may be given one
    // card only, since its second would fall on slot 36, the third card of fan 1.
    auto position = [](int fan, int k) { return k == 1 ? fan : 18 + 17 * (k - 2) + fan; };
    for (const auto& [fan, text] : fans) {
        int k = 1;
        for (int card : test::CardsFromNames(text)) {
            deck[static_cast<size_t>(position(fan, k++))] = card;
            used[static_cast<size_t>(card)] = true;
        }
    }
    int next = 1;
    for (int d = 1; d <= 52; ++d) {
        // Slots already given to a fan are passed over; next only moves forward, so no leftover
        // card is used twice. This relies on the fans naming each card at most once.
        if (deck[static_cast<size_t>(d)] != 0) continue;
        while (used[static_cast<size_t>(next)]) ++next;
        deck[static_cast<size_t>(d)] = next++;
    }
    for (int d = 1; d <= 52; ++d) t.Deck[static_cast<size_t>(d)] = static_cast<int16_t>(deck[d]);
}

void Deal(Table& t, int game, bool autoPlay, int ruleType = 0) {
    t.GameSection = GameName(game);
    SetUpGame(t, game);
    t.AutoPlay = autoPlay;
    // Written after the set-up, so the mode asked for by the test is the one in force during the
    // deal and the presses.
    t.RuleType = ruleType;
    DealGame(t);
}

void Press(Table& t, int x, int y) {
    MousePress(t, MouseButton::Left, x, y);
    MouseRelease(t, MouseButton::Left, x, y);
}

void PressRedeal(Table& t) {
    // Aims at the pile's place and not at a card, as the redeal pile holds none.
    const Pile& pile = t.Piles[RedealPile];
    Press(t, pile.Left + 30, pile.Top + 40);
}

void PressCard(Table& t, int card) {
    int x, y;
    // The point is worked out from where the card lies now, so a card must be looked up again
    // after it has moved.
    test::PressPoint(t, card, x, y);
    Press(t, x, y);
}

TEST(FansDeal, SeventeenFansOfThreeAndOneOfOneInRowsOfFive) {
    struct Case {
        int game;
        int screenHeight;
    };
    // The third case has a screen less than 500 pixels high, which switches the rows to fixed
    // positions.
    for (Case c : {Case{LaBelleLucie, 768}, Case{Shamrocks, 768}, Case{LaBelleLucie, 480}}) {
        SCOPED_TRACE(std::to_string(c.game) + " on a screen " + std::to_string(c.screenHeight));
        test::TestTable tt;
        Table& t = tt.table;
        tt.host.screen = {1024, c.screenHeight};
        Shuffle(t);
        Deal(t, c.game, false);
        EXPECT_EQ(test::CheckInvariants(t), "");
        for (int p = 1; p <= 18; ++p) {
            const Pile& fan = t.PileAt(p);
            EXPECT_EQ(fan.CardCount, p == 18 ? 1 : 3) << p;
            EXPECT_EQ(fan.DropRule,
                      c.game == LaBelleLucie ? DropRule::DownInSuit : DropRule::UpOrDownToThree);
            // Fans fill the rows from left to right: fan 18 falls in column 17 % 5 + 1 = 3 and row
            // 17 / 5 + 1 = 4.
            int column = (p - 1) % 5 + 1;
            int row = (p - 1) / 5 + 1;
            EXPECT_EQ(fan.Left, ColumnX(t, 5, column)) << p;
            // The drop area reaches to the next column, so a row of fans leaves no gap between
            // them where a card could be let go.
            EXPECT_EQ(fan.DropRight, ColumnX(t, 5, column + 1)) << p;
            const int shortTops[] = {0, 100, 198, 296, 394, 480};
            // Fan row 1 uses the layout's second row, because the foundations take the first. On
            // the short screen it lies at 100 and ends where the next starts, at 198.
            int top = c.screenHeight < 500 ? shortTops[row] : RowY(t, 5, row + 1);
            int bottom = row == 4               ? 480
                         : c.screenHeight < 500 ? shortTops[row + 1]
                                                : RowY(t, 5, row + 2);
            EXPECT_EQ(fan.Top, top) << p;
            EXPECT_EQ(fan.DropBottom, bottom) << p;
            for (int k = 1; k <= fan.CardCount; ++k) {
                int card = fan.Cards[static_cast<size_t>(k)];
                EXPECT_TRUE(t.Lib.GetCardStatus(card));
                // The cards of a fan spread to the right by 8 pixels each.
                EXPECT_EQ(t.Lib.GetCardX(card), fan.Left + 8 * (k - 1));
            }
        }
        // The foundations stand in columns 2 to 5, which leaves column 1 of that row free of them.
        for (int p = 19; p <= 22; ++p) EXPECT_EQ(t.PileAt(p).Left, ColumnX(t, 5, p - 17));
        if (c.game == LaBelleLucie) {
            EXPECT_EQ(t.Piles[RedealPile].CardCount, 0);
            EXPECT_EQ(t.Piles[RedealPile].EmptyMark, EmptyMark::Ring);
            EXPECT_EQ(t.RedealsDone, 0);
        } else {
            EXPECT_EQ(t.PileTotal, 22);
        }
    }
}

TEST(ShamrocksDeal, AKingAboveACardOfItsSuitSinksToTheBottom) {
    struct Case {
        const char* dealt;
        const char* after;
    };
    const Case cases[] = {
        {"QC KC 5H", "KC QC 5H"},
        {"7H 2S KH", "KH 7H 2S"},
        {"2D 7S KS", "KS 2D 7S"},
        {"5C KD QH", "5C KD QH"},
    };
    std::map<int, std::string> fans;
    int fan = 1;
    // The cases take fans 1 to 4 in order, and the checking loop counts the same way.
    for (const Case& c : cases) fans[fan++] = c.dealt;
    test::TestTable tt;
    Table& t = tt.table;
    StackFans(t, fans);
    Deal(t, Shamrocks, false);
    EXPECT_EQ(test::CheckInvariants(t), "");
    fan = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dealt);
        // What counts is a card of the King's suit anywhere beneath it: KH sinks below the 7H
        // though the 2S lies between them. KD has just the 5C under it and stays in the middle.
        EXPECT_EQ(PileText(t, fan), c.after);
        const Pile& pile = t.PileAt(fan);
        for (int k = 1; k <= 3; ++k) {
            int card = pile.Cards[static_cast<size_t>(k)];
            EXPECT_EQ(t.Lib.GetCardX(card), pile.Left + 8 * (k - 1));
            // Sinking the King must also update positions and blocked flags. If they kept the old
            // order, a press could find a covered card.
            EXPECT_EQ(t.Lib.GetCardBlocked(card), k < 3);
        }
        // The fan's top card is the one a press finds.
        EXPECT_EQ(t.Lib.InitDrag(t.LibDrag, pile.Left + 8 * 2 + 20, pile.Top + 20), pile.Cards[3]);
        ++fan;
    }
    // Moving the Kings belongs to the deal, so the player cannot undo it.
    EXPECT_TRUE(t.UndoLog.empty());
}

TEST(ShamrocksPlay, AFanTakesOneUpOrDownOnlyWhileItHoldsFewerThanThree) {
    test::TestTable tt;
    Table& t = tt.table;
    StackFans(t,
              {{1, "2C 3C 6H"}, {2, "2D 3D 7D"}, {3, "2H 3H 8C"}, {17, "9S 10S 7S"}, {18, "5S"}});
    Deal(t, Shamrocks, false);
    // The drags on fan 18 go 5, 6, 7 in mixed suits, since rank alone counts. The 8C would fit as
    // well, but the fan already holds three.
    test::DragCardToPile(t, CardFromName("6H"), 18);
    EXPECT_EQ(PileText(t, 18), "5S 6H");
    test::DragCardToPile(t, CardFromName("7D"), 18);
    EXPECT_EQ(PileText(t, 18), "5S 6H 7D");
    test::DragCardToPile(t, CardFromName("8C"), 18);
    EXPECT_EQ(PileText(t, 18), "5S 6H 7D");
    EXPECT_EQ(PileText(t, 3), "2H 3H 8C");
    // A fan of three refuses even a card that fits its top.
    EXPECT_FALSE(CanPlaceCard(t, CardFromName("6D"), CardFromName("7S")));
    EXPECT_FALSE(CanPlaceCard(t, CardFromName("6D"), CardFromName("7D")));
    EXPECT_EQ(test::CheckInvariants(t), "");
}

// Moves cards from the fans' tops to the foundations' sides of the model until `left` remain.
void ThinFans(Table& t, int left) {
    // Works from fan 18 backwards and assumes a full deal of 52. For 40 cards it removes 12: fans
    // 18 to 15 give 1 + 3 + 3 + 3 and fan 14 gives two, keeping one.
    for (int p = 18, moved = 0; p >= 1 && 52 - moved > left; --p)
        while (t.PileAt(p).CardCount > 0 && 52 - moved > left) {
            int card = TopCard(t, p);
            TakeTopCard(t, card, true);
            // Everything lands on pile 19 whatever its suit or rank. The redeal looks at what is
            // left in the fans, so the foundation need not be a legal one.
            AddCardToPile(t, card, 19, true);
            ++moved;
        }
}

TEST(LaBelleLucieRedeal, FansAreRefilledThreeAtATimeInPileOrder) {
    test::TestTable tt;
    Table& t = tt.table;
    Shuffle(t);
    Deal(t, LaBelleLucie, false);
    ThinFans(t, 40);
    // Puts one record in the log, without which the later check for an empty log would prove
    // nothing.
    LogMove(t, MoveKind::Single, TopCard(t, 19), 14, 19);
    std::vector<int> before;
    for (int p = 1; p <= 18; ++p)
        for (int k = 1; k <= t.PileAt(p).CardCount; ++k)
            before.push_back(t.PileAt(p).Cards[static_cast<size_t>(k)]);
    PressRedeal(t);
    EXPECT_EQ(test::CheckInvariants(t), "");
    EXPECT_EQ(t.RedealsDone, 1);
    EXPECT_EQ(t.Piles[RedealPile].EmptyMark, EmptyMark::Ring);
    EXPECT_TRUE(t.UndoLog.empty());
    EXPECT_FALSE(t.Menu.mnuUndo.enabled);
    std::vector<int> after;
    for (int p = 1; p <= 18; ++p) {
        const Pile& fan = t.PileAt(p);
        // 40 cards make 13 full fans and one card over, and fans 15 to 18 stay empty.
        EXPECT_EQ(fan.CardCount, p <= 13 ? 3 : p == 14 ? 1 : 0) << p;
        for (int k = 1; k <= fan.CardCount; ++k) after.push_back(fan.Cards[static_cast<size_t>(k)]);
    }
    // The cards must come back in another order, while the sorted lists show that none was lost,
    // doubled or fetched from the foundations.
    EXPECT_NE(after, before);
    std::sort(after.begin(), after.end());
    std::sort(before.begin(), before.end());
    EXPECT_EQ(after, before);
    // An emptied fan takes no card for the rest of the game.
    int card = TopCard(t, 1);
    test::DragCardToPile(t, card, 16);
    EXPECT_EQ(TopCard(t, 1), card);

    PressRedeal(t);
    EXPECT_EQ(t.RedealsDone, 2);
    EXPECT_EQ(t.Piles[RedealPile].EmptyMark, EmptyMark::Plain);
    // The second redeal was the last one. A third press must leave the table as it is.
    std::string last = test::Snapshot(t);
    PressRedeal(t);
    EXPECT_EQ(test::Snapshot(t), last);
}

TEST(LaBelleLucieRedeal, AutoplayRunsOnTheNewFans) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        test::TestTable tt(seed);
        Table& t = tt.table;
        Shuffle(t);
        // Autoplay is on, so after each redeal the cards that can go up have to go before the
        // player moves again.
        Deal(t, LaBelleLucie, true);
        PressRedeal(t);
        PressRedeal(t);
        for (int p = 1; p <= 18; ++p) {
            int top = TopCard(t, p);
            if (top == 0) continue;
            for (int f = 19; f <= 22; ++f) {
                int home = TopCard(t, f);
                bool fits =
                    home == 0 ? CardLibrary::GetCardValue(top) == 1 : CanPlaceCard(t, top, home);
                EXPECT_FALSE(fits) << test::CardName(top);
            }
        }
    }
}

TEST(LaBelleLucieClick, APressMovesATopCardToTheFirstFanThatTakesIt) {
    test::TestTable tt;
    Table& t = tt.table;
    StackFans(t, {{2, "2C 3C 10H"}, {4, "2D 3D 10S"}, {6, "4C 5C 9S"}, {7, "4D 8H 6D"}});
    Deal(t, LaBelleLucie, false, 1);
    // The 10H in fan 2 comes first but has the wrong suit, so the 9S goes on to the 10S in fan 4,
    // without leaving a drag open.
    PressCard(t, CardFromName("9S"));
    EXPECT_EQ(PileText(t, 4), "2D 3D 10S 9S");
    EXPECT_EQ(PileText(t, 6), "4C 5C");
    ASSERT_EQ(t.UndoLog.size(), 1u);
    EXPECT_EQ(t.Drag, DragMode::None);
    // Nothing takes the 6 of diamonds; a covered card does not move.
    std::string before = test::Snapshot(t);
    PressCard(t, CardFromName("6D"));
    PressCard(t, CardFromName("8H"));
    EXPECT_EQ(test::Snapshot(t), before);
    EXPECT_EQ(t.UndoLog.size(), 1u);
    // Presses off the fans still work as usual: the redeal place redeals.
    PressRedeal(t);
    EXPECT_EQ(t.RedealsDone, 1);
}

TEST(LaBelleLucieClick, DragAndDropModeAndFoundationCardsStartADrag) {
    test::TestTable tt;
    Table& t = tt.table;
    StackFans(t, {{1, "2C 3C AH"}, {2, "2D 3D 10S"}, {4, "4C 5C 9S"}});
    Deal(t, LaBelleLucie, false, 0);
    int x, y;
    test::PressPoint(t, CardFromName("9S"), x, y);
    MousePress(t, MouseButton::Left, x, y);
    EXPECT_EQ(t.Drag, DragMode::Single);
    // Let go away from the piles, so the card returns to its fan.
    MouseRelease(t, MouseButton::Left, 2, 2);
    EXPECT_EQ(PileText(t, 4), "4C 5C 9S");
    test::PressPoint(t, CardFromName("AH"), x, y);
    Press(t, x, y);
    // The double click carries no position of its own and acts on the card of the press just
    // before it.
    MouseDoubleClick(t);
    ASSERT_EQ(PileText(t, 19), "AH");
    // In click mode a card on a foundation still starts a drag, so it can be taken back to a fan
    // by hand.
    t.RuleType = 1;
    test::PressPoint(t, CardFromName("AH"), x, y);
    MousePress(t, MouseButton::Left, x, y);
    EXPECT_EQ(t.Drag, DragMode::Single);
    MouseRelease(t, MouseButton::Left, x, y);
    EXPECT_EQ(PileText(t, 19), "AH");
}

// Card of foundation order k: all Aces, then all 2s, and so on.
int OrderCard(int k) {
    // With k = 17 this is 1 * 13 + 4 + 1 = 18, the 5 of the second suit.
    return (k % 4) * 13 + k / 4 + 1;
}

TEST(LaBelleLucieSession, AStackedDealIsWonByDoubleClicks) {
    test::SessionFixture f;
    // Autoplay is off so that the double clicks alone have to bring every card home.
    f.settings.WriteFlag("La Belle Lucie", "AnnAutoPlay", false);
    ASSERT_TRUE(f.session->OpenTable(LaBelleLucie));
    f.session->NewGame();
    Table& t = f.table();
    // Top cards first, then the middle ones, then the bottom ones.
    int k = 0;
    // Slots 36 to 52 are the top cards of fans 1 to 17 and take orders 0 to 16. Slot 18 is the
    // single card of fan 18 and takes 17, then the middle cards get 18 to 34 and the bottom ones
    // 35 to 51.
    for (int d = 36; d <= 52; ++d) t.Deck[static_cast<size_t>(d)] = OrderCard(k++);
    t.Deck[18] = OrderCard(k++);
    for (int d = 19; d <= 35; ++d) t.Deck[static_cast<size_t>(d)] = OrderCard(k++);
    for (int d = 1; d <= 17; ++d) t.Deck[static_cast<size_t>(d)] = OrderCard(k++);
    f.session->Restart();
    // Going through the fans in order meets the cards in exactly the order needed, so three rounds
    // would do; the bound of 60 just keeps a failing game from looping forever.
    for (int round = 0; round < 60 && f.host.messages.empty(); ++round)
        for (int p = 1; p <= 18; ++p) {
            int card = TopCard(t, p);
            if (card == 0) continue;
            int x, y;
            test::PressPoint(t, card, x, y);
            Press(t, x, y);
            MouseDoubleClick(t);
            // Ends the second press of the double click, so the next fan starts with the button
            // up.
            MouseRelease(t, MouseButton::Left, x, y);
        }
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, "You won the game!");
    f.session->CloseDown(nullptr);
    EXPECT_EQ(f.Setting("La Belle Lucie", "AnnWins"), "1");
}

TEST(Playouts, LaBelleLucieInBothInputModesKeepsItsInvariantsAcrossRedeals) {
    int redeals = 0;
    for (int ruleType : {0, 1})
        for (uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE("rule type " + std::to_string(ruleType) + " seed " + std::to_string(seed));
            test::SessionFixture f(seed);
            f.settings.WriteSetting("La Belle Lucie", "AnnRuleType", std::to_string(ruleType));
            ASSERT_TRUE(f.session->OpenTable(LaBelleLucie));
            // Confirms that the stored rule type was read when the table opened; otherwise both
            // halves of the loop could be playing the same mode.
            ASSERT_EQ(f.table().RuleType, ruleType);
            f.session->NewGame();
            int r = 0, moves = 0;
            EXPECT_EQ(test::PlayoutAcrossRedeals(f.table(), seed + 40, 400, &r, &moves), "");
            // Guards against a playout that gets stuck at once and would report no fault for lack
            // of moves.
            EXPECT_GT(moves, 5);
            redeals += r;
        }
    // Summed over the six runs, as a single one may end without a redeal, but the test would miss
    // its point if none had any.
    EXPECT_GT(redeals, 0);
}

TEST(Playouts, ShamrocksKeepsItsInvariants) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        test::SessionFixture f(seed);
        ASSERT_TRUE(f.session->OpenTable(Shamrocks));
        f.session->NewGame();
        // The counters are left out here: Shamrocks has no redeal pile to count presses on.
        EXPECT_EQ(test::PlayoutAcrossRedeals(f.table(), seed + 24, 400), "");
    }
}

}  // namespace
}  // namespace cw
