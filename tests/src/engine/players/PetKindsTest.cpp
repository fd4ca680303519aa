#include "../PlayFixture.hpp"

#include "constants/ApplicationConstants.hpp"
#include "engine/constants/PlayerCharacterStates.hpp"
#include "engine/players/BunnyPlayer.hpp"
#include "engine/players/CatPlayer.hpp"
#include "engine/players/ChickenPlayer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/render/NullRenderer.hpp"

#include <cstdio>

using game::Application;
using game::GlobalServices;

class PetKindsTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        GlobalServices::assets = std::make_shared<platform::AssetManager>(renderer, "/nonexistent");
        for (const char* word : {"cat", "bunny", "chicken", "dog"})
            for (int i = 0; i < 80; ++i) {
                char name[32];
                std::snprintf(name, sizeof name, "%s/%04d", word, i);
                GlobalServices::assets->addTexture(name, renderer->createTexture(2, 2, nullptr));
            }
        GlobalServices::assets->addTexture("hats/0002", renderer->createTexture(9, 9, nullptr));
        makeGame();
        // A head that moves one unit right per frame of the pet's art.
        for (int i = 0; i < 79; ++i)
            game->characterHatTransformFrames.push_back({1, 0, 0, 1, static_cast<double>(i), 0});
    }
    void TearDown() override {
        PlayFixture::TearDown();
        GlobalServices::reset();
    }
    std::shared_ptr<platform::NullRenderer> renderer = std::make_shared<platform::NullRenderer>();
};

TEST_F(PetKindsTest, AKindTakesItsMagnetHatAndFramesFromTheProfile) {
    Application::cat_coinMagnet = 2;
    Application::cat_hat = 4; // hat number 3, frame 2
    auto cat = std::make_shared<game::CatPlayer>();
    EXPECT_EQ(cat->coinMagnet, 2);
    EXPECT_EQ(cat->hat->image->texture(), GlobalServices::assets->getTexture("hats/0002"));
    EXPECT_EQ(cat->getChildAt(-1), cat->hat) << "the hat is on top";
    EXPECT_EQ(cat->state, game::PlayerCharacterStates::RUNNING);
    auto* clip = dynamic_cast<platform::MovieClip*>(cat->currentClip->display().get());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->numFrames(), 15);
    EXPECT_EQ(clip->texture(), GlobalServices::assets->getTexture("cat/0000"));
    Application::cat_coinMagnet = 0;
    Application::cat_hat = 1;
}

TEST_F(PetKindsTest, TheHatFollowsTheHeadOfEachClipsFrame) {
    auto cat = std::make_shared<game::CatPlayer>();
    EXPECT_DOUBLE_EQ(cat->hat->x(), 0); // running frame 0
    cat->setState(game::PlayerCharacterStates::FLY_START);
    EXPECT_DOUBLE_EQ(cat->hat->x(), 15); // the take-off run starts at picture 15
    cat->setState(game::PlayerCharacterStates::SLIDING);
    EXPECT_DOUBLE_EQ(cat->hat->x(), 15 + 8 + 10 + 1); // sliding enters at its frame 1
    cat->setState(game::PlayerCharacterStates::DEATH);
    EXPECT_FALSE(cat->hat->visible());
}

TEST_F(PetKindsTest, FlamesSitWhereTheKindPutsThem) {
    const double s = game::ApplicationConstants::SCALE_FACTOR;
    EXPECT_DOUBLE_EQ(std::make_shared<game::CatPlayer>()->flamesPosition.y, 50);
    auto bunny = std::make_shared<game::BunnyPlayer>();
    EXPECT_DOUBLE_EQ(bunny->flamesPosition.x, 113 / s);
    EXPECT_DOUBLE_EQ(bunny->flamesPosition.y, 247 / s);
    EXPECT_DOUBLE_EQ(std::make_shared<game::ChickenPlayer>()->flamesPosition.y, 211 / s);
}

TEST_F(PetKindsTest, CreatePlayerFillsTheTankByRocketFuelLevelAndEndsWhenNoPetIsLeft) {
    Application::yourPetsArray = {"cat", "dog"};
    Application::dog_rocketFuel = 3;
    ASSERT_TRUE(game->createPlayer(380, 250));
    EXPECT_EQ(game->currentPetType(), "cat");
    EXPECT_DOUBLE_EQ(game->currentPlayer->totalFuel, Application::fuel_0);
    EXPECT_FALSE(game->isLastPet());
    ASSERT_TRUE(game->createPlayer(380, 250));
    EXPECT_EQ(game->currentPetType(), "dog");
    EXPECT_DOUBLE_EQ(game->currentPlayer->fuel, Application::fuel_3);
    EXPECT_TRUE(game->isLastPet());
    EXPECT_FALSE(game->createPlayer(380, 250));
    EXPECT_EQ(count("results"), 1);
    Application::dog_rocketFuel = 0;
}
