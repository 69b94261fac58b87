#include "core/cardlib.h"

#include <gtest/gtest.h>

#include <vector>

namespace cw {
namespace {

bool Covers(const Rect& outer, const Rect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

TEST(CardLibrary, CardFacesFollowTheCardNumber) {
    EXPECT_EQ(CardLibrary::GetCardValue(1), 1);
    EXPECT_EQ(CardLibrary::GetCardValue(13), 13);
    EXPECT_EQ(CardLibrary::GetCardValue(66), 1);
    EXPECT_EQ(CardLibrary::GetCardSuit(14), 2);
    EXPECT_EQ(CardLibrary::GetCardSuit(53), 1);
    EXPECT_EQ(CardLibrary::GetCardColor(1), CardLibrary::GetCardColor(40));
    EXPECT_NE(CardLibrary::GetCardColor(14), CardLibrary::GetCardColor(40));
    EXPECT_EQ(CardLibrary::GetCardColor(14), CardLibrary::GetCardColor(27));
}

TEST(CardLibrary, InitDragTakesTheTopmostShownEnabledCard) {
    CardLibrary lib;
    CardDrag drag;
    lib.DealCard(1, 0, 0);
    lib.DealCard(2, 10, 10);
    lib.DealCard(3, 20, 20);
    EXPECT_EQ(lib.InitDrag(drag, 25, 25), 3);
    EXPECT_EQ(lib.InitDrag(drag, 5, 5), 1);
    EXPECT_EQ(lib.InitDrag(drag, 15, 15), 2);
    EXPECT_EQ(lib.InitDrag(drag, 90, 115), 3);
    EXPECT_EQ(lib.InitDrag(drag, 91, 50), 0);

    lib.SetCardDisabled(3, true);
    EXPECT_EQ(lib.InitDrag(drag, 25, 25), 2);
    lib.RemoveCard(2);
    EXPECT_EQ(lib.InitDrag(drag, 25, 25), 1);
    lib.DealCard(2, 10, 10);  // drawing a card puts it on top again
    EXPECT_EQ(lib.InitDrag(drag, 25, 25), 2);
    lib.DrawCard(1, 0, 0);
    EXPECT_EQ(lib.InitDrag(drag, 25, 25), 1);
}

TEST(CardLibrary, DragMovesOnlyTheDraggedCardsAndDamagesOldAndNewPlaces) {
    CardLibrary lib;
    CardDrag drag;
    lib.SetOffSet(15);
    lib.DealCard(1, 0, 0);
    lib.DealCard(2, 300, 0);
    lib.TakeDamage();

    ASSERT_EQ(lib.InitDrag(drag, 10, 10), 1);
    lib.DoDrag(drag, 110, 210);
    EXPECT_EQ(lib.GetCardX(1), 100);
    EXPECT_EQ(lib.GetCardY(1), 200);
    EXPECT_EQ(lib.GetCardX(2), 300);
    EXPECT_EQ(lib.GetCardY(2), 0);
    Rect damage = lib.TakeDamage();
    EXPECT_TRUE(Covers(damage, Rect::OfCard(0, 0)));
    EXPECT_TRUE(Covers(damage, Rect::OfCard(100, 200)));
    EXPECT_EQ(lib.PaintOrder()[static_cast<size_t>(lib.ShownCount() - 1)], 1);

    lib.DealCard(3, 400, 0);
    lib.DealCard(4, 400, 15);
    lib.DealCard(5, 400, 30);
    lib.TakeDamage();
    const int16_t block[] = {4, 5};
    ASSERT_EQ(lib.InitDrag(drag, 410, 20), 4);
    lib.BlockDrag(drag, block, 2, 510, 220);
    EXPECT_EQ(lib.GetCardX(4), 500);
    EXPECT_EQ(lib.GetCardY(4), 215);
    EXPECT_EQ(lib.GetCardY(5), 230);
    EXPECT_EQ(lib.GetCardX(3), 400);
    EXPECT_EQ(lib.GetCardY(3), 0);
    damage = lib.TakeDamage();
    EXPECT_TRUE(Covers(damage, Rect::OfCard(400, 15)));
    EXPECT_TRUE(Covers(damage, Rect::OfCard(400, 30)));
    EXPECT_TRUE(Covers(damage, Rect::OfCard(500, 230)));
    EXPECT_TRUE(lib.TakeDamage().Empty());
}

struct Placed {
    int card;
    int x;
    int y;
    bool blocked = false;
    bool removed = false;
};

struct TargetCase {
    const char* name;
    std::vector<Placed> others;
    int landX;  // where the dragged card 40 lands
    int landY;
    int expected;
};

TEST(CardLibrary, EndDragTargetsTheUncoveredCardOverlappedMost) {
    const std::vector<TargetCase> cases = {
        {"most overlap wins", {{1, 0, 0}, {2, 100, 0}}, 60, 0, 2},
        {"a covered card is no target", {{1, 0, 0}, {2, 100, 0, true}}, 60, 0, 1},
        {"a removed card is no target", {{1, 0, 0}, {2, 100, 0, false, true}}, 60, 0, 1},
        {"a tie goes to the card drawn last", {{1, 0, 0}, {2, 100, 0}}, 50, 0, 2},
        {"a tie goes to the card drawn last, reversed", {{2, 100, 0}, {1, 0, 0}}, 50, 0, 1},
        {"a corner is enough", {{1, 0, 0}}, 70, 95, 1},
        {"touching edges do not overlap", {{1, 0, 0}}, 71, 0, 0},
        {"nothing under the card", {{1, 0, 0}}, 300, 300, 0},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        CardLibrary lib;
        CardDrag drag;
        for (const Placed& p : c.others) {
            lib.DealCard(p.card, p.x, p.y);
            lib.AdjustCardBlocked(p.card, p.blocked);
            if (p.removed) lib.RemoveCard(p.card);
        }
        lib.DealCard(40, 500, 500);
        ASSERT_EQ(lib.InitDrag(drag, 505, 505), 40);
        lib.DoDrag(drag, c.landX + 5, c.landY + 5);
        EXPECT_EQ(lib.EndDrag(drag, c.landX + 5, c.landY + 5), c.expected);
        EXPECT_EQ(lib.GetCardX(40), c.landX);
        EXPECT_EQ(lib.GetCardY(40), c.landY);
    }
}

TEST(CardLibrary, EndBlockDragIgnoresTheDraggedCardsAndUsesTheFirstCard) {
    CardLibrary lib;
    CardDrag drag;
    lib.SetOffSet(20);
    // Card 1 lies under the block's second card only, more of it than card 2 under the first.
    lib.DealCard(1, 180, 100);
    lib.DealCard(2, 240, 0);
    lib.DealCard(3, 400, 400);
    lib.DealCard(4, 400, 420);
    const int16_t block[] = {3, 4};
    ASSERT_EQ(lib.InitDrag(drag, 405, 405), 3);
    lib.BlockDrag(drag, block, 2, 185, 5);
    EXPECT_EQ(lib.EndBlockDrag(drag, block, 2, 185, 5), 2);
    lib.ReturnBlockDrag(block, 2, 400, 400);
    EXPECT_EQ(lib.GetCardY(4), 420);

    // The block's own cards overlap the first card most, but never count.
    ASSERT_EQ(lib.InitDrag(drag, 405, 405), 3);
    EXPECT_EQ(lib.EndBlockDrag(drag, block, 2, 405, 405), 0);
}

TEST(CardLibrary, EndDragWithoutAPreparedDragReturnsNothing) {
    CardLibrary lib;
    CardDrag drag;
    lib.DealCard(1, 0, 0);
    lib.DealCard(2, 10, 0);
    ASSERT_EQ(lib.InitDrag(drag, 15, 5), 2);
    drag.Abort();
    lib.DoDrag(drag, 15, 5);
    EXPECT_EQ(lib.EndDrag(drag, 15, 5), 0);
    EXPECT_EQ(lib.GetCardX(2), 10);
    EXPECT_EQ(lib.InitDrag(drag, 300, 300), 0);
    EXPECT_EQ(lib.EndDrag(drag, 15, 5), 0);
}

TEST(CardLibrary, MarksReplaceTheMarkAtTheSamePlace) {
    CardLibrary lib;
    lib.DrawSymbol(1, 10, 10);
    lib.DrawSymbol(2, 10, 10);
    ASSERT_EQ(lib.MarkCount(), 1);
    EXPECT_EQ(lib.Mark(0).value, 2);
    lib.DrawBack(5, 10, 10);
    ASSERT_EQ(lib.MarkCount(), 1);
    EXPECT_EQ(lib.Mark(0).kind, MarkKind::Back);
    EXPECT_EQ(lib.Mark(0).value, 5);
    lib.DrawSymbol(3, 100, 10);
    ASSERT_EQ(lib.MarkCount(), 2);
    EXPECT_EQ(lib.Mark(1).kind, MarkKind::Symbol);
    EXPECT_EQ(lib.Mark(0).value, 5);
}

TEST(CardLibrary, ClearTableErasesCardsMarksAndOutlinesButKeepsCardStates) {
    CardLibrary lib;
    CardDrag drag;
    lib.SetCardStatus(7, true);
    lib.SetUser2(7, 3);
    lib.DealCard(7, 50, 50);
    lib.DealCard(8, 60, 50);
    lib.DrawSymbol(1, 0, 0);
    lib.DrawOutline(Rect{0, 0, 200, 200});
    lib.TakeDamage();
    lib.ClearTable();
    EXPECT_EQ(lib.ShownCount(), 0);
    EXPECT_EQ(lib.MarkCount(), 0);
    EXPECT_EQ(lib.OutlineCount(), 0);
    EXPECT_FALSE(lib.Card(7).shown);
    EXPECT_EQ(lib.InitDrag(drag, 55, 55), 0);
    EXPECT_TRUE(Covers(lib.TakeDamage(), Rect::OfCard(50, 50)));
    EXPECT_TRUE(lib.GetCardStatus(7));
    EXPECT_EQ(lib.GetUser2(7), 3);
    lib.DealCard(8, 0, 0);
    EXPECT_EQ(lib.ShownCount(), 1);
}

TEST(CardLibrary, SetDefaultValuesTurnsEveryCardDownEnabledAndUncovered) {
    CardLibrary lib;
    for (int card : {1, 52, 104}) {
        lib.SetCardStatus(card, true);
        lib.SetCardDisabled(card, true);
        lib.AdjustCardBlocked(card, true);
    }
    lib.SetDefaultValues();
    for (int card : {1, 52, 104}) {
        EXPECT_FALSE(lib.GetCardStatus(card));
        EXPECT_FALSE(lib.GetCardDisabled(card));
        EXPECT_FALSE(lib.GetCardBlocked(card));
    }
}

TEST(CardLibrary, RemovedCardIsNeitherPaintedNorHit) {
    CardLibrary lib;
    CardDrag drag;
    lib.DealCard(1, 0, 0);
    lib.DealCard(2, 0, 0);
    lib.DealCard(3, 0, 0);
    lib.RemoveCard(2);
    lib.RemoveCard(2);
    ASSERT_EQ(lib.ShownCount(), 2);
    EXPECT_EQ(lib.PaintOrder()[0], 1);
    EXPECT_EQ(lib.PaintOrder()[1], 3);
    lib.RemoveCard(3);
    EXPECT_EQ(lib.InitDrag(drag, 5, 5), 1);
}

TEST(CardLibrary, APlaceBeyondSixteenBitsLiesAtTheEdgeInsteadOfWrappingRound) {
    CardLibrary lib;
    lib.DealCard(1, 40000, -40000);
    EXPECT_EQ(lib.GetCardX(1), 32767);
    EXPECT_EQ(lib.GetCardY(1), -32768);
}

}  // namespace
}  // namespace cw
