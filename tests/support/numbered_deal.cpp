#include "support/numbered_deal.h"

#include "core/piles.h"
#include "games/catalogue.h"
#include "games/dispatch.h"

namespace cw::test {

NumberedDeal::NumberedDeal(int game, uint32_t number) {
    Table& t = table;
    t.GameSection = GameName(game);
    SetUpGame(t, game);
    t.DealNumber = number;
    t.random.Seed(number);
    Shuffle(t);
    t.Lib.SetOffSet(t.FaceUpOffset);
    // Alone, the deal is not asked for a saved game: the counting events restore none.
    DealGame(t);
}

}  // namespace cw::test
