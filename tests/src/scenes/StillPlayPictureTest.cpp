/*
 * Follows a StillPlayPicture, which stands in for everything drawn below a screen.
 * StillPlayPicture::under puts the picture at the bottom of the scene, and on a later clock tick
 * it marks the layers and the veil as held, so that frames leave them out. Since the picture works
 * on clock ticks, tests change the scene, the window or the screen and then run a frame before
 * they look. The fixture puts its clock and renderer into GlobalServices before it builds a scene.
 */
#include "scenes/StillPlayPicture.hpp"

#include "global/GlobalServices.hpp"
#include "messages/InstructionsMessageContainer.hpp"
#include "platform/display/Clock.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/render/NullRenderer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::StillPlayPicture;
using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::Quad;

// A scene with three layers of a stopped play and a screen over them: a veil, then a panel.
class StillPlayPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::GlobalServices::frameClock = clock;
        game::GlobalServices::renderer = renderer;
        build();
    }
    // A fresh scene; a wide window, whose top and bottom lie outside the stage.
    void build() {
        // At scale 1.6 the 800 x 500 stage covers 1280 x 800 pixels, of which the window shows 548
        // rows. That cuts (800 - 548) / 2 = 126 rows at the top and as many at the bottom. In
        // stage units the view begins at 126 / 1.6 = 78.75 and is 548 / 1.6 = 342.5 high.
        renderer->setViewport({1280, 548, 1.6, 0.0, -126.0});
        scene = std::make_shared<DisplayObjectContainer>();
        // Some tests build a scene for each case, and the quads of the last one must not stay in
        // the list.
        layers.clear();
        screen = std::make_shared<DisplayObjectContainer>();
        veil = std::make_shared<Quad>(800, 500, 0x000000);
        panel = std::make_shared<Quad>(300, 200, 0xFFFFFF);
        for (int i = 0; i < 3; ++i) {
            layers.push_back(std::make_shared<Quad>(800, 500, 0x102030));
            scene->addChild(layers.back());
        }
        screen->addChild(veil);
        screen->addChild(panel);
        // Added last, so the screen lies above the three layers, at index 3 until a picture goes
        // in below.
        scene->addChild(screen);
    }
    void TearDown() override {
        game::GlobalServices::frameClock.reset();
        game::GlobalServices::renderer.reset();
    }
    void frame() { clock->advanceTime(1.0 / 60); }
    // What the frames leave out now, bottom first.
    std::vector<std::shared_ptr<DisplayObject>> heldNow() const {
        std::vector<std::shared_ptr<DisplayObject>> held;
        // Looks at the scene's direct children only. The veil lies inside the screen, so tests ask
        // it separately.
        for (const auto& child : scene->children()) {
            if (child->heldInPicture()) {
                held.push_back(child);
            }
        }
        return held;
    }

    std::shared_ptr<platform::Clock> clock = std::make_shared<platform::Clock>();
    std::shared_ptr<platform::NullRenderer> renderer = std::make_shared<platform::NullRenderer>();
    std::shared_ptr<DisplayObjectContainer> scene;
    std::vector<std::shared_ptr<DisplayObject>> layers;
    std::shared_ptr<DisplayObjectContainer> screen;
    std::shared_ptr<Quad> veil;
    std::shared_ptr<Quad> panel;
};

TEST_F(StillPlayPictureTest, StandsInForWhatLiesBelowTheScreenAndItsVeilFromTheNextFrame) {
    const auto picture = StillPlayPicture::under(screen, veil);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(scene->getChildAt(0), picture);
    EXPECT_FALSE(picture->isHolding()) << "the play may still take the rest of its frame";
    EXPECT_TRUE(heldNow().empty());

    frame();
    EXPECT_TRUE(picture->isHolding());
    // All three layers in their order, and not the picture itself, which must still be drawn in
    // their place.
    EXPECT_EQ(heldNow(), layers);
    EXPECT_TRUE(veil->heldInPicture());
    EXPECT_FALSE(panel->heldInPicture());
    EXPECT_FALSE(screen->heldInPicture());
    EXPECT_EQ(scene->getChildAt(0), picture);
    EXPECT_TRUE(picture->visible());
    EXPECT_FALSE(picture->touchable());
    // On the window's pixels: 1280 x 548 pixels from the stage's unit 78.75 down.
    const auto bounds = picture->getBounds(scene.get());
    EXPECT_DOUBLE_EQ(bounds.x, 0.0);
    EXPECT_DOUBLE_EQ(bounds.y, 78.75);
    EXPECT_DOUBLE_EQ(bounds.width, 800.0);
    EXPECT_DOUBLE_EQ(bounds.height, 342.5);
}

