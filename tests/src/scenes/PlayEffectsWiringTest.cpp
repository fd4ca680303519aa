/*
 * Steps a play at 60 steps a second and follows the effects tied to a pet: the boost's fire and
 * distance sign, the rocket flames, the boost overlay and the award message. SetUp registers blank
 * frame sets and sets the Application statics, fly() opens a game and returns its pet, and each
 * step() moves the clock on once. Most tests then count steps until a child appears or leaves, so
 * they rest on the fixed step length. The Application statics outlive a test, which is why the
 * fixture sets or restores them around each one.
 */
#include "src/menu/panels/PanelFixture.hpp"

#include "constants/ApplicationConstants.hpp"
#include "engine/Game.hpp"
#include "engine/Player.hpp"
#include "engine/PlayerBonusDisplayContainer.hpp"
#include "engine/PlayerBoostFire.hpp"
#include "engine/PlayerCharacterBoostMovieClip.hpp"
#include "engine/RocketFlamesMovieClip.hpp"
#include "engine/constants/PlayerCharacterStates.hpp"
#include "engine/data/GameResultDistanceGoalData.hpp"
#include "engine/data/GameSessionResultData.hpp"
#include "messages/OverlayBoostMessage.hpp"
#include "wiring/PlayEndWiring.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::Application;
using game::Game;
using game::PlayerCharacterStates;
using Boost = game::PlayerCharacterBoostMovieClip;

// The real game scene, its hooks as the scene installs them, over frame sets of blank
// pictures; only the platform is faked.
class PlayEffectsWiringTest : public PanelFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, because the textures added below go through its helpers.
        PanelFixture::SetUp();
        const std::vector<std::pair<const char*, int>> sets = {
            {"rocketFlames", 6}, {"boost_fire_front", 8}, {"boost_fire_tail", 8}};
        for (const auto& [set, count] : sets)
            addFrames(set, count, 20, 30);
        for (const char* pet : {"cat", "monkey", "bunny", "bear", "dog", "chicken", "croc"})
            addFrames(pet, 80, 80, 90);
        Application::coins = 0;
        Application::cannon = 1;
        Application::tut2 = true;
        // Seen helps: the first target passed would otherwise stop the play.
        Application::tut9 = true;
    }
    void TearDown() override {
        PanelFixture::TearDown();
        // These two are put back because tests change them and SetUp does not set them.
        Application::sessionResults.reset();
        Application::yourPetsArray = {"cat"};
    }

    void addFrames(const char* set, int count, int width, int height) {
        for (int i = 0; i < count; ++i) {
            char name[48];
            // Names count from zero in four digits: rocketFlames with 6 frames gives
            // "rocketFlames/0000" to "rocketFlames/0005". The longest name here,
            // "boost_fire_front/0007", needs 22 bytes with its end mark; snprintf would cut a name
            // that did not fit the buffer.
            std::snprintf(name, sizeof name, "%s/%04d", set, i);
            addTexture(name, width, height);
        }
    }

    // A play of the roster whose first pet flies at mid-height.
    std::shared_ptr<game::Player> fly(std::vector<std::string> roster = {"cat"}) {
        // The roster has to be in place before the game scene is shown, since the play takes its
        // pets from it. A holder from an earlier call is kept, so a loop that calls fly() again
        // replaces the scene on the same holder.
        Application::yourPetsArray = std::move(roster);
        if (!holder)
            showHolder();
        holder->showGameScene();
        scene = std::dynamic_pointer_cast<game::GameScene>(game::MainScene::currentScene());
        game = scene->game();
        EXPECT_TRUE(game->createPlayer(380, 270));
        return game->currentPlayer;
    }

    void step() { clock->advanceTime(1.0 / 60); }

    // Null while the pet has no such child, because the cast passes a null pointer through. Tests
    // read from this whether the sign is up.
    static std::shared_ptr<game::PlayerBonusDisplayContainer> sign(const game::Player& pet) {
        return std::dynamic_pointer_cast<game::PlayerBonusDisplayContainer>(
            pet.getChildByName(Boost::BONUS_DISTANCE_NAME));
    }
    static std::shared_ptr<game::PlayerBoostFire> fire(const game::Player& pet) {
        return std::dynamic_pointer_cast<game::PlayerBoostFire>(
            pet.getChildByName(Boost::BOOST_FIRE_NAME));
    }

    std::shared_ptr<game::GameScene> scene;
    std::shared_ptr<Game> game;
};

