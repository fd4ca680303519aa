/*
 * Builds small display trees, hands them to a Painter and checks what it recorded: vertices, draw
 * and stencil commands, blend modes, scissors and counts. A NullRenderer supplies the textures, so
 * the checks read the painter's lists and not pixels. A tree is drawn by drawObject, or by
 * drawInPlace for one object within its ancestors, and hideCovered and joinDraws then work on what
 * that left behind. Records pile up in a painter until begin() starts a new frame, so tests that
 * draw more than once with one painter call begin() in between. PainterOpaqueTest adds textures of
 * known alpha for the tests on blending, culling and covering.
 */
#include "platform/render/Painter.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/render/NullRenderer.hpp"
#include "platform/render/PixelGrid.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

class PainterTest : public ::testing::Test {
protected:
    // Declared ahead of the textures because members are initialised in declaration order and both
    // initialisers below call it.
    NullRenderer renderer;
    std::shared_ptr<Texture> atlas = renderer.createTexture(64, 64, nullptr);
    std::shared_ptr<Texture> other = renderer.createTexture(64, 64, nullptr);
    // Cuts a 16 x 16 piece from the top row of a texture. Pieces of one texture share its base, so
    // part(atlas, 0) and part(atlas, 32) can go into one draw.
    std::shared_ptr<Texture> part(const std::shared_ptr<Texture>& t, double x) {
        return Texture::fromTexture(t, {x, 0, 16, 16});
    }
    Painter painter;
};

TEST_F(PainterTest, OneDrawForOneTextureAndPlainQuads) {
    auto root = std::make_shared<DisplayObjectContainer>();
    // The offset i % 4 * 16 runs 0, 16, 32, 48 and starts over, which keeps each piece inside the
    // 64 wide atlas. Ten layers of one image and one plain quad give 20 quads, and neither the
    // changing piece nor the untextured quad in between may break the batch.
    for (int i = 0; i < 10; ++i) {
        auto layer = std::make_shared<DisplayObjectContainer>();
        root->addChild(layer);
        layer->addChild(std::make_shared<Image>(part(atlas, i % 4 * 16)));
        layer->addChild(std::make_shared<Quad>(5, 5, 0x00FF00));
    }
    painter.drawObject(*root);
    EXPECT_EQ(painter.quadCount(), 20);
    EXPECT_EQ(painter.drawCommandCount(), 1);
}

// The draws break at three places: atlas to other, Normal to Add, and Add back to Normal. The last
// image has the texture and mode of the second one but is not put back into its draw, because
// joining is a separate step that this test does not run.
TEST_F(PainterTest, NewDrawWhenTextureOrBlendModeChanges) {
    auto root = std::make_shared<DisplayObjectContainer>();
    root->addChild(std::make_shared<Image>(atlas));
    root->addChild(std::make_shared<Image>(other));
    auto added = std::make_shared<Image>(other);
    added->setBlendMode(BlendMode::Add);
    root->addChild(added);
    root->addChild(std::make_shared<Image>(other));
    painter.drawObject(*root);
    ASSERT_EQ(painter.drawCommandCount(), 4);
    EXPECT_EQ(painter.commands()[2].blendMode, BlendMode::Add);
    EXPECT_EQ(painter.commands()[3].blendMode, BlendMode::Normal);
}

// Either reason alone is enough to leave an object out: one quad is invisible at full alpha, the
// other visible at alpha 0.
TEST_F(PainterTest, SkipsInvisibleAndTransparentObjects) {
    auto root = std::make_shared<DisplayObjectContainer>();
    auto hidden = std::make_shared<Quad>(5, 5);
    hidden->setVisible(false);
    auto clear = std::make_shared<Quad>(5, 5);
    clear->setAlpha(0);
    root->addChild(hidden);
    root->addChild(clear);
    painter.drawObject(*root);
    EXPECT_EQ(painter.quadCount(), 0);
}

