#include "solver/solver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <thread>

#include "core/move_input.h"
#include "core/piles.h"
#include "core/placement.h"
#include "games/catalogue.h"
#include "games/dispatch.h"
#include "solver/builder_knowledge.h"
#include "solver/search_table.h"
#include "solver/spider_knowledge.h"
#include "solver/state_set.h"
#include "solver/strategy_knowledge.h"

namespace cw {

namespace {

double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Can a press land on the card? Not when the card above it covers it wholly, as on a squared
// pile; read off the pile's fan rather than the layout, which a press by card never needs.
bool Pressable(const Table& t, int card) {
    if (!t.Lib.Card(card).shown || t.Lib.GetCardDisabled(card)) return false;
    const Pile& pile = t.PileAt(t.Lib.GetUser2(card));
    int k = t.Lib.GetUser3(card);
    if (k >= pile.CardCount) return true;
    // Where the pile puts its j-th card down from its top, face-down cards fanned apart by one
    // offset and face-up cards by the other.
    auto below = [&](int j) {
        int down = pile.FaceDownCount;
        return j > down ? down * t.FaceDownOffset + (j - down - 1) * pile.FanDown * t.FaceUpOffset
                        : (j - 1) * pile.FanDown * t.FaceDownOffset;
    };
    return pile.StepX > 0 || below(k + 1) > below(k);
}

void PlacePoint(const Table& t, int pile, int& x, int& y) {
    x = t.PileAt(pile).Left + 5;
    y = t.PileAt(pile).Top + 4;
}

bool OnPile(const Table& t, int card, int pile) {
    return card >= 1 && card <= t.CardTotal && pile >= 1 && pile <= t.PileTotal &&
           t.Lib.GetUser2(card) == pile;
}

// Lets go of what is held where it was pressed: over its own pile.
void ReleaseInPlace(Table& t) {
    if (t.Drag != DragMode::None) ReleaseOver(t, t.Lib.GetUser2(t.DragCard));
}

// Presses the card; true when that picked it up.
bool PickUp(Table& t, int card) {
    if (!Pressable(t, card)) return false;
    PressOnCard(t, card);
    if (t.Drag == DragMode::None || t.DragCard != card) {
        CancelDrag(t);
        return false;
    }
    return true;
}

constexpr int CoverWeight = 2;

// Loads the 8 bytes at p as one word.
uint64_t Word(const void* p) {
    uint64_t w;
    std::memcpy(&w, p, sizeof(w));
    return w;
}

// Whether two piles have the same head and cards, compared a word (four cards) at a time: a
// pile's slots above its count are always empty, so the last word's spare slots agree too.
bool SamePile(const Pile& a, const Pile& b) {
    static_assert(offsetof(Pile, Cards) == 24 && (MaxCards + 1) % 4 == 1,
                  "the words from the first card on end within the pile");
    const auto* x = reinterpret_cast<const unsigned char*>(&a);
    const auto* y = reinterpret_cast<const unsigned char*>(&b);
    uint64_t d = (Word(x) ^ Word(y)) | (Word(x + 8) ^ Word(y + 8)) | (Word(x + 16) ^ Word(y + 16));
    if (d != 0) return false;
    const auto end = 26 + 2 * static_cast<std::size_t>(b.CardCount);
    for (std::size_t i = 26; i < end; i += 8) d |= Word(x + i) ^ Word(y + i);
    return d == 0;
}

// A foundation begun with a rank other than the game's base can never be completed. In a game
// whose tableau cards only go home, a card over a lower card of its suit is stuck for good,
// and with it the card below. Either way the game is lost.
bool StuckForGood(const Table& t) {
    if (!t.game) return false;
    if (const int base = t.game->solver.foundationBase; base != 0)
        for (int f = t.FirstFoundation; f != 0 && f <= t.LastFoundation; ++f)
            if (t.PileAt(f).CardCount > 0 &&
                CardLibrary::GetCardValue(t.PileAt(f).Cards[1]) != base)
                return true;
    if (LiftsMakeARing(t)) return true;
    if (!t.game->solver.tableauOnlyGoesHome) return false;
    for (int p = t.FirstTableau; p != 0 && p <= t.LastTableau; ++p) {
        const Pile& pile = t.PileAt(p);
        std::array<int, 5> lowest{14, 14, 14, 14, 14};
        for (int j = 1; j <= pile.CardCount; ++j) {
            int card = pile.Cards[static_cast<std::size_t>(j)];
            auto suit = static_cast<std::size_t>(CardLibrary::GetCardSuit(card));
            int rank = CardLibrary::GetCardValue(card);
            if (rank > lowest[suit]) return true;
            lowest[suit] = std::min(lowest[suit], rank);
        }
    }
    return HomeOrderBroken(t);
}

// Cards lying over the cards that a foundation would take next, by the placement rules: each
// must move before its card can go home.
int CardsOverNextHome(Table& t) {
    std::array<bool, MaxCards + 1> wanted{};
    int over = 0;
    for (int f = t.FirstFoundation; f != 0 && f <= t.LastFoundation; ++f) {
        int top = TopCard(t, f);
        for (int p = 1; p <= t.PileTotal; ++p) {
            if (t.IsFoundation(p) || p == t.StockPile) continue;
            const Pile& pile = t.PileAt(p);
            for (int j = pile.CardCount; j >= 1; --j) {
                int card = pile.Cards[static_cast<std::size_t>(j)];
                if (wanted[static_cast<std::size_t>(card)]) continue;
                if (top != 0 ? CanPlaceCard(t, card, top) : EmptyPileTakes(t, f, card)) {
                    wanted[static_cast<std::size_t>(card)] = true;
                    over += pile.CardCount - j;
                }
            }
        }
    }
    return over;
}

// How promising a position looks: cards gathered first, then cards turned up, spaces, cards
// lying in sequence by the game's own placement rule or in suit, and no card lying on a lower
// card of its suit, which it would have to leave before that card can go home.
int Score(Table& t) {
    const Gathering where = GatheringOf(t);
    int score = 60 * GatheredCards(t, where);
    // Blocked cards matter where cards go home one by one; the stock's order is fixed.
    const bool homeByCard = t.game && where == Gathering::Foundations;
    const int inSuit = t.game ? t.game->solver.inSuitWorth : 2;
    if (homeByCard) score -= CoverWeight * CardsOverNextHome(t);
    if (t.game && t.StockPile != 0)
        score += t.game->solver.stockWorth * t.PileAt(t.StockPile).CardCount;
    if (t.game && t.CountsRedeals)
        score += t.game->solver.redealWorth * std::max(0, t.MaxShuffles - t.RedealsDone);
    for (int p = 1; p <= t.PileTotal; ++p) {
        if (HoldsGatheredCards(t, where, p)) continue;
        const Pile& pile = t.PileAt(p);
        bool tableau = t.IsTableau(p);
        if (pile.CardCount == 0) {
            if (p != t.StockPile && p != t.WastePile) score += tableau ? 8 : 4;
            continue;
        }
        std::array<int, 5> lowest{14, 14, 14, 14, 14};
        for (int j = 1; j <= pile.CardCount; ++j) {
            int card = pile.Cards[static_cast<std::size_t>(j)];
            int rank = CardLibrary::GetCardValue(card);
            int suit = CardLibrary::GetCardSuit(card);
            if (homeByCard && p != t.StockPile && rank > lowest[static_cast<std::size_t>(suit)])
                score -= 2;
            lowest[static_cast<std::size_t>(suit)] =
                std::min(lowest[static_cast<std::size_t>(suit)], rank);
            if (!tableau) continue;
            if (!t.Lib.GetCardStatus(card)) {
                score -= 10;
                continue;
            }
            if (j > 1) {
                int below = pile.Cards[static_cast<std::size_t>(j - 1)];
                if (!t.Lib.GetCardStatus(below)) continue;
                if (CanPlaceCard(t, card, below)) score += 3;
                if (CardLibrary::GetCardSuit(below) == suit &&
                    CardLibrary::GetCardValue(below) == rank + 1)
                    score += inSuit;
            }
        }
    }
    return score;
}

struct Child {
    SolverMove move;
    PositionCode code;
    int score = 0;
};

// A position met by the search: how it was reached, for the way back to the deal.
struct Node {
    uint32_t parent = 0;
    SolverMove move;
};

// A position waiting to be expanded; the most promising goes first, and among equals the
// newest, so that a line that keeps looking good is followed down as a depth-first search
// would. Depth first, every score counts as equal.
struct Open {
    int score = 0;
    uint64_t serial = 0;
    uint32_t node = 0;
    PositionCode code;
};

// The size a vector grows to when `more` elements join it, as the search grows it.
template <class T>
std::size_t GrownCapacity(const std::vector<T>& v, std::size_t more) {
    if (v.size() + more <= v.capacity()) return v.capacity();
    return std::max(v.capacity() * 2, v.size() + more);
}

// The new block a vector takes when `more` elements join it; 0 when it has room.
template <class T>
std::size_t GrowthBytes(const std::vector<T>& v, std::size_t more) {
    std::size_t next = GrownCapacity(v, more);
    return next == v.capacity() ? 0 : next * sizeof(T);
}

template <class T>
void Reserve(std::vector<T>& v, std::size_t more) {
    v.reserve(GrownCapacity(v, more));
}

struct OpenOrder {
    bool operator()(const Open& a, const Open& b) const {
        if (a.score != b.score) return a.score < b.score;
        return a.serial < b.serial;
    }
};

class Search {
public:
    Search(const Table& position, const SolverLimits& limits, SolverControl* control)
        : position_(position),
          limits_(limits),
          control_(control),
          work_(position),
          coder_(work_.table),
          seen_(limits.memoryBytes / 4 * 3),
          stuck_(position) {}

