#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/silent_table.h"
#include "core/table.h"

namespace cw {

// A silent table of the search's own holding a copy of a table's position: a win or a loss
// there is only noted, and its host reports the size of the table the position came from.
struct SearchTable {
    explicit SearchTable(const Table& position);
    SilentTable silent;
    Table& table = silent.table;
    RandomSource& random = silent.random;
    bool Won() const { return silent.events.result == SilentResult::Won; }
    bool Lost() const { return silent.events.result == SilentResult::Lost; }
    void ClearResult() { silent.events.result = SilentResult::Playing; }
};

// Empties the move logs and lets go of anything held: a position as a search starts from it.
void ClearPlayState(Table& t);

// A position written as bytes: what the rules read from a table, and nothing they do not.
using PositionCode = std::vector<uint8_t>;

struct Fingerprint {
    uint64_t a = 0;
    uint64_t b = 0;
    bool operator==(const Fingerprint&) const = default;
};

// The fields of a pile that play changes seldom: its place, then its fan and rules from
// FirstPileRuleField on, which the piles of a group must share to be interchangeable.
inline constexpr auto PileLayoutFields = std::tuple{
    &Pile::Left,    &Pile::Top,       &Pile::DropRight, &Pile::DropBottom, &Pile::StepX,
    &Pile::FanDown, &Pile::EmptyMark, &Pile::EmptyRank, &Pile::DropRule,   &Pile::AutoSource};
inline constexpr std::size_t FirstPileRuleField = 4;

// Writes positions of one game as codes and lays codes out on a table again. Pile fields that
// play changes seldom (marks, rules) are kept once in a list, the code naming the entry.
class PositionCoder {
public:
    explicit PositionCoder(const Position& t);
    void Encode(const Position& t, PositionCode& out);
    // The position a search expands: the prints of the positions an action on it leads to
    // (PrintNear) hash again only the piles that the action changed.
    void SetBase(const PositionCode& code);
    // Equal to Print(code), hashing only the piles whose bytes differ from the base's.
    Fingerprint PrintNear(const PositionCode& code) const;
    // Encode and Print of a position whose piles are the base's but for those with their bit
    // (1 << pile) set in `changed`: the others are copied from the base, hash and all.
    void EncodeNear(const Position& t, uint64_t changed, PositionCode& out);
    Fingerprint PrintNear(const PositionCode& code, uint64_t changed) const;
    // Lays the position out as a saved game is restored: piles in number order, each card at
    // the place its pile gives it; the move logs and drag state start empty.
    void Decode(Table& t, const PositionCode& code) const;
    // The same for positions that differ only in the order of interchangeable piles.
    Fingerprint Print(const PositionCode& code) const;
    // The class of alike piles that pile p of the position belongs to; -1 when it plays alike
    // with no other. Two empty piles of one class are one place to the print: whatever lands on
    // either leaves positions that print the same.
    int ClassOf(const PositionCode& code, int p) const {
        return classes_[static_cast<std::size_t>(code[2] | (code[3] << 8))]
                       [static_cast<std::size_t>(p)];
    }
    std::size_t Bytes() const;
    // The game's discard pile, whose order below the top plays no part; 0 when it has none.
    int DiscardPile() const { return discardPile_; }

private:
    // A pile's values of PileLayoutFields, in that order.
    using Fields = decltype(std::apply(
        [](auto... field) { return std::tuple<std::remove_cvref_t<decltype(Pile{}.*field)>...>{}; },
        PileLayoutFields));
    using Layout = std::vector<Fields>;
    static Fields FieldsOf(const Pile& pile);
    static bool SameRules(const Fields& a, const Fields& b);
    // Where each pile's bytes start in a code, and a hash of each pile's bytes.
    struct Parts {
        std::array<uint16_t, MaxPiles + 2> start{};
        std::array<Fingerprint, MaxPiles + 1> hash{};
    };
    // A pile's layout fields as the bytes of its head, the counts that play changes cleared.
    using LayoutWords = std::array<uint64_t, 3>;
    static LayoutWords WordsOf(const Pile& pile);
    uint8_t* EncodeHeader(const Position& t, uint8_t* o);
    static uint8_t* EncodePile(const Position& t, int p, uint8_t* o);
    bool Matches(const Position& t, std::size_t layout) const;
    int FieldsIndex(const Position& t);
    void Locate(const PositionCode& code, Parts& parts) const;
    Fingerprint PartHash(const PositionCode& code, int pile, std::size_t at) const;
    Fingerprint Combine(const PositionCode& code, const Parts& parts) const;

    int pileTotal_;
    int discardPile_ = 0;
    // The stock and the tableau whose piles play alike once the stock is out; 0 for none.
    int alikeStock_ = 0;
    int alikeFirst_ = 0;
    int alikeLast_ = 0;
    std::vector<std::pair<int, int>> groups_;
    std::vector<Layout> layouts_;
    // Each layout's piles as WordsOf gives them, in one block: the compare after every action.
    std::vector<LayoutWords> layoutWords_;
    Parts base_;
    PositionCode baseCode_;
    // The odd multipliers of Combine: one per pile, then one per class of alike piles, and the
    // last for a tableau whose piles play alike once the stock is out.
    std::array<Fingerprint, 2 * MaxPiles + 3> weights_{};
    std::size_t last_ = 0;
    // For each layout, each pile's class: piles of one group with the same rules share it.
    std::vector<std::vector<int>> classes_;
};

}  // namespace cw