TEST_F(PainterTest, VerticesCarryTransformPremultipliedColourAndBrightness) {
    auto root = std::make_shared<DisplayObjectContainer>();
    root->setPosition(10, 20);
    root->setAlpha(0.5);
    // The far corner (4, 2) is doubled by the quad's own scale and then moved by the root: 4 * 2 +
    // 10 = 18 and 2 * 2 + 20 = 24. Alpha and filter are set on the root only, so the vertex also
    // shows that both reach the children.
    auto quad = std::make_shared<Quad>(4, 2, 0xFF0000);
    quad->setScale(2);
    root->addChild(quad);
    auto filter = std::make_shared<ColorMatrixFilter>();
    filter->adjustBrightness(1.0);
    root->setFilter(filter);
    painter.drawObject(*root);
    ASSERT_EQ(painter.vertices().size(), 4u);
    // Vertices go round the quad from the top left, so index 2 is the corner opposite index 0.
    const Vertex& bottomRight = painter.vertices()[2];
    EXPECT_FLOAT_EQ(bottomRight.x, 18);
    EXPECT_FLOAT_EQ(bottomRight.y, 24);
    EXPECT_EQ(bottomRight.multiply, 0x80000080u); // red * 0.5, alpha 0.5 (little-endian RGBA)
    EXPECT_EQ(bottomRight.added, 0x00FFFFFFu);    // full brightness, untextured
}

// Counts how often a frame walks into it.
class CountingContainer : public DisplayObjectContainer {
public:
    // Counts before passing on to the base class, which still draws the children. A held container
    // must not get here at all, and that tells skipping the subtree from drawing it and dropping
    // the quads.
    void render(Painter& painter) override {
        ++walks;
        DisplayObjectContainer::render(painter);
    }
    int walks = 0;
};

TEST_F(PainterTest, HeldObjectsAreLeftOutOfFramesUntilEveryHoldIsReleased) {
    auto root = std::make_shared<DisplayObjectContainer>();
    auto world = std::make_shared<CountingContainer>();
    world->addChild(std::make_shared<Quad>(4, 4, 0xFF0000));
    root->addChild(world);
    root->addChild(std::make_shared<Quad>(2, 2, 0x00FF00));
    // One whole frame. The begin() drops the quads of the frame before, so the count returned is
    // that of this frame alone.
    const auto frame = [&] {
        painter.begin();
        painter.drawObject(*root);
        return painter.quadCount();
    };
    // Holds are counted, not flagged: two of them need two releases before the object shows again.
    // Until then only the green quad beside it is drawn.
    world->holdInPicture();
    world->holdInPicture();
    EXPECT_EQ(frame(), 1);
    world->releaseFromPicture();
    EXPECT_EQ(frame(), 1) << "a second picture still holds it";
    EXPECT_EQ(world->walks, 0);
    world->releaseFromPicture();
    world->releaseFromPicture(); // one too many changes nothing
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(world->walks, 1);
    // A single hold must work again right after the surplus release. If that release had taken the
    // count below zero, this hold would only bring it back to zero and the frame would show two
    // quads.
    world->holdInPicture();
    EXPECT_EQ(frame(), 1);
}

// Draws one quad first as part of the whole tree and then alone through drawInPlace, and expects
// the same vertices and scissor. The layer has scale, alpha, mask and filter, so each of these
// must be gathered from the ancestors. With the root at (10, 20) and the layer doubled, the quad's
// corner (1, 1) lands on (12, 22), and the 3 x 3 mask spans (10, 20) to (16, 26).
TEST_F(PainterTest, DrawingInPlaceTakesWhatTheAncestorsAdd) {
    auto root = std::make_shared<DisplayObjectContainer>();
    root->setPosition(10, 20);
    auto layer = std::make_shared<DisplayObjectContainer>();
    layer->setAlpha(0.5);
    layer->setScale(2);
    layer->setMask(std::make_shared<Quad>(3, 3));
    auto filter = std::make_shared<ColorMatrixFilter>();
    filter->adjustBrightness(1.0);
    layer->setFilter(filter);
    root->addChild(layer);
    auto quad = std::make_shared<Quad>(4, 2, 0xFF0000);
    quad->setPosition(1, 1);
    layer->addChild(quad);

    painter.drawObject(*root);
    // Both results are copied, since the begin() below clears the lists they come from.
    const std::vector<Vertex> asFramed = painter.vertices();
    const auto framedScissor = painter.commands().back().scissor;
    painter.begin();
    quad->holdInPicture(); // a picture of it is drawn all the same
    painter.drawInPlace(*quad);
    EXPECT_EQ(painter.vertices().size(), asFramed.size());
    for (std::size_t i = 0; i < asFramed.size(); ++i) {
        EXPECT_FLOAT_EQ(painter.vertices()[i].x, asFramed[i].x) << i;
        EXPECT_FLOAT_EQ(painter.vertices()[i].y, asFramed[i].y) << i;
        EXPECT_EQ(painter.vertices()[i].multiply, asFramed[i].multiply) << i;
        EXPECT_EQ(painter.vertices()[i].added, asFramed[i].added) << i;
    }
    ASSERT_FALSE(painter.commands().empty());
    EXPECT_EQ(painter.commands().back().scissor, framedScissor);
    EXPECT_EQ(painter.currentAlpha(), 1.0) << "every state pushed is popped";

    // The quad itself stays visible here; only its parent is hidden. Drawing in place therefore
    // has to look at the visibility of the ancestors too, though it disregards the hold on the
    // quad.
    layer->setVisible(false);
    painter.begin();
    painter.drawInPlace(*quad);
    EXPECT_EQ(painter.quadCount(), 0) << "under a hidden ancestor nothing shows";
}