    SolverResult Run();

private:
    // Lays out the deal's position as the one open position of a search starting afresh.
    Open Start();
    // One pass of the beam; true when it never had to leave a position out for the width.
    // Narrow, it tries fewer moves where the game asks for it, and notes when it left one out.
    bool BeamPass(std::size_t width, double until, bool narrow);
    void Complete();
    bool OverTime(double seconds) const { return ThreadSeconds() - startCpu_ > seconds; }
    Table& T() { return work_.table; }
    void Restore(const PositionCode& code);
    bool Expand(const PositionCode& code);
    bool PlaySafeHome(const PositionCode& code);
    // After an action: a new position becomes a child; a win ends the search.
    void Consider(const PositionCode& from, const SolverMove& move);
    bool ShouldStop();
    // Marks the table to be set back when an action changed anything on it.
    void NoteChange() {
        if (!dirty_ && !Unchanged()) dirty_ = true;
    }
    // The position as Restore laid it out: setting the table back after an action is a copy,
    // and telling whether the action changed anything is a compare.
    void TakeSnapshot();
    void Reset();
    // What an action changed since Restore or Reset: nothing, only where cards lie and their
    // paint order (the same position to the code), or maybe the position itself.
    enum class Change { None, Layout, Position };
    // With `piles`, also which piles differ (bit 1 << pile), all of them where more changed.
    Change Compare(uint64_t* piles = nullptr) const;
    bool Unchanged() const { return Compare() == Change::None; }
    std::vector<SolverMove> PathTo(uint32_t node) const;
    bool Replays(const std::vector<SolverMove>& moves) const;
    // Every buffer the search holds, counted by what it has reserved, not what it fills.
    std::size_t BytesInUse() const {
        return seen_.Bytes() + open_.capacity() * sizeof(Open) + openBytes_ +
               nodes_.capacity() * sizeof(Node) + children_.capacity() * sizeof(Child) +
               childBytes_ + coder_.Bytes() +
               (layer_.capacity() + next_.capacity()) * sizeof(Open) + layerBytes_ +
               nextMoves_.capacity() * sizeof(SolverMove) + keep_.capacity() * sizeof(uint32_t);
    }

