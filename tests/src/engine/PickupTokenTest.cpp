/*
 * Puts pickups near a pet, steps the game's clock by hand and checks when they are taken, what
 * they give and when they leave. The first suite places single tokens at chosen offsets from a pet
 * that holds still. The second lays coins and tokens through the spawn hooks and moves the pet
 * past them, once alive and once exploding, then compares the counters and the tally. Results are
 * read from the token, the pet and the Application and Game counters, which outlive a single game.
 */
#include "PiecesFixture.hpp"
#include "engine/BoostToken.hpp"
#include "engine/Coin.hpp"
#include "engine/FuelToken.hpp"
#include "engine/PawToken.hpp"
#include "engine/PlayFlash.hpp"
#include "engine/PlayTally.hpp"

namespace {

class PickupTokenTest : public PiecesFixture {
protected:
    void SetUp() override {
        PiecesFixture::SetUp();
        makePiecesGame();
        pet = launch(400, 300);
    }

    // Offsets are measured from the point 50 above the pet's y: with the pet at (400, 300),
    // placed(29, -29) lands at (429, 221). The returned pointer keeps the token readable after it
    // has left the overlay.
    template <class Token> std::shared_ptr<Token> placed(double dx, double dy) {
        auto token = std::make_shared<Token>();
        token->setPosition(pet->x() + dx, pet->y() - 50 + dy);
        token->start();
        game->overlay->addChild(token);
        return token;
    }

    int flashes() const {
        int n = 0;
        for (const auto& child : game->children())
            n += dynamic_cast<game::WhiteFlash*>(child.get()) != nullptr;
        return n;
    }