TEST_F(PainterTest, ADrawJoinsAnEarlierOneOfItsSettingOverDrawsItDoesNotMeet) {
    // Pictures of two pages side by side: A on the first, B on the second, then C on the
    // first again, placed and set up as each case says.
    const PixelGrid grid{1.0, 0.0, 0.0, 128, 64};
    // Each row changes the tree after A, B and C are in place, and says whether C may then move
    // forward into A's draw. By default A spans x 0 to 16, B 20 to 36 and C 40 to 56, so C does
    // not meet B. At x 28 it would span 28 to 44 and cover part of B, and drawing it earlier would
    // put it underneath.
    const struct {
        const char* what;
        std::function<void(DisplayObjectContainer& root, Image& c)> arrange;
        bool joins;
    } cases[] = {
        {"C apart from B", [](DisplayObjectContainer&, Image&) {}, true},
        {"C over B", [](DisplayObjectContainer&, Image& c) { c.setX(28); }, false},
        {"C blended otherwise",
         [](DisplayObjectContainer&, Image& c) { c.setBlendMode(BlendMode::Add); }, false},
        {"C brightened: another shader",
         [](DisplayObjectContainer&, Image& c) {
             // The filter changes how C is shaded, so it cannot share a draw with the unfiltered A
             // even though texture and blend mode agree.
             auto filter = std::make_shared<ColorMatrixFilter>();
             filter->adjustBrightness(0.5);
             c.setFilter(filter);
         },
         false},
        {"C in a mask that cuts nothing of it",
         [](DisplayObjectContainer& root, Image& c) {
             // Adding C to the layer moves it out of the root. The mask spans 100 x 40 and C lies
             // at 40 to 56 by 0 to 16, wholly inside, so the scissor makes no difference to C and
             // must not stop the join.
             auto layer = std::make_shared<DisplayObjectContainer>();
             layer->setMask(std::make_shared<Quad>(100, 40));
             root.addChild(layer);
             layer->addChild(c.shared_from_this());
         },
         true},
        {"C cut by its mask",
         [](DisplayObjectContainer& root, Image& c) {
             // This mask ends at x 48, in the middle of C's 40 to 56. Its scissor really cuts, so
             // C has to keep a draw of its own.
             auto layer = std::make_shared<DisplayObjectContainer>();
             layer->setMask(std::make_shared<Quad>(48, 40));
             root.addChild(layer);
             layer->addChild(c.shared_from_this());
         },
         false},
        {"a turned mask between",
         [](DisplayObjectContainer& root, Image& c) {
             // A turned mask needs the stencil. Index 2 puts this container between B and C, so
             // its stencil commands stand between the draws of A and C. C is not moved across
             // them, although the diamond at (80, 40) lies well away from it.
             auto turned = std::make_shared<DisplayObjectContainer>();
             auto diamond = std::make_shared<Quad>(8, 8);
             diamond->setRotation(0.7);
             diamond->setPosition(80, 40);
             turned->setMask(diamond);
             turned->addChild(std::make_shared<Quad>(4, 4, 0x00FF00));
             root.addChildAt(turned, 2);
         },
         false},
    };
    for (const auto& c : cases) {
        auto root = std::make_shared<DisplayObjectContainer>();
        auto a = std::make_shared<Image>(part(atlas, 0));
        auto b = std::make_shared<Image>(part(other, 16));
        b->setX(20);
        auto later = std::make_shared<Image>(part(atlas, 32));
        later->setX(40);
        root->addChild(a);
        root->addChild(b);
        root->addChild(later);
        c.arrange(*root, *later);
        // Draws the same tree with joining off or on and returns the number of draws. The options
        // are set before begin(), the bounds given there match the 128 x 64 grid, and hideCovered
        // and joinDraws come last because they work on the finished list of draws.
        const auto pass = [&](bool join) {
            PainterOptions options;
            options.joinDraws = join;
            painter.setOptions(options);
            painter.begin({}, Rectangle{0, 0, 128, 64});
            painter.drawObject(*root);
            painter.hideCovered(grid);
            painter.joinDraws(grid);
            return painter.drawCommandCount();
        };
        const int apart = pass(false);
        const int joined = pass(true);
        // Comparing with the unjoined pass saves a fixed count per row, as the cases differ in
        // their number of draws. In the first row A, B and C make 3 draws, and joining leaves 2.
        EXPECT_EQ(joined, c.joins ? apart - 1 : apart) << c.what;
        if (c.joins) {
            // A, then C, in one draw of the first page; B after them.
            const PaintCommand& first = painter.commands().front();
            EXPECT_EQ(first.texture, atlas->base()) << c.what;
            EXPECT_EQ(first.quadCount, 2) << c.what;
            // With four vertices to a quad, index 4 starts the second quad. Its x of 40 shows that
            // C was moved up behind A, ahead of B.
            EXPECT_FLOAT_EQ(painter.vertices()[4].x, 40) << c.what;
        }
    }
}

