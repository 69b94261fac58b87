// Looks for numbered deals of one game that can be won, with the game's default options or
// those --option changes, and prints each one found with its winning line as move text, one
// move a line. With --numbers-out it also writes the numbers won as one line of the list of
// winnable deals that the program ships (data/winnable-deals.list), and with --sample-out the
// shortest of their winning lines; bench/winnable_deals.sh runs it for every game and
// option set that --list-sets names.
//
// A deal is first searched whole (--seconds, 0 to skip). When that settles nothing, the deal is
// played forward one move at a time: from the position reached, a short search (--step-seconds)
// either wins outright or names the first move towards the most promising position it saw, and
// that move is played. A step that runs into a position already met, or whose move is not taken,
// is searched again with twice the budget, and a step into a lost position is taken back.
//
// With --beam the deal is searched by a beam search of its own instead, which suits the Spider
// family, where the solver's searches drown in the many ways of shuffling runs about.
//
// Strategy (game 25) is planned instead: its whole stock lies in a known order, so where each
// card goes is searched on a model of the piles, and the plan is then played through the move
// input like any other line.
//
// Whatever line comes out is believed only once it has been replayed on a fresh table of the
// deal to the game's own win.
#include <sys/resource.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "core/piles.h"
#include "core/placement.h"
#include "core/undo.h"
#include "games/catalogue.h"
#include "games/dispatch.h"
#include "session/commands.h"
#include "session/proven_deals.h"
#include "session/session.h"
#include "solver/move_text.h"
#include "solver/solver.h"

namespace {

// What the beam search's score gives for each empty tableau pile, takes for each face-down
// card, gives for each face-up card on the next higher one of its suit or of another suit, and
// gives for each card still in the stock (below 0 the beam deals early, above 0 it keeps the
// stock for when it is stuck). Every card gone home is worth 100.
struct BeamWeights {
    int space = 12;
    int faceDown = 20;
    int inSuit = 8;
    int byRank = 2;
    int stock = 3;
};

struct Options {
    int game = 0;
    uint32_t from = 1;
    uint32_t count = 100;
    int threads = 4;
    double seconds = 30;
    double stepSeconds = 1;
    double dealSeconds = 600;
    double wallSeconds = 3600;
    std::size_t memoryBytes = std::size_t{1} << 30;
    int wins = 1;
    int beamWidth = 0;
    BeamWeights weights;
    // How many placements one Strategy plan may try before it starts again, shuffled.
    uint64_t planNodes = 20000;
    std::string out;
    // The options changed from the game's defaults, as --option KEY=VALUE gives them.
    cw::OptionSettings settings;
    // Where the numbers won go, as one line of the list of winnable deals, and where the
    // winning lines of the first `sample` of them go, one deal a line.
    std::string numbersOut;
    std::string sampleOut;
    int sample = 20;
};

// A deal of the game with the run's options, on a table that shows nothing.
struct Deal {
    Deal(const Options& o, uint32_t number) {
        cw::SetUpCommandTable(silent, o.game, o.settings);
        cw::DealNumberOn(silent.table, number);
    }
    bool Won() const { return silent.events.result == cw::SilentResult::Won; }
    cw::SilentTable silent;
    cw::Table& table = silent.table;
};

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// What a position is to the rules that matter here: every pile's cards and which lie face up.
std::string PositionKey(const cw::Table& t) {
    std::string key;
    for (int p = 1; p <= t.PileTotal; ++p) {
        const cw::Pile& pile = t.PileAt(p);
        for (int k = 1; k <= pile.CardCount; ++k) {
            int card = pile.Cards[static_cast<std::size_t>(k)];
            key.push_back(static_cast<char>(card));
            key.push_back(t.Lib.GetCardStatus(card) ? 'u' : 'd');
        }
        key.push_back('|');
    }
    return key;
}

// True when the line, played on a fresh table of the deal, has every move taken and ends in
// the game's win with its last move and not before.
bool WinsFromTheDeal(const Options& o, uint32_t number, const std::vector<cw::SolverMove>& moves) {
    if (moves.empty()) return false;
    Deal deal(o, number);
    for (const cw::SolverMove& m : moves) {
        if (deal.Won() || deal.table.GameOver) return false;
        if (!cw::PlayMove(deal.table, m)) return false;
    }
    return deal.Won() && deal.table.GameOver;
}

// A fresh table of the deal with the moves played on it; none when a move is not taken.
std::unique_ptr<Deal> Replayed(const Options& o, uint32_t number,
                               const std::vector<cw::SolverMove>& moves) {
    auto deal = std::make_unique<Deal>(o, number);
    for (const cw::SolverMove& m : moves)
        if (!cw::PlayMove(deal->table, m)) return nullptr;
    return deal;
}

struct Attempt {
    std::vector<cw::SolverMove> moves;
    bool won = false;
    int best = 0;
    std::string how;
};

// Strategy: the stock's cards, from the top, are each either played onto their suit's
// foundation when it has the card below, or laid on one of eight piles. Once the stock is empty
// the top cards go home as long as any fits, so the deal is won exactly when no card must go
// home both before and after another: "a before b" holds for a card and the next higher card of
// its suit, and for a card and the card it covers. A placement that would close such a ring is
// refused; the search backs up when a card has nowhere left to go.
class StrategyPlanner {
public:
    StrategyPlanner(const std::vector<int>& stock, uint32_t seed) : stock_(stock), rng_(seed) {}

