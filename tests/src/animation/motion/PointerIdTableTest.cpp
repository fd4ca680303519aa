// The address table against a std::map, over keys laid out as the allocator lays them out:
// runs of like-sized blocks, null among them, with erasures that must not cut a search short.

#include "animation/motion/PointerIdTable.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using game::PointerIdTable;

// The stride is the distance in bytes between neighbouring keys. It decides which low address bits
// are the same in all keys, and so how well the table has to spread them.
struct KeyLayout {
    std::string name;
    std::uintptr_t stride;
};

class PointerIdTableTest : public testing::TestWithParam<KeyLayout> {};

// Builds an address that is compared and hashed but never dereferenced. Stride 16 and index 3 give
// 0x7f0000010030.
const void* keyAt(std::uintptr_t stride, int index) {
    return reinterpret_cast<const void*>(0x7f0000010000ULL + stride * static_cast<unsigned>(index));
}

TEST_P(PointerIdTableTest, AgreesWithAMapThroughInsertsReplacesAndErasures) {
    const std::uintptr_t stride = GetParam().stride;
    PointerIdTable table;
    std::map<const void*, std::uint32_t> model;
    // The fixed seed makes a failing run repeat exactly.
    std::mt19937 random(7);
    constexpr int KEYS = 5000;
    for (int step = 0; step < 40000; ++step) {
        const int index = static_cast<int>(random() % KEYS);
        const void* key = index == 0 ? nullptr : keyAt(stride, index);
        // Using the step number makes each write distinct, so a stale value left by a replace is
        // noticed.
        const auto value = static_cast<std::uint32_t>(step);
        // One step in four erases, often a key that is absent; one looks up and then inserts; the
        // other two insert or replace directly.
        switch (random() % 4) {
        case 0:
            table.erase(key);
            model.erase(key);
            break;
        case 1: {
            // A look-up whose place then takes the insert, as a find-or-insert does.
            const std::size_t at = table.place(key);
            const auto found = model.find(key);
            ASSERT_EQ(table.valueAt(at),
                      found == model.end() ? PointerIdTable::NONE : found->second);
            // The position from place is used before anything else changes the table.
            table.setAt(at, key, value);
            model[key] = value;
            break;
        }
        default:
            table.set(key, value);
            model[key] = value;
        }
    }
    // Sweeps the whole key range, so keys that were erased or never inserted must report NONE too.
    for (int index = 0; index < KEYS; ++index) {
        const void* key = index == 0 ? nullptr : keyAt(stride, index);
        const auto found = model.find(key);
        EXPECT_EQ(table.find(key), found == model.end() ? PointerIdTable::NONE : found->second)
            << "key " << index;
    }
    table.clear();
    EXPECT_EQ(table.find(keyAt(stride, 1)), PointerIdTable::NONE);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PointerIdTableTest,
                         testing::Values(KeyLayout{"Packed16", 16}, KeyLayout{"Blocks416", 416},
                                         KeyLayout{"Pages4096", 4096},
                                         KeyLayout{"Huge1MiB", 1 << 20}),
                         [](const auto& layout) { return layout.param.name; });

} // namespace
