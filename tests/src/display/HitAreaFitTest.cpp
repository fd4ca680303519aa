#include "display/HitAreaFit.hpp"
#include "display/TouchButton.hpp"
#include "platform/display/Quad.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A button of 100 x 40 art at half scale inside a parent: its tap area reaches 15 local
// units, 7.5 parent units, past the art on every side.
struct Fixture {
    std::shared_ptr<platform::DisplayObjectContainer> parent =
        std::make_shared<platform::DisplayObjectContainer>();
    std::shared_ptr<game::TouchButton> button = std::make_shared<game::TouchButton>();
    Fixture(double x, double y) {
        button->addChild(std::make_shared<platform::Quad>(100, 40, 0xFFFFFF));
        button->init();
        button->setScale(0.5);
        button->setPosition(x, y);
        parent->addChild(button);
    }
};

TEST(HitAreaFitTest, KeepsTheTapAreaInsideTheAreaByTheLeastMove) {
    struct Case {
        double x, y;
        double expectedX, expectedY;
    };
    const platform::Rectangle area{0, 0, 200, 100};
    const Case cases[] = {
        {50, 50, 50, 50},     // already inside
        {150, 2, 142.5, 7.5}, // past the right and the top edge
        {-5, 80, 7.5, 72.5},  // past the left and the bottom edge
    };
    for (const Case& c : cases) {
        Fixture f(c.x, c.y);
        game::keepHitAreaInside(*f.button, area);
        EXPECT_DOUBLE_EQ(f.button->x(), c.expectedX) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(f.button->y(), c.expectedY) << c.x << "," << c.y;
        const platform::Rectangle hit = game::hitAreaIn(*f.button, f.parent.get());
        EXPECT_GE(hit.x, area.x - 1e-9);
        EXPECT_LE(hit.right(), area.right() + 1e-9);
    }
}

TEST(HitAreaFitTest, AClippedTapAreaEndsAtTheCutAndTapsBeyondMissTheButton) {
    Fixture f(100, 100); // art spans x 100..150, tap area 92.5..157.5
    game::clipHitArea(*f.button, {0, 0, 152, 1000});
    const platform::Rectangle hit = game::hitAreaIn(*f.button, f.parent.get());
    EXPECT_DOUBLE_EQ(hit.x, 92.5);
    EXPECT_DOUBLE_EQ(hit.right(), 152);
    EXPECT_EQ(f.parent->hitTest({151, 110}), f.button);
    EXPECT_EQ(f.parent->hitTest({153, 110}), nullptr);
}

} // namespace
