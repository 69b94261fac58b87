/*
 * Turns a position into a short byte code, turns the code back into a laid-out table, and reduces
 * a code to a 128-bit print by which a search recognises positions it has met. A code is a
 * four-byte header followed by the piles in number order; a print hashes each pile's bytes on its
 * own and adds the results up with multipliers, which lets interchangeable piles swap places
 * without changing it. Layout fields stay in a list inside the coder and the code carries only an
 * index, so a code must be read by the coder that wrote it. Once SetBase has stored a position,
 * EncodeNear and PrintNear reuse its bytes and hashes for the piles that did not change.
 */
#include "solver/search_table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <tuple>
#include <utility>

#include "games/catalogue.h"

namespace cw {

namespace {

// Each step can be undone (a shift folded in by xor, a multiplication by an odd number), so
// different inputs give different outputs. Zero maps to zero.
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
    // The length enters both starting values. Without it, runs that differ only in trailing zero
    // bytes could end in the same tail word and hash alike.
    uint64_t a = 0x9e3779b97f4a7c15ULL ^ salt ^ n;
    uint64_t b = 0x632be59bd9b4e019ULL + salt * 31 + n;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        // Copying through memcpy allows a read at any alignment, which is needed because piles
        // start at arbitrary offsets in a code.
        std::memcpy(&w, data + i, 8);
        a = Mix(a ^ w) + 0x165667b19e3779f9ULL;
        b = Mix(b + w * 0x85ebca77c2b2ae63ULL) ^ (b >> 29);
    }
    // The last 0 to 7 bytes, packed low byte first. For n = 13 the loop above takes 8 bytes and
    // this takes 5, with shifts from 0 to 32. The two closing mixes run even when nothing is left
    // over.
    uint64_t tail = 0;
    for (std::size_t k = 0; i + k < n; ++k) tail |= uint64_t{data[i + k]} << (8 * k);
    a = Mix(a ^ tail ^ 0xa0761d6478bd642fULL);
    b = Mix(b + tail * 0xe7037ed1a0b428dbULL);
    return {a, b};
}

// Calls visit with each index of PileLayoutFields from First on, as a constant.
template <std::size_t First = 0, class Visit>
void EachLayoutField(Visit&& visit) {
    // With First = 4 and ten fields the count is 6, and visit gets 4 to 9. The indices arrive as
    // types, so the visitor can use them as the argument of std::get.
    constexpr std::size_t count = std::tuple_size_v<decltype(PileLayoutFields)> - First;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (visit(std::integral_constant<std::size_t, First + I>{}), ...);
    }
    (std::make_index_sequence<count>{});
}

// Redeals done, a byte of flags, then the layout index in two bytes, low byte first.
constexpr int HeaderBytes = 4;
constexpr uint8_t FaceUpBit = 1;
constexpr uint8_t DisabledBit = 2;
constexpr uint8_t ShownBit = 4;
// Set on a pile's count when its cards' flags are the usual ones and left out of the code.
constexpr uint8_t UsualBit = 0x80;
static_assert(MaxCards < UsualBit, "a pile's count leaves the bit free");

// The blocked flag is not stored: Decode works it out again from the card's place in its pile.
uint8_t FlagsOf(const CardState& c) {
    return static_cast<uint8_t>((c.faceUp ? FaceUpBit : 0) | (c.disabled ? DisabledBit : 0) |
                                (c.shown ? ShownBit : 0));
}

// The bytes of a pile in a code, from the first byte of its count.
std::size_t PileBytes(uint8_t countByte) {
    // Three bytes of counts, then one byte per card, and one more per card when the flags are
    // written out. A count byte of 0x85 means 5 cards in 8 bytes; 0x05 means 5 cards in 13 bytes.
    auto count = static_cast<std::size_t>(countByte & ~UsualBit);
    return 3 + ((countByte & UsualBit) != 0 ? count : 2 * count);
}

