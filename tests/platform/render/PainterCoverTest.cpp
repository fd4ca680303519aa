#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/render/NullRenderer.hpp"
#include "platform/render/Painter.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// Later quads hiding earlier ones, on a 100 x 100 target at one pixel per unit.
class PainterCoverTest : public ::testing::Test {
protected:
    NullRenderer renderer;
    std::vector<std::uint8_t> opaquePixels = std::vector<std::uint8_t>(16 * 16 * 4, 255);
    std::vector<std::uint8_t> clearPixels = std::vector<std::uint8_t>(16 * 16 * 4, 128);
    std::shared_ptr<Texture> opaque = renderer.createTexture(16, 16, opaquePixels.data());
    std::shared_ptr<Texture> seeThrough = renderer.createTexture(16, 16, clearPixels.data());
    std::shared_ptr<DisplayObjectContainer> root = std::make_shared<DisplayObjectContainer>();
    Painter painter;
    const PixelGrid grid{1.0, 0.0, 0.0, 100, 100};

    std::shared_ptr<Image> add(const std::shared_ptr<Texture>& texture, double x, double y,
                               double width, double height) {
        auto image = std::make_shared<Image>(texture);
        image->setLocalSize(width, height);
        image->setPosition(x, y);
        root->addChild(image);
        return image;
    }
    void paint() {
        painter.begin({}, Rectangle{0, 0, 100, 100});
        painter.drawObject(*root);
        painter.hideCovered(grid);
    }
    std::optional<PixelBox> scissorOf(int command) const {
        const auto& scissor = painter.commands()[static_cast<std::size_t>(command)].scissor;
        return scissor ? std::optional(grid.scissor(*scissor)) : std::nullopt;
    }
};

TEST_F(PainterCoverTest, WhatLaterOpaqueQuadsHideIsLeftOut) {
    add(seeThrough, 0, 0, 100, 100);
    add(opaque, 0, 60, 100, 40); // hides the bottom of the glass
    add(seeThrough, 10, 70, 10, 10);
    add(opaque, 5, 65, 30, 30); // hides that small pane wholly
    paint();
    EXPECT_EQ(painter.hiddenQuads(), 1);
    EXPECT_EQ(painter.quadCount(), 3);
    ASSERT_EQ(painter.drawCommandCount(), 3);
    EXPECT_EQ(scissorOf(0), (PixelBox{0, 0, 100, 60}));
    EXPECT_DOUBLE_EQ(painter.filledArea(), 100 * 60 + 100 * 40 + 30 * 30);
}

TEST_F(PainterCoverTest, OnlyQuadsThatReplaceEveryPixelHide) {
    struct Case {
        const char* what;
        std::function<void()> cover;
        bool hides;
    };
    auto atFull = [&] { return add(opaque, -10, -10, 120, 120); };
    const std::vector<Case> cases = {
        {"opaque image", [&] { atFull(); }, true},
        {"plain quad", [&] { root->addChild(std::make_shared<Quad>(100, 100, 0x123456)); }, true},
        {"unblended see-through image",
         [&] { add(seeThrough, 0, 0, 100, 100)->setBlendMode(BlendMode::None); }, true},
        {"tinted opaque image", [&] { atFull()->setColor(0x808080); }, true},
        {"faded", [&] { atFull()->setAlpha(0.99); }, false},
        {"added", [&] { atFull()->setBlendMode(BlendMode::Add); }, false},
        {"multiplied", [&] { atFull()->setBlendMode(BlendMode::Multiply); }, false},
        {"see-through", [&] { add(seeThrough, 0, 0, 100, 100); }, false},
        {"turned a little", [&] { atFull()->setRotation(0.01); }, true},
        {"turned away", [&] { atFull()->setRotation(0.6); }, false},
        {"behind a turned mask",
         [&] {
             auto masked = std::make_shared<DisplayObjectContainer>();
             auto image = std::make_shared<Image>(opaque);
             image->setLocalSize(200, 200);
             masked->addChild(image);
             auto mask = std::make_shared<Quad>(300, 300);
             mask->setPosition(-50, -100);
             mask->setRotation(0.1);
             masked->setMask(mask);
             root->addChild(masked);
         },
         false},
    };
    for (const Case& c : cases) {
        root->removeChildren();
        add(seeThrough, 20, 20, 10, 10);
        c.cover();
        paint();
        EXPECT_EQ(painter.hiddenQuads(), c.hides ? 1 : 0) << c.what;
    }
}

TEST_F(PainterCoverTest, CoversHideOnlyWhatCameBeforeThem) {
    add(opaque, 0, 0, 100, 100);
    add(seeThrough, 20, 20, 10, 10); // drawn over the cover: stays
    paint();
    EXPECT_EQ(painter.hiddenQuads(), 0);
    EXPECT_EQ(painter.quadCount(), 2);
    EXPECT_FALSE(scissorOf(1));
}

TEST_F(PainterCoverTest, MaskedCoversHideOnlyInsideTheirScissor) {
    add(seeThrough, 0, 0, 100, 100);
    auto masked = std::make_shared<DisplayObjectContainer>();
    auto image = std::make_shared<Image>(opaque);
    image->setLocalSize(100, 100);
    masked->addChild(image);
    masked->setMask(std::make_shared<Quad>(100, 30)); // the top 30 rows only
    root->addChild(masked);
    paint();
    EXPECT_EQ(scissorOf(0), (PixelBox{0, 30, 100, 100}));
}