TEST_F(PainterTest, AxisAlignedMaskUsesTheScissorAndRotatedTheStencil) {
    auto root = std::make_shared<DisplayObjectContainer>();
    auto straight = std::make_shared<DisplayObjectContainer>();
    straight->setPosition(100, 0);
    straight->setScale(2);
    // The mask lives in the space of the container it cuts, so its rectangle is scaled and moved
    // with it: x 100 + 5 * 2 = 110, y 5 * 2 = 10, size 20 x 40.
    auto mask = std::make_shared<Quad>(10, 20);
    mask->setPosition(5, 5);
    straight->setMask(mask);
    straight->addChild(std::make_shared<Quad>(50, 50));
    auto turned = std::make_shared<DisplayObjectContainer>();
    // The mask has no rotation of its own but turns with its container. It is then no upright
    // rectangle on the target, and a scissor cannot express it.
    turned->setRotation(0.3);
    turned->setMask(std::make_shared<Quad>(10, 10));
    turned->addChild(std::make_shared<Quad>(50, 50));
    root->addChild(straight);
    root->addChild(turned);
    painter.drawObject(*root);

    // One scissored draw for the straight container, then a push, a draw at level 1 and a pop for
    // the turned one. The draw between push and pop carries no scissor, so the first container's
    // scissor has ended by then.
    const auto& commands = painter.commands();
    ASSERT_EQ(commands.size(), 4u);
    ASSERT_TRUE(commands[0].scissor.has_value());
    EXPECT_EQ(*commands[0].scissor, (Rectangle{110, 10, 20, 40}));
    EXPECT_EQ(commands[1].kind, PaintCommandKind::StencilPush);
    EXPECT_EQ(commands[2].kind, PaintCommandKind::Draw);
    EXPECT_EQ(commands[2].stencilLevel, 1);
    EXPECT_FALSE(commands[2].scissor.has_value());
    EXPECT_EQ(commands[3].kind, PaintCommandKind::StencilPop);
}

TEST_F(PainterTest, NestedScissorsIntersect) {
    auto outer = std::make_shared<DisplayObjectContainer>();
    outer->setMask(std::make_shared<Quad>(100, 100));
    auto inner = std::make_shared<DisplayObjectContainer>();
    auto innerMask = std::make_shared<Quad>(100, 100);
    innerMask->setPosition(50, 50);
    inner->setMask(innerMask);
    // This quad spans 0 to 10 and lies outside the common area of the masks, 50 to 100 each way.
    // The draw is still recorded, as no target bounds were given, which lets the test read its
    // scissor.
    inner->addChild(std::make_shared<Quad>(10, 10));
    outer->addChild(inner);
    painter.drawObject(*outer);
    ASSERT_EQ(painter.drawCommandCount(), 1);
    EXPECT_EQ(*painter.commands()[0].scissor, (Rectangle{50, 50, 50, 50}));
}