    // For each card of the stock its pile (1..8), or 0 for its foundation.
    bool Plan(uint64_t nodeBudget, std::vector<int>& where) {
        nodes_ = 0;
        budget_ = nodeBudget;
        where.assign(53, 0);
        home_.fill(false);
        below_.fill(0);
        for (auto& pile : piles_) pile.clear();
        return Place(0, where);
    }

private:
    static int Rank(int card) { return cw::CardLibrary::GetCardValue(card); }
    static int Suit(int card) { return cw::CardLibrary::GetCardSuit(card); }
    static int Card(int suit, int rank) { return (suit - 1) * 13 + rank; }

    // True when `from` must go home no later than `to` by the rings' two kinds of link.
    bool Precedes(int from, int to) {
        std::array<bool, 53> seen{};
        std::vector<int> open{from};
        while (!open.empty()) {
            int c = open.back();
            open.pop_back();
            if (c == to) return true;
            if (seen[static_cast<std::size_t>(c)]) continue;
            seen[static_cast<std::size_t>(c)] = true;
            if (Rank(c) < 13) open.push_back(Card(Suit(c), Rank(c) + 1));
            if (below_[static_cast<std::size_t>(c)] != 0)
                open.push_back(below_[static_cast<std::size_t>(c)]);
        }
        return false;
    }

    bool Place(std::size_t i, std::vector<int>& where) {
        if (i == stock_.size()) return true;
        if (++nodes_ > budget_) return false;
        const int c = stock_[i];
        const int below = Rank(c) == 1 ? 0 : Card(Suit(c), Rank(c) - 1);
        if (Rank(c) == 1 || home_[static_cast<std::size_t>(below)]) {
            home_[static_cast<std::size_t>(c)] = true;
            where[static_cast<std::size_t>(c)] = 0;
            if (Place(i + 1, where)) return true;
            home_[static_cast<std::size_t>(c)] = false;
            return false;
        }
        // Cheapest first: onto a higher card of its own suit (no new link at all), onto a
        // higher card by how far above, an empty pile, then onto lower cards.
        std::vector<std::pair<int, int>> choices;
        bool emptyTried = false;
        for (int p = 0; p < 8; ++p) {
            const std::vector<int>& pile = piles_[static_cast<std::size_t>(p)];
            int cost = 0;
            if (pile.empty()) {
                if (emptyTried) continue;
                emptyTried = true;
                cost = 14;
            } else {
                int top = pile.back();
                if (Precedes(top, c)) continue;
                if (Suit(top) == Suit(c) && Rank(top) > Rank(c))
                    cost = 0;
                else if (Rank(top) > Rank(c))
                    cost = Rank(top) - Rank(c);
                else
                    cost = 20 + Rank(c) - Rank(top);
            }
            cost = cost * 4 + static_cast<int>(rng_() % 4);
            choices.emplace_back(cost, p);
        }
        std::sort(choices.begin(), choices.end());
        for (const auto& [cost, p] : choices) {
            std::vector<int>& pile = piles_[static_cast<std::size_t>(p)];
            below_[static_cast<std::size_t>(c)] = pile.empty() ? 0 : pile.back();
            pile.push_back(c);
            where[static_cast<std::size_t>(c)] = p + 1;
            if (Place(i + 1, where)) return true;
            pile.pop_back();
            below_[static_cast<std::size_t>(c)] = 0;
            if (nodes_ > budget_) return false;
        }
        return false;
    }

