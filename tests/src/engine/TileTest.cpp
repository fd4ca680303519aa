/*
 * Checks when a tile hangs on its display layer and which picture it shows. setType stores the
 * code, decides whether that code is drawn at all, and attaches the tile to its container if it is
 * also in bounds, or takes it off if it is not drawn. The layer's own add and remove do nothing
 * when the child is already in the wanted place.
 */
#include "engine/Tile.hpp"

#include "engine/WorldLayer.hpp"
#include "engine/constants/TileTypes.hpp"

#include "platform/render/NullRenderer.hpp"

#include <gtest/gtest.h>

using game::Tile;
using game::TileTypes;

namespace {

struct TileOnLayer {
    std::shared_ptr<game::WorldLayer> layer = std::make_shared<game::WorldLayer>();
    std::shared_ptr<Tile> tile =
        std::make_shared<Tile>(std::make_shared<game::TextureDictionary>());
    // Both fields are set before any setType call, because setType reads them to decide about
    // attaching.
    TileOnLayer(bool inBounds) {
        tile->inBounds = inBounds;
        tile->displayContainer = layer;
    }
    bool attached() const { return tile->parent() == layer.get(); }
};

} // namespace

TEST(TileTest, StartsWithoutCodeAndWithPivotTwoTwo) {
    Tile tile(std::make_shared<game::TextureDictionary>());
    EXPECT_EQ(tile.type, -1);
    EXPECT_FALSE(tile.inBounds || tile.canAddToDisplay || tile.isAddedToDisplay);
    EXPECT_EQ(tile.pivotX(), 2);
    EXPECT_EQ(tile.pivotY(), 2);
}

TEST(TileTest, DrawnCodesAttachInBoundsAndOthersDetach) {
    struct Case {
        int code;
        bool inBounds;
        bool drawn;
        bool attached;
    };
    // Being drawn depends on the code alone; being attached needs the bounds as well. FLOOR out of
    // bounds is therefore marked as drawable but has no parent, and COIN stays off the layer even
    // in bounds.
    const Case cases[] = {
        {TileTypes::EMPTY, true, false, false},  {TileTypes::GROUND, true, true, true},
        {TileTypes::FLOOR, false, true, false},  {TileTypes::SLOPE, true, true, true},
        {TileTypes::COIN, true, false, false},   {TileTypes::SPIKE_LEFT, true, true, true},
        {TileTypes::SPIKE_UP, true, true, true}, {TileTypes::SPIKE_DOWN, false, true, false},
        {TileTypes::BONUS, true, false, false},
    };
    for (const auto& c : cases) {
        TileOnLayer cell(c.inBounds);
        cell.tile->setType(c.code);
        EXPECT_EQ(cell.tile->type, c.code);
        EXPECT_EQ(cell.tile->canAddToDisplay, c.drawn) << c.code;
        EXPECT_EQ(cell.attached(), c.attached) << c.code;
    }
}

TEST(TileTest, SameCodeAgainChangesNothingEvenAfterComingInBounds) {
    TileOnLayer cell(false);
    cell.tile->setType(TileTypes::GROUND);
    cell.tile->inBounds = true;
    // An unchanged code returns early, so setting it again is no way to attach a tile that has
    // just come into bounds.
    cell.tile->setType(TileTypes::GROUND);
    EXPECT_FALSE(cell.attached());
}

TEST(TileTest, UndrawnCodeDetachesAnAttachedTileWithoutDisposingIt) {
    TileOnLayer cell(true);
    cell.tile->setType(TileTypes::FLOOR);
    ASSERT_TRUE(cell.attached());
    cell.tile->isAddedToDisplay = true;
    cell.tile->setType(TileTypes::COIN);
    EXPECT_FALSE(cell.attached());
    // The tile is taken off but kept alive, so the next drawn code can attach the same object
    // again.
    EXPECT_FALSE(cell.tile->isDisposed());
    EXPECT_TRUE(cell.tile->isAddedToDisplay); // only the streaming changes that mark
    cell.tile->setType(TileTypes::FLOOR);
    EXPECT_TRUE(cell.attached());
}

TEST(WorldLayerTest, AddAndRemoveOnlyWhenNeeded) {
    auto layer = std::make_shared<game::WorldLayer>();
    auto first = std::make_shared<platform::DisplayObject>();
    auto second = std::make_shared<platform::DisplayObject>();
    layer->setChildToParent(first);
    layer->setChildToParent(second);
    layer->setChildToParent(first); // already a child: stays where it is
    // Adding it a second time in the ordinary way would move it to the end, in front of second.
    EXPECT_EQ(layer->getChildIndex(first.get()), 0);
    layer->setRemoveChildFromParent(first);
    layer->setRemoveChildFromParent(first);
    EXPECT_EQ(layer->numChildren(), 1);
    EXPECT_FALSE(first->isDisposed());
}

TEST(TileTest, ShowsThePictureOfItsCodeAtTheSizeOfTheFirst) {
    platform::NullRenderer renderer;
    auto pictures = std::make_shared<game::TextureDictionary>();
    // Picture i measures 54 + i, so the sizes tell the pictures apart. Code 3 takes picture 2,
    // which is 56 units, yet the tile keeps the 54 of the first.
    for (int i = 0; i < 9; ++i)
        pictures->addTexture(i, renderer.createTexture(54 + i, 54 + i, nullptr));
    Tile tile(pictures);
    EXPECT_EQ(tile.texture(), pictures->getTexture(0));
    for (int code = TileTypes::FIRST; code <= TileTypes::LAST; ++code) {
        tile.setType(code);
        EXPECT_EQ(tile.texture(), pictures->getTexture(code - 1)) << code;
        EXPECT_DOUBLE_EQ(tile.width(), 54);
    }
}