TEST_F(PlayEffectsWiringTest, TokenAndCannonBoostsShowTheFireAndTheSignOnFrameTenOnly) {
    struct Case {
        const char* what;
        const char* word;
        int frames;
        bool fromCannon;
        // For a token, 20 steps are a third of a second into BOOST. The cannon's 0 means the sign
        // is already there when giveBoost returns.
        int firstShownStep; // counted from the step in which the pet entered BOOST
    };
    const Case cases[] = {
        {"token", "smallBoost", 100, false, 20},
        {"cannon", "megaBoost", 60, true, 0},
    };
    for (const auto& c : cases) {
        auto pet = fly();
        pet->giveBoost(c.word, c.frames, c.fromCannon);
        // -1 stands for "not seen yet". A cannon boost counts as begun before the first step; a
        // token boost begins in the step that finds the pet in BOOST.
        int boostBegan = c.fromCannon ? 0 : -1;
        // If the cannon's sign were not there at once, this would stay -1 and become 1 or more in
        // the loop, or never change. Either way the difference checked at the end would not be 0.
        int shownAt = c.fromCannon && sign(*pet) ? 0 : -1;
        int endedAt = -1, goneAt = -1;
        // The bound is the boost's length plus 40, so 140 steps for the token and 100 for the
        // cannon. If the sign never leaves, goneAt stays -1 and the closing check on goneAt -
        // endedAt fails.
        for (int n = 1; n <= c.frames + 40 && goneAt < 0; ++n) {
            // Read before the step, which moves the distance on. The cast cuts off the fraction,
            // so 12.9 counts as 12.
            const auto metres = static_cast<long long>(Application::distance);
            step();
            const bool boosting = pet->state == PlayerCharacterStates::BOOST;
            if (boostBegan < 0 && boosting)
                boostBegan = n;
            // Both conditions are needed, as another state's clip may have a frame 10 too.
            // Comparing the children with this value checks both ways: they must be there on that
            // frame and nowhere else.
            const bool onFrameTen = boosting && pet->currentClip->currentFrame() == 10;
            ASSERT_EQ(bool(sign(*pet)), onFrameTen) << c.what << " step " << n;
            ASSERT_EQ(bool(fire(*pet)), onFrameTen) << c.what << " step " << n;
            if (shownAt < 0 && onFrameTen)
                shownAt = n;
            if (endedAt < 0 && pet->boost == 0)
                endedAt = n;
            // If the boost reaches 0 in step n, frame ten is still on show in step n + 1 and left
            // in step n + 2, which gives the difference of 2 expected below.
            if (shownAt >= 0 && !onFrameTen)
                goneAt = n;
            if (auto shown = sign(*pet); shown && pet->boost > 0) {
                // Written in the push, from the distance the previous step left.
                const std::string& bonus = shown->bonusDistanceText->text();
                EXPECT_TRUE(bonus.starts_with("+") && bonus.ends_with("Meters!")) << bonus;
                EXPECT_EQ(shown->totalDistanceText->text(),
                          "TOTAL: " + std::to_string(metres) + "m")
                    << c.what << " step " << n;
                // 1.3 only in the step that builds it, then pulsing down from about 1.25.
                if (n == shownAt && !c.fromCannon) {
                    EXPECT_DOUBLE_EQ(shown->scaleX(), 1.3) << c.what;
                } else {
                    EXPECT_GE(shown->scaleX(), 1.0) << c.what << " step " << n;
                    EXPECT_LE(shown->scaleX(), 1.26) << c.what << " step " << n;
                }
            }
        }
        EXPECT_EQ(shownAt - boostBegan, c.firstShownStep) << c.what;
        EXPECT_EQ(goneAt - endedAt, 2) << c.what << ": two steps after the clip plays on";
        EXPECT_EQ(pet->getChildByName(Boost::BONUS_DISTANCE_NAME), nullptr);
    }
}

