/*
 * Collects the tintable objects of a small display tree and tints one of them.
 */
#include "utils/DisplayUtil.hpp"

#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(DisplayUtilTest, CollectsTintablePicturesDepthFirstWithoutClearingTheOutput) {
    auto root = std::make_shared<platform::DisplayObjectContainer>();
    auto outer = std::make_shared<platform::Quad>(10, 10);
    auto inner = std::make_shared<platform::DisplayObjectContainer>();
    auto first = std::make_shared<platform::Quad>(5, 5);
    auto second = std::make_shared<platform::Quad>(5, 5);
    root->addChild(outer);
    root->addChild(inner);
    inner->addChild(first);
    inner->addChild(second);

    // The output starts with an entry of its own, which has to stay in front of the collected
    // ones.
    auto before = std::make_shared<platform::Quad>(1, 1);
    std::vector<std::shared_ptr<platform::DisplayObject>> out{before};
    DisplayUtil::getTintableChildren(*root, out);
    const std::vector<std::shared_ptr<platform::DisplayObject>> expected = {before, outer, first,
                                                                            second};
    // Both containers are walked through but not listed, which leaves the three quads after the
    // first entry.
    EXPECT_EQ(out, expected);

    // Index 1 is outer, because index 0 is the entry that was there before.
    DisplayUtil::setTint(*out[1], 0x808080);
    EXPECT_EQ(outer->color(), 0x808080u);
}

} // namespace
} // namespace game
