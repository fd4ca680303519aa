/*
 * Follows the cannon through a play: it waits, rises while a power marker swings, takes a tap or
 * the space key, and runs a fire timeline that launches the pet. The marker's height and the
 * cannon level give the power through powerFor, and that power decides which boost the pet
 * receives. Most tests build the play with makeCannonPlay, advance it frame by frame and read the
 * effects from the events and boosts the fixture records. The last test steps a smoke burst on its
 * own.
 */
#include "PlayFlowFixture.hpp"

#include "display/TimelineSource.hpp"
#include "engine/Cannon.hpp"
#include "engine/CannonSmokeExplosionContainer.hpp"
#include "platform/assets/TimelineAnimation.hpp"
#include "platform/assets/TimelineAnimationData.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/runtime/KeyCodes.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using game::Application;
using game::Cannon;

class CannonTest : public PlayFlowFixture {
protected:
    // A play whose marker starts half-way (y 15).
    void makeCannonPlay() {
        // The draw has to be pinned before the play is built, as the cannon takes its starting
        // height from it: half-way between -80 and 110 is -80 + 0.5 * 190 = 15.
        pinDraws({0.5});
        makePlay();
        gun = cannon();
        ASSERT_TRUE(gun);
    }

    // Frames until the rise has reached the frame from which the power can be fixed.
    void untilReady() {
        // The loop has no limit of its own, so the play must be running and the cannon still in it
        // when this is called.
        while (gun->animation->getCurrentFrame() < Cannon::READY_FRAME)
            frames(1);
    }

    // The marker readings over one whole swing, starting from the top bound.
    std::vector<double> oneSwing() {
        // The range is 190 units and a step is 14, so 13 full steps reach 102 and the 14th stops
        // at 110. The way back takes another 14, which makes 28 readings. The marker has to be
        // past its opening wait, or the readings would not move.
        gun->setMarkerPosition(-80);
        gun->cannonMarkerSpeed = 14;
        std::vector<double> readings;
        for (int i = 0; i < 28; ++i) {
            frames(1);
            readings.push_back(gun->markerPosition());
        }
        return readings;
    }

    std::shared_ptr<Cannon> gun;
};

TEST_F(CannonTest, TheMarkerStandsStillDuringTheWaitThenSwingsWithAPeriodOf28Frames) {
    makeCannonPlay();
    EXPECT_DOUBLE_EQ(gun->markerPosition(), 15);
    // The wait lasts 0.5 s, or 30 frames: 29 frames are still inside it and 31 are past it.
    frames(29);
    EXPECT_DOUBLE_EQ(gun->markerPosition(), 15);
    EXPECT_EQ(gun->animation->getCurrentFrame(), 1);
    frames(2);
    EXPECT_LT(gun->markerPosition(), 15) << "it moves up first";

    const auto swing = oneSwing();
    EXPECT_DOUBLE_EQ(swing[0], -66);
    EXPECT_DOUBLE_EQ(swing[12], 102);
    EXPECT_DOUBLE_EQ(swing[13], 110) << "the last step up is clamped";
    EXPECT_DOUBLE_EQ(swing[14], 96);
    EXPECT_DOUBLE_EQ(swing[27], -80) << "and the last step back";
    EXPECT_EQ(oneSwing(), swing);
}

// Outside a play (a preview, a test) the cannon's sounds go straight to the game's audio.
TEST_F(CannonTest, ACannonBuiltWithoutAPlayStillBuilds) {
    ASSERT_EQ(game::Game::instance, nullptr);
    auto alone = std::make_shared<Cannon>();
    EXPECT_NE(alone->animation, nullptr);
    alone->dispose();
}

TEST_F(CannonTest, WithThePlayPausedTheMarkerHolds) {
    makeCannonPlay();
    frames(40);
    const double y = gun->markerPosition();
    Application::inPlay = false;
    // The cannon is stepped directly instead of through the play's frame loop, so what is tested
    // is its own check of the flag.
    gun->advanceTime(1.0 / 60);
    EXPECT_DOUBLE_EQ(gun->markerPosition(), y);
}

TEST_F(CannonTest, LaunchPowerGrowsWithTheMarkerHeightAndTheCannonLevel) {
    struct Case {
        int level;
        double y;
        int power;
    };
    // The values lie on a straight line from 5 at y 110 to the level's maximum at y -80, rounded
    // to a whole number. At level 3, y -68 gives 5 + 95 * 178 / 190 = 94; at level 1, y 15 gives
    // 33.5, which becomes 34.
    const Case cases[] = {{1, 110, 5},  {2, 110, 5},  {3, 110, 5},   {4, 110, 5},
                          {1, -80, 62}, {2, -80, 81}, {3, -80, 100}, {4, -80, 138},
                          {1, 15, 34},  {3, -68, 94}, {3, -72, 96}};
    for (const auto& c : cases)
        EXPECT_EQ(Cannon::powerFor(c.y, c.level), c.power) << c.level << " @ " << c.y;
}

