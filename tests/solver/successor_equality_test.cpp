#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/move_input.h"
#include "core/piles.h"
#include "core/press_points.h"
#include "games/catalogue.h"
#include "solver/search_table.h"
#include "solver/solver.h"
#include "support/fixtures.h"
#include "support/numbered_deal.h"
#include "support/playout.h"

namespace cw::test {

namespace {

// What an action leaves, as the search tells positions apart (piles that play alike in any
// order print the same), with the game's end marked.
using Outcome = std::optional<std::pair<Fingerprint, SilentResult>>;

Outcome Result(SearchTable& s, PositionCoder& coder) {
    PositionCode code;
    coder.Encode(s.table, code);
    return std::pair{coder.Print(code), s.silent.events.result};
}

struct OutcomeOrder {
    bool operator()(const Outcome::value_type& x, const Outcome::value_type& y) const {
        return std::tie(x.first.a, x.first.b, x.second) < std::tie(y.first.a, y.first.b, y.second);
    }
};

void PressAt(Table& t, TablePoint p) {
    MousePress(t, MouseButton::Left, p.x, p.y);
}

void ReleaseAt(Table& t, TablePoint p) {
    MouseRelease(t, MouseButton::Left, p.x, p.y);
}

// The move played as a player's mouse would: a press where the hit test finds the card (or
// the pile's bare place), a release with the held card lying squarely on the target pile's
// top card or place. Nothing when no press can land there.
Outcome PlayByPixels(const Table& position, PositionCoder& coder, const SolverMove& m) {
    SearchTable s(position);
    Table& t = s.table;
    std::optional<TablePoint> at =
        m.card == 0 ? PlacePressPoint(t, m.fromPile) : PressPoint(t, m.card);
    if (!at) return std::nullopt;
    PressAt(t, *at);
    if (m.kind == ActionKind::Drag) {
        if (t.Drag == DragMode::None || t.DragCard != m.card) return std::nullopt;
        int dx = at->x - t.Lib.GetCardX(m.card);
        int dy = at->y - t.Lib.GetCardY(m.card);
        int top = t.PileAt(m.toPile).CardCount == 0 ? 0 : TopCard(t, m.toPile);
        TablePoint to = top != 0
                            ? TablePoint{t.Lib.GetCardX(top) + dx, t.Lib.GetCardY(top) + dy}
                            : TablePoint{t.PileAt(m.toPile).Left + dx, t.PileAt(m.toPile).Top + dy};
        MouseMove(t, to.x, to.y);
        ReleaseAt(t, to);
    } else {
        ReleaseAt(t, *at);
        if (m.kind == ActionKind::DoubleClick) {
            MouseSecondPress(t, MouseButton::Left, at->x, at->y);
            ReleaseAt(t, *at);
        }
    }
    return Result(s, coder);
}

Outcome PlayByIdentity(const Table& position, PositionCoder& coder, const SolverMove& m) {
    SearchTable s(position);
    if (!PlayMove(s.table, m)) return std::nullopt;
    return Result(s, coder);
}

// Every press, double click and drag the search can try on the position.
std::vector<SolverMove> Candidates(const Table& t) {
    std::vector<SolverMove> moves;
    auto n = [](int v) { return static_cast<int16_t>(v); };
    for (int p = 1; p <= t.PileTotal; ++p) {
        const Pile& pile = t.PileAt(p);
        if (pile.CardCount == 0) moves.push_back({ActionKind::Press, 0, n(p), 0});
        for (int k = 1; k <= pile.CardCount; ++k) {
            int card = pile.Cards[static_cast<std::size_t>(k)];
            moves.push_back({ActionKind::Press, n(card), n(p), 0});
            if (!t.Lib.GetCardStatus(card)) continue;
            if (t.FirstFoundation != 0)
                moves.push_back({ActionKind::DoubleClick, n(card), n(p), 0});
            for (int q = 1; q <= t.PileTotal; ++q)
                if (q != p) moves.push_back({ActionKind::Drag, n(card), n(p), n(q)});
        }
    }
    return moves;
}

std::string Describe(const Table& t, const SolverMove& m) {
    std::ostringstream out;
    const char* kinds[] = {"drag", "press", "double click", "redeal"};
    out << kinds[static_cast<int>(m.kind)] << " " << (m.card ? CardName(m.card) : "place")
        << " from " << m.fromPile;
    if (m.kind == ActionKind::Drag) out << " to " << m.toPile;
    out << "\n";
    for (int p = 1; p <= t.PileTotal; ++p) out << "  " << p << ": " << PileText(t, p) << "\n";
    return out.str();
}

}  // namespace

// Pressing by card and pile runs the same rules as pressing at the point where the card lies:
// on positions reached by random play in every game, each action the search tries leaves the
// same position either way, and the successors found by pixels are those found by identity.
TEST(SuccessorEquality, IdentityPressesLeaveWhatPixelPressesLeave) {
    for (int game = 1; game <= static_cast<int>(GameCount); ++game) {
        SCOPED_TRACE(GameName(game));
        for (uint32_t deal = 1; deal <= 3; ++deal) {
            NumberedDeal d(game, deal);
            Table& t = d.table;
            for (int round = 0; round < 5 && !t.GameOver; ++round) {
                ClearPlayState(t);
                PositionCoder coder(t);
                SearchTable still(t);
                const auto start = *Result(still, coder);
                std::set<Outcome::value_type, OutcomeOrder> byPixels, byIdentity;
                std::vector<std::pair<SolverMove, Outcome::value_type>> pixelMoves, identityMoves;
                for (const SolverMove& m : Candidates(t)) {
                    // An action that does nothing, or whose press cannot land, leaves the start.
                    auto pixels = PlayByPixels(t, coder, m).value_or(start);
                    auto identity = PlayByIdentity(t, coder, m).value_or(start);
                    if (pixels != start)
                        byPixels.insert(pixels), pixelMoves.emplace_back(m, pixels);
                    if (identity != start)
                        byIdentity.insert(identity), identityMoves.emplace_back(m, identity);
                }
                std::string differences;
                for (const auto& [m, code] : pixelMoves)
                    if (!byIdentity.contains(code))
                        differences += "only by pixels: " + Describe(t, m);
                for (const auto& [m, code] : identityMoves)
                    if (!byPixels.contains(code))
                        differences += "only by identity: " + Describe(t, m);
                EXPECT_TRUE(byPixels == byIdentity)
                    << "deal " << deal << " round " << round << ", " << byPixels.size()
                    << " successors by pixels, " << byIdentity.size() << " by identity\n"
                    << differences;
                RandomPlayout(t, deal * 977 + static_cast<uint64_t>(round), 40, false);
            }
        }
    }
}

}  // namespace cw::test
