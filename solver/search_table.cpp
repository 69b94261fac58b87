#include "solver/search_table.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <tuple>
#include <utility>

#include "games/catalogue.h"

namespace cw {

namespace {

uint64_t Mix(uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

// Two independent 64-bit hashes of a byte run: 128 bits, so that a search of millions of
// positions never takes two different ones for the same.
Fingerprint HashBytes(const uint8_t* data, std::size_t n, uint64_t salt) {
    uint64_t a = 0x9e3779b97f4a7c15ULL ^ salt ^ n;
    uint64_t b = 0x632be59bd9b4e019ULL + salt * 31 + n;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, data + i, 8);
        a = Mix(a ^ w) + 0x165667b19e3779f9ULL;
        b = Mix(b + w * 0x85ebca77c2b2ae63ULL) ^ (b >> 29);
    }
    uint64_t tail = 0;
    for (std::size_t k = 0; i + k < n; ++k) tail |= uint64_t{data[i + k]} << (8 * k);
    a = Mix(a ^ tail ^ 0xa0761d6478bd642fULL);
    b = Mix(b + tail * 0xe7037ed1a0b428dbULL);
    return {a, b};
}

// Calls visit with each index of PileLayoutFields from First on, as a constant.
template <std::size_t First = 0, class Visit>
void EachLayoutField(Visit&& visit) {
    constexpr std::size_t count = std::tuple_size_v<decltype(PileLayoutFields)> - First;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (visit(std::integral_constant<std::size_t, First + I>{}), ...);
    }
    (std::make_index_sequence<count>{});
}

constexpr int HeaderBytes = 4;
constexpr uint8_t FaceUpBit = 1;
constexpr uint8_t DisabledBit = 2;
constexpr uint8_t ShownBit = 4;

}  // namespace

SearchTable::SearchTable(const Table& position) {
    Size size = position.host.TableSize();
    silent.host.SizeTable(size.width, size.height);
    static_cast<Position&>(table) = position;
}

PositionCoder::PositionCoder(const Position& t) : pileTotal_(t.PileTotal) {
    if (t.game && t.game->gathering == Gathering::Waste && t.WastePile >= 1 &&
        t.WastePile <= t.PileTotal)
        discardPile_ = t.WastePile;
    if (t.game && t.game->solver.tableauAlikeWithoutStock && t.StockPile >= 1 &&
        t.StockPile <= t.PileTotal && t.FirstTableau >= 1 && t.LastTableau <= t.PileTotal) {
        alikeStock_ = t.StockPile;
        alikeFirst_ = t.FirstTableau;
        alikeLast_ = t.LastTableau;
    }
    if (t.game)
        for (const PileSpan& s : t.game->solver.interchangeable)
            if (s.first >= 1 && s.last > s.first && s.last <= t.PileTotal)
                groups_.emplace_back(s.first, s.last);
}

PositionCoder::Fields PositionCoder::FieldsOf(const Pile& s) {
    return std::apply([&](auto... field) { return Fields{s.*field...}; }, PileLayoutFields);
}

bool PositionCoder::SameRules(const Fields& a, const Fields& b) {
    bool same = true;
    EachLayoutField<FirstPileRuleField>([&](auto k) { same &= std::get<k>(a) == std::get<k>(b); });
    return same;
}

bool PositionCoder::Matches(const Position& t, const Layout& layout) const {
    // Without early exits: nearly always every field matches, and the compare runs for every
    // action the search tries.
    int differ = 0;
    for (int p = 1; p <= pileTotal_; ++p) {
        const Pile& s = t.PileAt(p);
        const Fields& f = layout[static_cast<std::size_t>(p)];
        EachLayoutField([&](auto k) {
            differ |= static_cast<int>(s.*std::get<k>(PileLayoutFields)) ^
                      static_cast<int>(std::get<k>(f));
        });
    }
    return differ == 0;
}

int PositionCoder::FieldsIndex(const Position& t) {
    // Play seldom changes these fields: the layout of the last position is nearly always it.
    if (last_ < layouts_.size() && Matches(t, layouts_[last_])) return static_cast<int>(last_);
    for (std::size_t i = 0; i < layouts_.size(); ++i)
        if (Matches(t, layouts_[i])) {
            last_ = i;
            return static_cast<int>(i);
        }
    Layout layout(static_cast<std::size_t>(pileTotal_) + 1);
    for (int p = 1; p <= pileTotal_; ++p)
        layout[static_cast<std::size_t>(p)] = FieldsOf(t.PileAt(p));
    std::vector<int> cls(static_cast<std::size_t>(pileTotal_) + 1, -1);
    int next = 0;
    for (const auto& [first, last] : groups_) {
        for (int p = first; p <= last; ++p) {
            if (cls[static_cast<std::size_t>(p)] >= 0) continue;
            const Fields& f = layout[static_cast<std::size_t>(p)];
            int id = next++;
            for (int q = p; q <= last; ++q) {
                const Fields& g = layout[static_cast<std::size_t>(q)];
                if (SameRules(f, g) && cls[static_cast<std::size_t>(q)] < 0)
                    cls[static_cast<std::size_t>(q)] = id;
            }
        }
    }
    layouts_.push_back(std::move(layout));
    classes_.push_back(std::move(cls));
    last_ = layouts_.size() - 1;
    return static_cast<int>(last_);
}

