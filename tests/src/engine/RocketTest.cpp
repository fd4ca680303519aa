/*
 * Follows a rocket through its three states: it tracks the pet's height at the edge of the view,
 * warns while standing still, and then flies left through the world. The fixture starts a game
 * with the pet at (400, 300) and counts near misses through a hook. placed makes a rocket, flying
 * steps it up to the start of its flight, and aim sets it so that the next step ends at a chosen
 * distance from the pet. Tests that make several rockets remove the old one before placing the
 * next.
 */
#include "engine/Rocket.hpp"
#include "PiecesFixture.hpp"
#include "engine/BlueRocket.hpp"
#include "engine/RocketWarningMessage.hpp"
#include "engine/constants/PlayerCharacterStates.hpp"

namespace {

class RocketTest : public PiecesFixture {
protected:
    void SetUp() override {
        // The base fixture has to be ready before the game is made, and the hook can be set only
        // once the game exists.
        PiecesFixture::SetUp();
        makePiecesGame();
        pet = launch(400, 300);
        game->hooks.showNearMiss = [this](double, double) { ++nearMisses; };
    }

    // Kind just chooses the colour flag passed to the hook. The new rocket is taken from index 0,
    // so the layer must hold no earlier one, and the cast gives null if that child is not a
    // rocket.
    template <class Kind = game::Rocket> std::shared_ptr<game::Rocket> placed() {
        game->hooks.placeRocket(std::is_same_v<Kind, game::BlueRocket>, 790, pet->y());
        return std::dynamic_pointer_cast<game::Rocket>(game->rockets->getChildAt(0));
    }

    // Runs the rocket into flight; it then stands at the right edge of the view, in the world.
    std::shared_ptr<game::Rocket> flying() {
        auto rocket = placed();
        steps(game::Rocket::COUNT_DOWN + game::Rocket::WARNING_FRAMES);
        return rocket;
    }

    // Puts the rocket where the point 25 above the feet is (dx, dy) from the missile's middle
    // after the next step. Without art the missile has no width.
    void aim(game::Rocket& rocket, double dx, double dy, double speed = 7.5) {
        // The next step moves it left by its speed before the tests.
        rocket.setX(pet->x() - dx - rocket.contentWidth / 2 + speed);
        rocket.setY(pet->y() - 25 - dy);
    }

