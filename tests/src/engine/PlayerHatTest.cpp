/*
 * Checks how a hat number turns into a picture and what the hat keeps when the number changes.
 * SetUp fills the global asset manager with three textures of different sizes, so the texture or
 * the width tells which one was picked. TearDown resets that global, so nothing carries over to
 * the next test.
 */
#include "engine/PlayerHat.hpp"

#include "global/GlobalServices.hpp"
#include "platform/render/NullRenderer.hpp"

#include <gtest/gtest.h>

using game::GlobalServices;
using game::PlayerHat;

class PlayerHatTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalServices::assets = std::make_shared<platform::AssetManager>(renderer, "/nonexistent");
        empty = add("empty", 1);
        hat1 = add("hats/0000", 20);
        hat12 = add("hats/0011", 30);
    }
    void TearDown() override { GlobalServices::reset(); }
    std::shared_ptr<platform::Texture> add(const std::string& name, int size) {
        auto texture = renderer->createTexture(size, size, nullptr);
        GlobalServices::assets->addTexture(name, texture);
        return texture;
    }
    // Built together with the fixture, because SetUp hands it to the asset manager and add makes
    // the textures with it.
    std::shared_ptr<platform::NullRenderer> renderer = std::make_shared<platform::NullRenderer>();
    std::shared_ptr<platform::Texture> empty, hat1, hat12;
};

TEST_F(PlayerHatTest, NumbersPickFramesAndMissingOnesShowEmpty) {
    struct Case {
        int type;
        std::shared_ptr<platform::Texture>* texture;
        bool drawn; // the empty picture is kept but not drawn
    };
    // Number n looks for the four-digit name of n - 1: 12 finds hats/0011, while 5 would need
    // hats/0004, which is not registered. Zero and negative numbers get the empty picture too.
    const Case cases[] = {{0, &empty, false},
                          {1, &hat1, true},
                          {12, &hat12, true},
                          {5, &empty, false},
                          {-3, &empty, false}};
    for (const Case& c : cases) {
        PlayerHat hat(c.type);
        EXPECT_EQ(hat.image->texture(), *c.texture) << c.type;
        EXPECT_EQ(hat.image->visible(), c.drawn) << c.type;
        EXPECT_EQ(hat.image->pivotX(), 36);
        EXPECT_EQ(hat.image->pivotY(), 61);
        EXPECT_EQ(hat.getChildAt(0), hat.image);
    }
    PlayerHat changed(0);
    changed.setType(1);
    EXPECT_TRUE(changed.image->visible());
    changed.setType(0);
    EXPECT_FALSE(changed.image->visible());
}

TEST_F(PlayerHatTest, SetTypeRefitsThePictureAndKeepsTheTint) {
    PlayerHat hat(1);
    hat.setColor(0x888888);
    // The picture goes from 20 to 30 units, so a width still at 20 would mean the image kept its
    // old size.
    hat.setType(12);
    EXPECT_EQ(hat.image->texture(), hat12);
    EXPECT_DOUBLE_EQ(hat.image->width(), 30);
    EXPECT_EQ(hat.image->color(), 0x888888u);
    hat.setType(12);
    EXPECT_DOUBLE_EQ(hat.image->width(), 30);
}