// Shown, enabled, and face up above the pile's face-down cards.
uint8_t UsualFlags(int j, int down) {
    // j counts from 1 at the bottom of the pile. With down = 2, cards 1 and 2 are expected face
    // down and card 3 face up.
    return static_cast<uint8_t>(ShownBit | (j > down ? FaceUpBit : 0));
}

}  // namespace

SearchTable::SearchTable(const Table& position) {
    Size size = position.host.TableSize();
    silent.host.SizeTable(size.width, size.height);
    // Only the Position part is assigned, so the table keeps its own silent host.
    static_cast<Position&>(table) = position;
}

PositionCoder::PositionCoder(const Position& t) : pileTotal_(t.PileTotal) {
    // The lowest bit is set to make the multipliers odd: multiplying by an odd number modulo 2^64
    // loses nothing of a hash, while an even one would drop its top bits.
    for (std::size_t k = 0; k < weights_.size(); ++k)
        weights_[k] = {Mix(k + 0x9e3779b97f4a7c15ULL) | 1, Mix(k * 0xbf58476d1ce4e5b9ULL + 77) | 1};
    if (t.game && t.game->gathering == Gathering::Waste && t.WastePile >= 1 &&
        t.WastePile <= t.PileTotal)
        discardPile_ = t.WastePile;
    // Combine needs the stock and both ends of the tableau. If one of them is off the table,
    // alikeStock_ stays 0, which turns the rule off.
    if (t.game && t.game->solver.tableauAlikeWithoutStock && t.StockPile >= 1 &&
        t.StockPile <= t.PileTotal && t.FirstTableau >= 1 && t.LastTableau <= t.PileTotal) {
        alikeStock_ = t.StockPile;
        alikeFirst_ = t.FirstTableau;
        alikeLast_ = t.LastTableau;
    }
    // A span of one pile has nothing to swap with and is dropped, as is one that reaches past the
    // table's piles.
    if (t.game)
        for (const PileSpan& s : t.game->solver.interchangeable)
            if (s.first >= 1 && s.last > s.first && s.last <= t.PileTotal)
                groups_.emplace_back(s.first, s.last);
}

PositionCoder::Fields PositionCoder::FieldsOf(const Pile& s) {
    return std::apply([&](auto... field) { return Fields{s.*field...}; }, PileLayoutFields);
}

// The comparison starts at the fan, leaving out the four fields of place, since piles that can
// stand in for each other still lie in different spots.
bool PositionCoder::SameRules(const Fields& a, const Fields& b) {
    bool same = true;
    EachLayoutField<FirstPileRuleField>([&](auto k) { same &= std::get<k>(a) == std::get<k>(b); });
    return same;
}

// The head of a pile holds the layout fields and the two counts that play changes: its bytes,
// counts and padding masked out, are the layout fields in one compare of three words.
static_assert(offsetof(Pile, CardCount) == 8 && offsetof(Pile, FaceDownCount) == 14 &&
                  offsetof(Pile, AutoSource) == 22 && offsetof(Pile, Cards) == 24 &&
                  sizeof(Pile::AutoSource) == 1,
              "the pile's head changed: WordsOf masks it by these places");
static_assert(std::tuple_size_v<decltype(PileLayoutFields)> == 10,
              "every layout field lies in the head WordsOf reads");

PositionCoder::LayoutWords PositionCoder::WordsOf(const Pile& pile) {
    static const LayoutWords mask = [] {
        std::array<uint8_t, 24> bytes{};
        bytes.fill(0xff);
        // Bytes 8 and 9 are CardCount, 14 and 15 FaceDownCount, and 23 is the padding after the
        // one-byte AutoSource. Padding may hold anything, so leaving it in could make equal
        // layouts look different.
        for (std::size_t i : {8, 9, 14, 15, 23}) bytes[i] = 0;
        LayoutWords m{};
        std::memcpy(m.data(), bytes.data(), bytes.size());
        return m;
    }();
    LayoutWords w{};
    std::memcpy(w.data(), &pile, sizeof(w));
    for (std::size_t i = 0; i < w.size(); ++i) w[i] &= mask[i];
    return w;
}

