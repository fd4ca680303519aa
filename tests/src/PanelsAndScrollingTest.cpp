/*
 * Tests a repeating image, a nine-part panel background and a container that turns drags into
 * swipe events. The first two run on a null renderer: ScrollingImage is measured by counting the
 * quads a Painter collects and by where its row of copies starts. The swipe tests feed touches to
 * a Stage, which passes them through the container and any button in it, and compare the event
 * names logged in order. Touches go Began, Moved, Ended, or are cancelled part-way.
 */
#include "HorizontalScrollDisplayContainer.hpp"
#include "PanelBackgroundImage.hpp"
#include "ScrollingImage.hpp"
#include "display/TouchButton.hpp"
#include "events/EventNames.hpp"
#include "global/GlobalServices.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/NullRenderer.hpp"
#include "platform/render/Painter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::TouchPhase;

class ScrollingImageTest : public testing::Test {
protected:
    // A 100-wide texture shown 300 wide: three copies side by side at rest.
    std::shared_ptr<game::ScrollingImage> make(int textureWidth) {
        auto image = std::make_shared<game::ScrollingImage>(
            renderer.createTexture(textureWidth, 20, nullptr));
        image->setWidth(300);
        image->init();
        return image;
    }
    int quadsDrawn(platform::DisplayObject& object) {
        platform::Painter painter;
        painter.begin();
        painter.drawObject(object);
        return painter.quadCount();
    }
    // Where the first copy starts, in the parent's units.
    static double rowStart(const game::ScrollingImage& image) {
        // tileOffset is in the image's own units and grows as the row moves left, hence the sign
        // and the scaling.
        return -image.tileOffset() * image.scaleX();
    }

    platform::NullRenderer renderer;
};

TEST_F(ScrollingImageTest, CopiesAreATextureWideWhateverTheScale) {
    const auto image = make(100);
    EXPECT_NEAR(image->tileWidth() * image->scaleX(), 100, 1e-9);
    EXPECT_EQ(quadsDrawn(*image), 3);
    image->offsetX = 50;
    // From -50, three copies of 100 end at 250 and would leave 50 of the 300 uncovered, so a
    // fourth is drawn.
    image->invalidate();
    EXPECT_NEAR(rowStart(*image), -50, 1e-9);
    EXPECT_EQ(quadsDrawn(*image), 4);
}

TEST_F(ScrollingImageTest, OffsetWrapsEveryTextureWidthInBothDirections) {
    struct Case {
        double offsetX;
        double expectedStart;
    };
    const auto image = make(100);
    // The offset is taken modulo 100 and kept from 0 up to 100: 250 leaves 50, so the row starts
    // at -50, and -30 becomes 70, so it starts at -70. A negative remainder would open a gap at
    // the left.
    for (const Case c :
         {Case{100, 0}, Case{250, -50}, Case{-30, -70}, Case{-100, 0}, Case{-250, -50}}) {
        image->offsetX = c.offsetX;
        image->invalidate();
        EXPECT_NEAR(rowStart(*image), c.expectedStart, 1e-9) << "offsetX " << c.offsetX;
        // No gap at the left edge: the row starts at or before it.
        EXPECT_LE(rowStart(*image), 0);
    }
}

TEST_F(ScrollingImageTest, TextureWithoutWidthDrawsNothing) {
    // A width of 0 gives nothing to wrap or repeat by, so the image must draw no copies.
    const auto image = make(0);
    image->setHeight(20);
    image->offsetX = 12;
    image->invalidate();
    EXPECT_EQ(quadsDrawn(*image), 0);
}

TEST(PanelBackgroundImage, KeepsFortyUnitCornersWhenSized) {
    auto renderer = std::make_shared<platform::NullRenderer>();
    game::GlobalServices::assets = std::make_shared<platform::AssetManager>(renderer, "/none");
    game::GlobalServices::assets->addTexture("panelBackground",
                                             renderer->createTexture(200, 150, nullptr));
    game::PanelBackgroundImage panel;
    game::GlobalServices::reset();
    ASSERT_TRUE(panel.scale9Grid().has_value());
    EXPECT_EQ(panel.scale9Grid()->x, 40);
    // 200 less 40 on both sides leaves a middle of 120; 150 leaves 70.
    EXPECT_EQ(panel.scale9Grid()->width, 120);
    EXPECT_EQ(panel.scale9Grid()->height, 70);
    panel.setWidth(574);
    panel.setHeight(173);
    EXPECT_DOUBLE_EQ(panel.width(), 574);
    // Sizing stretches the middle and not the object's scale, which would stretch the corners too.
    EXPECT_DOUBLE_EQ(panel.scaleX(), 1);
}

