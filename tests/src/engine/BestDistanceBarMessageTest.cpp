/*
 * Checks the marker that stands in the world at the best distance reached. Each test begins with a
 * best distance of 400 stored and a play built from it, and takes the marker the hud is still
 * holding. The tests then scroll the world, step the marker by hand at 60 steps a second and
 * follow it from waiting, through joining the overlay, to the celebration once a pet is beyond it.
 */
#include "PlayFlowFixture.hpp"

#include "effects/StarExplosion.hpp"
#include "engine/BestDistanceBarMessage.hpp"

using game::Application;
using game::BestDistanceBarMessage;

class BestDistanceBarMessageTest : public PlayFlowFixture {
protected:
    void SetUp() override {
        PlayFlowFixture::SetUp();
        Application::planetProgress_1.assign(5, 0);
        Application::planetProgress_1[0] = 3;
        Application::setBestDistance(1, 1, 400);
        makePlay();
        marker = std::dynamic_pointer_cast<BestDistanceBarMessage>(hud->pendingGoalMarker);
    }
    void TearDown() override {
        // The best distance is static and outlives the fixture, so it goes back to 0 here to keep
        // 400 from leaking into later tests.
        Application::setBestDistance(1, 1, 0);
        PlayFlowFixture::TearDown();
    }
    // Scrolls the world so that the marker stands `offset` units right of the stage.
    void scrollTo(double offset) { game->setX(-(marker->x() - 800 - offset)); }

    std::shared_ptr<BestDistanceBarMessage> marker;
};

TEST_F(BestDistanceBarMessageTest, StandsAtTheBestDistanceAndJoinsTheOverlayWhenInView) {
    ASSERT_TRUE(marker);
    EXPECT_DOUBLE_EQ(marker->x(), 400 * 40.5);
    EXPECT_DOUBLE_EQ(marker->y(), 75);
    EXPECT_EQ(marker->info->label->text(), "400m");
    // An offset of 60 puts the marker at stage x 860, still out of view, while 50 puts it at 850,
    // which counts as in view. The limit therefore lies between the two.
    scrollTo(60);
    marker->advanceTime(1.0 / 60);
    EXPECT_FALSE(marker->inBounds);
    EXPECT_EQ(marker->parent(), nullptr);
    scrollTo(50);
    marker->advanceTime(1.0 / 60);
    EXPECT_TRUE(marker->inBounds);
    EXPECT_EQ(marker->parent(), game->overlay.get());
    EXPECT_FALSE(hud->pendingGoalMarker) << "the layer holds it now";
}

TEST_F(BestDistanceBarMessageTest, WithoutAPetItIsNeverPassed) {
    scrollTo(0);
    for (int i = 0; i < 10; ++i)
        marker->advanceTime(1.0 / 60);
    EXPECT_EQ(marker->state, BestDistanceBarMessage::WAITING);
}

TEST_F(BestDistanceBarMessageTest, APetBeyondItCelebratesOnceFromTheFrameAfterItCameIntoView) {
    game->createPlayer(marker->x() + 1, 250);
    scrollTo(0);
    marker->advanceTime(1.0 / 60);
    EXPECT_EQ(marker->state, BestDistanceBarMessage::WAITING) << "the joining frame only joins";
    marker->advanceTime(1.0 / 60);
    EXPECT_EQ(marker->state, BestDistanceBarMessage::PASSED);
    EXPECT_FALSE(marker->info);
    ASSERT_TRUE(marker->newBest);
    EXPECT_EQ(marker->newBest->parent(), marker.get());
    // Once the fixture lets go of its pointer, the overlay layer is what keeps the marker alive,
    // so an expired weak pointer means the marker has taken itself off the layer.
    std::weak_ptr<BestDistanceBarMessage> weak = marker;
    auto* layer = game->overlay.get();
    marker.reset();
    // Counting starts at 1 because the step that changed the state to PASSED belongs to the
    // celebration: 66 steps at 60 a second make 1.1 s.
    int steps = 1;
    while (!weak.expired() && steps < 200) {
        weak.lock()->advanceTime(1.0 / 60);
        ++steps;
    }
    EXPECT_NEAR(steps, 66, 3) << "about 1.1 s of celebration";
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(count("sfx_medal"), 1);
}

TEST_F(BestDistanceBarMessageTest, TheNewBestBadgeBurstsIntoStarsOnceItHasSlidIn) {
    game->createPlayer(marker->x() + 1, 250);
    scrollTo(0);
    marker->advanceTime(1.0 / 60);
    marker->advanceTime(1.0 / 60);
    ASSERT_EQ(marker->state, BestDistanceBarMessage::PASSED);
    const auto bursts = [this] {
        std::vector<std::shared_ptr<game::StarExplosion>> found;
        for (const auto& child : marker->newBest->children())
            if (auto burst = std::dynamic_pointer_cast<game::StarExplosion>(child))
                found.push_back(burst);
        return found;
    };
    EXPECT_TRUE(bursts().empty());
    int frames = 0;
    while (bursts().empty() && frames < 120) {
        marker->advanceTime(1.0 / 60);
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 3) << "0.2 s of delay and 0.3 s of slide";
    const auto found = bursts();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->particles().size(), 30u);
    EXPECT_DOUBLE_EQ(found[0]->x(), 40);
    EXPECT_DOUBLE_EQ(found[0]->y(), 0);
}