bool PositionCoder::Matches(const Position& t, std::size_t layout) const {
    // Without early exits: nearly always every field matches, and the compare runs for every
    // action the search tries.
    const LayoutWords* want =
        layoutWords_.data() + layout * static_cast<std::size_t>(pileTotal_ + 1);
    // Differing bits pile up here over all piles; a single one leaves the result non-zero.
    uint64_t differ = 0;
    for (int p = 1; p <= pileTotal_; ++p) {
        LayoutWords w = WordsOf(t.PileAt(p));
        const LayoutWords& f = want[p];
        differ |= (w[0] ^ f[0]) | (w[1] ^ f[1]) | (w[2] ^ f[2]);
    }
    return differ == 0;
}

// Finds the position's layout in the list, or adds it. Entries are not removed or reordered, so an
// index written into an earlier code stays good. The three lists layouts_, layoutWords_ and
// classes_ must grow together, as one index serves them all.
int PositionCoder::FieldsIndex(const Position& t) {
    // Play seldom changes these fields: the layout of the last position is nearly always it.
    if (last_ < layouts_.size() && Matches(t, last_)) return static_cast<int>(last_);
    for (std::size_t i = 0; i < layouts_.size(); ++i)
        if (Matches(t, i)) {
            last_ = i;
            return static_cast<int>(i);
        }
    Layout layout(static_cast<std::size_t>(pileTotal_) + 1);
    // A blank entry for pile 0, which does not exist. It gives each layout pileTotal_ + 1 entries,
    // the stride by which Matches finds its block.
    layoutWords_.emplace_back();
    for (int p = 1; p <= pileTotal_; ++p) {
        layout[static_cast<std::size_t>(p)] = FieldsOf(t.PileAt(p));
        layoutWords_.push_back(WordsOf(t.PileAt(p)));
    }
    std::vector<int> cls(static_cast<std::size_t>(pileTotal_) + 1, -1);
    int next = 0;
    for (const auto& [first, last] : groups_) {
        // Each pile without a class opens one and takes in the later piles of the span with the
        // same rules. Rules A B A B on piles 1 to 4 give classes 0 1 0 1. A pile that matches no
        // other still gets an id of its own, and ids run on from one span to the next.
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

// Looking up the layout may add one to the list, which is why encoding changes the coder while
// decoding and printing leave it as it is.
uint8_t* PositionCoder::EncodeHeader(const Position& t, uint8_t* o) {
    int layout = FieldsIndex(t);
    *o++ = static_cast<uint8_t>(std::clamp(t.RedealsDone, 0, 255));
    *o++ = static_cast<uint8_t>((t.GameOver ? 1 : 0) | (t.Menu.cmdReDeal.enabled ? 2 : 0));
    *o++ = static_cast<uint8_t>(layout & 0xff);
    *o++ = static_cast<uint8_t>(layout >> 8);
    return o;
}

// Writes the pile at o, where 3 + 2 * its count bytes are free; returns where it ends.
uint8_t* PositionCoder::EncodePile(const Position& t, int p, uint8_t* o) {
    const Pile& pile = t.PileAt(p);
    const int count = pile.CardCount;
    const int down = pile.FaceDownCount;
    uint8_t* head = o;
    *o++ = static_cast<uint8_t>(count);
    *o++ = static_cast<uint8_t>(static_cast<uint16_t>(down) & 0xff);
    *o++ = static_cast<uint8_t>(static_cast<uint16_t>(down) >> 8);
    // Cards and flags are written in one walk, the flags just past the room for the cards. If they
    // prove usual, the returned end lies before them and the next pile overwrites them.
    uint8_t* flags = o + count;
    bool usual = true;
    for (int j = 1; j <= count; ++j) {
        int card = pile.Cards[static_cast<std::size_t>(j)];
        *o++ = static_cast<uint8_t>(card);
        uint8_t f = FlagsOf(t.Lib.Card(card));
        flags[j - 1] = f;
        usual &= f == UsualFlags(j, down);
    }
    // Nearly every pile shows its cards as its count of face-down cards says: its flags are
    // left out, which halves the code.
    if (usual) {
        *head |= UsualBit;
        return o;
    }
    return flags + count;
}

// The buffer is first sized as if each pile wrote out its flags, then cut to what was used.
// EncodePile does not check for room, so the first size must not be too small.
void PositionCoder::Encode(const Position& t, PositionCode& out) {
    std::size_t size = HeaderBytes;
    for (int p = 1; p <= pileTotal_; ++p)
        size += 3 + 2 * static_cast<std::size_t>(t.PileAt(p).CardCount);
    out.resize(size);
    uint8_t* o = EncodeHeader(t, out.data());
    for (int p = 1; p <= pileTotal_; ++p) o = EncodePile(t, p, o);
    out.resize(static_cast<std::size_t>(o - out.data()));
}

// Needs SetBase first. A pile whose bit is clear is copied without a look at the table, so a
// missing bit would put stale cards into the code. The header is written afresh, so a changed
// redeal count or game-over state needs no bit.
void PositionCoder::EncodeNear(const Position& t, uint64_t changed, PositionCode& out) {
    std::size_t size = HeaderBytes;
    for (int p = 1; p <= pileTotal_; ++p) {
        auto at = static_cast<std::size_t>(p);
        // Bit p stands for pile p: changed = 0b1010 marks piles 1 and 3. For the last pile,
        // start[at + 1] is the end of the code, which Locate stores as one extra entry.
        size += (changed >> p & 1) != 0 ? 3 + 2 * static_cast<std::size_t>(t.PileAt(p).CardCount)
                                        : base_.start[at + 1] - base_.start[at];
    }
    out.resize(size);
    uint8_t* o = EncodeHeader(t, out.data());
    for (int p = 1; p <= pileTotal_; ++p) {
        auto at = static_cast<std::size_t>(p);
        if ((changed >> p & 1) != 0) {
            o = EncodePile(t, p, o);
        } else {
            std::size_t n = base_.start[at + 1] - base_.start[at];
            std::memcpy(o, baseCode_.data() + base_.start[at], n);
            o += n;
        }
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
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
        // The layout fields go in before the cards, because each card's place is computed from the
        // pile's Left, Top and fan.
        EachLayoutField([&](auto k) { pile.*std::get<k>(PileLayoutFields) = std::get<k>(f); });
        int count = code[i] & ~UsualBit;
        bool usual = (code[i] & UsualBit) != 0;
        // Kept before the count is overwritten: the loop at the end of this pile needs it to clear
        // the slots that fall free.
        int oldCount = pile.CardCount;
        pile.CardCount = static_cast<int16_t>(count);
        pile.FaceDownCount = static_cast<int16_t>(code[i + 1] | (code[i + 2] << 8));
        i += 3;
        const std::size_t flagsAt = i + static_cast<std::size_t>(count);
        for (int j = 1; j <= count; ++j, ++i) {
            int card = code[i];
            uint8_t flags = usual ? UsualFlags(j, pile.FaceDownCount)
                                  : code[flagsAt + static_cast<std::size_t>(j - 1)];
            pile.Cards[static_cast<std::size_t>(j)] = static_cast<int16_t>(card);
            t.Lib.SetCardStatus(card, (flags & FaceUpBit) != 0);
            t.Lib.SetCardDisabled(card, (flags & DisabledBit) != 0);
            t.Lib.AdjustCardBlocked(card, j < count);
            t.Lib.SetUser2(card, p);
            t.Lib.SetUser3(card, j);
            int x = pile.Left + (j - 1) * pile.StepX;
            // Face-down cards are spaced by one offset and face-up cards by the other. With Top
            // 10, two cards face down, FanDown 1 and offsets of 5 and 20, four cards lie at 10,
            // 15, 20 and 40.
            int y = j <= pile.FaceDownCount
                        ? pile.Top + (j - 1) * pile.FanDown * t.FaceDownOffset
                        : pile.Top + pile.FaceDownCount * t.FaceDownOffset +
                              (j - pile.FaceDownCount - 1) * pile.FanDown * t.FaceUpOffset;
            t.Lib.DealCard(card, x, y);
            if ((flags & ShownBit) == 0) t.Lib.RemoveCard(card);
        }
        // The loop left i just past the cards; written-out flags must be stepped over to reach the
        // next pile's count.
        if (!usual) i += static_cast<std::size_t>(count);
        // Slots above the count must read 0: the search's pile compare and its reset both rely on
        // that and do not look beyond the counts.
        for (int j = count + 1; j <= oldCount; ++j) pile.Cards[static_cast<std::size_t>(j)] = 0;
    }
    ClearPlayState(t);
}

// Needed after Decode because a code holds neither logs nor drag state, so those of earlier play
// would otherwise remain. Search::Reset calls it for the same purpose.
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

// Piles differ in length, so their starts are found by walking from the header. If pile 1 has
// three cards with usual flags, start[1] is 4 and start[2] is 10.
void PositionCoder::Locate(const PositionCode& code, Parts& parts) const {
    std::size_t i = HeaderBytes;
    for (int p = 1; p <= pileTotal_; ++p) {
        parts.start[static_cast<std::size_t>(p)] = static_cast<uint16_t>(i);
        i += PileBytes(code[i]);
    }
    parts.start[static_cast<std::size_t>(pileTotal_) + 1] = static_cast<uint16_t>(i);
}

Fingerprint PositionCoder::PartHash(const PositionCode& code, int pile, std::size_t i) const {
    const int count = code[i] & ~UsualBit;
    // With one card or none there is no order to ignore, and the plain hash below serves.
    if (pile == discardPile_ && count > 1) {
        // Its count and top card: the cards below are those lying nowhere else.
        const auto top = i + 2 + static_cast<std::size_t>(count);
        // Written-out flags follow the cards, so the top card's flag lies count bytes after the
        // top card. With i = 10 and 4 cards, the card is at 16 and its flag at 20.
        const uint8_t flags = (code[i] & UsualBit) != 0
                                  ? UsualFlags(count, code[i + 1] | (code[i + 2] << 8))
                                  : code[top + static_cast<std::size_t>(count)];
        // The count goes in without its usual bit: that bit depends on the flags of the cards
        // below the top, which this hash is meant to ignore.
        std::array<uint8_t, 5> head{static_cast<uint8_t>(count), code[i + 1], code[i + 2],
                                    code[top], flags};
        return HashBytes(head.data(), head.size(), 0);
    }
    return HashBytes(code.data() + i, PileBytes(code[i]), 0);
}

// Each pile's hash weighs in by a multiplier of its own, so that piles keep their places; the
// piles of a class of alike piles share one, so that any order of them prints the same. Sums of
// hashes that differ collide only by chance, one in 2^64 for each half.
Fingerprint PositionCoder::Combine(const PositionCode& code, const Parts& parts) const {
    const std::size_t layoutIndex = code[2] | (code[3] << 8);
    const std::vector<int>& cls = classes_[layoutIndex];
    // With the stock out the tableau piles play alike where the record says so, if they share
    // their rules: they share one multiplier, as the piles of a class do.
    bool tableauAlike = false;
    // An empty pile is coded with the usual bit set, since no card spoke against it. Its count
    // byte is 0x80, so the bit must be masked off before comparing with 0.
    if (alikeStock_ != 0 &&
        (code[parts.start[static_cast<std::size_t>(alikeStock_)]] & ~UsualBit) == 0) {
        const Layout& layout = layouts_[layoutIndex];
        tableauAlike = true;
        // Comparing with the first pile is enough, as equality carries over; one pile with other
        // rules switches the shared multiplier off for all.
        for (int p = alikeFirst_ + 1; p <= alikeLast_; ++p)
            tableauAlike = tableauAlike && SameRules(layout[static_cast<std::size_t>(p)],
                                                     layout[static_cast<std::size_t>(alikeFirst_)]);
    }
    uint64_t a = 0;
    uint64_t b = 0;
    for (int p = 1; p <= pileTotal_; ++p) {
        int c = cls[static_cast<std::size_t>(p)];
        // Piles outside a class use slots 1 to MaxPiles, class c uses MaxPiles + 1 + c, so the two
        // cannot meet. The tableau's shared slot, the last one, takes precedence over a class.
        auto k = static_cast<std::size_t>(c < 0 ? p : MaxPiles + 1 + c);
        if (tableauAlike && p >= alikeFirst_ && p <= alikeLast_) k = weights_.size() - 1;
        const Fingerprint& h = parts.hash[static_cast<std::size_t>(p)];
        // Addition ignores order: under one multiplier, hashes x and y give the same sum whichever
        // pile holds which. The sums wrap modulo 2^64.
        a += h.a * weights_[k].a;
        b += h.b * weights_[k].b;
    }
    // The header joins after the sum, so that positions with equal piles but different redeals,
    // flags or layout get different prints.
    uint64_t head = uint64_t{code[0]} | uint64_t{code[1]} << 8 | uint64_t{code[2]} << 16 |
                    uint64_t{code[3]} << 24;
    return {Mix(a ^ Mix(head + 0x2545f4914f6cdd1dULL)), Mix(b + Mix(head ^ 0x94d049bb133111ebULL))};
}

Fingerprint PositionCoder::Print(const PositionCode& code) const {
    Parts parts;
    Locate(code, parts);
    for (int p = 1; p <= pileTotal_; ++p)
        parts.hash[static_cast<std::size_t>(p)] =
            PartHash(code, p, parts.start[static_cast<std::size_t>(p)]);
    return Combine(code, parts);
}

// Keeps its own copy of the code, with the starts and hashes the near functions borrow. It must be
// called again when the search moves to another position, or their results refer to the old one.
void PositionCoder::SetBase(const PositionCode& code) {
    baseCode_ = code;
    Locate(baseCode_, base_);
    for (int p = 1; p <= pileTotal_; ++p)
        base_.hash[static_cast<std::size_t>(p)] =
            PartHash(baseCode_, p, base_.start[static_cast<std::size_t>(p)]);
}

// Trusts the mask as EncodeNear does: an unmarked pile takes the base's hash without a compare.
// The starts are still located anew, because a pile that grew or shrank shifts those after it.
Fingerprint PositionCoder::PrintNear(const PositionCode& code, uint64_t changed) const {
    Parts parts;
    Locate(code, parts);
    for (int p = 1; p <= pileTotal_; ++p) {
        auto at = static_cast<std::size_t>(p);
        parts.hash[at] =
            (changed >> p & 1) != 0 ? PartHash(code, p, parts.start[at]) : base_.hash[at];
    }
    return Combine(code, parts);
}

// Works without a mask by comparing bytes, and without a base falls back to the full print.
Fingerprint PositionCoder::PrintNear(const PositionCode& code) const {
    if (baseCode_.empty()) return Print(code);
    Parts parts;
    Locate(code, parts);
    for (int p = 1; p <= pileTotal_; ++p) {
        auto at = static_cast<std::size_t>(p);
        std::size_t i = parts.start[at];
        std::size_t j = base_.start[at];
        std::size_t n = parts.start[at + 1] - i;
        // Lengths are compared first, so that memcmp reads no further than the base's pile.
        parts.hash[at] = n == base_.start[at + 1] - j &&
                                 std::memcmp(code.data() + i, baseCode_.data() + j, n) == 0
                             ? base_.hash[at]
                             : PartHash(code, p, i);
    }
    return Combine(code, parts);
}

// An estimate from the number of layouts, counting both forms in which each is kept; the search
// adds it to the memory it holds against its limit.
std::size_t PositionCoder::Bytes() const {
    return layouts_.size() * (sizeof(Layout) + (sizeof(Fields) + sizeof(LayoutWords)) *
                                                   static_cast<std::size_t>(pileTotal_ + 1));
}

}  // namespace cw