TEST_F(CannonTest, OnlyTheTopOfTheSwingGivesAMegaBoost) {
    makeCannonPlay();
    frames(31);
    const auto swing = oneSwing();
    // Levels 1 and 2 end at 62 and 81, below the threshold. At level 3 only the last two readings
    // reach it, -72 with power 96 and -80 with power 100, while -66 gives 93. The steeper line of
    // level 4 keeps nine readings above it.
    const std::pair<int, int> megaFrames[] = {{1, 0}, {2, 0}, {3, 2}, {4, 9}};
    for (const auto& [level, expected] : megaFrames) {
        const auto count = std::count_if(swing.begin(), swing.end(), [level](double y) {
            return Cannon::powerFor(y, level) >= Cannon::MEGA_BOOST_POWER;
        });
        EXPECT_EQ(count, expected) << "level " << level;
    }
}

TEST_F(CannonTest, TapsBeforeTheCannonIsUpDoNothing) {
    makeCannonPlay();
    frames(60); // 0.5 s wait and 0.5 s of rise: frame 16
    EXPECT_LT(gun->animation->getCurrentFrame(), Cannon::READY_FRAME);
    gun->onTap();
    EXPECT_EQ(gun->state, Cannon::AIMING);
    EXPECT_EQ(count("whiteFlash"), 0);
}

TEST_F(CannonTest, ATapFixesThePowerOnceWithAWhiteFlashAndTheMarkerStays) {
    Application::cannon = 2;
    makeCannonPlay();
    untilReady();
    const double y = gun->markerPosition();
    gun->onTap();
    EXPECT_EQ(gun->state, Cannon::FIRING);
    EXPECT_EQ(gun->power, Cannon::powerFor(y, 2));
    EXPECT_DOUBLE_EQ(gun->markerY, y);
    // The event text carries the flash's argument. The shorter "whiteFlash" used further down
    // finds the same event, so it counts flashes of whatever length.
    EXPECT_EQ(count("whiteFlash:8"), 1);
    EXPECT_EQ(count("sfx_setPower"), 1);
    EXPECT_EQ(count("sfx_chkchk"), 1);
    const int power = gun->power;
    frames(5);
    gun->onTap();
    gun->onKeyDown(platform::KeyCodes::SPACE);
    EXPECT_EQ(gun->power, power);
    EXPECT_DOUBLE_EQ(gun->markerPosition(), y);
    EXPECT_EQ(count("whiteFlash"), 1);
}

// A press counts only when the key was up before it. A press that comes too early or during a
// pause still marks the key as held, and only a key-up clears that, so a key held down through the
// pause cannot fire when play goes on.
TEST_F(CannonTest, TheSpaceKeyFiresWithoutAFlashAndAHeldKeyCountsOnce) {
    makeCannonPlay();
    frames(40);
    gun->onKeyDown(platform::KeyCodes::SPACE); // too early, but now held
    untilReady();
    gun->onKeyDown(platform::KeyCodes::SPACE); // the keyboard's repeat while held
    EXPECT_EQ(gun->state, Cannon::AIMING);
    gun->onKeyUp(platform::KeyCodes::SPACE);
    Application::inPlay = false;
    gun->onKeyDown(platform::KeyCodes::SPACE); // paused: nothing, but held again
    Application::inPlay = true;
    gun->onKeyDown(platform::KeyCodes::SPACE);
    EXPECT_EQ(gun->state, Cannon::AIMING);
    gun->onKeyUp(platform::KeyCodes::SPACE);
    gun->onKeyDown(platform::KeyCodes::SPACE);
    EXPECT_EQ(gun->state, Cannon::FIRING);
    EXPECT_EQ(count("whiteFlash"), 0);
}

TEST_F(CannonTest, TheFireTimelineLaunchesExactlyOnePetWithTheBoostOfThePower) {
    Application::cannon = 4;
    makeCannonPlay();
    untilReady();
    gun->setMarkerPosition(-80);
    gun->onTap();
    int framesToLaunch = 0;
    while (!game->hasPlayer() && framesToLaunch < 200) {
        frames(1);
        ++framesToLaunch;
    }
    // Frames are numbered from 1, so frame 28 is reached after 27 timeline steps of 1/30 s, which
    // are 54 play frames of 1/60 s.
    EXPECT_EQ(framesToLaunch, 54) << "fire frame 28 at 30 frames a second";
    EXPECT_EQ(game->currentPet, 1);
    EXPECT_EQ(game->currentPlayer->name(), "player");
    ASSERT_EQ(boosts.size(), 1u);
    EXPECT_EQ(boosts[0], "megaBoost:138");
    EXPECT_EQ(count("sfx_cannonFire"), 1);
    EXPECT_EQ(count("music:music" + std::to_string(Application::jukeBox)), 1);
    EXPECT_TRUE(gun->isPlayerAdded);
    // Letting the timeline run on past its fire frame shows that no second pet or boost follows.
    frames(30);
    EXPECT_EQ(game->currentPet, 1);
    EXPECT_EQ(boosts.size(), 1u);
}

