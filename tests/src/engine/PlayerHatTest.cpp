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
    std::shared_ptr<platform::NullRenderer> renderer = std::make_shared<platform::NullRenderer>();
    std::shared_ptr<platform::Texture> empty, hat1, hat12;
};

TEST_F(PlayerHatTest, NumbersPickFramesAndMissingOnesShowEmpty) {
    const std::pair<int, std::shared_ptr<platform::Texture>*> cases[] = {
        {0, &empty}, {1, &hat1}, {12, &hat12}, {5, &empty}, {-3, &empty}};
    for (const auto& [type, texture] : cases) {
        PlayerHat hat(type);
        EXPECT_EQ(hat.image->texture(), *texture) << type;
        EXPECT_EQ(hat.image->pivotX(), 36);
        EXPECT_EQ(hat.image->pivotY(), 61);
        EXPECT_EQ(hat.getChildAt(0), hat.image);
    }
}

TEST_F(PlayerHatTest, SetTypeRefitsThePictureAndKeepsTheTint) {
    PlayerHat hat(1);
    hat.setColor(0x888888);
    hat.setType(12);
    EXPECT_EQ(hat.image->texture(), hat12);
    EXPECT_DOUBLE_EQ(hat.image->width(), 30);
    EXPECT_EQ(hat.image->color(), 0x888888u);
    hat.setType(12);
    EXPECT_DOUBLE_EQ(hat.image->width(), 30);
}