void PositionCoder::Encode(const Position& t, PositionCode& out) {
    int layout = FieldsIndex(t);
    std::size_t size = HeaderBytes;
    for (int p = 1; p <= pileTotal_; ++p)
        size += 3 + 2 * static_cast<std::size_t>(t.PileAt(p).CardCount);
    out.resize(size);
    uint8_t* o = out.data();
    *o++ = static_cast<uint8_t>(std::clamp(t.RedealsDone, 0, 255));
    *o++ = static_cast<uint8_t>((t.GameOver ? 1 : 0) | (t.Menu.cmdReDeal.enabled ? 2 : 0));
    *o++ = static_cast<uint8_t>(layout & 0xff);
    *o++ = static_cast<uint8_t>(layout >> 8);
    for (int p = 1; p <= pileTotal_; ++p) {
        const Pile& pile = t.PileAt(p);
        auto down = static_cast<uint16_t>(pile.FaceDownCount);
        *o++ = static_cast<uint8_t>(pile.CardCount);
        *o++ = static_cast<uint8_t>(down & 0xff);
        *o++ = static_cast<uint8_t>(down >> 8);
        for (int j = 1; j <= pile.CardCount; ++j) {
            int card = pile.Cards[static_cast<std::size_t>(j)];
            const CardState& c = t.Lib.Card(card);
            *o++ = static_cast<uint8_t>(card);
            *o++ = static_cast<uint8_t>((c.faceUp ? FaceUpBit : 0) |
                                        (c.disabled ? DisabledBit : 0) | (c.shown ? ShownBit : 0));
        }
    }
}

void PositionCoder::Decode(Table& t, const PositionCode& code) const {
    t.Lib.SetDefaultValues();
    t.Lib.ClearTable();
    t.RedealsDone = code[0];
    t.GameOver = (code[1] & 1) != 0;
    t.Menu.cmdReDeal.enabled = (code[1] & 2) != 0;
    const Layout& layout = layouts_[static_cast<std::size_t>(code[2] | (code[3] << 8))];
    std::size_t i = HeaderBytes;
    for (int p = 1; p <= pileTotal_; ++p) {
        Pile& pile = t.PileAt(p);
        const Fields& f = layout[static_cast<std::size_t>(p)];
        EachLayoutField([&](auto k) { pile.*std::get<k>(PileLayoutFields) = std::get<k>(f); });
        int count = code[i];
        int oldCount = pile.CardCount;
        pile.CardCount = static_cast<int16_t>(count);
        pile.FaceDownCount = static_cast<int16_t>(code[i + 1] | (code[i + 2] << 8));
        i += 3;
        for (int j = 1; j <= count; ++j, i += 2) {
            int card = code[i];
            uint8_t flags = code[i + 1];
            pile.Cards[static_cast<std::size_t>(j)] = static_cast<int16_t>(card);
            t.Lib.SetCardStatus(card, (flags & FaceUpBit) != 0);
            t.Lib.SetCardDisabled(card, (flags & DisabledBit) != 0);
            t.Lib.AdjustCardBlocked(card, j < count);
            t.Lib.SetUser2(card, p);
            t.Lib.SetUser3(card, j);
            int x = pile.Left + (j - 1) * pile.StepX;
            int y = j <= pile.FaceDownCount
                        ? pile.Top + (j - 1) * pile.FanDown * t.FaceDownOffset
                        : pile.Top + pile.FaceDownCount * t.FaceDownOffset +
                              (j - pile.FaceDownCount - 1) * pile.FanDown * t.FaceUpOffset;
            t.Lib.DealCard(card, x, y);
            if ((flags & ShownBit) == 0) t.Lib.RemoveCard(card);
        }
        for (int j = count + 1; j <= oldCount; ++j) pile.Cards[static_cast<std::size_t>(j)] = 0;
    }
    ClearPlayState(t);
}