    std::vector<int> stock_;
    std::mt19937 rng_;
    uint64_t nodes_ = 0;
    uint64_t budget_ = 0;
    std::array<bool, 53> home_{};
    std::array<int, 53> below_{};
    std::array<std::vector<int>, 8> piles_;
};

// Plays a plan on the table through the move input: foundation cards are dragged from the
// stock, the others placed with a press on their pile.
std::vector<cw::SolverMove> PlayStrategyPlan(cw::Table& t, const std::vector<int>& where) {
    constexpr int stock = 13;
    std::vector<cw::SolverMove> moves;
    while (!t.GameOver && t.PileAt(stock).CardCount > 0) {
        const int c = cw::TopCard(t, stock);
        cw::SolverMove m;
        m.card = static_cast<int16_t>(c);
        m.fromPile = stock;
        const int to = where[static_cast<std::size_t>(c)];
        if (to == 0) {
            m.kind = cw::ActionKind::Drag;
            for (int f = 9; f <= 12 && m.toPile == 0; ++f) {
                int top = cw::TopCard(t, f);
                bool fits = cw::CardLibrary::GetCardValue(c) == 1 ? top == 0 : top == c - 1;
                if (fits) m.toPile = static_cast<int16_t>(f);
            }
            if (m.toPile == 0) break;
        } else {
            m.kind = cw::ActionKind::Press;
            m.card = static_cast<int16_t>(cw::TopCard(t, to));
            m.fromPile = static_cast<int16_t>(to);
            m.toPile = static_cast<int16_t>(to);
        }
        if (!cw::PlayMove(t, m)) break;
        moves.push_back(m);
    }
    return moves;
}

Attempt PlanStrategy(const Options& o, uint32_t number, const std::atomic<bool>& stop) {
    Attempt a;
    a.how = "no plan within the budget";
    const Clock::time_point start = Clock::now();
    for (uint32_t restart = 0; !stop && Since(start) < o.dealSeconds; ++restart) {
        Deal deal(o, number);
        std::vector<int> stockCards;
        const cw::Pile& pile = deal.table.PileAt(13);
        for (int k = pile.CardCount; k >= 1; --k)
            stockCards.push_back(pile.Cards[static_cast<std::size_t>(k)]);
        StrategyPlanner planner(stockCards, restart);
        std::vector<int> where;
        if (!planner.Plan(o.planNodes, where)) continue;
        a.moves = PlayStrategyPlan(deal.table, where);
        a.best = cw::GatheredCards(deal.table);
        a.won = WinsFromTheDeal(o, number, a.moves);
        a.how = a.won ? "plan" : "a plan that did not win on the table";
        break;
    }
    return a;
}

// The Spider family: a beam search of our own. Each round every position of the beam is laid
// out again from the deal, and every drag of a face-up card onto a pile whose top card takes it
// (or an empty one) and every press on the stock is tried there and taken back with Undo. The
// best distinct positions of the round, by a count of cards gone home, cards still face down,
// spaces and runs in suit, make the next beam.
int SpiderScore(const cw::Table& t, const BeamWeights& w) {
    int score = 100 * cw::GatheredCards(t);
    for (int p = 1; p <= t.PileTotal; ++p) {
        if (!t.IsTableau(p)) continue;
        const cw::Pile& pile = t.PileAt(p);
        if (pile.CardCount == 0) score += w.space;
        for (int k = 1; k <= pile.CardCount; ++k) {
            int card = pile.Cards[static_cast<std::size_t>(k)];
            if (!t.Lib.GetCardStatus(card)) {
                score -= w.faceDown;
                continue;
            }
            if (k == 1) continue;
            int under = pile.Cards[static_cast<std::size_t>(k - 1)];
            if (!t.Lib.GetCardStatus(under)) continue;
            if (cw::CardLibrary::GetCardValue(under) != cw::CardLibrary::GetCardValue(card) + 1)
                continue;
            score += cw::CardLibrary::GetCardSuit(under) == cw::CardLibrary::GetCardSuit(card)
                         ? w.inSuit
                         : w.byRank;
        }
    }
    if (t.StockPile != 0) score += w.stock * t.PileAt(t.StockPile).CardCount;
    return score;
}

std::vector<cw::SolverMove> Candidates(cw::Table& t) {
    std::vector<cw::SolverMove> moves;
    const int stock = t.StockPile;
    if (stock != 0 && t.PileAt(stock).CardCount > 0)
        moves.push_back({cw::ActionKind::Press, static_cast<int16_t>(cw::TopCard(t, stock)),
                         static_cast<int16_t>(stock), static_cast<int16_t>(stock)});
    for (int p = 1; p <= t.PileTotal; ++p) {
        if (!t.IsTableau(p)) continue;
        const cw::Pile& pile = t.PileAt(p);
        for (int k = pile.CardCount; k >= 1; --k) {
            int card = pile.Cards[static_cast<std::size_t>(k)];
            if (!t.Lib.GetCardStatus(card)) break;
            bool emptyTried = false;
            for (int q = 1; q <= t.PileTotal; ++q) {
                if (q == p || !t.IsTableau(q)) continue;
                int top = cw::TopCard(t, q);
                if (top == 0) {
                    // One empty pile stands for all, and a pile's whole stack gains nothing there.
                    if (emptyTried || k == 1) continue;
                    emptyTried = true;
                } else if (!cw::CanPlaceCard(t, card, top)) {
                    continue;
                }
                moves.push_back({cw::ActionKind::Drag, static_cast<int16_t>(card),
                                 static_cast<int16_t>(p), static_cast<int16_t>(q)});
            }
        }
    }
    return moves;
}

uint64_t KeyHash(const std::string& key) {
    return std::hash<std::string>{}(key);
}

struct BeamNode {
    std::vector<cw::SolverMove> moves;
    uint64_t key = 0;
};

struct BeamChild {
    uint32_t parent = 0;
    cw::SolverMove move;
    int score = 0;
    uint64_t key = 0;
};

bool MoveBefore(const cw::SolverMove& x, const cw::SolverMove& y) {
    auto tie = [](const cw::SolverMove& m) {
        return std::tuple(static_cast<int>(m.kind), m.card, m.fromPile, m.toPile);
    };
    return tie(x) < tie(y);
}

// One table carried from position to position of the beam: back with Undo to the moves two
// lines share, then forward. The beam is visited in the order of its lines, so that one line
// shares most of its moves with the one before.
class Walker {
public:
    Walker(const Options& o, uint32_t number) : options_(o), number_(number) { Reset(); }
    Deal& Here() { return *deal_; }