TEST_F(StillPlayPictureTest, IsDrawnOnceAndAgainOnlyWhenWhatLiesBelowOrTheWindowChanges) {
    // The lambdas reach the scene and the layers through the fixture when they run, so each acts
    // on the scene that build() made for its own case.
    const struct {
        const char* change;
        std::function<void()> apply;
        bool drawnAgain;
    } cases[] = {
        {"nothing", [] {}, false},
        {"a layer comes below", [&] { scene->addChildAt(std::make_shared<Quad>(10, 10), 2); },
         true},
        {"a layer below goes", [&] { layers[1]->removeFromParent(); }, true},
        {"something comes above the screen",
         [&] { scene->addChild(std::make_shared<Quad>(10, 10)); }, false},
        {"the window changes",
         [&] {
             renderer->setViewport({1024, 768, 1.28, -0.0, 0.0});
         },
         true},
    };
    for (const auto& c : cases) {
        build();
        const auto picture = StillPlayPicture::under(screen, veil);
        frame();
        const auto first = picture->texture();
        c.apply();
        frame();
        // A different texture object is the sign that the picture was drawn again.
        EXPECT_EQ(picture->texture() != first, c.drawnAgain) << c.change;
        // The expected list comes from the scene as it is now: all children before the screen,
        // bottom first, without the picture. This covers added and removed layers alike.
        std::vector<std::shared_ptr<DisplayObject>> below;
        for (const auto& child : scene->children()) {
            if (child == screen) {
                break;
            }
            if (child != picture) {
                below.push_back(child);
            }
        }
        EXPECT_EQ(picture->held(), below) << c.change;
        EXPECT_EQ(heldNow(), below) << c.change;
        EXPECT_EQ(scene->getChildAt(0), picture) << c.change;
        // Disposing the scene takes its picture off the clock, which the next case shares.
        scene->dispose();
    }
}

TEST_F(StillPlayPictureTest, HoldsNothingWhileAHelpStillRunsBelow) {
    // The continue offer leaves after the play has been tallied.
    auto help =
        std::make_shared<game::InstructionsMessageContainer>(std::make_shared<Quad>(10, 10));
    // Index 3 is above the three layers and just below the screen, so the help belongs to what the
    // picture would cover.
    scene->addChildAt(help, 3);
    const auto picture = StillPlayPicture::under(screen, veil);
    frame();
    EXPECT_FALSE(picture->isHolding());
    EXPECT_TRUE(heldNow().empty());
    // A picture that waits leaves the veil alone as well and stays hidden, so the frame draws the
    // moving help and all the rest as usual.
    EXPECT_FALSE(veil->heldInPicture());
    EXPECT_FALSE(picture->visible());

    help->removeFromParent(true);
    // The picture looks again on each tick, so one frame after the help has gone is enough.
    frame();
    EXPECT_TRUE(picture->isHolding());
    EXPECT_EQ(heldNow(), layers);
}

TEST_F(StillPlayPictureTest, GoesWithItsScreenAndGivesEverythingBack) {
    const struct {
        const char* how;
        std::function<void()> go;
    } cases[] = {
        {"the screen is taken out", [&] { screen->removeFromParent(); }},
        {"the screen is disposed", [&] { screen->dispose(); }},
        {"the scene is disposed", [&] { scene->dispose(); }},
    };
    for (const auto& c : cases) {
        build();
        // Only a weak pointer, so that the test does not keep the picture alive after its screen
        // has gone.
        std::weak_ptr<StillPlayPicture> picture = StillPlayPicture::under(screen, veil);
        frame();
        ASSERT_FALSE(heldNow().empty()) << c.how;
        c.go();
        // Gives the picture one tick in which to notice that its screen has left.
        frame();
        for (const auto& layer : layers) {
            EXPECT_FALSE(layer->heldInPicture()) << c.how;
        }
        EXPECT_FALSE(veil->heldInPicture()) << c.how;
        const auto left = picture.lock();
        // It may be freed already, or still be referenced somewhere but disposed; both count as
        // gone.
        EXPECT_TRUE(!left || left->isDisposed()) << c.how;
        EXPECT_EQ(clock->size(), 0u) << c.how << ": off the frame clock";
    }
}

TEST_F(StillPlayPictureTest, TheScreenAboveHoldsThePictureOfTheScreenBelowNotTheOtherWay) {
    // The award for a target, then the post-play screens over it.
    auto award = std::make_shared<Quad>(800, 500, 0xFFE52F);
    scene->addChildAt(award, 3);
    // No veil is passed here, so this picture holds only what lies below the award.
    const auto lower = StillPlayPicture::under(award);
    frame();
    const auto upper = StillPlayPicture::under(screen, veil);
    // With two pictures in one scene, a second frame shows that the arrangement is stable and that
    // they do not take turns holding each other.
    frame();
    frame();
    EXPECT_EQ(lower->held(), layers);
    EXPECT_FALSE(upper->heldInPicture()) << "a frame must draw one of them";
    EXPECT_TRUE(lower->heldInPicture());
    // The lower picture, the three layers and the award make five, from the bottom up.
    ASSERT_EQ(upper->held().size(), 5u);
    EXPECT_EQ(upper->held().front(), lower);
    EXPECT_EQ(upper->held().back(), award);
    EXPECT_EQ(scene->getChildAt(0), upper);
}

TEST_F(StillPlayPictureTest, NeedsAScreenOnAParent) {
    // Without a screen, or with one that has no parent, there is nothing below to stand in for,
    // and the result is null.
    EXPECT_EQ(StillPlayPicture::under(nullptr), nullptr);
    EXPECT_EQ(StillPlayPicture::under(std::make_shared<Quad>(1, 1)), nullptr);
}

} // namespace
