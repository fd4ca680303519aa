/*
 * Checks how pets take their settings from the profile, how hat and flames follow the animation,
 * and how the game hands out pets until none is left. The fixture registers small textures under
 * kind and picture number, then gives the game hat transforms whose x equals the picture index, so
 * the hat's x tells which picture is showing. Profile values are static fields of Application, so
 * a test sets them before it makes a pet.
 */
#include "../PlayFixture.hpp"

#include "constants/ApplicationConstants.hpp"
#include "engine/RocketFlamesMovieClip.hpp"
#include "engine/constants/PlayerCharacterStates.hpp"
#include "engine/players/PetKinds.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/render/NullRenderer.hpp"

#include <cstdio>
#include <functional>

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
                // Names are the kind plus a four-digit number, such as cat/0007, covering 0000 to
                // 0079.
                GlobalServices::assets->addTexture(name, renderer->createTexture(2, 2, nullptr));
            }
        GlobalServices::assets->addTexture("hats/0002", renderer->createTexture(9, 9, nullptr));
        makeGame();
        // A head that moves one unit right per frame of the pet's art.
        for (int i = 0; i < 79; ++i)
            game->characterHatTransformFrames.push_back({1, 0, 0, 1, static_cast<double>(i), 0});
    }
    void TearDown() override {
        // The play fixture is torn down first, while the services it may still use exist; only
        // then are they reset.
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
    // Index -1 means the last child, which is drawn over the others.
    EXPECT_EQ(cat->getChildAt(-1), cat->hat) << "the hat is on top";
    EXPECT_EQ(cat->state, game::PlayerCharacterStates::RUNNING);
    auto* clip = dynamic_cast<platform::MovieClip*>(cat->currentClip->display().get());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->numFrames(), 15);
    EXPECT_EQ(clip->texture(), GlobalServices::assets->getTexture("cat/0000"));
    // Static values outlive the test, so they are put back for the tests that follow.
    Application::cat_coinMagnet = 0;
    Application::cat_hat = 1;
}

TEST_F(PetKindsTest, TheHatFollowsTheHeadOfEachClipsFrame) {
    auto cat = std::make_shared<game::CatPlayer>();
    EXPECT_DOUBLE_EQ(cat->hat->x(), 0); // running frame 0
    cat->setState(game::PlayerCharacterStates::FLY_START);
    EXPECT_DOUBLE_EQ(cat->hat->x(), 15); // the take-off run starts at picture 15
    cat->setState(game::PlayerCharacterStates::SLIDING);
    // Running fills pictures 0 to 14 and the take-off the next 8; another 10 follow before sliding
    // starts at 33. Entering at frame 1 gives picture 34.
    EXPECT_DOUBLE_EQ(cat->hat->x(), 15 + 8 + 10 + 1); // sliding enters at its frame 1
    cat->setState(game::PlayerCharacterStates::DEATH);
    EXPECT_FALSE(cat->hat->visible());
}

TEST_F(PetKindsTest, TheTakeOffShowsTheFlamesBehindThePetWhereTheKindPutsThem) {
    // The bunny and chicken offsets are divided by the scale factor, while the cat's are given
    // directly.
    const double s = game::ApplicationConstants::SCALE_FACTOR;
    struct Case {
        const char* kind;
        std::function<std::shared_ptr<game::Player>()> make;
        double x, y;
    };
    const Case cases[] = {
        {"cat", [] { return std::make_shared<game::CatPlayer>(); }, 29, 50},
        {"bunny", [] { return std::make_shared<game::BunnyPlayer>(); }, 113 / s, 247 / s},
        {"chicken", [] { return std::make_shared<game::ChickenPlayer>(); }, 113 / s, 211 / s},
    };
    for (const auto& c : cases) {
        auto pet = c.make();
        pet->setState(game::PlayerCharacterStates::FLY_START);
        // The children are counted after the state change, so the comparison below sees only what
        // the clip's own frames add.
        const int children = pet->numChildren();
        // Six steps of one frame stop just short of the end of the eight-picture take-off; the
        // seventh reaches its last frame and brings the flames.
        for (int i = 0; i < 6; ++i)
            pet->currentClip->advanceTime(1.0 / 30);
        EXPECT_EQ(pet->numChildren(), children) << c.kind << ": none before the last frame";
        pet->currentClip->advanceTime(1.0 / 30);
        // Child 0 is drawn first, which places the flames behind the rest of the pet.
        auto flames = std::dynamic_pointer_cast<game::RocketFlamesMovieClip>(pet->getChildAt(0));
        ASSERT_NE(flames, nullptr) << c.kind;
        EXPECT_DOUBLE_EQ(flames->x(), c.x) << c.kind;
        EXPECT_DOUBLE_EQ(flames->y(), c.y) << c.kind;
        EXPECT_TRUE(flames->isPlaying()) << c.kind;
        pet->setState(game::PlayerCharacterStates::FLY_END);
        EXPECT_EQ(flames->parent(), nullptr) << c.kind << ": they leave with the take-off";
    }
}

TEST_F(PetKindsTest, CreatePlayerFillsTheTankByRocketFuelLevelAndEndsWhenNoPetIsLeft) {
    // Pets are used in list order. The cat is expected at fuel level 0 and the dog at level 3, so
    // a mix-up between kinds would show in the tank.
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
    // With both pets used, the third call creates nothing, returns false and brings up the results
    // once.
    EXPECT_FALSE(game->createPlayer(380, 250));
    EXPECT_EQ(count("results"), 1);
    Application::dog_rocketFuel = 0;
}
