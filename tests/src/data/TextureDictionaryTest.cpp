/*
 * Checks two tables indexed by an integer id, one holding a texture per id and one a list of
 * textures. Storage grows to the highest id plus one, and reading a slot that was not set, or an
 * id past the end, gives null.
 */
#include "data/TextureDictionary.hpp"
#include "data/TextureListDictionary.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

// Distinct texture handles; the tables only store and compare them.
std::shared_ptr<platform::Texture> fakeTexture() {
    auto owner = std::make_shared<int>(0);
    return {owner, reinterpret_cast<platform::Texture*>(owner.get())};
}

TEST(TextureDictionaryTest, AddingAHighIdLeavesEmptySlotsBelowIt) {
    TextureDictionary table;
    auto texture = fakeTexture();
    table.addTexture(5, texture);
    // Id 5 needs slots 0 to 5, hence six.
    EXPECT_EQ(table.size(), 6u);
    EXPECT_EQ(table.getTexture(3), nullptr);
    EXPECT_EQ(table.getTexture(5), texture);
    EXPECT_EQ(table.getTexture(6), nullptr);
    EXPECT_EQ(table.getTexture(-1), nullptr);
}

TEST(TextureDictionaryTest, ALaterAddReplacesAndIdsMayComeInAnyOrder) {
    TextureDictionary table;
    auto first = fakeTexture();
    auto second = fakeTexture();
    table.addTexture(2, first);
    table.addTexture(0, first);
    table.addTexture(2, second);
    table.addTexture(-3, first);
    // The add at -3 is ignored, so the size still comes from id 2.
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(table.getTexture(0), first);
    EXPECT_EQ(table.getTexture(2), second);
}

TEST(TextureListDictionaryTest, NeverSetSlotsGiveNoneAndSetOnesGiveTheirList) {
    TextureListDictionary table;
    auto frame = fakeTexture();
    table.addTexture(1, {frame, frame});
    table.addTexture(3, {});
    ASSERT_NE(table.getTexture(1), nullptr);
    EXPECT_EQ(table.getTexture(1)->size(), 2u);
    EXPECT_EQ(table.getTexture(0), nullptr);
    // A list that was set but is empty gives a pointer to an empty list, while a slot never set
    // gives null.
    ASSERT_NE(table.getTexture(3), nullptr);
    EXPECT_TRUE(table.getTexture(3)->empty());
    EXPECT_EQ(table.getTexture(4), nullptr);
}

} // namespace
} // namespace game
