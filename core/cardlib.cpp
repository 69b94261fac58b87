#include "core/cardlib.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace cw {

Rect Rect::United(const Rect& other) const {
    if (Empty()) return other;
    if (other.Empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

bool Rect::Intersects(const Rect& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

CardLibrary::CardLibrary() {
    SetDefaultValues();
}

void CardLibrary::SetDefaultValues() {
    for (CardState& c : cards_) {
        c.faceUp = false;
        c.disabled = false;
        c.blocked = false;
    }
    DamageAll();
}

void CardLibrary::SetCurrentBack(int back) {
    back_ = back;
    DamageAll();
}

void CardLibrary::SetCardStatus(int card, bool faceUp) {
    CardState& c = state(card);
    if (c.faceUp == faceUp) return;
    c.faceUp = faceUp;
    if (c.shown) DamageCard(card);
}

int CardLibrary::OrderIndex(int card) const {
    auto i = orderIndex_[static_cast<size_t>(card - 1)];
    return i < shownCount_ && order_[i] == card ? i : -1;
}

void CardLibrary::Unlink(int i) {
    for (int k = i + 1; k < shownCount_; ++k) {
        uint8_t moved = order_[static_cast<size_t>(k)];
        order_[static_cast<size_t>(k - 1)] = moved;
        orderIndex_[static_cast<size_t>(moved - 1)] = static_cast<uint8_t>(k - 1);
    }
    --shownCount_;
}

void CardLibrary::RaiseToTop(int card) {
    int i = OrderIndex(card);
    if (i == shownCount_ - 1 && i >= 0) return;
    if (i >= 0) Unlink(i);
    order_[static_cast<size_t>(shownCount_)] = static_cast<uint8_t>(card);
    orderIndex_[static_cast<size_t>(card - 1)] = static_cast<uint8_t>(shownCount_);
    ++shownCount_;
}

void CardLibrary::Hide(int card) {
    int i = OrderIndex(card);
    if (i < 0) return;
    Unlink(i);
    state(card).shown = false;
}

void CardLibrary::MoveTo(int card, int x, int y) {
    CardState& c = state(card);
    if (c.shown) DamageCard(card);
    // A card dragged past the range lies at its edge, far from every other card.
    c.x = static_cast<int16_t>(std::clamp(x, -32768, 32767));
    c.y = static_cast<int16_t>(std::clamp(y, -32768, 32767));
    c.shown = true;
    DamageCard(card);
}

void CardLibrary::Place(int card, int x, int y) {
    MoveTo(card, x, y);
    RaiseToTop(card);
}

void CardLibrary::RemoveCard(int card) {
    if (!state(card).shown) return;
    DamageCard(card);
    Hide(card);
}

void CardLibrary::AddMark(MarkKind kind, int value, int x, int y) {
    AddDamage(Rect::OfCard(x, y));
    const TableMark mark{kind, static_cast<int16_t>(value), static_cast<int16_t>(x),
                         static_cast<int16_t>(y)};
    for (int i = 0; i < markCount_; ++i) {
        TableMark& m = marks_[static_cast<size_t>(i)];
        if (m.x == mark.x && m.y == mark.y) {
            m = mark;
            return;
        }
    }
    if (markCount_ < MaxMarks) marks_[static_cast<size_t>(markCount_++)] = mark;
}

void CardLibrary::DrawOutline(const Rect& r) {
    AddDamage(r);
    for (int i = 0; i < outlineCount_; ++i)
        if (outlines_[static_cast<size_t>(i)].left == r.left &&
            outlines_[static_cast<size_t>(i)].top == r.top) {
            outlines_[static_cast<size_t>(i)] = r;
            return;
        }
    if (outlineCount_ < static_cast<int>(outlines_.size()))
        outlines_[static_cast<size_t>(outlineCount_++)] = r;
}

void CardLibrary::ClearTable() {
    for (CardState& c : cards_) c.shown = false;
    shownCount_ = 0;
    markCount_ = 0;
    outlineCount_ = 0;
    DamageAll();
}

bool CardLibrary::SameCards(const CardLibrary& other, int count) const {
    static_assert(std::has_unique_object_representations_v<CardState>);
    auto n = static_cast<size_t>(std::clamp(count, 0, MaxCards));
    return shownCount_ == other.shownCount_ &&
           std::memcmp(cards_.data(), other.cards_.data(), n * sizeof(CardState)) == 0 &&
           std::memcmp(order_.data(), other.order_.data(), static_cast<size_t>(shownCount_)) == 0;
}

int CardLibrary::InitDrag(CardDrag& drag, int x, int y) const {
    drag.card_ = 0;
    drag.moved_ = false;
    for (int i = shownCount_ - 1; i >= 0; --i) {
        int card = order_[static_cast<size_t>(i)];
        const CardState& c = state(card);
        if (c.disabled) continue;
        if (x >= c.x && x < c.x + CardWidth && y >= c.y && y < c.y + CardHeight) {
            drag.card_ = card;
            drag.grabDx_ = x - c.x;
            drag.grabDy_ = y - c.y;
            return card;
        }
    }
    return 0;
}

void CardLibrary::FollowPointer(CardDrag& drag, const int16_t* cards, int count, int x, int y) {
    if (drag.card_ == 0) return;
    if (!drag.moved_) {
        for (int i = 0; i < count; ++i) RaiseToTop(cards[i]);
        drag.moved_ = true;
    }
    int left = x - drag.grabDx_;
    int top = y - drag.grabDy_;
    for (int i = 0; i < count; ++i) MoveTo(cards[i], left, top + i * blockStep_);
}

void CardLibrary::DoDrag(CardDrag& drag, int x, int y) {
    int16_t card = static_cast<int16_t>(drag.card_);
    FollowPointer(drag, &card, 1, x, y);
}

void CardLibrary::BlockDrag(CardDrag& drag, const int16_t* cards, int count, int x, int y) {
    FollowPointer(drag, cards, count, x, y);
}

int CardLibrary::BestTarget(const int16_t* dragged, int count) const {
    const CardState& moving = state(dragged[0]);
    Rect area = Rect::OfCard(moving.x, moving.y);
    int best = 0;
    long bestOverlap = 0;
    for (int i = 0; i < shownCount_; ++i) {
        int card = order_[static_cast<size_t>(i)];
        const CardState& c = state(card);
        if (c.blocked) continue;
        long w = std::min(area.right, c.x + CardWidth) - std::max(area.left, int{c.x});
        long h = std::min(area.bottom, c.y + CardHeight) - std::max(area.top, int{c.y});
        // Later in paint order wins a tie.
        if (w <= 0 || h <= 0 || w * h < bestOverlap) continue;
        // Only the few cards under the dragged ones get this far.
        if (std::find(dragged, dragged + count, card) != dragged + count) continue;
        bestOverlap = w * h;
        best = card;
    }
    return best;
}

int CardLibrary::EndDrag(CardDrag& drag, int x, int y) {
    if (drag.card_ == 0) return 0;
    int16_t card = static_cast<int16_t>(drag.card_);
    FollowPointer(drag, &card, 1, x, y);
    drag.card_ = 0;
    return BestTarget(&card, 1);
}

int CardLibrary::EndBlockDrag(CardDrag& drag, const int16_t* cards, int count, int x, int y) {
    if (drag.card_ == 0 || count <= 0) return 0;
    FollowPointer(drag, cards, count, x, y);
    drag.card_ = 0;
    return BestTarget(cards, count);
}

void CardLibrary::ReturnBlockDrag(const int16_t* cards, int count, int x, int y) {
    for (int i = 0; i < count; ++i) Place(cards[i], x, y + i * blockStep_);
}

Rect CardLibrary::TakeDamage() {
    Rect r = damage_;
    damage_ = {};
    return r;
}

}  // namespace cw
