#include "core/rule_codes.h"
#include "games/catalogue.h"
#include "games/deal_support.h"

namespace cw {
namespace {

// Rule codes are given by name: a bare number where a pile's rule or a game's rule goes must
// not compile, so that no rule is ever set from a number whose meaning the reader must look up.
template <typename T>
concept GivesDropRule = requires(Table& t, T v) {
    SetPile(t, 1, PileArea{}, PileRules{.dropRule = v});
};
template <typename T>
concept GivesEmptyRank = requires(Table& t, T v) {
    SetPile(t, 1, PileArea{}, PileRules{.emptyRank = v});
};
template <typename T>
concept GivesEmptyMark = requires(Table& t, T v) {
    SetPile(t, 1, PileArea{}, PileRules{.emptyMark = v});
};
template <typename T>
concept GivesPileSpecRule = requires(Table& t, T v) {
    SetPile(t, 1, PileSpec{.dropRule = v});
};
template <typename T>
concept GivesSequenceRule = requires(T v) {
    GameConfig{.sequenceRule = v};
};

static_assert(GivesDropRule<DropRule> && !GivesDropRule<int>);
static_assert(GivesEmptyRank<EmptyRank> && !GivesEmptyRank<int>);
static_assert(GivesEmptyMark<EmptyMark> && !GivesEmptyMark<int>);
static_assert(GivesPileSpecRule<DropRule> && !GivesPileSpecRule<int>);
static_assert(GivesSequenceRule<SequenceRule> && !GivesSequenceRule<int>);
// Nor does one kind of code pass for another.
static_assert(!GivesDropRule<SequenceRule> && !GivesEmptyRank<EmptyMark>);

}  // namespace
}  // namespace cw
