#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

// A map from addresses (null included) to small ids, in one flat array: no allocation per
// entry, and none at all once it has grown to its largest size.
class PointerIdTable {
public:
    static constexpr std::uint32_t NONE = UINT32_MAX;

    // NONE when the key is absent.
    std::uint32_t find(const void* key) const;
    // Inserts or replaces; `value` must not be NONE.
    void set(const void* key, std::uint32_t value) { setAt(place(key), key, value); }
    // Where `key` is or would go, with room made for one more, so that a look-up and the
    // insert after it cost one search: the place holds until the table next changes.
    std::size_t place(const void* key);
    // NONE when the place is free.
    std::uint32_t valueAt(std::size_t at) const { return entries_[at].value; }
    // Inserts or replaces at the place of `key`; `value` must not be NONE.
    void setAt(std::size_t at, const void* key, std::uint32_t value);
    void erase(const void* key);
    void clear();

private:
    struct Entry {
        const void* key = nullptr;
        std::uint32_t value = NONE; // NONE: the entry is free
    };

    std::size_t home(const void* key) const;
    std::size_t locate(const void* key) const;
    void grow();

    std::vector<Entry> entries_;
    std::size_t size_ = 0;
    int bits_ = 0;
};

} // namespace game