TEST_F(PainterTest, TrimmedTextureKeepsItsFrame) {
    // A 10 x 10 picture trimmed to its 6 x 4 middle at (2, 3).
    auto trimmed = Texture::fromTexture(atlas, {0, 0, 6, 4}, Rectangle{-2, -3, 10, 10});
    // The frame starts at (-2, -3) relative to the kept pixels, so they are drawn at (2, 3) and
    // end at x 2 + 6 = 8. The image reports the frame's width of 10, while the texture coordinate
    // stops at the kept pixels, 6 of the atlas's 64.
    auto image = std::make_shared<Image>(trimmed);
    EXPECT_DOUBLE_EQ(image->width(), 10);
    painter.drawObject(*image);
    ASSERT_EQ(painter.vertices().size(), 4u);
    EXPECT_FLOAT_EQ(painter.vertices()[0].x, 2);
    EXPECT_FLOAT_EQ(painter.vertices()[0].y, 3);
    EXPECT_FLOAT_EQ(painter.vertices()[2].x, 8);
    EXPECT_FLOAT_EQ(painter.vertices()[2].u, 6.0f / 64.0f);
}

TEST_F(PainterTest, NineSliceKeepsCorners) {
    auto panel = std::make_shared<Image>(part(atlas, 0)); // 16 x 16
    // The grid leaves a border of 4 on each side of the 16 x 16 piece. Setting width and height
    // then stretches the middle and leaves the scale at 1, so at width 100 the right column starts
    // at 100 - 4 = 96.
    panel->setScale9Grid(Rectangle{4, 4, 8, 8});
    panel->setWidth(100);
    panel->setHeight(40);
    EXPECT_DOUBLE_EQ(panel->scaleX(), 1);
    EXPECT_DOUBLE_EQ(panel->width(), 100);
    painter.drawObject(*panel);
    ASSERT_EQ(painter.quadCount(), 9);
    // The nine quads come row by row with four vertices each: v[2] is the far corner of the first,
    // while v[8] and v[10] are the near and far corners of the third, at the top right.
    const auto& v = painter.vertices();
    // Top-left corner 4 x 4, top-right corner from x 96.
    EXPECT_FLOAT_EQ(v[2].x, 4);
    EXPECT_FLOAT_EQ(v[2].y, 4);
    EXPECT_FLOAT_EQ(v[8].x, 96);
    EXPECT_FLOAT_EQ(v[10].x, 100);
}

TEST_F(PainterTest, HorizontalTilingWrapsTheOffset) {
    auto strip = std::make_shared<Image>(part(atlas, 0)); // 16 wide
    strip->setLocalSize(40, 16);
    // The offset of 8 starts the strip in the middle of a tile, so the first quad is 8 wide and
    // begins at u 8 / 64. Two whole tiles follow, from 8 to 24 and from 24 to 40, and fill the
    // width exactly.
    strip->setHorizontalTiling(16, 8); // half a tile to the left
    painter.drawObject(*strip);
    ASSERT_EQ(painter.quadCount(), 3); // 8 + 16 + 16
    const auto& v = painter.vertices();
    EXPECT_FLOAT_EQ(v[0].x, 0);
    EXPECT_FLOAT_EQ(v[0].u, 8.0f / 64.0f); // the second half of the texture at the left edge
    EXPECT_FLOAT_EQ(v[1].x, 8);
    EXPECT_FLOAT_EQ(v[9].x, 40);

    // A second painter is used because v refers to the first one's list, which must keep its
    // vertices for the comparison.
    Painter shifted;
    strip->setHorizontalTiling(16, 8 + 16); // one more tile width looks the same
    shifted.drawObject(*strip);
    ASSERT_EQ(shifted.vertices().size(), v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_FLOAT_EQ(shifted.vertices()[i].x, v[i].x);
        EXPECT_FLOAT_EQ(shifted.vertices()[i].u, v[i].u);
    }
}

// A new texture normally keeps the size the image has: 16 stays 16 although the atlas is 64 wide.
// Only the second argument makes the image take the size of the texture.
TEST_F(PainterTest, TextureSwapWithAndWithoutRefit) {
    auto image = std::make_shared<Image>(part(atlas, 0));
    image->setTexture(atlas);
    EXPECT_DOUBLE_EQ(image->width(), 16);
    image->setTexture(atlas, true);
    EXPECT_DOUBLE_EQ(image->width(), 64);
}

