#include "games/progress.h"

#include <algorithm>

#include "core/table.h"
#include "games/behaviours.h"

namespace cw {

bool HoldsGatheredCards(const Table& t, Gathering where, int p) {
    switch (where) {
        case Gathering::Foundations:
            return t.IsFoundation(p);
        case Gathering::Waste:
            return p == t.WastePile && p > 0;
        case Gathering::CompletedRuns:
            return HoldsCompletedRun(t, p);
    }
    return false;
}

int GatheredCards(const Table& t, Gathering where) {
    int n = 0;
    for (int p = 1; p <= t.PileTotal; ++p)
        if (HoldsGatheredCards(t, where, p)) n += t.PileAt(p).CardCount;
    return n;
}

GameProgress Progress(const Table& t, Gathering where) {
    GameProgress g;
    g.total = t.CardTotal;
    g.home = GatheredCards(t, where);
    if (t.CountsRedeals) g.redealsLeft = std::max(0, t.MaxShuffles - t.RedealsDone);
    return g;
}

}  // namespace cw