void ClearPlayState(Table& t) {
    t.UndoLog.clear();
    t.RedoLog.clear();
    t.Redoing = false;
    t.Drag = DragMode::None;
    t.DragCard = 0;
    t.TargetCard = 0;
    t.BlockCount = 0;
    t.LibDrag.Abort();
}

Fingerprint PositionCoder::Print(const PositionCode& code) const {
    const std::vector<int>& cls = classes_[static_cast<std::size_t>(code[2] | (code[3] << 8))];
    std::array<Fingerprint, MaxPiles + 1> parts{};
    std::size_t i = HeaderBytes;
    bool stockOut = false;
    for (int p = 1; p <= pileTotal_; ++p) {
        std::size_t n = 3 + 2 * std::size_t{code[i]};
        if (p == alikeStock_) stockOut = code[i] == 0;
        if (p == discardPile_ && code[i] > 1) {
            // Its count and top card: the cards below are those lying nowhere else.
            std::array<uint8_t, 5> head{code[i], code[i + 1], code[i + 2], code[i + n - 2],
                                        code[i + n - 1]};
            parts[static_cast<std::size_t>(p)] = HashBytes(head.data(), head.size(), 0);
        } else {
            parts[static_cast<std::size_t>(p)] = HashBytes(code.data() + i, n, 0);
        }
        i += n;
    }
    // With the stock out the tableau piles play alike where the record says so, if they share
    // their rules: their contents are sorted as a group's are.
    if (stockOut) {
        const Layout& layout = layouts_[static_cast<std::size_t>(code[2] | (code[3] << 8))];
        bool same = true;
        for (int p = alikeFirst_ + 1; p <= alikeLast_; ++p)
            same = same && SameRules(layout[static_cast<std::size_t>(p)],
                                     layout[static_cast<std::size_t>(alikeFirst_)]);
        if (same)
            std::sort(parts.begin() + alikeFirst_, parts.begin() + alikeLast_ + 1,
                      [](const Fingerprint& x, const Fingerprint& y) {
                          return x.a != y.a ? x.a < y.a : x.b < y.b;
                      });
    }
    // Within each class of alike piles the contents are sorted, so any order of them prints
    // the same; the other piles keep their places.
    if (!groups_.empty()) {
        std::array<std::pair<int, Fingerprint>, MaxPiles + 1> grouped{};
        int n = 0;
        for (int p = 1; p <= pileTotal_; ++p)
            if (cls[static_cast<std::size_t>(p)] >= 0)
                grouped[static_cast<std::size_t>(n++)] = {cls[static_cast<std::size_t>(p)],
                                                          parts[static_cast<std::size_t>(p)]};
        std::sort(grouped.begin(), grouped.begin() + n, [](const auto& x, const auto& y) {
            if (x.first != y.first) return x.first < y.first;
            if (x.second.a != y.second.a) return x.second.a < y.second.a;
            return x.second.b < y.second.b;
        });
        // Each class's sorted contents go back onto that class's piles in pile order.
        std::array<int, MaxPiles + 1> taken{};
        std::array<int, MaxPiles + 2> start{};
        for (int k = 0; k < n; ++k) ++start[static_cast<std::size_t>(grouped[k].first) + 1];
        for (int c = 1; c <= MaxPiles + 1; ++c) start[static_cast<std::size_t>(c)] += start[c - 1];
        for (int p = 1; p <= pileTotal_; ++p) {
            int c = cls[static_cast<std::size_t>(p)];
            if (c < 0) continue;
            int k = start[static_cast<std::size_t>(c)] + taken[static_cast<std::size_t>(c)]++;
            parts[static_cast<std::size_t>(p)] = grouped[static_cast<std::size_t>(k)].second;
        }
    }
    std::array<uint64_t, 2 * MaxPiles + 1> words{};
    words[0] = uint64_t{code[0]} | uint64_t{code[1]} << 8 | uint64_t{code[2]} << 16 |
               uint64_t{code[3]} << 24;
    for (int p = 1; p <= pileTotal_; ++p) {
        words[static_cast<std::size_t>(2 * p - 1)] = parts[static_cast<std::size_t>(p)].a;
        words[static_cast<std::size_t>(2 * p)] = parts[static_cast<std::size_t>(p)].b;
    }
    return HashBytes(reinterpret_cast<const uint8_t*>(words.data()),
                     sizeof(uint64_t) * static_cast<std::size_t>(2 * pileTotal_ + 1), 7);
}

std::size_t PositionCoder::Bytes() const {
    return layouts_.size() *
           (sizeof(Layout) + sizeof(Fields) * static_cast<std::size_t>(pileTotal_ + 1));
}

}  // namespace cw
