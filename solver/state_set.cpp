#include "solver/state_set.h"

#include <algorithm>

namespace cw {

namespace {
// An empty slot is all zero; a fingerprint that is all zero is stored with one bit set.
Fingerprint Stored(Fingerprint f) {
    if (f.a == 0 && f.b == 0) f.a = 1;
    return f;
}
}  // namespace

StateSet::StateSet(std::size_t maxBytes) : maxBytes_(maxBytes) {
    std::size_t initial = std::size_t{1} << 14;
    while (initial > 16 && initial * sizeof(Fingerprint) > maxBytes_) initial /= 2;
    slots_.resize(initial);
}

void StateSet::Place(std::vector<Fingerprint>& slots, Fingerprint f) {
    std::size_t mask = slots.size() - 1;
    std::size_t i = static_cast<std::size_t>(f.a) & mask;
    while (slots[i].a != 0 || slots[i].b != 0) i = (i + 1) & mask;
    slots[i] = f;
}

bool StateSet::Grow() {
    // Growing holds the old table and the new one at once.
    std::size_t next = slots_.size() * 2;
    if ((next + slots_.size()) * sizeof(Fingerprint) > std::min(maxBytes_, room_)) return false;
    std::vector<Fingerprint> bigger(next);
    for (const Fingerprint& f : slots_)
        if (f.a != 0 || f.b != 0) Place(bigger, f);
    slots_.swap(bigger);
    return true;
}

void StateSet::Clear() {
    std::fill(slots_.begin(), slots_.end(), Fingerprint{});
    size_ = 0;
}

StateSet::Added StateSet::Add(Fingerprint f) {
    f = Stored(f);
    std::size_t mask = slots_.size() - 1;
    std::size_t i = static_cast<std::size_t>(f.a) & mask;
    while (slots_[i].a != 0 || slots_[i].b != 0) {
        if (slots_[i] == f) return Added::Known;
        i = (i + 1) & mask;
    }
    if ((size_ + 1) * 10 > slots_.size() * 7) {
        if (!Grow()) return Added::Full;
        Place(slots_, f);
    } else {
        slots_[i] = f;
    }
    ++size_;
    return Added::New;
}

}  // namespace cw