    bool GoTo(const std::vector<cw::SolverMove>& line) {
        std::size_t common = 0;
        while (common < line_.size() && common < line.size() && line_[common] == line[common])
            ++common;
        cw::Table& t = deal_->table;
        while (line_.size() > common) {
            while (t.UndoLog.size() > marks_.back()) cw::Undo(t);
            marks_.pop_back();
            line_.pop_back();
        }
        for (std::size_t i = common; i < line.size(); ++i) {
            marks_.push_back(t.UndoLog.size());
            if (!cw::PlayMove(t, line[i])) return false;
            line_.push_back(line[i]);
        }
        return true;
    }

    void Reset() {
        deal_ = std::make_unique<Deal>(options_, number_);
        line_.clear();
        marks_.clear();
    }

private:
    const Options& options_;
    uint32_t number_;
    std::unique_ptr<Deal> deal_;
    std::vector<cw::SolverMove> line_;
    std::vector<std::size_t> marks_;
};

Attempt BeamSearch(const Options& o, uint32_t number, const std::atomic<bool>& stop) {
    Attempt a;
    a.how = "beam search ran out of time";
    const Clock::time_point start = Clock::now();
    Walker walker(o, number);
    std::unordered_set<uint64_t> seen;
    std::vector<BeamNode> beam(1);
    beam[0].key = KeyHash(PositionKey(walker.Here().table));
    seen.insert(beam[0].key);
    uint64_t relaid = 0;
    int rounds = 0;
    // Lays the position of a node out, from the deal when Undo did not give it back whole.
    auto reach = [&](const BeamNode& node) {
        if (walker.GoTo(node.moves) && KeyHash(PositionKey(walker.Here().table)) == node.key)
            return true;
        ++relaid;
        walker.Reset();
        return walker.GoTo(node.moves) && KeyHash(PositionKey(walker.Here().table)) == node.key;
    };
    while (!stop && Since(start) < o.dealSeconds) {
        ++rounds;
        std::vector<BeamChild> next;
        for (uint32_t n = 0; n < beam.size(); ++n) {
            const BeamNode& node = beam[n];
            if (!reach(node)) continue;
            for (cw::SolverMove m : Candidates(walker.Here().table)) {
                Deal& here = walker.Here();
                cw::Table& t = here.table;
                const std::size_t logged = t.UndoLog.size();
                const bool taken = cw::PlayMove(t, m);
                if (taken && here.Won()) {
                    a.moves = node.moves;
                    a.moves.push_back(m);
                    a.won = WinsFromTheDeal(o, number, a.moves);
                    a.best = cw::GatheredCards(t);
                    a.how = a.won ? "beam search" : "a beam line that did not win again";
                    return a;
                }
                const uint64_t key = KeyHash(PositionKey(t));
                if (key == node.key) continue;
                if (taken && !t.GameOver && seen.insert(key).second) {
                    if (m.kind == cw::ActionKind::Press)
                        m.toPile = static_cast<int16_t>(t.Lib.GetUser2(m.card));
                    next.push_back({n, m, SpiderScore(t, o.weights), key});
                    a.best = std::max(a.best, cw::GatheredCards(t));
                }
                while (t.UndoLog.size() > logged) cw::Undo(t);
                if (t.GameOver || KeyHash(PositionKey(t)) != node.key) {
                    if (!reach(node)) break;
                }
            }
        }
        if (next.empty()) {
            a.how = "beam search ran out of positions";
            break;
        }
        const std::size_t width = static_cast<std::size_t>(o.beamWidth);
        if (next.size() > width) {
            std::nth_element(
                next.begin(), next.begin() + static_cast<std::ptrdiff_t>(width), next.end(),
                [](const BeamChild& x, const BeamChild& y) { return x.score > y.score; });
            next.resize(width);
        }
        std::vector<BeamNode> kept;
        kept.reserve(next.size());
        for (const BeamChild& c : next) {
            BeamNode node{beam[c.parent].moves, c.key};
            node.moves.push_back(c.move);
            kept.push_back(std::move(node));
        }
        std::sort(kept.begin(), kept.end(), [](const BeamNode& x, const BeamNode& y) {
            return std::lexicographical_compare(x.moves.begin(), x.moves.end(), y.moves.begin(),
                                                y.moves.end(), MoveBefore);
        });
        beam = std::move(kept);
    }
    a.how += " after " + std::to_string(rounds) + " rounds";
    if (relaid != 0) a.how += ", " + std::to_string(relaid) + " positions laid out afresh";
    return a;
}

Attempt TryDeal(const Options& o, uint32_t number, const std::atomic<bool>& stop) {
    if (o.game == cw::GameNumberByName("Strategy")) return PlanStrategy(o, number, stop);
    if (o.beamWidth > 0) return BeamSearch(o, number, stop);
    Attempt a;
    Deal deal(o, number);
    if (o.seconds > 0) {
        cw::SolverResult r = cw::Solve(deal.table, {o.seconds, o.memoryBytes});
        a.best = r.bestProgress;
        if (r.verdict == cw::Verdict::Winnable) {
            a.moves = r.moves;
            a.won = WinsFromTheDeal(o, number, a.moves);
            a.how = "whole search";
            return a;
        }
        if (r.verdict == cw::Verdict::Lost) {
            a.how = "proved lost";
            return a;
        }
    }
    if (o.stepSeconds <= 0) {
        a.how = "undecided";
        return a;
    }
    const Clock::time_point start = Clock::now();
    std::unique_ptr<Deal> here = Replayed(o, number, {});
    std::set<std::string> met{PositionKey(here->table)};
    double budget = o.stepSeconds;
    int backups = 0;
    a.how = "stepping ran out of time";
    while (!stop && Since(start) < o.dealSeconds && !here->table.GameOver) {
        cw::SolverResult r = cw::Solve(here->table, {budget, o.memoryBytes});
        if (r.verdict == cw::Verdict::Winnable) {
            a.moves.insert(a.moves.end(), r.moves.begin(), r.moves.end());
            a.won = WinsFromTheDeal(o, number, a.moves);
            a.how = "stepping, " + std::to_string(backups) + " moves taken back";
            break;
        }
        bool dead = r.verdict == cw::Verdict::Lost || !r.guess;
        if (!dead) {
            // The guess is tried on a copy first, so that a move into a position already met
            // (or left as lost) is refused and the step searched again for longer.
            std::unique_ptr<Deal> trial = Replayed(o, number, a.moves);
            if (trial && cw::PlayMove(trial->table, *r.guess) &&
                met.insert(PositionKey(trial->table)).second) {
                here = std::move(trial);
                a.moves.push_back(*r.guess);
                a.best = std::max(a.best, cw::GatheredCards(here->table));
                budget = o.stepSeconds;
                continue;
            }
            budget *= 2;
            if (budget <= o.stepSeconds * 16) continue;
        }
        // A lost position, or one whose search keeps pointing back: the move that led here is
        // taken back, and this position stays among those met so that it is not entered again.
        if (a.moves.empty()) {
            a.how = dead ? "stepping found every line lost" : "stepping went round in circles";
            break;
        }
        a.moves.pop_back();
        ++backups;
        here = Replayed(o, number, a.moves);
        if (!here) {
            a.how = "the line so far no longer replays";
            break;
        }
        budget = o.stepSeconds * 2;
    }
    return a;
}

std::string FileName(int game, uint32_t number) {
    std::string name;
    for (const char* c = cw::GameName(game); *c != 0; ++c) {
        char ch = *c;
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        if ((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'))
            name.push_back(ch);
        else if (!name.empty() && name.back() != '-')
            name.push_back('-');
    }
    while (!name.empty() && name.back() == '-') name.pop_back();
    return name + "-" + std::to_string(number) + ".txt";
}

// Written to a temporary file and renamed, so that an interrupted run leaves no half line.
bool WriteLine(const std::string& folder, int game, uint32_t number,
               const std::vector<cw::SolverMove>& moves) {
    std::string path = folder + "/" + FileName(game, number);
    std::string temporary = path + ".tmp";
    {
        std::ofstream file(temporary, std::ios::trunc);
        for (const cw::SolverMove& m : moves) file << cw::MoveText(m) << '\n';
        if (!file.flush()) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: cardwright_win_finder --game G [--from N] [--count K] [--threads J]\n"
                 "         [--seconds S] [--step-seconds S] [--deal-seconds S] [--wall-seconds S]\n"
                 "         [--memory-mib M] [--beam WIDTH]\n"
                 "         [--weights SPACE,DOWN,SUIT,RANK,STOCK] [--plan-nodes N] [--wins W]\n"
                 "         [--out FOLDER] [--option KEY=VALUE]... [--numbers-out FILE]\n"
                 "         [--sample-out FILE] [--sample K]\n"
                 "       cardwright_win_finder --list-sets\n");
    return 2;
}

}  // namespace

// Every game and option set that a list of proven deals is shipped for, one a line:
// "<game> <option-set>", then the options as --option takes them.
int ListSets() {
    for (int game = 1; game <= cw::GameCount; ++game) {
        for (const cw::OptionSettings& set : cw::ListedOptionSets(game)) {
            cw::SilentTable s;
            cw::SetUpCommandTable(s, game, set);
            std::printf("%d %s", game, cw::OptionSetKey(s.table).c_str());
            for (const auto& [key, value] : set) std::printf(" %s=%s", key.c_str(), value.c_str());
            std::printf("\n");
        }
    }
    return 0;
}

// The numbers won as the list's line for the run's game and option set, and the `o.sample`
// shortest of their winning lines, "<number>: <move>, <move>, ...", both replaced whole.
bool WriteLists(const Options& o,
                std::vector<std::pair<uint32_t, std::vector<cw::SolverMove>>> won) {
    std::sort(won.begin(), won.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    cw::SilentTable s;
    cw::SetUpCommandTable(s, o.game, o.settings);
    const std::string key = cw::OptionSetKey(s.table);
    auto replace = [](const std::string& path, const std::string& text) {
        const std::string temporary = path + ".tmp";
        {
            std::ofstream file(temporary, std::ios::trunc);
            file << text;
            if (!file.flush()) return false;
        }
        return std::rename(temporary.c_str(), path.c_str()) == 0;
    };
    bool ok = true;
    if (!o.numbersOut.empty()) {
        std::string line = std::to_string(o.game) + " " + key;
        for (const auto& [number, moves] : won) line += " " + std::to_string(number);
        ok = replace(o.numbersOut, won.empty() ? "" : line + "\n") && ok;
    }
    if (!o.sampleOut.empty()) {
        // The shortest lines keep the sample small; they are written in the order of their
        // numbers.
        std::stable_sort(won.begin(), won.end(), [](const auto& x, const auto& y) {
            return x.second.size() < y.second.size();
        });
        won.resize(std::min(won.size(), static_cast<std::size_t>(o.sample)));
        std::sort(won.begin(), won.end(),
                  [](const auto& x, const auto& y) { return x.first < y.first; });
        std::string text;
        for (const auto& [number, moves] : won) {
            text += std::to_string(number) + ":";
            for (std::size_t k = 0; k < moves.size(); ++k)
                text += (k == 0 ? " " : ", ") + cw::MoveText(moves[k]);
            text += "\n";
        }
        ok = replace(o.sampleOut, text) && ok;
    }
    return ok;
}

int main(int argc, char** argv) {
    Options o;
    if (argc == 2 && std::string(argv[1]) == "--list-sets") return ListSets();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc) return Usage();
        std::string v = argv[++i];
        if (a == "--game")
            o.game = std::atoi(v.c_str());
        else if (a == "--from")
            o.from = static_cast<uint32_t>(std::strtoul(v.c_str(), nullptr, 10));
        else if (a == "--count")
            o.count = static_cast<uint32_t>(std::strtoul(v.c_str(), nullptr, 10));
        else if (a == "--threads")
            o.threads = std::max(1, std::atoi(v.c_str()));
        else if (a == "--seconds")
            o.seconds = std::atof(v.c_str());
        else if (a == "--step-seconds")
            o.stepSeconds = std::atof(v.c_str());
        else if (a == "--deal-seconds")
            o.dealSeconds = std::atof(v.c_str());
        else if (a == "--wall-seconds")
            o.wallSeconds = std::atof(v.c_str());
        else if (a == "--memory-mib")
            o.memoryBytes = static_cast<std::size_t>(std::atol(v.c_str())) << 20;
        else if (a == "--beam")
            o.beamWidth = std::max(0, std::atoi(v.c_str()));
        else if (a == "--weights") {
            BeamWeights& w = o.weights;
            if (std::sscanf(v.c_str(), "%d,%d,%d,%d,%d", &w.space, &w.faceDown, &w.inSuit,
                            &w.byRank, &w.stock) != 5)
                return Usage();
        } else if (a == "--plan-nodes")
            o.planNodes = std::strtoull(v.c_str(), nullptr, 10);
        else if (a == "--wins")
            o.wins = std::max(1, std::atoi(v.c_str()));
        else if (a == "--out")
            o.out = v;
        else if (a == "--option") {
            std::size_t eq = v.find('=');
            if (eq == std::string::npos) return Usage();
            o.settings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else if (a == "--numbers-out")
            o.numbersOut = v;
        else if (a == "--sample-out")
            o.sampleOut = v;
        else if (a == "--sample")
            o.sample = std::max(0, std::atoi(v.c_str()));
        else
            return Usage();
    }
    if (o.game < 1 || o.game > cw::GameCount || o.from == 0) return Usage();
    {
        cw::SilentTable s;
        std::string problem = cw::SetUpCommandTable(s, o.game, o.settings);
        if (!problem.empty()) {
            std::fprintf(stderr, "%s\n", problem.c_str());
            return 2;
        }
    }

    const Clock::time_point start = Clock::now();
    std::atomic<uint32_t> next{0};
    std::atomic<int> wins{0};
    std::atomic<bool> stop{false};
    std::mutex printing;
    std::vector<std::pair<uint32_t, std::vector<cw::SolverMove>>> won;
    // Stops the other threads' deals too once the run is out of time or has its wins.
    std::thread watch([&] {
        while (!stop) {
            if (Since(start) > o.wallSeconds) stop = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    auto work = [&] {
        for (uint32_t k = next++; k < o.count && !stop; k = next++) {
            uint32_t number = o.from + k;
            Clock::time_point dealStart = Clock::now();
            Attempt a = TryDeal(o, number, stop);
            std::lock_guard<std::mutex> lock(printing);
            std::fprintf(stderr, "%s deal %u: %s, %s, best %d cards gathered, %zu moves, %.0f s\n",
                         cw::GameName(o.game), number, a.won ? "won" : "not won", a.how.c_str(),
                         a.best, a.moves.size(), Since(dealStart));
            if (!a.won) continue;
            won.emplace_back(number, a.moves);
            std::printf("deal %u\n", number);
            for (const cw::SolverMove& m : a.moves) std::printf("%s\n", cw::MoveText(m).c_str());
            std::fflush(stdout);
            if (!o.out.empty() && !WriteLine(o.out, o.game, number, a.moves))
                std::fprintf(stderr, "could not write into %s\n", o.out.c_str());
            if (++wins >= o.wins) stop = true;
        }
    };
    std::vector<std::thread> pool;
    for (int k = 0; k < o.threads; ++k) pool.emplace_back(work);
    for (std::thread& th : pool) th.join();
    stop = true;
    watch.join();
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    auto seconds = [](const timeval& v) {
        return static_cast<double>(v.tv_sec) + static_cast<double>(v.tv_usec) * 1e-6;
    };
    std::fprintf(stderr, "%d won in %.0f s, %.1f s of CPU\n", wins.load(), Since(start),
                 seconds(used.ru_utime) + seconds(used.ru_stime));
    if (!WriteLists(o, won)) {
        std::fprintf(stderr, "could not write the lists\n");
        return 1;
    }
    return wins > 0 ? 0 : 1;
}