class SwipeTest : public testing::Test {
protected:
    void SetUp() override {
        swipes->addChild(std::make_shared<platform::Quad>(800, 500));
        stage->addChild(swipes);
        for (const char* name : {game::EventNames::SWIPE_LEFT, game::EventNames::SWIPE_RIGHT}) {
            swipes->addEventListener(name, [this](platform::Event& e) { log.push_back(e.type()); });
        }
    }
    void TearDown() override { stage->cancelTouches(); }

    // Step must be positive, or the loop never ends. Began is sent at fromX, a move every step up
    // to toX, then Ended at toX.
    void drag(double fromX, double toX, double step) {
        stage->processTouch(1, TouchPhase::Began, fromX, 250);
        const double direction = toX < fromX ? -1 : 1;
        for (double x = fromX + direction * step; direction * (toX - x) >= 0;
             x += direction * step) {
            stage->processTouch(1, TouchPhase::Moved, x, 250);
        }
        stage->processTouch(1, TouchPhase::Ended, toX, 250);
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<game::HorizontalScrollDisplayContainer> swipes =
        std::make_shared<game::HorizontalScrollDisplayContainer>();
    std::vector<std::string> log;
};

TEST_F(SwipeTest, EveryStretchOfMoreThanEightyUnitsSwipesOnce) {
    // A swipe restarts the measuring where it fired. From 600, 520 is exactly 80 and not enough,
    // 510 swipes; from 510 the next comes at 420, and the last 20 units give none.
    drag(600, 400, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"swipte_left", "swipte_left"}));
    log.clear();
    drag(100, 300, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"swipte_right", "swipte_right"}));
}

TEST_F(SwipeTest, EightyUnitsExactlyIsNoSwipe) {
    drag(500, 420, 80);
    EXPECT_TRUE(log.empty());
    drag(500, 419, 81);
    EXPECT_EQ(log, (std::vector<std::string>{"swipte_left"}));
}

// A finger that began on a button in the container and swiped is never a tap on it,
// wherever it is lifted; the drag goes on swiping. Up to 80 units it is still a tap.
TEST_F(SwipeTest, ASwipeThatBeganOnAButtonIsNeverItsTap) {
    struct Case {
        const char* name;
        std::vector<double> path; // x of Began, the moves and the end, at y 250
        std::vector<std::string> swipes;
        int taps;
    };
    // A stretch counts per move, not per 80 units: in the last row the single jump from 200 to 400
    // gives one swipe. At 319 the measuring restarts, so coming back to 400 is 81 again.
    const Case cases[] = {
        {"80 and back", {400, 320, 400}, {}, 1},
        {"81 and back", {400, 319, 400}, {"swipte_left", "swipte_right"}, 0},
        {"120 right and back", {400, 520, 400}, {"swipte_right", "swipte_left"}, 0},
        {"200 left and back",
         {400, 300, 200, 400},
         {"swipte_left", "swipte_left", "swipte_right"},
         0},
    };
    auto button = std::make_shared<game::TouchButton>();
    button->addChild(std::make_shared<platform::Quad>(60, 60));
    // Covers x 370 to 430 and y 220 to 280, so Began at 400, 250 lands on it.
    button->setPosition(370, 220);
    button->init();
    swipes->addChild(button);
    int taps = 0;
    button->setOnTapped([&] { ++taps; });
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        log.clear();
        taps = 0;
        stage->processTouch(1, TouchPhase::Began, row.path.front(), 250);
        for (std::size_t i = 1; i + 1 < row.path.size(); ++i) {
            stage->processTouch(1, TouchPhase::Moved, row.path[i], 250);
        }
        stage->processTouch(1, TouchPhase::Moved, row.path.back(), 250);
        stage->processTouch(1, TouchPhase::Ended, row.path.back(), 250);
        EXPECT_EQ(log, row.swipes);
        EXPECT_EQ(taps, row.taps);
        EXPECT_FALSE(button->getIsTouching());
    }
}

// A drag the app loses part-way is neither a swipe nor a tap.
TEST_F(SwipeTest, ACancelledDragSwipesNoMore) {
    stage->processTouch(1, TouchPhase::Began, 400, 250);
    stage->processTouch(1, TouchPhase::Moved, 350, 250);
    stage->cancelTouches();
    // 200 units from the start, enough for a swipe if the touch were still followed.
    stage->processTouch(1, TouchPhase::Moved, 200, 250);
    stage->processTouch(1, TouchPhase::Ended, 200, 250);
    EXPECT_TRUE(log.empty());
}

} // namespace