TEST_F(PlayEffectsWiringTest, TheSignCountsTheMetresOfTheBoostOverThePlaysTotal) {
    auto pet = fly();
    // Moves the pet well into the play before the boost, so that the bonus and the total cannot
    // show the same number.
    pet->setX(40.5 * 100);
    step();
    pet->giveBoost("smallBoost", 100, false);
    // Long enough for a token's sign to come up, and well within the 100 frames of the boost.
    for (int n = 0; n < 40; ++n)
        step();
    auto shown = sign(*pet);
    ASSERT_NE(shown, nullptr);
    const long long before = static_cast<long long>(Application::distance);
    step();
    // The bonus leaves out the 100 metres that lay behind the pet when the boost began. With 112
    // before the step, the texts must read "+12Meters!" and "TOTAL: 112m".
    EXPECT_EQ(shown->bonusDistanceText->text(), "+" + std::to_string(before - 100) + "Meters!");
    EXPECT_EQ(shown->totalDistanceText->text(), "TOTAL: " + std::to_string(before) + "m");
    EXPECT_GT(before, 100);
}

TEST_F(PlayEffectsWiringTest, EveryKindShowsItsFlamesFromTheTakeOffsLastFrame) {
    const double s = game::ApplicationConstants::SCALE_FACTOR;
    struct Case {
        const char* kind;
        double x, y;
    };
    // Five kinds share one place for the flames. Bunny and chicken have their own, given as
    // numbers divided by the scale factor.
    const Case cases[] = {
        {"cat", 29, 50}, {"monkey", 29, 50}, {"bunny", 113 / s, 247 / s},   {"bear", 29, 50},
        {"dog", 29, 50}, {"croc", 29, 50},   {"chicken", 113 / s, 211 / s},
    };
    for (const auto& c : cases) {
        auto pet = fly({c.kind});
        game->onTouchPhase(true);
        int tookOff = -1;
        std::shared_ptr<game::RocketFlamesMovieClip> flames;
        int n = 1;
        for (; n <= 30 && !flames; ++n) {
            step();
            if (tookOff < 0 && pet->state == PlayerCharacterStates::FLY_START)
                tookOff = n;
            // The flames have to be the lowest child, behind the rest of the pet. Until then the
            // cast gives null and the loop goes on.
            flames = std::dynamic_pointer_cast<game::RocketFlamesMovieClip>(pet->getChildAt(0));
        }
        ASSERT_NE(flames, nullptr) << c.kind;
        // The loop raises n once more after the step that found the flames, hence the - 1. With a
        // take-off in step 1 and flames in step 15, n is 16 and 16 - 1 - 1 = 14 steps, or 14/60 s.
        EXPECT_EQ(n - 1 - tookOff, 14) << c.kind << ": 7/30 s after the take-off began";
        EXPECT_DOUBLE_EQ(flames->x(), c.x) << c.kind;
        EXPECT_DOUBLE_EQ(flames->y(), c.y) << c.kind;
        EXPECT_NE(flames->texture(), nullptr) << c.kind;
        // They pulse with the clip's advances, never at full size.
        step();
        EXPECT_LT(flames->scaleY(), 0.91) << c.kind;
        EXPECT_GE(flames->scaleY(), 0.7) << c.kind;
        game->onTouchPhase(false);
    }
}