class PainterOpaqueTest : public PainterTest {
protected:
    // Fills the four channels of a 16 x 16 picture with one value, so the colour never exceeds the
    // alpha, as premultiplied pixels require.
    std::vector<std::uint8_t> solid(std::uint8_t alpha) {
        return std::vector<std::uint8_t>(16 * 16 * 4, alpha);
    }
    // The pixel buffers stand before the textures made from them, since the textures' initialisers
    // read their data.
    std::vector<std::uint8_t> opaquePixels = solid(255);
    std::vector<std::uint8_t> clearPixels = solid(128);
    std::shared_ptr<Texture> opaque = renderer.createTexture(16, 16, opaquePixels.data());
    std::shared_ptr<Texture> seeThrough = renderer.createTexture(16, 16, clearPixels.data());
    std::shared_ptr<DisplayObjectContainer> root = std::make_shared<DisplayObjectContainer>();

    // Appends an image of the given size to the root. The size is set as local size, so it is
    // independent of the 16 x 16 texture, and the returned image can be altered further before
    // drawing.
    std::shared_ptr<Image> add(const std::shared_ptr<Texture>& texture, double size) {
        auto image = std::make_shared<Image>(texture);
        image->setLocalSize(size, size);
        root->addChild(image);
        return image;
    }
    std::vector<BlendMode> modes() const {
        std::vector<BlendMode> out;
        for (const PaintCommand& command : painter.commands()) {
            out.push_back(command.blendMode);
        }
        return out;
    }
};

// A piece of an opaque texture counts as opaque too. A texture made without pixels must not,
// because nothing is known about its alpha.
TEST_F(PainterOpaqueTest, TexturesKnowWhetherTheyHaveTransparentPixels) {
    EXPECT_TRUE(opaque->isOpaque());
    EXPECT_TRUE(Texture::fromTexture(opaque, {2, 2, 4, 4})->isOpaque());
    EXPECT_FALSE(seeThrough->isOpaque());
    EXPECT_FALSE(atlas->isOpaque()); // made without pixels
}

TEST_F(PainterOpaqueTest, LargeOpaqueQuadsAreDrawnWithoutBlending) {
    struct Case {
        const char* what;
        double alpha;
        BlendMode mode;
        bool seeThroughTexture;
        BlendMode expected;
    };
    // The first row is the only one that may lose its blending. The others each break one
    // condition: full alpha, normal blend mode or an opaque texture. Even an alpha of 0.99 lets a
    // little of the background through.
    const std::vector<Case> cases = {
        {"opaque texture at full alpha", 1.0, BlendMode::Normal, false, BlendMode::None},
        {"faded", 0.99, BlendMode::Normal, false, BlendMode::Normal},
        {"added", 1.0, BlendMode::Add, false, BlendMode::Add},
        {"transparent pixels", 1.0, BlendMode::Normal, true, BlendMode::Normal},
    };
    for (const Case& c : cases) {
        root->removeChildren();
        auto image = add(c.seeThroughTexture ? seeThrough : opaque, 200);
        image->setAlpha(c.alpha);
        image->setBlendMode(c.mode);
        painter.begin();
        painter.drawObject(*root);
        EXPECT_EQ(modes(), std::vector<BlendMode>{c.expected}) << c.what;
    }
    painter.setOptions({false, false});
    root->removeChildren();
    add(opaque, 200);
    painter.begin();
    painter.drawObject(*root);
    EXPECT_EQ(modes(), std::vector<BlendMode>{BlendMode::Normal}) << "switched off";
}

TEST_F(PainterOpaqueTest, SmallOpaqueQuadsStayInTheBlendedBatch) {
    // Plain quads are opaque and need no texture, so they fit a blended or an unblended run alike.
    // Size decides between the two, weighing the pixels drawn without blending against one more
    // draw.
    auto plain = [&](double size) { root->addChild(std::make_shared<Quad>(size, size, 0x336699)); };
    plain(4); // too small to run alone: blended with the image after it
    add(seeThrough, 20);
    add(opaque, 20);     // another texture: an unblended run ...
    plain(100);          // ... that plain quads join
    add(seeThrough, 20); // a large run is kept apart
    plain(4);            // small: joins the blended image
    plain(100);          // large: a run of its own
    painter.drawObject(*root);
    EXPECT_EQ(modes(), (std::vector<BlendMode>{BlendMode::Normal, BlendMode::None,
                                               BlendMode::Normal, BlendMode::None}));
    EXPECT_EQ(painter.quadCount(), 7);
}