    const Table& position_;
    SolverLimits limits_;
    SolverControl* control_;
    SearchTable work_;
    PositionCoder coder_;
    StateSet seen_;
    StuckCards stuck_;
    std::vector<Node> nodes_;
    std::vector<Open> open_;
    std::size_t openBytes_ = 0;
    std::vector<Child> children_;
    std::size_t childBytes_ = 0;
    // A beam's positions at the depth it expands and at the next one; an entry of the next
    // names its parent node and move until it is kept.
    std::vector<Open> layer_;
    std::vector<Open> next_;
    std::vector<SolverMove> nextMoves_;
    std::vector<uint32_t> keep_;
    std::size_t layerBytes_ = 0;
    uint32_t current_ = 0;
    uint64_t serial_ = 0;
    PositionCode scratch_;
    PositionCode rootCode_;
    Position snapshot_;
    bool dirty_ = false;
    // In a beam pass of a game that asks for it: each card tries one empty pile, and a whole
    // pile none. narrowed_ notes that a move was left out, so that the pass proves nothing.
    bool narrow_ = false;
    bool narrowed_ = false;
    bool chance_ = false;
    bool found_ = false;
    StopReason stop_ = StopReason::None;
    std::vector<SolverMove> solution_;
    SolverResult result_;
    int bestScore_ = -1000000000;
    double startCpu_ = 0;
    uint64_t expanded_ = 0;
    uint64_t drawsSeen_ = 0;
};

void Search::Restore(const PositionCode& code) {
    coder_.Decode(T(), code);
    coder_.SetBase(code);
    work_.ClearResult();
    TakeSnapshot();
    dirty_ = false;
    drawsSeen_ = work_.random.Draws();
}

void Search::TakeSnapshot() {
    snapshot_ = T();
}

// Sets back only what an action can change, not the whole position: this runs after nearly
// every action the search tries, and a copy of the game's set-up with it cost a twentieth of the
// search's time.
void Search::Reset() {
    Table& t = T();
    t.Lib = snapshot_.Lib;
    // Each pile's head and its cards as far as either count reaches: a pile's slots above its
    // count are always empty, so the rest of each pile is the same already.
    constexpr std::size_t head = offsetof(Pile, Cards);
    for (std::size_t p = 1; p < t.Piles.size(); ++p) {
        Pile& a = t.Piles[p];
        const Pile& b = snapshot_.Piles[p];
        auto cards = static_cast<std::size_t>(std::max(a.CardCount, b.CardCount)) + 1;
        std::memcpy(static_cast<void*>(&a), &b, head + sizeof(int16_t) * cards);
    }
    t.RedealsDone = snapshot_.RedealsDone;
    t.GameOver = snapshot_.GameOver;
    t.Menu = snapshot_.Menu;
    ClearPlayState(t);
    work_.ClearResult();
    dirty_ = false;
    drawsSeen_ = work_.random.Draws();
}

Search::Change Search::Compare(uint64_t* piles) const {
    const Table& t = work_.table;
    const MenuEntry& r = snapshot_.Menu.cmdReDeal;
    if (t.RedealsDone != snapshot_.RedealsDone || t.GameOver != snapshot_.GameOver ||
        t.Menu.cmdReDeal.visible != r.visible || t.Menu.cmdReDeal.enabled != r.enabled ||
        work_.silent.events.result != SilentResult::Playing) {
        if (piles) *piles = ~uint64_t{0};
        return Change::Position;
    }
    // Every byte of each pile up to its top card, padding included: a difference the position
    // does not hold costs only a needless encoding. Equal counts are checked before the cards.
    constexpr std::size_t head = offsetof(Pile, Cards);
    static_assert(head == 24, "a pile's head is compared as three words");
    uint64_t differ = 0;
    for (std::size_t p = 1; p < t.Piles.size(); ++p) {
        const Pile& a = t.Piles[p];
        const Pile& b = snapshot_.Piles[p];
        if (!SamePile(a, b)) {
            if (!piles) return Change::Position;
            differ |= uint64_t{1} << p;
        }
    }
    if (differ == 0 && t.Lib.SameCards(snapshot_.Lib, t.CardTotal)) {
        if (piles) *piles = 0;
        return Change::None;
    }
    // The cards' faces and flags, which the code holds, apart from where they lie and their
    // paint order, which it does not. A card whose flags alone changed is rare: every pile is
    // then taken as changed. The flags are compared four bytes at once, blocked left out: it
    // follows from the piles.
    static_assert(offsetof(CardState, faceUp) == 0 && offsetof(CardState, disabled) == 1 &&
                  offsetof(CardState, blocked) == 2 && offsetof(CardState, shown) == 3);
    static const uint32_t flagMask = [] {
        std::array<uint8_t, 4> bytes{0xff, 0xff, 0, 0xff};
        uint32_t m = 0;
        std::memcpy(&m, bytes.data(), sizeof(m));
        return m;
    }();
    uint32_t flags = 0;
    for (int card = 1; card <= t.CardTotal; ++card) {
        uint32_t a = 0, b = 0;
        std::memcpy(&a, &t.Lib.Card(card), sizeof(a));
        std::memcpy(&b, &snapshot_.Lib.Card(card), sizeof(b));
        flags |= a ^ b;
    }
    if ((flags & flagMask) != 0) {
        if (piles) *piles = ~uint64_t{0};
        return Change::Position;
    }
    if (piles) *piles = differ;
    return differ != 0 ? Change::Position : Change::Layout;
}

std::vector<SolverMove> Search::PathTo(uint32_t node) const {
    std::vector<SolverMove> path;
    for (uint32_t n = node; n != 0; n = nodes_[n].parent) path.push_back(nodes_[n].move);
    std::reverse(path.begin(), path.end());
    return path;
}

bool Search::Replays(const std::vector<SolverMove>& moves) const {
    SearchTable fresh(position_);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (fresh.Won() || fresh.Lost()) return false;
        PlayMove(fresh.table, moves[i]);
    }
    return fresh.Won();
}

void Search::Consider(const PositionCode& from, const SolverMove& played) {
    Table& t = T();
    SolverMove move = played;
    if (move.kind != ActionKind::Drag && move.card != 0)
        move.toPile = static_cast<int16_t>(t.Lib.GetUser2(move.card));
    else if (move.kind == ActionKind::Press)
        move.toPile = move.fromPile;
    if (work_.random.Draws() != drawsSeen_) {
        drawsSeen_ = work_.random.Draws();
        // A move that shuffles cannot be foreseen: the search leaves it, and with it the
        // claim that nothing wins.
        chance_ = true;
        dirty_ = true;
        return;
    }
    if (work_.Won()) {
        dirty_ = true;
        std::vector<SolverMove> path = PathTo(current_);
        path.push_back(move);
        if (Replays(path)) {
            solution_ = std::move(path);
            found_ = true;
        } else {
            chance_ = true;
        }
        return;
    }
    uint64_t changed = 0;
    const Change change = Compare(&changed);
    if (change == Change::None) return;
    dirty_ = true;
    if (change == Change::Layout) return;
    coder_.EncodeNear(t, changed, scratch_);
    if (scratch_ == from) return;
    if (work_.Lost() || StuckForGood(t) || stuck_.Lost(t)) return;
    const std::size_t others = BytesInUse() - seen_.Bytes();
    seen_.SetRoom(limits_.memoryBytes > others ? limits_.memoryBytes - others : 0);
    switch (seen_.Add(coder_.PrintNear(scratch_, changed))) {
        case StateSet::Added::Known:
            return;
        case StateSet::Added::Full:
            stop_ = StopReason::Memory;
            return;
        case StateSet::Added::New:
            break;
    }
    ++result_.positions;
    result_.bestProgress = std::max(result_.bestProgress, GatheredCards(t));
    Child child{move, scratch_, Score(t)};
    if (child.score > bestScore_) {
        bestScore_ = child.score;
        uint32_t n = current_;
        while (n != 0 && nodes_[n].parent != 0) n = nodes_[n].parent;
        result_.guess = n == 0 ? move : nodes_[n].move;
    }
    std::size_t bytes = child.code.capacity();
    if (BytesInUse() + bytes + GrowthBytes(children_, 1) > limits_.memoryBytes) {
        stop_ = StopReason::Memory;
        return;
    }
    childBytes_ += bytes;
    children_.push_back(std::move(child));
}

// Tries every action on the position: presses on every card and place, drags of every
// card that can be picked up onto every pile whose top card takes it or that is empty, double
// clicks and the redeal button. The move input decides what each does.
bool Search::Expand(const PositionCode& code) {
    children_.clear();
    childBytes_ = 0;
    Restore(code);
    Table& t = T();
    const int piles = t.PileTotal;
    auto fresh = [&] {
        if (dirty_) Reset();
    };
    if (t.game->solver.homeNeverHurts && PlaySafeHome(code)) return !found_;
    // With the stock out, where the tableau piles then play alike, a card going to one empty
    // pile or another, or a whole pile going to an empty one, leaves the same position but for
    // the piles' order: one empty pile stands for all, and a whole pile stays where it is.
    const bool alike = t.game->solver.tableauAlikeWithoutStock && t.StockPile != 0 &&
                       t.PileAt(t.StockPile).CardCount == 0;
    // Of empty piles that play alike, one stands for all: an action on another of them leads
    // to a position that prints as one already met in this expansion.
    auto firstEmptyOfClass = [&](int q, uint64_t& seenClasses) {
        int c = coder_.ClassOf(code, q);
        if (c < 0) return true;
        uint64_t bit = uint64_t{1} << c;
        if (seenClasses & bit) return false;
        seenClasses |= bit;
        return true;
    };
    uint64_t pressedClasses = 0;
    for (int p = 1; p <= piles && !found_ && stop_ == StopReason::None; ++p) {
        fresh();
        const int count = t.PileAt(p).CardCount;
        if (count == 0) {
            if (!firstEmptyOfClass(p, pressedClasses)) continue;
            SolverMove m{ActionKind::Press, 0, static_cast<int16_t>(p), 0};
            PlayMove(t, m);
            Consider(code, m);
            continue;
        }
        // Below the top of the discard pile nothing answers a press.
        const int lowest = p == coder_.DiscardPile() ? count : 1;
        for (int k = count; k >= lowest && !found_ && stop_ == StopReason::None; --k) {
            fresh();
            int card = t.PileAt(p).Cards[static_cast<std::size_t>(k)];
            bool faceUp = t.Lib.GetCardStatus(card);
            bool pressable = Pressable(t, card);
            // Played by clicking, a press that picks nothing up was the whole move: a drag
            // from the same point would only press again.
            bool dragsFromHere = !t.ClickInput;
            if (pressable && (k == count ? (!faceUp || t.ClickInput) : (t.ClickInput && faceUp))) {
                SolverMove m{ActionKind::Press, static_cast<int16_t>(card), static_cast<int16_t>(p),
                             0};
                bool pickedUp = false;
                if (PlayMove(t, m, &pickedUp)) Consider(code, m);
                dragsFromHere = dragsFromHere || pickedUp;
                fresh();
            }
            if (!faceUp) continue;
            if (k == count && t.FirstFoundation != 0 && !found_) {
                SolverMove m{ActionKind::DoubleClick, static_cast<int16_t>(card),
                             static_cast<int16_t>(p), 0};
                if (PlayMove(t, m)) Consider(code, m);
                fresh();
            }
            int q = 1;
            uint64_t targetClasses = 0;
            bool spaceTried = false;
            while (dragsFromHere && q <= piles && !found_ && stop_ == StopReason::None) {
                fresh();
                if (!pressable) break;
                if (!PickUp(t, card)) {
                    NoteChange();
                    break;
                }
                // In the games played by clicking, the press itself may have moved cards.
                if (t.ClickInput) NoteChange();
                // Only the piles whose top card the rule lets it onto, and the empty ones that
                // take it: a drop that does not fit goes on to a neighbour, which is tried on
                // its own.
                for (; q <= piles; ++q) {
                    if (q == p) continue;
                    // An empty pile only where the drop would keep the card there.
                    if (t.PileAt(q).CardCount == 0) {
                        if ((narrow_ || alike) && (k == 1 || spaceTried)) {
                            narrowed_ = narrowed_ || !alike;
                            continue;
                        }
                        if (DropKeeps(t, q, 0) && firstEmptyOfClass(q, targetClasses)) {
                            spaceTried = true;
                            break;
                        }
                        continue;
                    }
                    t.TargetCard = TopCard(t, q);
                    if (CanPlace(t)) break;
                }
                if (q > piles) {
                    CancelDrag(t);
                    NoteChange();
                    break;
                }
                SolverMove m{ActionKind::Drag, static_cast<int16_t>(card), static_cast<int16_t>(p),
                             static_cast<int16_t>(q)};
                ReleaseOver(t, q);
                Consider(code, m);
                ++q;
            }
        }
    }
    if (!found_ && stop_ == StopReason::None && t.Menu.cmdReDeal.visible) {
        fresh();
        SolverMove m{ActionKind::ReDeal, 0, 0, 0};
        if (PlayMove(t, m)) Consider(code, m);
    }
    return !found_;
}

// Where a card going home never does worse, the first move that takes one home is the
// position's only child: the record's proof says the others lead to no win it misses.
bool Search::PlaySafeHome(const PositionCode& code) {
    Table& t = T();
    const int gathered = GatheredCards(t);
    // The stock's or the waste's top card dragged onto each foundation: which drop the rules
    // take is for the move input to say.
    for (int p : {t.StockPile, t.WastePile}) {
        const int card = p != 0 ? TopCard(t, p) : 0;
        for (int f = t.FirstFoundation; card != 0 && f != 0 && f <= t.LastFoundation; ++f) {
            if (dirty_) Reset();
            SolverMove m{ActionKind::Drag, static_cast<int16_t>(card), static_cast<int16_t>(p),
                         static_cast<int16_t>(f)};
            const bool played = PlayMove(t, m);
            NoteChange();
            if (!played || GatheredCards(t) <= gathered || StuckForGood(t)) continue;
            Consider(code, m);
            return true;
        }
    }
    if (dirty_) Reset();
    return false;
}

bool Search::ShouldStop() {
    if (stop_ != StopReason::None) return true;
    if (control_) {
        while (control_->paused.load() && !control_->cancel.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (control_->cancel.load()) {
            stop_ = StopReason::Cancelled;
            return true;
        }
    }
    if ((expanded_ & 31) == 0 && ThreadSeconds() - startCpu_ > limits_.cpuSeconds) {
        stop_ = StopReason::Time;
        return true;
    }
    if (BytesInUse() > limits_.memoryBytes) {
        stop_ = StopReason::Memory;
        return true;
    }
    return false;
}

Open Search::Start() {
    seen_.Clear();
    nodes_.clear();
    nodes_.push_back({});
    Open root;
    root.code = rootCode_;
    seen_.Add(coder_.Print(root.code));
    return root;
}

bool Search::BeamPass(std::size_t width, double until, bool narrow) {
    narrow_ = narrow;
    narrowed_ = false;
    layer_.clear();
    layerBytes_ = 0;
    Open root = Start();
    layerBytes_ += root.code.capacity();
    layer_.push_back(std::move(root));
    bool whole = true;
    const auto better = [](const Open& a, const Open& b) {
        return a.score != b.score ? a.score > b.score : a.serial < b.serial;
    };
    while (!layer_.empty() && !found_) {
        next_.clear();
        nextMoves_.clear();
        for (Open& here : layer_) {
            if (ShouldStop() || OverTime(until)) return false;
            current_ = here.node;
            ++expanded_;
            if (!Expand(here.code) || stop_ != StopReason::None) return false;
            if (BytesInUse() + GrowthBytes(next_, children_.size()) +
                    GrowthBytes(nextMoves_, children_.size()) >
                limits_.memoryBytes) {
                stop_ = StopReason::Memory;
                return false;
            }
            for (Child& c : children_) {
                layerBytes_ += c.code.capacity();
                next_.push_back({c.score, serial_++, current_, std::move(c.code)});
                nextMoves_.push_back(c.move);
            }
            children_.clear();
            childBytes_ = 0;
            result_.peakBytes = std::max(result_.peakBytes, BytesInUse());
        }
        // Keeps the best, their moves beside them; the order of the rest does not matter.
        if (GrowthBytes(keep_, next_.size()) + BytesInUse() > limits_.memoryBytes) {
            stop_ = StopReason::Memory;
            return false;
        }
        std::vector<uint32_t>& order = keep_;
        order.resize(next_.size());
        for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
        if (order.size() > width) {
            whole = false;
            std::nth_element(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(width),
                             order.end(),
                             [&](uint32_t a, uint32_t b) { return better(next_[a], next_[b]); });
            order.resize(width);
        }
        if (GrowthBytes(nodes_, order.size()) + BytesInUse() > limits_.memoryBytes) {
            stop_ = StopReason::Memory;
            return false;
        }
        Reserve(nodes_, order.size());
        layer_.clear();
        layerBytes_ = 0;
        for (uint32_t i : order) {
            Open& o = next_[i];
            nodes_.push_back({o.node, nextMoves_[i]});
            o.node = static_cast<uint32_t>(nodes_.size() - 1);
            layerBytes_ += o.code.capacity();
            layer_.push_back(std::move(o));
        }
        next_.clear();
        nextMoves_.clear();
    }
    layer_.clear();
    layerBytes_ = 0;
    return whole && !found_;
}

void Search::Complete() {
    narrow_ = false;
    Open root = Start();
    openBytes_ = root.code.capacity();
    open_.push_back(std::move(root));
    const OpenOrder byKey;
    const SearchOrder order = T().game->solver.order;
    while (!open_.empty() && !found_) {
        if (ShouldStop()) break;
        std::pop_heap(open_.begin(), open_.end(), byKey);
        Open top = std::move(open_.back());
        open_.pop_back();
        openBytes_ -= top.code.capacity();
        current_ = top.node;
        ++expanded_;
        if (!Expand(top.code)) break;
        if (stop_ != StopReason::None) break;
        // Room for the children in the queue and the tree, reserved here so that no buffer
        // doubles past the cap: while one grows, its old and new blocks are both held.
        const std::size_t growth =
            GrowthBytes(nodes_, children_.size()) + GrowthBytes(open_, children_.size());
        if (BytesInUse() + growth > limits_.memoryBytes) {
            stop_ = StopReason::Memory;
            break;
        }
        Reserve(nodes_, children_.size());
        Reserve(open_, children_.size());
        // The best child is pushed last, so it is the newest: first among equals.
        std::stable_sort(children_.begin(), children_.end(),
                         [](const Child& a, const Child& b) { return a.score > b.score; });
        for (std::size_t i = children_.size(); i-- > 0;) {
            Child& c = children_[i];
            nodes_.push_back({current_, c.move});
            // A detour is each step down the list of children, best first.
            int key = order == SearchOrder::BestFirst ? c.score
                      : order == SearchOrder::DepthFirst
                          ? 0
                          : top.score - static_cast<int>(std::min<std::size_t>(i, 1000));
            Open next{key, serial_++, static_cast<uint32_t>(nodes_.size() - 1), std::move(c.code)};
            openBytes_ += next.code.capacity();
            open_.push_back(std::move(next));
            std::push_heap(open_.begin(), open_.end(), byKey);
        }
        children_.clear();
        childBytes_ = 0;
        result_.peakBytes = std::max(result_.peakBytes, BytesInUse());
    }
}

SolverResult Search::Run() {
    startCpu_ = ThreadSeconds();
    Table& t = T();
    if (t.GameOver || !t.game) return result_;
    result_.positions = 1;
    result_.bestProgress = GatheredCards(t);
    // The table holds the deal's position only until the first expansion lays out another.
    coder_.Encode(t, rootCode_);
    const SolverData& data = t.game->solver;
    // A pass that never left a position out searched everything: it settles the deal as the
    // complete search would.
    bool exhausted = false;
    if (data.beamWidth > 0) {
        const double until = limits_.cpuSeconds * data.beamShare;
        std::size_t width = static_cast<std::size_t>(data.beamWidth);
        bool narrow = data.beamSkipsSpaces;
        while (!found_ && stop_ == StopReason::None && !OverTime(until)) {
            if (!BeamPass(width, until, narrow)) {
                width *= 4;
                continue;
            }
            if (!narrowed_) {
                exhausted = true;
                break;
            }
            // Everything the narrowed moves reach fitted the beam: at the same width with every
            // move, it may all fit again and settle the deal.
            narrow = false;
        }
    }
    if (!found_ && stop_ == StopReason::None && OverTime(limits_.cpuSeconds))
        stop_ = StopReason::Time;
    if (!found_ && !exhausted && stop_ == StopReason::None) Complete();
    result_.peakBytes = std::max(result_.peakBytes, BytesInUse());
    if (found_) {
        result_.verdict = Verdict::Winnable;
        result_.moves = std::move(solution_);
        result_.guess = result_.moves.front();
    } else if (stop_ != StopReason::None) {
        result_.stop = stop_;
    } else if (chance_) {
        result_.stop = StopReason::Chance;
    } else {
        result_.verdict = Verdict::Lost;
        result_.guess.reset();
    }
    return result_;
}

}  // namespace

bool PlayMove(Table& t, const SolverMove& m, bool* pickedUp) {
    switch (m.kind) {
        case ActionKind::Drag: {
            if (!OnPile(t, m.card, m.fromPile) || m.toPile < 1 || m.toPile > t.PileTotal)
                return false;
            if (!PickUp(t, m.card)) return false;
            ReleaseOver(t, m.toPile);
            return true;
        }
        case ActionKind::Press:
        case ActionKind::DoubleClick: {
            if (m.card == 0) {
                // A press on the bare table: the games' hooks read where it lies.
                if (m.fromPile < 1 || m.fromPile > t.PileTotal) return false;
                int x = 0, y = 0;
                PlacePoint(t, m.fromPile, x, y);
                MousePress(t, MouseButton::Left, x, y);
                MouseRelease(t, MouseButton::Left, x, y);
                return true;
            }
            if (!OnPile(t, m.card, m.fromPile) || !Pressable(t, m.card)) return false;
            PressOnCard(t, m.card);
            if (pickedUp) *pickedUp = t.Drag != DragMode::None;
            ReleaseInPlace(t);
            // The second press of a double click, as the window passes it on: a press again
            // where a game played by clicking has no foundations, else a double click.
            if (m.kind == ActionKind::DoubleClick) {
                if (t.ClickInput && t.FirstFoundation == 0)
                    PressOnCard(t, m.card);
                else
                    DoubleClickOn(t, m.card);
                ReleaseInPlace(t);
            }
            return true;
        }
        case ActionKind::ReDeal:
            if (!t.Menu.cmdReDeal.visible || !t.Menu.cmdReDeal.enabled) return false;
            ReDealClicked(t);
            return true;
    }
    return false;
}

SolverResult Solve(const Table& position, const SolverLimits& limits, SolverControl* control) {
    Search search(position, limits, control);
    return search.Run();
}

}  // namespace cw