TEST_F(PainterCoverTest, CoversMeetingOnAnEdgeHideTogether) {
    // Two halves meeting off the pixel grid: neither alone reaches across the glass.
    add(seeThrough, 0, 0, 100, 100);
    add(opaque, 0, 40.5, 50.5, 60);
    add(opaque, 50.5, 40.5, 49.5, 60);
    paint();
    EXPECT_EQ(scissorOf(0), (PixelBox{0, 0, 100, 41}));

    // With a hair between them, pixels there show the glass.
    root->removeChildren();
    add(seeThrough, 0, 0, 100, 100);
    add(opaque, 0, 40.5, 50.5, 60);
    add(opaque, 50.6, 40.5, 49.4, 60);
    paint();
    bool hairShows = false;
    for (int command = 0; command < painter.drawCommandCount(); ++command) {
        const auto scissor = scissorOf(command);
        hairShows = hairShows || !scissor || scissor->contains(PixelBox{50, 41, 51, 100});
    }
    EXPECT_TRUE(hairShows);
}

TEST_F(PainterCoverTest, OpaquePartsOfRegionsHide) {
    // A 16 x 16 picture whose lower half is opaque, drawn over the lower half of the glass.
    TextureAtlas atlas(renderer.createTexture(16, 16, clearPixels.data()));
    atlas.addRegion("hill", {0, 0, 16, 16}, std::nullopt, false, Rectangle{0, 8, 16, 8});
    add(seeThrough, 0, 0, 100, 100);
    add(atlas.getTexture("hill"), 0, 20, 100, 80); // opaque from row 60 down
    paint();
    EXPECT_EQ(scissorOf(0), (PixelBox{0, 0, 100, 60}));
    EXPECT_FALSE(scissorOf(1));
}

TEST_F(PainterCoverTest, BlendedDrawsAreUnblendedWhereTheirQuadsAreOpaque) {
    TextureAtlas atlas(renderer.createTexture(16, 16, clearPixels.data()));
    atlas.addRegion("hill", {0, 0, 16, 16}, std::nullopt, false, Rectangle{0, 8, 16, 8});
    add(atlas.getTexture("hill"), 0, 0, 50, 100);
    add(atlas.getTexture("hill"), 50, 0, 50, 100); // opaque from row 50 down
    paint();
    ASSERT_EQ(painter.drawCommandCount(), 2);
    EXPECT_EQ(painter.commands()[0].blendMode, BlendMode::None);
    EXPECT_EQ(scissorOf(0), (PixelBox{0, 50, 100, 100}));
    EXPECT_EQ(painter.commands()[1].blendMode, BlendMode::Normal);
    EXPECT_EQ(scissorOf(1), (PixelBox{0, 0, 100, 50}));

    // An opaque part too small to pay for a draw of its own.
    root->removeChildren();
    add(atlas.getTexture("hill"), 0, 0, 20, 20);
    paint();
    ASSERT_EQ(painter.drawCommandCount(), 1);
    EXPECT_EQ(painter.commands()[0].blendMode, BlendMode::Normal);
}

TEST_F(PainterCoverTest, WhatShowsAroundACoverIsDrawnInBands) {
    // A 100 x 100 layer under a panel over its middle. A quad on whole pixels that copies
    // its texels one to one (or a plain one) becomes the four bands around the panel, in
    // its own draw: the same texel lands on every pixel. A stretched or shifted quad
    // samples between texels, so its draw is held to the bands by scissors instead, one
    // draw each. A cover that spares little changes neither.
    const std::vector<std::uint8_t> picturePixels(100 * 100 * 4, 255);
    const auto picture = renderer.createTexture(100, 100, picturePixels.data());
    struct Case {
        const char* what;
        std::function<void()> under;
        double panelSize;
        int quads;
        int draws;
        double filled;
    };
    const double ring = 100 * 100 - 60 * 60;
    const Case cases[] = {
        {"texel for texel", [&] { add(picture, 0, 0, 100, 100); }, 60, 5, 2, ring + 60 * 60},
        {"a plain colour", [&] { root->addChild(std::make_shared<Quad>(100, 100, 0x336699)); }, 60,
         5, 1, ring + 60 * 60},
        {"stretched", [&] { add(seeThrough, 0, 0, 100, 100); }, 60, 2, 5, ring + 60 * 60},
        {"off the pixels", [&] { add(picture, 0.5, 0, 100, 100); }, 60, 2, 5, ring + 60 * 60},
        {"a small cover", [&] { add(picture, 0, 0, 100, 100); }, 20, 2, 2, 100 * 100 + 20 * 20},
    };
    for (const Case& c : cases) {
        root->removeChildren();
        c.under();
        add(opaque, 20, 20, c.panelSize, c.panelSize);
        paint();
        EXPECT_EQ(painter.quadCount(), c.quads) << c.what;
        EXPECT_EQ(painter.drawCommandCount(), c.draws) << c.what;
        EXPECT_NEAR(painter.filledArea(), c.filled, 100.0) << c.what;
    }

    // Bands cost draws: a pass that has many already is left as it is.
    root->removeChildren();
    const auto otherGlass = renderer.createTexture(16, 16, clearPixels.data());
    for (int i = 0; i < 10; ++i) {
        add(i % 2 == 0 ? seeThrough : otherGlass, 0, 0, 100, 100);
    }
    add(opaque, 20, 20, 60, 60);
    paint();
    EXPECT_EQ(painter.drawCommandCount(), 11);
}

TEST_F(PainterCoverTest, SwitchedOffNothingIsLeftOut) {
    painter.setOptions(PainterOptions::plain());
    add(seeThrough, 0, 0, 100, 100);
    add(opaque, 0, 0, 100, 100);
    paint();
    EXPECT_EQ(painter.quadCount(), 2);
    EXPECT_EQ(painter.hiddenQuads(), 0);
}

} // namespace