TEST_F(CannonTest, ALowShotIsASmallBoostFromThePetsPlaceAtTheCannon) {
    Application::cannon = 1;
    makeCannonPlay();
    untilReady();
    gun->setMarkerPosition(110);
    gun->onTap();
    double launchX = -1, launchY = -1;
    while (!game->hasPlayer()) {
        // Stepping only the cannon lets the launch position be read before the play's own frame
        // has moved the pet.
        gun->advanceTime(1.0 / 60);
        if (game->hasPlayer()) {
            launchX = game->currentPlayer->x();
            launchY = game->currentPlayer->y();
        }
    }
    EXPECT_DOUBLE_EQ(launchX, 380);
    EXPECT_DOUBLE_EQ(launchY, 250);
    EXPECT_EQ(boosts, (std::vector<std::string>{"smallBoost:5"}));
}

TEST_F(CannonTest, TheCannonGoesOnceTheWorldScrollsAndTakesNoInputAfterwards) {
    makeCannonPlay();
    frames(10);
    std::weak_ptr<Cannon> weak = gun;
    game->setX(-1);
    // The fixture's pointer must go before the frame runs, otherwise it would keep the cannon
    // alive and the weak pointer could not expire.
    gun.reset();
    frames(1);
    EXPECT_FALSE(game->getChildByName("cannon"));
    EXPECT_TRUE(weak.expired());
    platform::TouchEvent touch({});
    game->dispatchEvent(touch); // its listener is gone with it
}

namespace {

// A timeline of the generated asset tree, none when the tree lacks it.
std::shared_ptr<game::IMovieClipSource> generatedTimeline(const std::string& name) {
    // A file that does not parse is treated like a missing one: both give nullptr, and the test
    // below then skips.
    const std::filesystem::path file =
        std::filesystem::path(FLUXPAWS_ASSET_ROOT) / "assets/timelines" / (name + ".json");
    std::ifstream in(file);
    if (!in)
        return nullptr;
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto data = platform::TimelineAnimationData::parse(text.str(), name, error);
    if (!data)
        return nullptr;
    return game::makeTimelineSource(std::make_shared<platform::TimelineAnimation>(data));
}

} // namespace

TEST_F(CannonTest, TheGeneratedTimelinesPlaceEveryPartAndLetThePetLaunch) {
    if (!generatedTimeline("AnimationCannonAnimateIn") ||
        !generatedTimeline("AnimationCannonAnimateOut"))
        GTEST_SKIP() << "no generated timelines";
    // The source has to be replaced before the play is built, because the cannon makes its
    // timelines during construction.
    cannonTimelines = generatedTimeline;
    makeCannonPlay();
    untilReady();
    EXPECT_TRUE(gun->gun->visible());
    EXPECT_TRUE(gun->powerBar->visible());
    gun->onKeyDown(platform::KeyCodes::SPACE);
    EXPECT_EQ(gun->state, Cannon::FIRING);
    for (int i = 0; i < 60 && !game->hasPlayer(); ++i)
        frames(1);
    EXPECT_TRUE(game->hasPlayer());
}

TEST_F(CannonTest, SmokePuffsShrinkToNothingAndGoOnceFadedOut) {
    makeCannonPlay();
    auto burst = std::make_shared<game::CannonSmokeExplosionContainer>();
    ASSERT_EQ(burst->numChildren(), game::CannonSmokeExplosionContainer::PUFFS);
    for (int i = 0; i < 999; ++i)
        burst->advanceTime(1.0 / 60);
    EXPECT_EQ(burst->numChildren(), game::CannonSmokeExplosionContainer::PUFFS);
    // A scale below zero would draw the puff mirrored and growing again, so shrinking has to stop
    // at zero while the puff is still fading.
    for (int i = 0; i < burst->numChildren(); ++i)
        EXPECT_GE(burst->getChildAt(i)->scaleX(), 0);
    for (int i = 0; i < 5; ++i)
        burst->advanceTime(1.0 / 60);
    EXPECT_EQ(burst->numChildren(), 0);
}