    std::shared_ptr<game::Player> pet;
};

TEST_F(PickupTokenTest, FuelTokenRefillsAQuarterAndCounts) {
    pet->fuel = pet->totalFuel / 2;
    auto token = placed<game::FuelToken>(29, -29);
    steps(1);
    EXPECT_EQ(token->state, game::PickupToken::State::Taken);
    EXPECT_DOUBLE_EQ(pet->fuel, pet->totalFuel * 0.75);
    EXPECT_EQ(game::Application::fuels, 1);
    EXPECT_EQ(game::Application::fuelsTotal, 1);
    EXPECT_EQ(soundCount("sfx_fuelToken"), 1);
    EXPECT_EQ(soundCount("sfx_fuelPickup"), 1);
    // The exit lasts 0.2 s of fixed steps, then the token is gone.
    steps(11);
    // Twelve steps in all, the taking one included, leave the token attached, and by the
    // fourteenth it must be gone. The margin allows for 1/60 not adding up exactly to 0.2.
    EXPECT_NE(token->parent(), nullptr);
    steps(2);
    EXPECT_EQ(token->parent(), nullptr);
    EXPECT_TRUE(token->isDisposed());
}

TEST_F(PickupTokenTest, FuelTokenWithAFullTankStaysFullAndStillCounts) {
    placed<game::FuelToken>(0, 0);
    steps(1);
    EXPECT_DOUBLE_EQ(pet->fuel, pet->totalFuel);
    EXPECT_EQ(game::Application::fuels, 1);
}

TEST_F(PickupTokenTest, BoostTokenReplacesTheBoostCountAndFlashes) {
    // A leftover count tells replacing from adding, which would end at BOOST_FRAMES + 30.
    pet->boost = 30;
    placed<game::BoostToken>(0, 0);
    const int boostsBefore = game::Application::boosts;
    steps(1);
    EXPECT_EQ(pet->boost, game::BoostToken::BOOST_FRAMES);
    EXPECT_EQ(game::Application::boosts, boostsBefore + 1);
    EXPECT_EQ(flashes(), 1);
}

TEST_F(PickupTokenTest, TokensOutsideTheBoxStayAndLeaveOnTheLeft) {
    // Each token is 30 off on one axis only, so either axis alone must keep it out, and the edge
    // itself counts as outside.
    auto fuel = placed<game::FuelToken>(30, 0);
    auto boost = placed<game::BoostToken>(0, 30);
    steps(1);
    EXPECT_EQ(fuel->state, game::PickupToken::State::Waiting);
    EXPECT_EQ(boost->state, game::PickupToken::State::Waiting);
    // Token x plus game x is the place on screen, so this puts the fuel token at -1, just past the
    // left edge.
    fuel->setX(-game->x() - 1);
    steps(1);
    EXPECT_EQ(fuel->parent(), nullptr);
    EXPECT_NE(boost->parent(), nullptr);
}

TEST_F(PickupTokenTest, PawTokenSparklesEveryThirdStepAndIsTakenWithinForty) {
    // 300 to the left is out of the pet's reach, so the steps below count sparkles without a
    // pickup.
    auto token = placed<game::PawToken>(-300, 0);
    token->setY(250);
    steps(1);
    EXPECT_TRUE(token->visible());
    EXPECT_EQ(game::Game::starParticles, 1);
    // Sparkles fall on steps 1, 4, 7 and 10, so nine steps give 3 and the tenth gives the fourth.
    steps(8);
    EXPECT_EQ(game::Game::starParticles, 3);
    steps(1);
    EXPECT_EQ(game::Game::starParticles, 4);
    // At the cap a due sparkle is skipped, not deferred.
    game::Game::starParticles = 20;
    // Steps 11 to 13 include the sparkle due on 13; step 14 would reveal one that had only been
    // put off.
    steps(3);
    EXPECT_EQ(game::Game::starParticles, 20);
    steps(1);
    EXPECT_EQ(game::Game::starParticles, 20);
    game::Game::starParticles = 4;

    std::string shown;
    game->hooks.setPawsText = [&shown](const std::string& text) { shown = text; };
    token->setPosition(pet->x() + 38, pet->y() - 50); // 39 after its step
    steps(1);
    EXPECT_EQ(token->state, game::PickupToken::State::Taken);
    EXPECT_EQ(game::Application::paws, 1);
    EXPECT_EQ(shown, "1");
    EXPECT_EQ(flashes(), 1);
    EXPECT_EQ(soundCount("sfx_pawToken"), 1);
}

TEST_F(PickupTokenTest, PawTokenIsNotTakenOnATurningStep) {
    auto token = placed<game::PawToken>(0, 0);
    token->setY(400);
    // With the pet at 450, the point 50 above it is the token's own 400. The token is then well
    // within reach, and only the turn can keep it from being taken.
    pet->setY(token->y() + 50);
    steps(1); // moves to 401.5 and turns
    EXPECT_EQ(token->state, game::PickupToken::State::Waiting);
    EXPECT_EQ(token->ySpd, -3);
    steps(1);
    EXPECT_EQ(token->state, game::PickupToken::State::Taken);
}

TEST_F(PickupTokenTest, PawTokenShowsTheHelpOnceAndStaysHiddenMeanwhile) {
    // Undoes the fixture's setting, under which the help counts as already seen. Together with the
    // 10 coins this makes the token ask for the help on its first step.
    game::Application::tut3 = false;
    game::Application::total_coins = 10;
    int shown = 0;
    // The help sets its seen flag as it shows, as the real one does.
    game->hooks.showPawTokensInstruction = [&shown] {
        ++shown;
        game::Application::tut3 = true;
    };
    auto token = placed<game::PawToken>(-300, 0);
    steps(1);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(token->visible());
    EXPECT_TRUE(game::Application::tut3);
    EXPECT_EQ(game::Game::starParticles, 0);
    steps(1);
    EXPECT_TRUE(token->visible());
    EXPECT_EQ(shown, 1);
    game::Application::total_coins = 0;
}

TEST_F(PickupTokenTest, PawTokenShowsItselfWhenTheHelpCouldNotShow) {
    game::Application::tut3 = false;
    game::Application::total_coins = 10;
    int asked = 0;
    // Counts the request but leaves tut3 false, as when no help appeared. A token that waited for
    // the flag would stay hidden.
    game->hooks.showPawTokensInstruction = [&asked] { ++asked; };
    auto token = placed<game::PawToken>(-300, 0);
    steps(1);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(token->visible());
    EXPECT_FALSE(game::Application::tut3);
    game::Application::total_coins = 0;
}

TEST_F(PickupTokenTest, PawTokenAndSparklesStandStillWhileNotInPlay) {
    auto token = placed<game::PawToken>(-300, 0);
    steps(1);
    // One sparkle exists by now; ten more steps in play would add three, on steps 4, 7 and 10.
    game::Application::inPlay = false;
    const double x = token->x(), y = token->y();
    steps(10);
    EXPECT_EQ(token->x(), x);
    EXPECT_EQ(token->y(), y);
    EXPECT_EQ(game::Game::starParticles, 1);
}

} // namespace

