#include "animation/motion/PointerIdTable.hpp"

#include <utility>

namespace game {

std::size_t PointerIdTable::home(const void* key) const {
    // A full mix before the high bits are taken: a product alone leaves the addresses of
    // like-sized allocations in long runs, and linear probing then walks hundreds of
    // entries per look-up.
    auto mixed = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
    mixed ^= mixed >> 33;
    mixed *= 0xFF51AFD7ED558CCDULL;
    mixed ^= mixed >> 33;
    mixed *= 0xC4CEB9FE1A85EC53ULL;
    mixed ^= mixed >> 33;
    return static_cast<std::size_t>(mixed >> (64 - bits_));
}

// The entry holding `key`, or the free one where it would go.
std::size_t PointerIdTable::locate(const void* key) const {
    const std::size_t mask = entries_.size() - 1;
    std::size_t at = home(key);
    while (entries_[at].value != NONE && entries_[at].key != key) {
        at = (at + 1) & mask;
    }
    return at;
}

std::uint32_t PointerIdTable::find(const void* key) const {
    if (size_ == 0) {
        return NONE;
    }
    return entries_[locate(key)].value;
}

std::size_t PointerIdTable::place(const void* key) {
    if ((size_ + 1) * 2 > entries_.size()) {
        grow();
    }
    return locate(key);
}

void PointerIdTable::setAt(std::size_t at, const void* key, std::uint32_t value) {
    Entry& entry = entries_[at];
    if (entry.value == NONE) {
        entry.key = key;
        ++size_;
    }
    entry.value = value;
}

void PointerIdTable::erase(const void* key) {
    if (size_ == 0) {
        return;
    }
    const std::size_t mask = entries_.size() - 1;
    std::size_t hole = locate(key);
    if (entries_[hole].value == NONE) {
        return;
    }
    // Later entries of the same run move back over the hole when their home allows it, so
    // a search never stops early at a freed entry.
    for (std::size_t next = (hole + 1) & mask; entries_[next].value != NONE;
         next = (next + 1) & mask) {
        const std::size_t wanted = home(entries_[next].key);
        const bool reachable =
            hole <= next ? (wanted <= hole || wanted > next) : (wanted <= hole && wanted > next);
        if (reachable) {
            entries_[hole] = entries_[next];
            hole = next;
        }
    }
    entries_[hole] = Entry{};
    --size_;
}

void PointerIdTable::clear() {
    for (Entry& entry : entries_) {
        entry = Entry{};
    }
    size_ = 0;
}

void PointerIdTable::grow() {
    std::vector<Entry> old;
    old.swap(entries_);
    bits_ = old.empty() ? 4 : bits_ + 1;
    entries_.assign(std::size_t{1} << bits_, Entry{});
    size_ = 0;
    for (const Entry& entry : old) {
        if (entry.value != NONE) {
            entries_[locate(entry.key)] = entry;
            ++size_;
        }
    }
}

} // namespace game
