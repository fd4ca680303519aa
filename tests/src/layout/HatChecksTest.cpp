/*
 * Tests the hat checks on a minimal scene of one pet picture and one hat. The fixture builds the
 * tree and the matching PetArt by hand, and tests move the holder or the pet. The findings()
 * helper then runs both stages, findWornHats and checkHats.
 */
#include "src/layout/HatChecks.hpp"

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/NullRenderer.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A pet picture of 100 x 100 units with its head at (50, 30), radius 20, and a hat picture
// of 60 x 60 whose ink is its lower middle (20, 30, 20 x 20); both in a pet's container as
// the game builds them: the hat in a holder of its own beside the picture.
class HatChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        art.heads["pet"] = {50, 30, 20};
        art.hats["hat"] = {20, 30, 20, 20};
        platform::NullRenderer renderer;
        petPicture = std::make_shared<platform::Image>(renderer.createTexture(100, 100, nullptr));
        hatPicture = std::make_shared<platform::Image>(renderer.createTexture(60, 60, nullptr));
        pet->addChild(petPicture);
        // The holder is a sibling of the pet picture, so the search has to climb from the hat past
        // its holder to `pet` before it meets the head.
        holder->addChild(hatPicture);
        pet->addChild(holder);
        stage->addChild(pet);
    }
    std::vector<std::string> findings() {
        const auto nameOf = [this](const platform::Image& image) -> std::string {
            // Names go by object identity, since these textures carry no names of their own here.
            return &image == petPicture.get() ? "pet" : &image == hatPicture.get() ? "hat" : "";
        };
        const auto worn = layoutcheck::findWornHats(*stage, art, nameOf);
        // Without this, a hat that was not found at all would give no findings and pass as
        // correctly worn.
        EXPECT_EQ(worn.size(), 1u);
        std::vector<std::string> checks;
        for (const auto& f : layoutcheck::checkHats(worn)) {
            checks.push_back(f.check + " " + f.element);
        }
        return checks;
    }

    layoutcheck::PetArt art;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<platform::DisplayObjectContainer> pet =
        std::make_shared<platform::DisplayObjectContainer>();
    std::shared_ptr<platform::DisplayObjectContainer> holder =
        std::make_shared<platform::DisplayObjectContainer>();
    std::shared_ptr<platform::Image> petPicture;
    std::shared_ptr<platform::Image> hatPicture;
};

TEST_F(HatChecksTest, AHatIsOnItsHeadOnlyWhereItsInkMeetsTheHeadFromAbove) {
    struct Case {
        const char* name;
        double x, y, rotation;
        bool onHead;
    };
    // The ink's middle starts at (30, 40) in the holder. At (20, -35) it lands on (50, 5), 25
    // above the head's middle. At (45, -35) the boxes still share 5 x 5, but the middle (75, 5) is
    // 25 to the side, over the radius of 20. At (20, 0) it is (50, 40), 10 below the head's
    // middle. The turn of 0.2 moves the middle, 50 units from the holder's origin, by only about
    // 10.
    const Case cases[] = {
        // The hat's ink (40..60, -5..15) on the top of the head's box (30..70, 10..50).
        {"on the head", 20, -35, 0, true},
        {"turned a little, still on", 20, -35, 0.2, true},
        {"50 units up and to the left, as the award screen had it", -30, -85, 0, false},
        {"touching the head, its middle beside it", 45, -35, 0, false},
        {"pulled down over the face", 20, 0, 0, false},
        {"far below", 20, 80, 0, false},
    };
    for (const Case& c : cases) {
        holder->setPosition(c.x, c.y);
        holder->setRotation(c.rotation);
        EXPECT_EQ(findings().empty(), c.onHead) << c.name;
    }
}

TEST_F(HatChecksTest, FollowsThePetWhereverItIsDrawn) {
    holder->setPosition(20, -35);
    // Moving, scaling and turning the pet carries picture and hat together, so the hat's middle
    // stays at (50, 5) in the picture's units and the verdict must not change.
    pet->setPosition(300, 200);
    pet->setScale(1.7);
    pet->setRotation(0.3);
    EXPECT_TRUE(findings().empty());
}

TEST_F(HatChecksTest, AHiddenHatIsNotWorn) {
    // Hides the holder and not the picture, so the walk has to stop at a hidden parent.
    // findWornHats is called directly because findings() expects one hat.
    holder->setVisible(false);
    const auto nameOf = [this](const platform::Image& image) -> std::string {
        return &image == petPicture.get() ? "pet" : &image == hatPicture.get() ? "hat" : "";
    };
    EXPECT_TRUE(layoutcheck::findWornHats(*stage, art, nameOf).empty());
}

} // namespace
