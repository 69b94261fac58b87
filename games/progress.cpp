#include "games/progress.h"

#include <algorithm>

#include "core/table.h"
#include "games/behaviours.h"
#include "games/catalogue.h"

namespace cw {

namespace {

int FoundationCards(const Table& t) {
    int n = 0;
    for (int p = t.FirstFoundation; p <= t.LastFoundation && p > 0; ++p) n += t.PileAt(p).CardCount;
    return n;
}

}  // namespace

// Home is where the game's own win test looks: the discard pile of the games won by gathering
// every card there (also Golf, whose click checks it), the complete runs of the game won by
// four of them, the foundations else.
GameProgress Progress(const Table& t) {
    GameProgress g;
    g.total = t.CardTotal;
    const bool discards =
        t.game && (t.game->isWon == WasteHoldsAll || (t.FirstFoundation == 0 && t.WastePile > 0));
    if (discards)
        g.home = t.WastePile > 0 ? t.PileAt(t.WastePile).CardCount : 0;
    else if (t.game && t.game->isWon == FourCompletedRuns)
        g.home = 13 * CompletedRunsOnTableau(t);
    else
        g.home = FoundationCards(t);
    if (t.CountsRedeals) g.redealsLeft = std::max(0, t.MaxShuffles - t.RedealsDone);
    return g;
}

}  // namespace cw
