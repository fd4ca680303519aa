/*
 * Steps a whole game until low fuel, an empty tank or the end of the play makes it raise its
 * messages by itself. The tests set the static flags that decide which help is due, launch a pet,
 * and then either drain a small tank through holdUntil or end the play directly. The results are
 * read from the children of the scene and the game.
 */
#include "InPlayFixture.hpp"

#include "messages/FuelEmptyMessage.hpp"
#include "messages/FuelLowMessage.hpp"
#include "messages/InstructionsContinueGameMessage.hpp"
#include "messages/InstructionsFuelMessage.hpp"
#include "messages/InstructionsSwapPetsMessage.hpp"
#include "messages/PlayerExplodingMessage.hpp"

using game::Application;

namespace {

// The play itself calling its message hooks at its own moments.
class InPlayMessageHooksTest : public InPlayFixture {
protected:
    // Holds the touch with the pet kept in mid-air until `done` or 600 frames.
    template <class Done> void holdUntil(Done done) {
        // Full game steps run here, not gameFrames, because the game has to notice the fuel level
        // itself. If the 600 frames run out, the loop just ends and the caller's expectations
        // report the failure.
        game->onTouchPhase(true);
        for (int i = 0; i < 600 && !done(); ++i) {
            pet->setY(270);
            game->advanceTime(FRAME);
        }
    }
    std::shared_ptr<game::Player> pet;
};

TEST_F(InPlayMessageHooksTest, FirstLowFuelShowsTheFuelHelpAndStopsThePlay) {
    Application::tut1 = false;
    pet = launch();
    // Both values are set so that the tank starts full but small enough to drain within the limit
    // of holdUntil.
    pet->fuel = pet->totalFuel = 200;
    holdUntil([&] { return !childrenOf<game::FuelLowMessage>(*scene).empty(); });
    EXPECT_EQ(childrenOf<game::InstructionsFuelMessage>(*scene).size(), 1u);
    EXPECT_TRUE(childrenOf<game::InstructionsSwapPetsMessage>(*scene).empty());
    EXPECT_FALSE(Application::inPlay);
    EXPECT_TRUE(Application::tut1);
    EXPECT_GE(savesRequested(), 1);
    EXPECT_EQ(game::NavigationStack::getLength(), 1);
}

TEST_F(InPlayMessageHooksTest, AnotherPetToComeBringsTheSwapPetsHelpInstead) {
    Application::tut1 = Application::tut8 = false;
    Application::bunny_ul = true;
    pet = launch({"cat", "bunny"});
    pet->fuel = pet->totalFuel = 200;
    holdUntil([&] { return !childrenOf<game::FuelLowMessage>(*scene).empty(); });
    EXPECT_EQ(childrenOf<game::InstructionsSwapPetsMessage>(*scene).size(), 1u);
    EXPECT_TRUE(childrenOf<game::InstructionsFuelMessage>(*scene).empty());
    EXPECT_TRUE(Application::tut8);
    EXPECT_TRUE(Application::tut1);
    // The flag is static, so it is put back here rather than left set after the test.
    Application::bunny_ul = false;
}

TEST_F(InPlayMessageHooksTest, AnEmptyTankBringsFuelEmptyAndTheCountdownAndFuelLowGoes) {
    pet = launch();
    pet->fuel = pet->totalFuel = 200;
    holdUntil([&] { return !childrenOf<game::FuelEmptyMessage>(*scene).empty(); });
    EXPECT_EQ(childrenOf<game::PlayerExplodingMessage>(*game).size(), 1u);
    // FuelLowMessage is given one more step to go, since it may still stand in the step that
    // brings FuelEmptyMessage.
    pet->setY(270);
    game->advanceTime(FRAME);
    EXPECT_TRUE(childrenOf<game::FuelLowMessage>(*scene).empty());
    EXPECT_EQ(childrenOf<game::FuelEmptyMessage>(*scene).size(), 1u);
}

TEST_F(InPlayMessageHooksTest, AnOpenPlanetMakesTheEndOfAPlayAContinueOffer) {
    Application::planet_2 = true;
    pet = launch();
    game->gameOver();
    EXPECT_EQ(childrenOf<game::InstructionsContinueGameMessage>(*scene).size(), 1u);
    EXPECT_FALSE(Application::inPlay);
    Application::planet_2 = false;
}

} // namespace
