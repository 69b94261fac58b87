// Feeds arbitrary bytes to the saved-game reader of a Klondike table. A refused file must leave
// the table empty; an accepted one must be a consistent position that writes back unchanged and
// whose whole history can be undone and redone.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/table.h"
#include "core/undo.h"
#include "store/saved_game_table.h"
#include "store/saved_games.h"
#include "support/quiet_host.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckEmpty(const cw::Table& t) {
    Require(t.PileTotal == 13 && t.Piles.size() == 14);
    for (int p = 1; p <= 13; ++p) Require(t.PileAt(p).CardCount == 0);
    Require(t.UndoLog.empty() && t.RedoLog.empty());
    Require(!t.Menu.mnuUndo.enabled && !t.Menu.mnuRedo.enabled);
    Require(t.Lib.ShownCount() == 0);
}

void CheckConsistent(const cw::Table& t) {
    std::vector<int> seen(static_cast<size_t>(t.CardTotal + 1), 0);
    for (int p = 1; p <= t.PileTotal; ++p) {
        const cw::Pile& pile = t.PileAt(p);
        Require(pile.CardCount >= 0 && pile.CardCount <= t.CardTotal);
        for (int k = 1; k <= pile.CardCount; ++k) {
            int card = pile.Cards[static_cast<size_t>(k)];
            Require(card >= 1 && card <= t.CardTotal);
            ++seen[static_cast<size_t>(card)];
            Require(t.Lib.GetUser2(card) == p && t.Lib.GetUser3(card) == k);
            Require(t.Lib.GetCardBlocked(card) == (k < pile.CardCount));
        }
    }
    for (int card = 1; card <= t.CardTotal; ++card) Require(seen[static_cast<size_t>(card)] == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static cw::test::QuietHost host;
    static cw::RandomSource random(1);
    const std::string text(reinterpret_cast<const char*>(data), size);

    cw::Table t(host, random);
    cw::test::SetUpKlondikeTable(t);
    if (!cw::ReadSavedGameText(t, text)) {
        CheckEmpty(t);
        return 0;
    }
    CheckConsistent(t);
    const std::string written = cw::WriteSavedGameText(t);
    cw::Table again(host, random);
    cw::test::SetUpKlondikeTable(again);
    Require(cw::ReadSavedGameText(again, written));
    Require(cw::WriteSavedGameText(again) == written);

    while (!t.UndoLog.empty()) cw::Undo(t);
    CheckConsistent(t);
    while (!t.RedoLog.empty()) cw::Redo(t);
    CheckConsistent(t);
    return 0;
}