    std::shared_ptr<game::Player> pet;
    int nearMisses = 0;
};

TEST_F(RocketTest, WarnsAfterTrackingThenFliesIntoTheWorld) {
    auto rocket = placed();
    ASSERT_TRUE(rocket);
    steps(game::Rocket::COUNT_DOWN - 1);
    EXPECT_EQ(rocket->state, game::Rocket::TRACKING);
    EXPECT_EQ(soundCount("sfx_rocketWarning"), 0);
    steps(1);
    EXPECT_EQ(rocket->state, game::Rocket::WARNING);
    EXPECT_EQ(soundCount("sfx_rocketWarning"), 1);
    EXPECT_TRUE(rocket->message->isWarningPlaying);
    const double heldY = rocket->y();
    // Moving the pet during the warning shows that the rocket has stopped tracking and keeps its
    // height.
    pet->setY(pet->y() - 100);
    steps(game::Rocket::WARNING_FRAMES);
    EXPECT_EQ(rocket->state, game::Rocket::FLIGHT);
    EXPECT_EQ(soundCount("sfx_rocket"), 1);
    EXPECT_EQ(rocket->parent(), game.get());
    EXPECT_EQ(rocket->message, nullptr);
    // The rocket leaves the fixed layer for the moving game, so the game's own y is taken off to
    // keep it at the same place on the screen.
    EXPECT_DOUBLE_EQ(rocket->y(), heldY - game->y());
}

TEST_F(RocketTest, TrackingEasesTowardsThePointTwentyFiveAboveThePet) {
    auto rocket = placed();
    const double start = rocket->y();
    steps(1);
    // One step covers a twenty-fifth of the gap that is left: a gap of 25 units moves it by 1, and
    // the steps shrink as it gets closer.
    EXPECT_NEAR(rocket->y(), start + (pet->y() + game->y() - 25 - start) / 25, 1e-9);
}

struct PassCase {
    double dx, dy;
    bool hit;
    bool nearMiss;
};

TEST_F(RocketTest, HitAndNearMissAgainstThePointTwentyFiveAboveTheFeet) {
    // A hit needs less than 15 units sideways and less than 25 up or down, and the limits
    // themselves do not count. A near miss needs the pet to the right of the missile, by 40 but
    // not 60 in these rows, and 30 or 50 but neither 20 nor 60 away in height.
    const PassCase cases[] = {
        {0, 0, true, false},     {14.9, 24.9, true, false}, {15, 0, false, false},
        {0, 25, false, false},   {40, 30, false, true},     {40, -50, false, true},
        {40, 20, false, false},  {60, 30, false, false},    {40, 60, false, false},
        {-40, 30, false, false}, // the pet is not past the missile's left end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " dy " << c.dy);
        pet->dead = false;
        // Both counters run on through the table, so a row looks at the difference.
        const int missesBefore = nearMisses;
        const int countBefore = game::Application::nearMiss;
        auto rocket = flying();
        aim(*rocket, c.dx, c.dy);
        steps(1);
        EXPECT_EQ(pet->dead, c.hit);
        EXPECT_EQ(rocket->isDisposed(), c.hit);
        EXPECT_EQ(nearMisses - missesBefore, c.nearMiss ? 1 : 0);
        EXPECT_EQ(game::Application::nearMiss - countBefore, c.nearMiss ? 1 : 0);
        // A rocket that missed would go on flying during the steps of the next row.
        rocket->removeFromParent(true);
    }
}

TEST_F(RocketTest, ACloseShaveCountsOnce) {
    auto rocket = flying();
    aim(*rocket, 40, 30);
    steps(1);
    // Still inside the near-miss range, so a second count would show here.
    aim(*rocket, 45, 30);
    steps(1);
    EXPECT_EQ(nearMisses, 1);
    EXPECT_EQ(game::Application::nearMiss, 1);
}

TEST_F(RocketTest, BoostingOrDeadPetCannotBeHitAndRocketsGiveUp) {
    // The first two phases end in tracking and at the start of the warning; the third goes 30
    // steps further, and the rocket is aimed only if it is in flight by then.
    for (int phase : {0, game::Rocket::COUNT_DOWN, game::Rocket::COUNT_DOWN + 30}) {
        for (bool boosting : {true, false}) {
            SCOPED_TRACE(testing::Message() << "after " << phase << " boosting " << boosting);
            pet->dead = false;
            pet->state = game::PlayerCharacterStates::RUNNING;
            auto rocket = placed();
            steps(phase);
            if (rocket->state == game::Rocket::FLIGHT)
                aim(*rocket, 0, 0);
            if (boosting)
                pet->state = game::PlayerCharacterStates::BOOST;
            else
                pet->dead = true;
            steps(1);
            EXPECT_TRUE(rocket->isDisposed());
            EXPECT_EQ(rocket->parent(), nullptr);
            EXPECT_EQ(pet->dead, !boosting);
        }
    }
}

TEST_F(RocketTest, FlightLeavesSmokeAndTheBlueRocketIsFasterWithADenserTrail) {
    struct KindCase {
        bool blue;
        double speed;
        int puffsInTen;
    };
    for (const auto& k : {KindCase{false, 7.5, 2}, KindCase{true, 10.5, 5}}) {
        SCOPED_TRACE(k.blue ? "blue" : "red");
        game->hooks.placeRocket(k.blue, 790, 100);
        auto rocket = std::dynamic_pointer_cast<game::Rocket>(game->rockets->getChildAt(0));
        steps(game::Rocket::COUNT_DOWN + game::Rocket::WARNING_FRAMES);
        const int before = game->effects->numChildren();
        const double x = rocket->x();
        steps(10);
        // Ten steps are 75 units for the red rocket and 105 for the blue one.
        EXPECT_DOUBLE_EQ(x - rocket->x(), 10 * k.speed);
        EXPECT_GE(game->effects->numChildren() - before, k.puffsInTen - 1);
        rocket->removeFromParent(true);
    }
}

TEST_F(RocketTest, StandsStillWhileThePlayIsPaused) {
    auto rocket = placed();
    steps(10);
    game::Application::inPlay = false;
    const int countDown = rocket->countDown;
    // Far more than the few steps already taken, so a countdown that ignored the pause would have
    // moved.
    steps(200);
    EXPECT_EQ(rocket->countDown, countDown);
    EXPECT_EQ(rocket->state, game::Rocket::TRACKING);
}

} // namespace

namespace {

TEST_F(RocketTest, TheWarningFlashesFromWhiteToItsColourEveryThreeSteps) {
    struct TintCase {
        bool blue;
        std::uint32_t third, twoThirds, full;
    };
    // The tint goes from white to the full colour in thirds, channel by channel and rounded. For
    // blue, red falls from 255 to 34: a third of the way is 181 (B5), two thirds is 108 (6C).
    // After the full colour the next step is the first third again, not white.
    for (const auto& c : {TintCase{false, 0xFFAAAA, 0xFF5555, 0xFF0000},
                          TintCase{true, 0xB5EEFF, 0x6CDDFF, 0x22CCFF}}) {
        SCOPED_TRACE(c.blue ? "blue" : "red");
        game->hooks.placeRocket(c.blue, 790, 100);
        auto rocket = std::dynamic_pointer_cast<game::Rocket>(game->rockets->getChildAt(0));
        auto mark = rocket->message;
        steps(game::Rocket::COUNT_DOWN - 1);
        EXPECT_EQ(mark->color(), 0xFFFFFFu);
        // The mark steps after its rocket, so it flashes on the step the warning begins.
        const std::uint32_t expected[] = {c.third, c.twoThirds, c.full, c.third, c.twoThirds};
        for (std::uint32_t tint : expected) {
            steps(1);
            EXPECT_EQ(mark->color(), tint);
        }
        rocket->removeFromParent(true);
    }
}

} // namespace
