#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace cw {

constexpr int CardWidth = 71;
constexpr int CardHeight = 96;
constexpr int MaxCards = 104;
constexpr int SymbolCount = 3;
constexpr int BackCount = 6;
// The back design of a fresh settings file; also shown while the stored back is 0.
constexpr int DefaultBack = 3;

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
    bool Empty() const { return right <= left || bottom <= top; }
    Rect United(const Rect& other) const;
    bool Intersects(const Rect& other) const;
    static Rect OfCard(int x, int y) { return {x, y, x + CardWidth, y + CardHeight}; }
};

// What one card shows and where; the painter reads these.
struct CardState {
    bool faceUp = false;
    bool disabled = false;
    bool blocked = false;
    bool shown = false;
    int16_t user2 = 0;
    int16_t user3 = 0;
    // 16 bits, as the piles' places: the scene is copied with every position a search tries.
    int16_t x = 0;
    int16_t y = 0;
};

enum class MarkKind : uint8_t { Symbol, Back };

// An empty-pile mark or a lone back, lying under every card. At a pile's place, so 16 bits as
// the pile's own fields: the scene is copied with every position a search tries.
struct TableMark {
    MarkKind kind = MarkKind::Symbol;
    int16_t value = 0;  // symbol 1..3 or back design 1..6
    int16_t x = 0;
    int16_t y = 0;
};

class CardLibrary;

// The card held by a drag while it lasts, apart from the scene, so that a copy of the scene
// never holds a drag.
class CardDrag {
public:
    void Abort() { card_ = 0; }
    bool Dragging() const { return card_ != 0 && moved_; }

private:
    friend class CardLibrary;
    int card_ = 0;
    bool moved_ = false;
    int grabDx_ = 0;
    int grabDy_ = 0;
};

// The card-drawing library as a retained scene: every call changes state and widens the
// damaged area; a view paints marks, then the shown cards in paint order. A plain value: a
// copy shows the same.
class CardLibrary {
public:
    static constexpr int MaxMarks = 64;

    CardLibrary();

    void SetDefaultValues();
    void SetCurrentBack(int back);
    int CurrentBack() const { return back_; }
    void SetOffSet(int pixels) { blockStep_ = pixels; }
    int OffSet() const { return blockStep_; }

    static int GetCardValue(int card) { return (card - 1) % 13 + 1; }
    static int GetCardSuit(int card) { return (card - 1) / 13 % 4 + 1; }
    // 0 black (clubs, spades), 1 red (diamonds, hearts).
    static int GetCardColor(int card) {
        int suit = GetCardSuit(card);
        return suit == 2 || suit == 3 ? 1 : 0;
    }

    bool GetCardStatus(int card) const { return state(card).faceUp; }
    void SetCardStatus(int card, bool faceUp);
    void SetCardDisabled(int card, bool disabled) { state(card).disabled = disabled; }
    bool GetCardDisabled(int card) const { return state(card).disabled; }
    bool GetCardBlocked(int card) const { return state(card).blocked; }
    void AdjustCardBlocked(int card, bool blocked) { state(card).blocked = blocked; }
    void SetUser2(int card, int n) { state(card).user2 = static_cast<int16_t>(n); }
    int GetUser2(int card) const { return state(card).user2; }
    void SetUser3(int card, int n) { state(card).user3 = static_cast<int16_t>(n); }
    int GetUser3(int card) const { return state(card).user3; }

    void DealCard(int card, int x, int y) { Place(card, x, y); }
    void DrawCard(int card, int x, int y) { Place(card, x, y); }
    int GetCardX(int card) const { return state(card).x; }
    int GetCardY(int card) const { return state(card).y; }
    void RemoveCard(int card);
    void DrawSymbol(int symbol, int x, int y) { AddMark(MarkKind::Symbol, symbol, x, y); }
    void DrawBack(int back, int x, int y) { AddMark(MarkKind::Back, back, x, y); }
    // An outline rectangle around a group of piles, drawn in the window's drawing colour.
    void DrawOutline(const Rect& r);

    int InitDrag(CardDrag& drag, int x, int y) const;
    void DoDrag(CardDrag& drag, int x, int y);
    int EndDrag(CardDrag& drag, int x, int y);
    void ReturnDrag(int card, int x, int y) { Place(card, x, y); }
    void BlockDrag(CardDrag& drag, const int16_t* cards, int count, int x, int y);
    int EndBlockDrag(CardDrag& drag, const int16_t* cards, int count, int x, int y);
    void ReturnBlockDrag(const int16_t* cards, int count, int x, int y);

    // Erases everything drawn: cards and marks. Card states are kept.
    void ClearTable();

    // Painter's view.
    const CardState& Card(int card) const { return state(card); }
    int ShownCount() const { return shownCount_; }
    // Card numbers of the shown cards, bottom of the paint order first.
    const std::array<uint8_t, MaxCards>& PaintOrder() const { return order_; }
    int OutlineCount() const { return outlineCount_; }
    const Rect& Outline(int i) const { return outlines_[static_cast<size_t>(i)]; }
    int MarkCount() const { return markCount_; }
    const TableMark& Mark(int i) const { return marks_[static_cast<size_t>(i)]; }
    // The area changed since the last call, in table pixels; empty when nothing changed.
    Rect TakeDamage();
    const Rect& PendingDamage() const { return damage_; }
    void DamageAll() { AddDamage(Rect{0, 0, 32767, 32767}); }
    // True when cards 1..count show the same, in the same place and paint order, as on
    // `other`; marks and damage are left out.
    bool SameCards(const CardLibrary& other, int count) const;

private:
    CardState& state(int card) { return cards_[static_cast<size_t>(card - 1)]; }
    const CardState& state(int card) const { return cards_[static_cast<size_t>(card - 1)]; }
    void Place(int card, int x, int y);
    void MoveTo(int card, int x, int y);
    void RaiseToTop(int card);
    void Hide(int card);
    void AddMark(MarkKind kind, int value, int x, int y);
    void AddDamage(const Rect& r) { damage_ = damage_.United(r); }
    void DamageCard(int card) { AddDamage(Rect::OfCard(state(card).x, state(card).y)); }
    void FollowPointer(CardDrag& drag, const int16_t* cards, int count, int x, int y);
    int BestTarget(const int16_t* dragged, int count) const;
    int OrderIndex(int card) const;
    // Takes the card out of the paint order, closing the gap.
    void Unlink(int i);

    std::array<CardState, MaxCards> cards_{};
    std::array<uint8_t, MaxCards> order_{};
    // Each card's index in order_ while it is there, so that finding it costs nothing however
    // many cards lie on the table.
    std::array<uint8_t, MaxCards> orderIndex_{};
    int shownCount_ = 0;
    std::array<TableMark, MaxMarks> marks_{};
    int markCount_ = 0;
    std::array<Rect, 4> outlines_{};
    int outlineCount_ = 0;
    Rect damage_{};
    int back_ = DefaultBack;
    int blockStep_ = 0;
};

}  // namespace cw