TEST_F(PainterOpaqueTest, QuadsOutsideTheTargetAreLeftOutAndFillIsMeasured) {
    const Rectangle bounds{0, 0, 100, 50};
    // The quad reaches from y -20 to 80, so the full 50 rows of the target are covered. The image
    // above ends at -10.5 + 10 = -0.5, just short of the first row, and counts as outside.
    add(opaque, 100)->setPosition(0, -20);      // 100 x 50 of it inside
    add(seeThrough, 10)->setPosition(101, 0);   // right of the target
    add(seeThrough, 10)->setPosition(0, -10.5); // above it
    add(seeThrough, 10)->setPosition(95, 45);   // a corner inside: 5 x 5
    painter.begin({}, bounds);
    painter.drawObject(*root);
    EXPECT_EQ(painter.quadCount(), 2);
    EXPECT_EQ(painter.culledQuads(), 2);
    EXPECT_DOUBLE_EQ(painter.filledArea(), 100 * 50 + 5 * 5);

    // With the second option off, the two outside quads are recorded as well. The filled area
    // stays at 5025 because it measures only what falls inside the bounds.
    painter.setOptions({true, false});
    painter.begin({}, bounds);
    painter.drawObject(*root);
    EXPECT_EQ(painter.quadCount(), 4);
    EXPECT_DOUBLE_EQ(painter.filledArea(), 100 * 50 + 5 * 5);
}

TEST_F(PainterOpaqueTest, DrawsKnowWhetherTheyOnlyMultiplyOrCopy) {
    // A draw that copies is the stricter case: it must multiply only, and by plain white at full
    // alpha. A tint or a fade ends the copying, while brightness, or an image sharing a draw with
    // a plain quad, ends both.
    struct Case {
        const char* what;
        std::function<void()> build;
        bool multiplyOnly;
        bool copies;
    };
    auto plain = [&] { root->addChild(std::make_shared<Quad>(4, 4, 0x336699)); };
    const std::vector<Case> cases = {
        {"untinted image", [&] { add(seeThrough, 20); }, true, true},
        {"tinted image", [&] { add(seeThrough, 20)->setColor(0xFF8080); }, true, false},
        {"faded image", [&] { add(seeThrough, 20)->setAlpha(0.5); }, true, false},
        {"plain quads", [&] { plain(); }, true, false},
        {"image and plain quad", [&] { add(seeThrough, 20), plain(); }, false, false},
        {"brightened image",
         [&] {
             auto filter = std::make_shared<ColorMatrixFilter>();
             filter->adjustBrightness(0.2);
             add(seeThrough, 20)->setFilter(filter);
         },
         false, false},
    };
    for (const Case& c : cases) {
        root->removeChildren();
        c.build();
        painter.begin();
        painter.drawObject(*root);
        ASSERT_EQ(painter.drawCommandCount(), 1) << c.what;
        EXPECT_EQ(painter.commands()[0].multiplyOnly(), c.multiplyOnly) << c.what;
        EXPECT_EQ(painter.commands()[0].copiesTexels(), c.copies) << c.what;
    }
}

TEST_F(PainterOpaqueTest, KnowsWhenTheFirstQuadHidesTheWholeTarget) {
    struct Case {
        const char* what;
        double x, size, rotation, alpha;
        bool seeThroughTexture;
        bool covers;
    };
    // The target is 100 x 100. From -5 a size of 120 reaches 115 and covers it, while starting at
    // x 1 leaves the first column open. The turned quad is large enough in area but leaves a
    // corner of the target bare.
    const std::vector<Case> cases = {
        {"opaque and larger", -5, 120, 0, 1, false, true},
        {"short of an edge", 1, 120, 0, 1, false, false},
        {"turned", -5, 120, 0.3, 1, false, false},
        {"faded", -5, 120, 0, 0.9, false, false},
        {"transparent pixels", -5, 120, 0, 1, true, false},
    };
    for (const Case& c : cases) {
        root->removeChildren();
        auto image = add(c.seeThroughTexture ? seeThrough : opaque, c.size);
        image->setPosition(c.x, -5);
        image->setRotation(c.rotation);
        image->setAlpha(c.alpha);
        // A small image on top gives the draw more than one quad, so the answer has to come from
        // the first quad and not from the last.
        add(seeThrough, 10);
        painter.begin({}, Rectangle{0, 0, 100, 100});
        painter.drawObject(*root);
        EXPECT_EQ(painter.firstQuadCoversTarget(), c.covers) << c.what;
    }
}

} // namespace