TEST_F(PlayEffectsWiringTest, ASwapDuringABoostStillsTheSceneAndLetsTheOldOverlayLeave) {
    // Draws that shake the scene well away from its place.
    auto flip = std::make_shared<bool>(false);
    // Draws alternate between 0.9 and 0.1, beginning with 0.9. The flag sits behind a shared
    // pointer, so the lambda can change it without being mutable and copies of it stay in step.
    game::Random::instance().setSource([flip] {
        *flip = !*flip;
        return *flip ? 0.9 : 0.1;
    });
    auto pet = fly({"cat", "dog"});
    pet->giveBoost("smallBoost", 100, false);
    for (int n = 0; n < 30; ++n)
        step();
    ASSERT_NE(scene->x(), 0) << "the push shakes the scene";
    auto old = std::dynamic_pointer_cast<game::OverlayBoostMessage>(pet->overlay());
    ASSERT_NE(old, nullptr);

    // The request is followed by one step before anything is checked, and that step must complete
    // the swap and put the scene back in its place.
    game->onPlayNextPet();
    step();
    EXPECT_EQ(scene->x(), 0);
    EXPECT_EQ(scene->y(), 0);
    ASSERT_NE(game->currentPlayer, pet);
    EXPECT_TRUE(old->isAnimatingOut());
    EXPECT_EQ(old->parent(), game.get()) << "its bands slide out first";
    EXPECT_NE(old->getTopBand()->parent(), nullptr);
    EXPECT_NE(game->currentPlayer->overlay(), old);

    // Half a second for the bands to slide out; after that neither the message nor its band may
    // still have a parent.
    for (int n = 0; n < 30; ++n)
        step();
    EXPECT_EQ(old->parent(), nullptr) << "removed once out, not stranded";
    EXPECT_EQ(old->getTopBand()->parent(), nullptr);
}

TEST_F(PlayEffectsWiringTest, ATokenDuringABoostLetsTheOldBandsSlideOut) {
    auto pet = fly();
    pet->giveBoost("smallBoost", 100, false);
    for (int n = 0; n < 30; ++n)
        step();
    auto old = std::dynamic_pointer_cast<game::OverlayBoostMessage>(pet->overlay());
    ASSERT_NE(old, nullptr);
    const double topBandY = old->getTopBand()->y();
    // The second boost gives the pet a new overlay while the old one is still up. From here on
    // `old` is the only hold the test has on the first.
    pet->giveBoost("smallBoost", 100, false);
    step();
    EXPECT_EQ(old->parent(), game.get());
    // Y grows downwards, so a smaller value means that the band has moved up.
    EXPECT_LT(old->getTopBand()->y(), topBandY) << "sliding up and out";
    for (int n = 0; n < 30; ++n)
        step();
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(pet->overlay()->parent(), game.get());
}

TEST_F(PlayEffectsWiringTest, ADeadPetTakesNoBoostOverItsExplosion) {
    auto pet = fly();
    const int boosts = Application::boosts, total = Application::boostsTotal;
    pet->explode();
    step();
    ASSERT_EQ(pet->state, PlayerCharacterStates::DEATH);
    // Counted after the step that brought on DEATH, so that whatever the explosion added is
    // already included and only the boost could change the number.
    const int children = game->numChildren();
    pet->giveBoost("smallBoost", 100, false);
    step();
    EXPECT_EQ(pet->overlay(), nullptr);
    EXPECT_EQ(game->numChildren(), children);
    EXPECT_EQ(pet->state, PlayerCharacterStates::DEATH);
    EXPECT_EQ(Application::boosts, boosts);
    EXPECT_EQ(Application::boostsTotal, total);
}

TEST_F(PlayEffectsWiringTest, TheAwardMessageTakesItsFullLengthPerEntry) {
    struct Case {
        int entries;
        double seconds;
    };
    // The second entry adds 6.80 - 3.95 = 2.85 seconds, less than the first one takes.
    for (const Case c : {Case{1, 3.95}, Case{2, 6.80}}) {
        showPlainScene();
        // A new result object for each case, or the second would also show the entry of the first.
        Application::sessionResults = std::make_shared<game::GameSessionResultData>();
        for (int i = 0; i < c.entries; ++i)
            Application::sessionResults->distanceGoals.push_back(
                std::make_shared<game::GameResultDistanceGoalData>(500 + i, "cat", 1));
        int done = 0;
        game::PlayEndWiring::showAwardMessage([&] { ++done; });
        // The callback must come within 0.05 s of the expected time: for one entry not yet at 3.90
        // s, and exactly once by 4.00 s.
        run(c.seconds - 0.05);
        EXPECT_EQ(done, 0) << c.entries;
        run(0.1);
        EXPECT_EQ(done, 1) << c.entries;
    }
}

} // namespace
