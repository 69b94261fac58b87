#pragma once

#include <cstddef>
#include <vector>

#include "solver/search_table.h"

namespace cw {

// The positions a search has met, as fingerprints in an open-addressed table that grows by
// doubling while it stays within its share of the memory cap.
class StateSet {
public:
    explicit StateSet(std::size_t maxBytes);
    enum class Added { New, Known, Full };
    Added Add(Fingerprint f);
    // Forgets every position, keeping the slots it has grown to.
    void Clear();
    // How much the set may hold at most while it grows, old and new table together: what the
    // rest of a search leaves of the cap. Never more than the share it was made with.
    void SetRoom(std::size_t bytes) { room_ = bytes; }
    std::size_t Size() const { return size_; }
    std::size_t Bytes() const { return slots_.size() * sizeof(Fingerprint); }

private:
    bool Grow();
    void Place(std::vector<Fingerprint>& slots, Fingerprint f);

    std::vector<Fingerprint> slots_;
    std::size_t size_ = 0;
    std::size_t maxBytes_;
    std::size_t room_ = static_cast<std::size_t>(-1);
};

}  // namespace cw