namespace {

struct PetOnThePath {
    const char* name;
    bool dying;
};

void PrintTo(const PetOnThePath& pet, std::ostream* out) {
    *out << pet.name;
}

// A pet flown through coins, a fuel token, a boost token and a paw token laid on its path
// by the play's own spawn hooks, with the strongest magnet.
class PetThroughPickups : public PiecesFixture, public ::testing::WithParamInterface<PetOnThePath> {
protected:
    void SetUp() override {
        PiecesFixture::SetUp();
        makePiecesGame();
        pet = launch(100, 300);
        pet->coinMagnet = 3;
        const double height = pet->y() - 50;
        for (const double x : {180, 420, 520})
            game->hooks.placeCoin(x, height);
        // The paw token swings up and down: met early, while it is still at the pet's height.
        game->hooks.placePawToken(140, height);
        game->hooks.placeFuelToken(260, height);
        game->hooks.placeBoostToken(340, height);
        if (GetParam().dying)
            pet->explode();
        // Set after the possible explosion, so both cases start from half a tank and a refill has
        // room to show.
        fuelBefore = pet->fuel = pet->totalFuel / 2;
    }

    // Along the path at 8 units a frame, the pickups stepping on the game's clock.
    void flyThrough() {
        // 60 frames of 8 units carry the pet from 100 to 580, past the last coin at 520. It is
        // moved here because steps does not advance it.
        for (int frame = 0; frame < 60; ++frame) {
            pet->setX(pet->x() + 8);
            steps(1);
        }
    }

    std::shared_ptr<game::Player> pet;
    double fuelBefore = 0;
};

TEST_P(PetThroughPickups, OnlyALivingPetCollectsAndIsPaid) {
    using game::Application;
    // Totals and wallets can hold amounts from earlier plays, so they are read before the flight
    // and compared as differences.
    const int fuelsTotal = Application::fuelsTotal;
    const int boostsTotal = Application::boostsTotal;
    const int wallet = Application::total_coins;
    const int pawWallet = Application::total_paws;
    flyThrough();

    const bool alive = !GetParam().dying;
    EXPECT_EQ(Application::coins, alive ? 3 : 0);
    EXPECT_EQ(Application::fuels, alive ? 1 : 0);
    EXPECT_EQ(Application::fuelsTotal, fuelsTotal + (alive ? 1 : 0));
    EXPECT_EQ(Application::boosts, alive ? 1 : 0);
    EXPECT_EQ(Application::boostsTotal, boostsTotal + (alive ? 1 : 0));
    EXPECT_EQ(Application::paws, alive ? 1 : 0);
    EXPECT_EQ(pet->boost > 0, alive);
    EXPECT_EQ(pet->fuel > fuelBefore, alive);
    EXPECT_EQ(soundCount("sfx_fuelToken") > 0, alive);
    EXPECT_EQ(soundCount("sfx_pawToken") > 0, alive);
    if (!alive) {
        for (const auto& coin : game->collectables->children()) {
            const auto* waiting = dynamic_cast<const game::Coin*>(coin.get());
            ASSERT_NE(waiting, nullptr);
            EXPECT_EQ(waiting->state, game::Coin::State::Waiting) << "no pull, no take";
        }
    }

    Application::distance = 0;
    const auto result = game::PlayTally::tally(1, 1);
    EXPECT_EQ(result->collectedCoins, alive ? 3 : 0);
    EXPECT_EQ(result->collectedFuel, alive ? 1 : 0);
    EXPECT_EQ(result->totalPaws, alive ? 1 : 0);
    if (!alive) {
        // The wallet may differ only by the reward the tally reports, and as that must be 0, a
        // dying pet leaves it unchanged.
        EXPECT_EQ(Application::total_coins, wallet + result->objectiveCoins);
        EXPECT_EQ(result->objectiveCoins, 0) << "a dying pet meets no sub-quest";
        EXPECT_EQ(Application::total_paws, pawWallet);
    }
}

// The last argument makes each case's name the test's suffix, so the names must be unique and
// valid in a test name.
INSTANTIATE_TEST_SUITE_P(Pets, PetThroughPickups,
                         ::testing::Values(PetOnThePath{"Living", false},
                                           PetOnThePath{"Dying", true}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
