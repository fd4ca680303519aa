/*
 * Draws small scenes through the GLES renderer into a hidden 64 x 64 window or a render texture
 * and checks the pixels that come back. Some tests compare chosen pixels with worked-out colours;
 * others draw one scene twice, with an optimisation on and off, and ask for the same bytes along
 * with fewer quads, draw calls or less fill. The fixture makes a new renderer and an empty root
 * for each test on the one shared GL context, so a test that sets up its own renderer has to leave
 * that context usable for the next.
 */
#include "GlTestContext.hpp"

#include "platform/assets/AssetManager.hpp"
#include "platform/assets/AssetTestFiles.hpp"
#include "platform/assets/DisplayAssetFactory.hpp"
#include "platform/assets/FontDescription.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/render/GlesRenderer.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/ShaderWarmUp.hpp"
#include "platform/render/WorkerGlContext.hpp"
#include "platform/runtime/SdlWorkerGlContext.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace platform;

namespace {

class GlesRendererPixelTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlTestContext& gl = GlTestContext::shared();
        if (!gl.ready()) {
            // Skipping here returns from SetUp and keeps the test body from running, so no test
            // touches a renderer that was not made.
            GTEST_SKIP() << "no GL ES 3 context: " << gl.error();
        }
        // The context must be current before the renderer is built, since building it makes GL
        // objects.
        gl.makeCurrent();
        renderer = std::make_unique<GlesRenderer>();
        ASSERT_TRUE(renderer->isValid());
        // Scale 1 and no offset: a stage unit is a window pixel until a test sets another
        // viewport.
        renderer->setViewport({GlTestContext::WIDTH, GlTestContext::HEIGHT, 1.0, 0.0, 0.0});
        renderer->setClearColor(0x000000);
        root = std::make_shared<DisplayObjectContainer>();
    }
    void TearDown() override { renderer.reset(); }

    std::vector<std::uint8_t> pixel(int x, int y) {
        return GlTestContext::shared().windowPixel(x, y);
    }
    // Every pixel of the window after drawing `root` with these options.
    std::vector<std::uint8_t> frame(const PainterOptions& options) {
        // The options stay on the renderer after this frame, so a test that compares two settings
        // passes them each time.
        renderer->setPainterOptions(options);
        renderer->renderFrame(*root);
        return window();
    }
    // Rows run from the top and each pixel takes four bytes, so the result holds 64 * 64 * 4 =
    // 16384 bytes. It makes 4096 separate reads, which is why tests take whole windows sparingly.
    std::vector<std::uint8_t> window() {
        std::vector<std::uint8_t> all;
        for (int y = 0; y < GlTestContext::HEIGHT; ++y) {
            for (int x = 0; x < GlTestContext::WIDTH; ++x) {
                const auto p = pixel(x, y);
                all.insert(all.end(), p.begin(), p.end());
            }
        }
        return all;
    }
    std::shared_ptr<Texture> solidTexture(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                          std::uint8_t a, int size = 8) {
        // The colour is given with straight alpha, not multiplied in; the upload takes care of
        // that.
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < size * size; ++i) {
            rgba.insert(rgba.end(), {r, g, b, a});
        }
        return renderer->createTexture(size, size, rgba.data());
    }

    // An opaque 16 x 16 picture whose texels all differ.
    std::shared_ptr<Texture> stripedTexture() {
        std::vector<std::uint8_t> stripes;
        for (int i = 0; i < 16 * 16; ++i) {
            // There are 256 texels and i runs from 0 to 255, so the red value alone tells each
            // from the others. A picture shifted by one texel would show.
            const auto v = static_cast<std::uint8_t>(i);
            stripes.insert(stripes.end(), {v, static_cast<std::uint8_t>(255 - v), 90, 255});
        }
        return renderer->createTexture(16, 16, stripes.data());
    }
    // Returns the image already added to its parent, so that a caller can go on to tint, turn or
    // fade it in the same statement.
    static std::shared_ptr<Image> place(const std::shared_ptr<Texture>& texture, double x, double y,
                                        double w, double h, DisplayObjectContainer& parent) {
        auto image = std::make_shared<Image>(texture);
        image->setLocalSize(w, h);
        image->setPosition(x, y);
        parent.addChild(image);
        return image;
    }

    // A layer of `cut` held to a window by an axis-aligned mask, then one of `turned` held
    // to a diamond by a turned mask, on the root.
    std::pair<std::shared_ptr<DisplayObjectContainer>, std::shared_ptr<DisplayObjectContainer>>
    addMaskedLayers(const std::shared_ptr<Texture>& cut, const std::shared_ptr<Texture>& turned) {
        auto masked = std::make_shared<DisplayObjectContainer>();
        place(cut, 0, 0, 30, 30, *masked);
        // The opening runs from 2.7 to 23 across and 1.4 to 8 down, so its edges fall between
        // pixels and any difference in how they are rounded would show.
        auto opening = std::make_shared<Quad>(20.3, 6.6);
        opening->setPosition(2.7, 1.4);
        masked->setMask(opening);
        root->addChild(masked);
        auto diamondLayer = std::make_shared<DisplayObjectContainer>();
        place(turned, 30, 0, 16, 16, *diamondLayer);
        auto diamond = std::make_shared<Quad>(10, 10);
        diamond->setPivot(5, 5);
        diamond->setPosition(38, 8);
        // An eighth of a turn. The 10 x 10 square then reaches about 7.07 from its centre at (38,
        // 8), which stays within the 16 x 16 picture starting at (30, 0), so the mask alone shapes
        // what is seen.
        diamond->setRotation(0.785398163);
        diamondLayer->setMask(diamond);
        root->addChild(diamondLayer);
        return {masked, diamondLayer};
    }

    std::unique_ptr<GlesRenderer> renderer;
    std::shared_ptr<DisplayObjectContainer> root;
};

// Within two steps of 255 per channel: rasterisers round differently.
::testing::AssertionResult near(const std::vector<std::uint8_t>& actual, int r, int g, int b) {
    // Only the three colours are compared; tests that care about alpha look at the fourth byte
    // themselves.
    const int expected[3] = {r, g, b};
    for (int i = 0; i < 3; ++i) {
        if (std::abs(actual[static_cast<std::size_t>(i)] - expected[i]) > 2) {
            return ::testing::AssertionFailure()
                   << "got (" << int(actual[0]) << ", " << int(actual[1]) << ", " << int(actual[2])
                   << ") expected (" << r << ", " << g << ", " << b << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(GlesRendererPixelTest, TintAlphaAndBrightness) {
    struct Case {
        const char* what;
        std::uint32_t color;
        double alpha;
        double brightness;
        int r, g, b;
    };
    // The window is cleared to black, so a half-transparent colour shows at half strength: 255 *
    // 0.5 is about 128. Brightness adds to each channel and stops at 255, so blue at 0.5 becomes
    // (128, 128, 255). In the last row black is lifted to white and then halved by its alpha.
    const std::vector<Case> cases = {
        {"tinted white texture", 0xFF0000, 1.0, 0.0, 255, 0, 0},
        {"half transparent", 0x00FF00, 0.5, 0.0, 0, 128, 0},
        {"full brightness", 0x0000FF, 1.0, 1.0, 255, 255, 255},
        {"half brightness", 0x0000FF, 1.0, 0.5, 128, 128, 255},
        {"brightness keeps alpha", 0x000000, 0.5, 1.0, 128, 128, 128},
    };
    auto white = solidTexture(255, 255, 255, 255);
    for (const Case& c : cases) {
        root->removeChildren();
        auto image = std::make_shared<Image>(white);
        image->setLocalSize(64, 64);
        image->setColor(c.color);
        image->setAlpha(c.alpha);
        // Rows without brightness carry no filter at all, so they also cover the path of an
        // unfiltered image.
        if (c.brightness != 0.0) {
            auto filter = std::make_shared<ColorMatrixFilter>();
            filter->adjustBrightness(c.brightness);
            image->setFilter(filter);
        }
        root->addChild(image);
        renderer->renderFrame(*root);
        EXPECT_TRUE(near(pixel(32, 32), c.r, c.g, c.b)) << c.what;
    }
    EXPECT_EQ(renderer->drawCallsLastFrame(), 1);
}

TEST_F(GlesRendererPixelTest, TheFirstFramesStatesWarmOneACallAndAnEmptyFrameIsBlack) {
    // Three states belong to the first frame: the flag is still down before each of the three
    // calls and up after them, while every call reports that more states remain.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(renderer->warmedForFirstFrame()) << i;
        EXPECT_TRUE(renderer->warmUpNext()) << "more states follow the first frame's";
    }
    EXPECT_TRUE(renderer->warmedForFirstFrame());
    // What a shell shows while it warms them: nothing drawn, the clear colour everywhere.
    renderer->renderFrame(*root);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{GlTestContext::WIDTH - 1, 0},
                               std::pair{0, GlTestContext::HEIGHT - 1}}) {
        EXPECT_TRUE(near(pixel(x, y), 0, 0, 0)) << x << "," << y;
    }
}

// A worker context that says when it goes; without a real one inside, one the worker
// cannot use.
class WatchedWorkerContext : public WorkerGlContext {
public:
    // The flag is held by reference, so it has to outlive the renderer that owns this context.
    WatchedWorkerContext(std::unique_ptr<WorkerGlContext> inner, bool& dropped)
        : inner_(std::move(inner)), dropped_(dropped) {}
    // Raised in the destructor's body, which runs just before inner_ itself is destroyed.
    ~WatchedWorkerContext() override { dropped_ = true; }
    // Without an inner context this fails, which lets a test see how the renderer copes with a
    // worker that cannot start.
    bool makeCurrent() override { return inner_ && inner_->makeCurrent(); }
    void release() override {
        if (inner_) {
            inner_->release();
        }
    }

private:
    std::unique_ptr<WorkerGlContext> inner_;
    bool& dropped_;
};

// What a shell shows while `warming` warms every state: the window after each empty frame,
// then a frame of a half-transparent picture over a tinted quad, as the splash draws.
struct WarmUpRecord {
    // The last entry is the frame with the pictures; those before it are the empty ones.
    std::vector<std::vector<std::uint8_t>> frames;
    // Counts the calls that said more was left, so the final call, which returns false, is not in
    // it.
    int calls = 0;
};

TEST_F(GlesRendererPixelTest, WarmUpThroughAWorkerContextOrWithoutOneDrawsTheSameFrames) {
    // The fixture's renderer goes first, so that each case below has the context to itself.
    renderer.reset();
    struct Case {
        const char* what;
        std::function<std::unique_ptr<WorkerGlContext>(bool& dropped)> worker;
    };
    // The first case ignores the flag, as it has no context to watch. The last wraps nothing, so
    // its makeCurrent returns false and the renderer must warm the states without the worker.
    const std::vector<Case> cases = {
        {"no worker", [](bool&) { return nullptr; }},
        {"a shared worker context",
         [](bool& dropped) {
             auto shared = SdlWorkerGlContext::create();
             EXPECT_NE(shared, nullptr) << "the offscreen driver shares contexts";
             return std::make_unique<WatchedWorkerContext>(std::move(shared), dropped);
         }},
        {"a worker context that fails",
         [](bool& dropped) { return std::make_unique<WatchedWorkerContext>(nullptr, dropped); }},
    };
    std::vector<WarmUpRecord> records;
    for (const Case& c : cases) {
        bool dropped = false;
        renderer = std::make_unique<GlesRenderer>(c.worker(dropped));
        renderer->setViewport({GlTestContext::WIDTH, GlTestContext::HEIGHT, 1.0, 0.0, 0.0});
        renderer->setClearColor(0x000000);
        // The previous case left its quad and picture on the root, and the frames during warm-up
        // have to be empty.
        root->removeChildren();
        WarmUpRecord record;
        // The worker builds while the caller goes on presenting; a minute is far beyond it.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (renderer->warmUpNext() && std::chrono::steady_clock::now() < giveUp) {
            ++record.calls;
            // Three empty frames are enough to look at, and each takes thousands of reads; later
            // calls only warm.
            if (record.frames.size() < 3) {
                renderer->renderFrame(*root);
                record.frames.push_back(window());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Tells the two ways out of the loop apart: after running out of time there could still be
        // states left, and this call would return true.
        EXPECT_FALSE(renderer->warmUpNext()) << c.what << ": every state drawn";
        EXPECT_TRUE(renderer->warmedForFirstFrame()) << c.what;
        auto quad = std::make_shared<Quad>(40, 40, 0x3366CC);
        quad->setPosition(4, 4);
        root->addChild(quad);
        // The picture from (10, 10) to (50, 40) lies partly over the quad, which ends at 44, so
        // the frame has blending both over the quad and over the bare background.
        place(solidTexture(255, 128, 0, 128, 4), 10, 10, 40, 30, *root);
        renderer->renderFrame(*root);
        record.frames.push_back(window());
        if (std::string(c.what) != "no worker") {
            // The flag must be up while the renderer still lives; checking after the reset below
            // would prove nothing, as that destroys the context anyway.
            EXPECT_TRUE(dropped) << c.what << ": the worker's context goes once it is done";
        }
        records.push_back(std::move(record));
        renderer.reset();
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        const WarmUpRecord& record = records[i];
        // At least one empty frame and the final one, so that the loop below has something to
        // check.
        ASSERT_GE(record.frames.size(), 2u) << cases[i].what;
        // Stops one short of the end, leaving out the frame that has pictures in it.
        for (std::size_t f = 0; f + 1 < record.frames.size(); ++f) {
            const auto& pixels = record.frames[f];
            for (std::size_t p = 0; p < pixels.size(); p += 4) {
                // The channels are unsigned, so a sum of zero means each of them is zero. Alpha is
                // left out.
                ASSERT_EQ(pixels[p] + pixels[p + 1] + pixels[p + 2], 0)
                    << cases[i].what << ", frame " << f << ", pixel " << p / 4;
            }
        }
        // The first case drew without a worker and serves as the reference; the match has to be
        // exact, with no rounding allowed.
        EXPECT_EQ(record.frames.back(), records.front().frames.back()) << cases[i].what;
    }
    // One less than the number of states, because the call that draws the last state already
    // returns false and was not counted.
    EXPECT_EQ(records.front().calls, static_cast<int>(ShaderWarmUp::stateCount()) - 1)
        << "without a worker, one state a call";
    renderer = std::make_unique<GlesRenderer>();
}

TEST_F(GlesRendererPixelTest, AWorkerThatEndedLetsItsContextGoAtTheNextFrame) {
    bool dropped = false;
    renderer = std::make_unique<GlesRenderer>(
        std::make_unique<WatchedWorkerContext>(SdlWorkerGlContext::create(), dropped));
    renderer->setViewport({GlTestContext::WIDTH, GlTestContext::HEIGHT, 1.0, 0.0, 0.0});
    // Frames only, no warm-up: a shell that draws none under a menu.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // The flag rises during plain frames alone. The loop never calls warmUpNext, so the context
    // cannot depend on it to be let go.
    while (!dropped && std::chrono::steady_clock::now() < giveUp) {
        renderer->renderFrame(*root);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(dropped);
    // The states are still this context's to draw, one a call, and none is waited for.
    int calls = 1;
    while (renderer->warmUpNext()) {
        ++calls;
    }
    EXPECT_EQ(calls, static_cast<int>(ShaderWarmUp::stateCount()));
}

TEST_F(GlesRendererPixelTest, ARendererDroppedWhileItsWorkerBuildsLeavesItsContextDrawing) {
    renderer.reset();
    // Remembered to show that dropping a renderer leaves this very context current, even if its
    // worker was using another at the time.
    const SDL_GLContext context = SDL_GL_GetCurrentContext();
    for (int i = 0; i < 3; ++i) {
        // Dropped at once, and after the first frame's states.
        renderer = std::make_unique<GlesRenderer>(SdlWorkerGlContext::create());
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        // Round 0 skips the loop and drops the renderer at once, while the next two wait for the
        // first frame's states or the time limit.
        while (i > 0 && !renderer->warmedForFirstFrame() &&
               std::chrono::steady_clock::now() < giveUp) {
            renderer->warmUpNext();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        renderer.reset();
        EXPECT_EQ(SDL_GL_GetCurrentContext(), context) << i;
    }
    renderer = std::make_unique<GlesRenderer>();
    renderer->setViewport({GlTestContext::WIDTH, GlTestContext::HEIGHT, 1.0, 0.0, 0.0});
    root->addChild(std::make_shared<Quad>(64, 64, 0x204080));
    // The lasting proof that the context survived: a renderer made on it afterwards still draws
    // the right colour.
    renderer->renderFrame(*root);
    EXPECT_TRUE(near(pixel(10, 10), 0x20, 0x40, 0x80));
}

TEST_F(GlesRendererPixelTest, ResetFilterDrawsThePictureAsIs) {
    auto quad = std::make_shared<Quad>(64, 64, 0x204080);
    auto filter = std::make_shared<ColorMatrixFilter>();
    // On its own this would turn the quad white, so the colour checked below shows that reset
    // really undid it.
    filter->adjustBrightness(1);
    filter->reset();
    quad->setFilter(filter);
    root->addChild(quad);
    renderer->renderFrame(*root);
    EXPECT_TRUE(near(pixel(10, 10), 0x20, 0x40, 0x80));
}

TEST_F(GlesRendererPixelTest, StraightAlphaTexturesArePremultipliedOnUpload) {
    auto image = std::make_shared<Image>(solidTexture(255, 255, 255, 128));
    image->setLocalSize(64, 64);
    root->addChild(image);
    renderer->renderFrame(*root);
    // White at alpha 128 multiplies out to 255 * 128 / 255 = 128 in each channel, and the black
    // behind adds nothing.
    EXPECT_TRUE(near(pixel(32, 32), 128, 128, 128));
}

TEST_F(GlesRendererPixelTest, PicturesWrittenInBandsShowEveryBand) {
    // Rows 0-19 red, 20-39 green at half alpha (premultiplied), 40-63 blue.
    const int width = 8;
    std::vector<std::uint8_t> rows;
    for (int r = 0; r < 64; ++r) {
        for (int x = 0; x < width; ++x) {
            if (r < 20) {
                rows.insert(rows.end(), {255, 0, 0, 255});
            } else if (r < 40) {
                // These bytes are already multiplied, green 255 at half alpha being 128, and over
                // black they have to show as that same 128 and not be halved again.
                rows.insert(rows.end(), {0, 128, 0, 128});
            } else {
                rows.insert(rows.end(), {0, 0, 255, 255});
            }
        }
    }
    // Null pixels give a texture with nothing written yet; the three bands below fill it.
    auto texture = renderer->createTexture(width, 64, nullptr, 1.0, true);
    // Each pair is a first row and a count: 0 + 20, 20 + 20 and 40 + 24 meet without a gap and end
    // at 64.
    for (const auto& [first, count] : {std::pair{0, 20}, {20, 20}, {40, 24}}) {
        // The pointer moves to the band's own first row. A row is 8 * 4 = 32 bytes, so the band
        // from row 20 starts at byte 640.
        renderer->writeTextureRows(*texture->base(), first, count,
                                   rows.data() + static_cast<std::size_t>(first) * width * 4);
    }
    auto image = std::make_shared<Image>(texture);
    image->setLocalSize(64, 64);
    root->addChild(image);
    renderer->renderFrame(*root);
    // The picture is 64 rows high on 64 pixels, so window rows match texture rows. Rows 10, 30 and
    // 52 lie well inside their bands, away from any mixing at the borders.
    EXPECT_TRUE(near(pixel(32, 10), 255, 0, 0));
    EXPECT_TRUE(near(pixel(32, 30), 0, 128, 0));
    EXPECT_TRUE(near(pixel(32, 52), 0, 0, 255));
}

// Through the store: decoded and premultiplied by its workers, written by the main thread.
TEST_F(GlesRendererPixelTest, PicturesLoadedByTheStoreShowPremultiplied) {
    assettest::TemporaryDirectory root_;
    root_.write("pictures/half.png", assettest::makePng(16, 16, 0xffffff, 128));
    root_.write("pictures/solid.png", assettest::makePng(16, 16, 0x2040c0));
    // The store wants a shared pointer while the fixture goes on owning the renderer, so this one
    // deletes nothing. The store is a local and is gone before TearDown destroys the renderer.
    std::shared_ptr<GlesRenderer> shared(renderer.get(), [](GlesRenderer*) {});
    AssetManager store(shared, root_.path());
    store.enqueueDirectory("pictures");
    store.loadQueue({});
    // Pumping on this thread is what lets finished pictures be written, as the GL context is
    // current here. 10000 rounds of at least a millisecond give the workers ten seconds or more.
    for (int i = 0; i < 10000 && store.isLoading(); ++i) {
        store.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(store.isLoading());
    // Pictures are asked for by file name, without the directory or the extension.
    auto half = std::make_shared<Image>(store.getTexture("half"));
    half->setLocalSize(32, 64);
    auto solid = std::make_shared<Image>(store.getTexture("solid"));
    solid->setLocalSize(32, 64);
    solid->setX(32);
    root->addChild(half);
    root->addChild(solid);
    renderer->renderFrame(*root);
    EXPECT_TRUE(near(pixel(10, 32), 128, 128, 128));
    EXPECT_TRUE(near(pixel(48, 32), 0x20, 0x40, 0xc0));
    // The picture was made without an alpha value and has to be recognised as opaque after
    // decoding.
    EXPECT_TRUE(store.getTexture("solid")->base()->isOpaque());
}

TEST_F(GlesRendererPixelTest, AxisAlignedAndRotatedMasks) {
    auto scissored = std::make_shared<DisplayObjectContainer>();
    scissored->addChild(std::make_shared<Quad>(32, 64, 0xFF0000));
    // The mask is upright, so it can be cut as a plain rectangle; the turned one further down
    // needs the stencil. The scene holds both kinds to exercise each path in one frame.
    scissored->setMask(std::make_shared<Quad>(16, 16));
    auto stenciled = std::make_shared<DisplayObjectContainer>();
    stenciled->addChild(std::make_shared<Quad>(32, 64, 0x00FF00));
    stenciled->setPosition(32, 0);
    auto diamond = std::make_shared<Quad>(16, 16);
    diamond->setPivot(8, 8);
    // In the layer's own units, the layer being at x 32, so the centre lands at (48, 32) in the
    // window. Turned by an eighth, the 16 x 16 square reaches about 11.3 along each axis from
    // there.
    diamond->setPosition(16, 32);
    diamond->setRotation(0.785398163);
    stenciled->setMask(diamond);
    root->addChild(scissored);
    root->addChild(stenciled);
    renderer->renderFrame(*root);

    EXPECT_TRUE(near(pixel(8, 8), 255, 0, 0));
    // x 20 is inside the red quad, which is 32 wide, so it is the mask's edge at 16 that keeps it
    // dark.
    EXPECT_TRUE(near(pixel(20, 8), 0, 0, 0));
    EXPECT_TRUE(near(pixel(8, 40), 0, 0, 0));
    EXPECT_TRUE(near(pixel(48, 32), 0, 255, 0)); // centre of the diamond
    // Seven pixels left and seven up from the centre. In a diamond the two distances add up, and
    // 14 is more than 11.3, though an unturned square reaching 8 each way would contain the point.
    EXPECT_TRUE(near(pixel(41, 25), 0, 0, 0));   // inside its box, outside the diamond
    EXPECT_TRUE(near(pixel(48, 5), 0, 0, 0));
}

TEST_F(GlesRendererPixelTest, NestedStencilMasks) {
    auto outer = std::make_shared<DisplayObjectContainer>();
    auto outerMask = std::make_shared<Quad>(40, 40);
    // A slight turn is enough to rule out a plain rectangle, so both levels go through the
    // stencil.
    outerMask->setRotation(0.1);
    outer->setMask(outerMask);
    auto inner = std::make_shared<DisplayObjectContainer>();
    auto innerMask = std::make_shared<Quad>(40, 40);
    innerMask->setPosition(20, 0);
    innerMask->setRotation(0.1);
    inner->setMask(innerMask);
    inner->addChild(std::make_shared<Quad>(64, 64, 0xFFFFFF));
    outer->addChild(inner);
    root->addChild(outer);
    auto after = std::make_shared<Quad>(4, 4, 0x0000FF);
    // This quad lies outside both masks and is drawn after them, so it would be missing if the
    // stencil test were still on.
    after->setPosition(60, 60);
    root->addChild(after);
    renderer->renderFrame(*root);
    EXPECT_TRUE(near(pixel(28, 12), 255, 255, 255)); // inside both
    EXPECT_TRUE(near(pixel(8, 12), 0, 0, 0));        // inside the outer only
    EXPECT_TRUE(near(pixel(50, 12), 0, 0, 0));       // inside the inner only
    EXPECT_TRUE(near(pixel(62, 62), 0, 0, 255));     // the stencil is released again
}

TEST_F(GlesRendererPixelTest, BlendModes) {
    struct Case {
        const char* what;
        BlendMode mode;
        std::uint32_t below, above;
        int r, g, b;
    };
    // Screen gives a + b - a * b / 255: for two greys of 128 that is 256 - 64.25, about 192. Add
    // puts full red on full green for yellow, and the opaque rows of normal and none leave just
    // the upper colour.
    const std::vector<Case> cases = {
        {"normal", BlendMode::Normal, 0x00FF00, 0xFF0000, 255, 0, 0},
        {"add", BlendMode::Add, 0x00FF00, 0xFF0000, 255, 255, 0},
        {"screen", BlendMode::Screen, 0x808080, 0x808080, 192, 192, 192},
        {"none", BlendMode::None, 0x00FF00, 0x0000FF, 0, 0, 255},
    };
    for (const Case& c : cases) {
        root->removeChildren();
        root->addChild(std::make_shared<Quad>(64, 64, c.below));
        auto top = std::make_shared<Quad>(64, 64, c.above);
        top->setBlendMode(c.mode);
        root->addChild(top);
        renderer->renderFrame(*root);
        EXPECT_TRUE(near(pixel(32, 32), c.r, c.g, c.b)) << c.what;
    }
}

TEST_F(GlesRendererPixelTest, DrawsIntoARenderTextureAndShowsIt) {
    auto target = renderer->createRenderTexture(32, 32);
    auto scene = std::make_shared<DisplayObjectContainer>();
    auto quad = std::make_shared<Quad>(16, 32, 0xFF00FF);
    scene->addChild(quad);
    target->draw(*scene);
    const auto pixels = renderer->readPixels(*target);
    // Stops the test before the lambda below could index past the end of a short result.
    ASSERT_EQ(pixels.size(), 32u * 32u * 4u);
    auto at = [&](int x, int y) {
        // Rows come from the top with four bytes a pixel, so (4, 4) starts at (4 * 32 + 4) * 4 =
        // 528.
        const std::size_t i = (static_cast<std::size_t>(y) * 32 + static_cast<std::size_t>(x)) * 4;
        return std::vector<std::uint8_t>(pixels.begin() + static_cast<long>(i),
                                         pixels.begin() + static_cast<long>(i) + 4);
    };
    // The quad covers the left 16 of 32 columns: column 4 is inside it, column 24 is not.
    EXPECT_TRUE(near(at(4, 4), 255, 0, 255));
    EXPECT_EQ(at(24, 4)[3], 0); // untouched: transparent

    // The snapshot shown at the window's origin, twice as large; top row stays on top.
    auto topOnly = renderer->createRenderTexture(32, 32);
    auto strip = std::make_shared<Quad>(32, 8, 0x00FFFF);
    topOnly->draw(*strip);
    auto shown = std::make_shared<Image>(topOnly);
    shown->setScale(2);
    root->addChild(shown);
    renderer->renderFrame(*root);
    // The strip's 8 rows become 16 at twice the size, so row 4 is inside it. Were the texture
    // shown upside down, the strip would lie in rows 48 to 63 and this pixel would be black.
    EXPECT_TRUE(near(pixel(10, 4), 0, 255, 255));
    EXPECT_TRUE(near(pixel(10, 40), 0, 0, 0));
}

TEST_F(GlesRendererPixelTest, MasksWorkInsideRenderTextures) {
    auto target = renderer->createRenderTexture(32, 32, 2.0); // 64 x 64 pixels
    auto scene = std::make_shared<DisplayObjectContainer>();
    auto straight = std::make_shared<DisplayObjectContainer>();
    straight->addChild(std::make_shared<Quad>(32, 32, 0xFF0000));
    straight->setMask(std::make_shared<Quad>(8, 8)); // top-left 16 x 16 pixels
    auto turned = std::make_shared<DisplayObjectContainer>();
    turned->addChild(std::make_shared<Quad>(32, 32, 0x00FF00));
    auto diamond = std::make_shared<Quad>(8, 8);
    diamond->setPivot(4, 4);
    diamond->setPosition(24, 24);
    diamond->setRotation(0.785398163);
    turned->setMask(diamond);
    scene->addChild(straight);
    scene->addChild(turned);
    target->draw(*scene);
    const auto pixels = renderer->readPixels(*target);
    auto at = [&](int x, int y) {
        // The row length is 64 here, in pixels, and not the 32 units the texture was made with.
        const std::size_t i = (static_cast<std::size_t>(y) * 64 + static_cast<std::size_t>(x)) * 4;
        return std::vector<std::uint8_t>(pixels.begin() + static_cast<long>(i),
                                         pixels.begin() + static_cast<long>(i) + 4);
    };
    EXPECT_TRUE(near(at(8, 8), 255, 0, 0));
    // The mask's 8 units are 16 pixels at scale 2, so both 40s fall beyond it.
    EXPECT_EQ(at(8, 40)[3], 0); // below the scissor
    EXPECT_EQ(at(40, 8)[3], 0); // right of it
    EXPECT_TRUE(near(at(48, 48), 0, 255, 0));
    // The diamond's centre is 24 * 2 = 48 and its reach 4 * 2 * 1.414, about 11.3 pixels. This
    // point is 7 away on both axes, and 14 is outside.
    EXPECT_EQ(at(41, 41)[3], 0); // in the diamond's box, outside the diamond
}

TEST_F(GlesRendererPixelTest, ViewportScalesAndOffsetsTheStage) {
    // A stage x now falls on window pixel 10 + 2x and a y on 2y. The quad would cover columns 10
    // to 26 and rows 0 to 16, and the mask cuts the columns to 10 to 18.
    renderer->setViewport({GlTestContext::WIDTH, GlTestContext::HEIGHT, 2.0, 10.0, 0.0});
    auto quad = std::make_shared<Quad>(8, 8, 0xFFFFFF);
    auto clipped = std::make_shared<DisplayObjectContainer>();
    clipped->addChild(quad);
    clipped->setMask(std::make_shared<Quad>(4, 8));
    root->addChild(clipped);
    renderer->renderFrame(*root);
    EXPECT_TRUE(near(pixel(12, 4), 255, 255, 255));
    EXPECT_TRUE(near(pixel(8, 4), 0, 0, 0));   // left of the offset
    EXPECT_TRUE(near(pixel(20, 4), 0, 0, 0));  // beyond the mask's 4 units
    EXPECT_TRUE(near(pixel(12, 20), 0, 0, 0)); // below 8 units
}

TEST_F(GlesRendererPixelTest, OneDrawCallPerTextureRun) {
    auto a = solidTexture(255, 0, 0, 255);
    auto b = solidTexture(0, 255, 0, 255);
    // A pixel apart, so that none hides another wholly.
    for (int i = 0; i < 50; ++i) {
        auto image = std::make_shared<Image>(a);
        image->setX(i);
        root->addChild(image);
    }
    auto last = std::make_shared<Image>(b);
    last->setY(20);
    root->addChild(last);
    root->addChild(std::make_shared<Quad>(2, 2));
    renderer->renderFrame(*root);
    // The fifty images of one texture go in one call, and the second texture needs another. The
    // plain quad adds none, so a quad without a texture can share a call with a textured one.
    EXPECT_EQ(renderer->drawCallsLastFrame(), 2);
    EXPECT_EQ(renderer->quadsLastFrame(), 52);
}

TEST_F(GlesRendererPixelTest, OpaqueDrawingAndCullingChangeNoPixel) {
    // Opaque and see-through layers over each other, off pixel boundaries, scaled,
    // turned, tinted and brightened, some wholly or partly outside the window.
    std::vector<std::uint8_t> stripes;
    for (int i = 0; i < 8 * 8; ++i) {
        const auto v = static_cast<std::uint8_t>(i * 4);
        stripes.insert(stripes.end(), {v, static_cast<std::uint8_t>(255 - v), 90, 255});
    }
    auto striped = renderer->createTexture(8, 8, stripes.data());
    // The comparison would be hollow without this, since opaque drawing has to have an opaque
    // picture to act on.
    ASSERT_TRUE(striped->isOpaque());
    auto glass = solidTexture(40, 200, 120, 100);
    auto sky = std::make_shared<Image>(striped);
    sky->setLocalSize(70.5, 66.25);
    sky->setPosition(-3.25, -1.5);
    root->addChild(sky);
    auto turned = std::make_shared<Image>(striped);
    turned->setLocalSize(30, 20);
    turned->setPosition(30.3, 10.7);
    turned->setRotation(0.4);
    turned->setColor(0xC0FFA0);
    root->addChild(turned);
    auto pane = std::make_shared<Image>(glass);
    pane->setLocalSize(40, 40);
    pane->setPosition(12.6, 20.2);
    root->addChild(pane);
    auto bright = std::make_shared<Quad>(20.5, 9.75, 0x2050A0);
    auto filter = std::make_shared<ColorMatrixFilter>();
    filter->adjustBrightness(0.3);
    bright->setFilter(filter);
    bright->setPosition(5.5, 50.25);
    root->addChild(bright);
    auto outside = std::make_shared<Quad>(10, 10, 0xFFFFFF);
    // Starts at x 70 in a window 64 wide, so it cannot touch a pixel and is the one quad that
    // culling may leave out.
    outside->setPosition(70, 5);
    root->addChild(outside);

    // The reference: five quads were put on the root and all five are drawn, the one outside
    // included.
    const auto plain = frame(PainterOptions::plain());
    EXPECT_EQ(renderer->quadsLastFrame(), 5);
    const auto saving = frame({true, true, false, false});
    EXPECT_EQ(renderer->quadsLastFrame(), 4);
    // Exact equality, unlike the comparison further down, which allows one step of rounding.
    EXPECT_TRUE(plain == saving);
    // The multiply-only shader may round the last bit otherwise, nothing more.
    const auto multiplying = frame({true, true, true, false});
    // The loop below indexes both frames with one counter, so their sizes have to agree.
    ASSERT_EQ(multiplying.size(), plain.size());
    int worst = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        worst = std::max(worst, std::abs(int(plain[i]) - int(multiplying[i])));
    }
    EXPECT_LE(worst, 1);
}

TEST_F(GlesRendererPixelTest, HidingCoveredQuadsChangesNoPixel) {
    // Layers over layers off the pixel grid: a full sky, glass, hills whose lower part is
    // opaque tiled side by side, ground tiles with seams, and covers that must not hide:
    // faded, turned, under a turned mask. Some covers are cut by an axis-aligned mask.
    renderer->setViewport({GlTestContext::WIDTH, GlTestContext::HEIGHT, 1.37, 0.3, 0.6});
    std::vector<std::uint8_t> stripes, hill;
    for (int i = 0; i < 16 * 16; ++i) {
        const auto v = static_cast<std::uint8_t>(i);
        stripes.insert(stripes.end(), {v, static_cast<std::uint8_t>(255 - v), 90, 255});
        const int row = i / 16;
        // Alpha climbs 0, 40, up to 200 over rows 0 to 5 and is full from row 6 down.
        const auto alpha = static_cast<std::uint8_t>(row < 6 ? row * 40 : 255);
        hill.insert(hill.end(), {static_cast<std::uint8_t>(row * 15), 180,
                                 static_cast<std::uint8_t>(i % 16 * 15), alpha});
    }
    auto striped = renderer->createTexture(16, 16, stripes.data());
    TextureAtlas hills(renderer->createTexture(16, 16, hill.data()));
    // The last rectangle marks rows 7 to 15 as opaque. Row 6 is opaque too but left out, so a
    // sample at the rectangle's upper edge that mixes rows 6 and 7 still meets full alpha.
    hills.addRegion("hill", {0, 0, 16, 16}, std::nullopt, false, Rectangle{0, 7, 16, 9});
    auto glass = solidTexture(40, 200, 120, 100);
    place(striped, -2.2, -1.7, 52, 52, *root)->setBlendMode(BlendMode::None);
    place(glass, 3.3, 2.1, 40.4, 38.9, *root);
    // The scenery is turned a little in the second round, as the menu turns it.
    auto scenery = std::make_shared<DisplayObjectContainer>();
    root->addChild(scenery);
    place(hills.getTexture("hill"), -1.1, 12.35, 49.3, 20.7, *scenery)
        ->setHorizontalTiling(17.3, 5.1);
    place(glass, 10.2, 25.3, 8.6, 30, *scenery);
    place(striped, -3.1, 31.7, 54, 20, *scenery)->setColor(0x806040); // under the ground
    // Runs from 26.1 to 31.3 across, within the single ground tile that starts at 24.21 and ends
    // at 32.51, so one cover is enough to hide it.
    place(glass, 26.1, 38.2, 5.2, 4.9, *scenery);                     // wholly under it
    auto ground = std::make_shared<DisplayObjectContainer>();
    for (int i = 0; i < 6; ++i) {
        // Tiles are 8.3 wide but set 8.27 apart, so neighbours overlap by 0.03 units, a seam far
        // thinner than a pixel.
        place(striped, -0.6 + i * 8.27, 30.45, 8.3, 18, *ground)->setColor(0xE0C0A0);
    }
    scenery->addChild(ground);
    // Just short of opaque: what lies under it still shows a little, so it must not count as a
    // cover.
    place(striped, 20.25, 5.5, 12, 12, *root)->setAlpha(0.99);
    place(striped, 25.5, 8.5, 14, 9, *root)->setRotation(0.3);
    addMaskedLayers(striped, striped);
    root->addChild(std::make_shared<Quad>(9.5, 4.25, 0x2050A0));

    PainterOptions hiding;
    PainterOptions showing;
    showing.hideCovered = false;
    // The same into a larger texture, whose rows run the other way: there the opaque
    // part of the hills is large enough to be drawn unblended on its own.
    auto into = [&](const PainterOptions& options) {
        renderer->setPainterOptions(options);
        // 40 units at scale 5 make a texture of 200 x 200 pixels.
        auto target = renderer->createRenderTexture(40, 40, 5.0);
        target->draw(*root);
        return renderer->readPixels(*target);
    };
    for (const double tilt : {0.0, 0.0375}) {
        scenery->setRotation(tilt);
        const auto shown = frame(showing);
        // Has to be read before the next frame is drawn, which replaces the figure.
        const double fullFill = renderer->overdrawLastFrame();
        const auto hidden = frame(hiding);
        // Makes sure that something was hidden at all; otherwise equal pixels would prove nothing.
        // The fill must also drop by more than 15 percent.
        EXPECT_GT(renderer->painter().hiddenQuads(), 0) << tilt;
        EXPECT_LT(renderer->overdrawLastFrame(), fullFill * 0.85) << tilt;
        EXPECT_TRUE(shown == hidden) << tilt;
        EXPECT_TRUE(into(showing) == into(hiding)) << tilt;
    }
}

TEST_F(GlesRendererPixelTest, APictureOfTheLowerLayersOnTheWindowsPixelsChangesNoPixel) {
    // A play under a screen: a sky drawn unblended, glass, a turned and tinted layer with
    // a brightened quad, a scissored and a stencil-masked layer, a screened flash; over it
    // a screen with a dim veil and its own panel. The layers and the veil go into one
    // picture, which then stands in for them; drawn at several window placements.
    auto striped = stripedTexture();
    auto glass = solidTexture(40, 200, 120, 100);
    auto sky = place(striped, -2.2, -1.7, 90, 90, *root);
    sky->setBlendMode(BlendMode::None);
    place(glass, 3.3, 2.1, 40.4, 38.9, *root);
    auto world = std::make_shared<DisplayObjectContainer>();
    world->setPosition(-3.5, 1.25);
    world->setRotation(0.05);
    place(striped, 10.5, 20.5, 30, 12.25, *world)->setColor(0xC0FFA0);
    auto bright = std::make_shared<Quad>(20.5, 9.75, 0x2050A0);
    auto filter = std::make_shared<ColorMatrixFilter>();
    filter->adjustBrightness(0.3);
    bright->setFilter(filter);
    bright->setPosition(5.5, 40.25);
    world->addChild(bright);
    root->addChild(world);
    const auto [masked, turned] = addMaskedLayers(striped, glass);
    auto flash = std::make_shared<Quad>(80, 80, 0xFF0000);
    flash->setAlpha(0.4);
    flash->setBlendMode(BlendMode::Screen);
    root->addChild(flash);
    auto screen = std::make_shared<DisplayObjectContainer>();
    auto veil = std::make_shared<Quad>(80, 80, 0x000000);
    veil->setAlpha(0.75);
    screen->addChild(veil);
    place(glass, 12.25, 14.5, 30.5, 20.75, *screen);
    root->addChild(screen);
    // In drawing order, since the picture is painted from this list. The second entry is the
    // glass, fetched by index as no pointer to it was kept. The veil is taken out of the screen it
    // belongs to, while the panel beside it stays live.
    const std::vector<DisplayObject*> lower = {
        sky.get(), root->getChildAt(1).get(), world.get(), masked.get(), turned.get(), flash.get(),
        veil.get()};

    const StageViewport placements[] = {
        {GlTestContext::WIDTH, GlTestContext::HEIGHT, 1.0, 0.0, 0.0},
        {GlTestContext::WIDTH, GlTestContext::HEIGHT, 1.37, 0.3, 0.6},
        {GlTestContext::WIDTH, GlTestContext::HEIGHT, 1.6, 0.0, -9.6},
        {GlTestContext::WIDTH, GlTestContext::HEIGHT, 0.8, -4.5, 2.25},
    };
    for (const StageViewport& placement : placements) {
        renderer->setViewport(placement);
        const auto live = frame({});
        // Taken here because the frames below overwrite the count.
        const int liveQuads = renderer->quadsLastFrame();

        // Made after the viewport is set, as the texture carries the window placement it was made
        // for; it is therefore made anew in each round.
        auto still = renderer->createWindowTexture();
        ASSERT_EQ(still->windowViewport()->scale, placement.scale);
        renderer->drawAsFrame(*still, lower);
        auto picture = std::make_shared<Image>(still);
        const Rectangle area = still->stageArea();
        // The position is in stage units, so that under the current scale and offset the picture's
        // texels fall exactly on the window's pixels.
        picture->setPosition(area.x, area.y);
        // At the very bottom, where the things it stands in for began.
        root->addChildAt(picture, 0);
        for (DisplayObject* object : lower) {
            // From here on the objects stay in the tree but are not drawn, which is what brings
            // the count down to two.
            object->holdInPicture();
        }
        const auto pictured = frame({});
        EXPECT_TRUE(pictured == live) << "at scale " << placement.scale;
        EXPECT_EQ(renderer->quadsLastFrame(), 2) << "the picture and the panel";
        EXPECT_GT(liveQuads, 2);

        // Undoes the holding before the next placement, whose live frame has to draw everything
        // itself again.
        for (DisplayObject* object : lower) {
            object->releaseFromPicture();
        }
        picture->removeFromParent(true);
        EXPECT_TRUE(frame({}) == live) << "all of it drawn again";
    }
}

TEST_F(GlesRendererPixelTest, APictureCutAroundAnOpaquePanelChangesNoPixel) {
    // A picture of a turned, tinted play on the window's pixels, under a veil and an opaque
    // panel: what shows of it around the panel is drawn in bands, at every placement.
    auto striped = stripedTexture();
    auto sky = place(striped, -2.2, -1.7, 90, 90, *root);
    sky->setBlendMode(BlendMode::None);
    auto world = std::make_shared<DisplayObjectContainer>();
    world->setRotation(0.05);
    place(striped, 10.5, 20.5, 30, 12.25, *world)->setColor(0xC0FFA0);
    root->addChild(world);
    auto veil = std::make_shared<Quad>(80, 80, 0x000000);
    veil->setAlpha(0.5);
    auto panel = solidTexture(200, 120, 40, 255);
    // Under the panel too, stretched glass and small panes on it, which no cut keeps
    // texel for texel: their draw is held to the bands around the panel instead.
    auto glass = solidTexture(40, 200, 120, 100);
    auto glassLayer = std::make_shared<DisplayObjectContainer>();
    place(glass, -1.5, -2.5, 70, 70, *glassLayer);
    // Left of the panel, which begins at 8.25, and the next one lies below its lower edge at
    // 41.25. These two panes stay in sight while the stretched glass passes under the panel.
    place(glass, 1.25, 1.75, 5.5, 3.5, *glassLayer);
    place(glass, 20.5, 44.25, 6.5, 4.5, *glassLayer);

    const StageViewport placements[] = {
        {GlTestContext::WIDTH, GlTestContext::HEIGHT, 1.0, 0.0, 0.0},
        {GlTestContext::WIDTH, GlTestContext::HEIGHT, 1.37, 0.3, 0.6},
        {GlTestContext::WIDTH, GlTestContext::HEIGHT, 1.6, 0.0, -9.6},
    };
    PainterOptions whole;
    whole.hideCovered = false;
    for (const StageViewport& placement : placements) {
        renderer->setViewport(placement);
        root->addChild(glassLayer);
        root->addChild(veil);
        auto still = renderer->createWindowTexture();
        renderer->drawAsFrame(*still, {sky.get(), world.get()});
        auto picture = std::make_shared<Image>(still);
        const Rectangle area = still->stageArea();
        picture->setPosition(area.x, area.y);
        root->addChildAt(picture, 0);
        sky->holdInPicture();
        world->holdInPicture();
        // Added last, so the panel lies over the veil, the glass and the picture.
        auto front = place(panel, 8.25, 6.5, 40.5, 34.75, *root);

        const auto drawnWhole = frame(whole);
        const double wholeFill = renderer->overdrawLastFrame();
        const int wholeCalls = renderer->drawCallsLastFrame();
        const auto cut = frame({});
        EXPECT_TRUE(cut == drawnWhole) << "at scale " << placement.scale;
        EXPECT_GT(renderer->drawCallsLastFrame(), wholeCalls) << "the glass in bands";
        // Uncut there are six quads: the picture, three panes of glass, the veil and the panel.
        // More than six means that one was split.
        EXPECT_GT(renderer->quadsLastFrame(), 6) << "the picture in bands";
        // At scale 1 the panel covers 40.5 * 34.75 of the window's 4096 pixels, about a third, so
        // sparing one layer beneath it already saves more than 0.2.
        EXPECT_LT(renderer->overdrawLastFrame(), wholeFill - 0.2);

        sky->releaseFromPicture();
        world->releaseFromPicture();
        picture->removeFromParent(true);
        front->removeFromParent(true);
        // The veil and the glass are added again in the next round, on top of the new picture, so
        // they have to leave the root here; the picture and the panel are made afresh.
        veil->removeFromParent();
        glassLayer->removeFromParent();
    }
}

TEST_F(GlesRendererPixelTest, JoiningDrawsChangesNoPixel) {
    // A screen's worth of small pictures of three pages taking turns, off the pixel grid:
    // some side by side, some over others, some tinted, faded, brightened, added, turned,
    // in masks that cut them or not, one behind a turned mask.
    renderer->setViewport({GlTestContext::WIDTH, GlTestContext::HEIGHT, 1.37, 0.3, 0.6});
    // Only the middle page is see-through. Pictures use them in turn, so drawn in plain order
    // nearly every picture would change the texture.
    const std::shared_ptr<Texture> pages[3] = {solidTexture(200, 40, 40, 255),
                                               solidTexture(40, 200, 40, 160),
                                               solidTexture(40, 40, 200, 255)};
    auto panel = std::make_shared<Quad>(44, 40, 0x406080);
    panel->setPosition(1.5, 2.25);
    root->addChild(panel);
    auto masked = std::make_shared<DisplayObjectContainer>();
    auto opening = std::make_shared<Quad>(30.5, 12.3);
    opening->setPosition(6.2, 20.1);
    masked->setMask(opening);
    auto turned = std::make_shared<DisplayObjectContainer>();
    auto diamond = std::make_shared<Quad>(9, 9);
    diamond->setPivot(4.5, 4.5);
    diamond->setPosition(36, 36);
    diamond->setRotation(0.785398163);
    turned->setMask(diamond);
    for (int i = 0; i < 36; ++i) {
        auto image = std::make_shared<Image>(pages[i % 3]);
        image->setLocalSize(5.5 + i % 4, 4.25 + i % 3);
        // A grid of six by six with steps of 6.9 and 6.6. Widths run from 5.5 to 8.5, so some
        // pictures reach over the next: number 7 spans 9.2 to 17.7 and number 8 begins at 16.1.
        // Those have to keep their order when draws are joined.
        image->setPosition(2.3 + (i % 6) * 6.9 + (i % 5 == 0 ? 3.1 : 0.0), 3.7 + (i / 6) * 6.6);
        switch (i % 7) {
        case 1:
            image->setColor(0xC0FFA0);
            break;
        case 2:
            image->setAlpha(0.6);
            break;
        case 3: {
            auto filter = std::make_shared<ColorMatrixFilter>();
            filter->adjustBrightness(0.25);
            image->setFilter(filter);
            break;
        }
        case 4:
            image->setBlendMode(BlendMode::Add);
            break;
        case 5:
            image->setRotation(0.2);
            break;
        default:
            break;
        }
        // Numbers 4, 13, 22 and 31 go into the upright mask and 33 into the turned one; the rest
        // lie straight on the root.
        DisplayObjectContainer& parent = i % 9 == 4 ? *masked : i == 33 ? *turned : *root;
        parent.addChild(image);
    }
    // Both masked layers are put in among the pictures, so that joining has to work around them
    // with draws on either side.
    root->addChildAt(masked, 10);
    root->addChildAt(turned, 20);
    auto label = std::make_shared<Quad>(20, 3, 0xFFFFFF);
    label->setPosition(10.5, 30.5);
    root->addChild(label);

    PainterOptions apart;
    apart.joinDraws = false;
    const auto drawnApart = frame(apart);
    const int callsApart = renderer->drawCallsLastFrame();
    const auto joined = frame({});
    // At least six calls fewer, so that equal pixels cannot come from joining nothing.
    EXPECT_LT(renderer->drawCallsLastFrame(), callsApart - 5);
    EXPECT_TRUE(joined == drawnApart);
}

TEST_F(GlesRendererPixelTest, ReportsFillAsAMultipleOfTheWindow) {
    renderer->setViewport({GlTestContext::WIDTH, GlTestContext::HEIGHT, 2.0, 0.0, 0.0});
    root->addChild(std::make_shared<Quad>(32, 32, 0x102030)); // the whole window
    auto half = std::make_shared<Quad>(16, 64, 0x102030);     // half of it inside
    half->setPosition(0, 16);
    half->setAlpha(0.5); // so that it hides nothing below it
    root->addChild(half);
    renderer->renderFrame(*root);
    // At scale 2 the first quad fills all 64 x 64 pixels, which counts 1. The second is 32 pixels
    // wide and starts at row 32, so 32 x 32 = 1024 of its pixels are inside, a quarter of the
    // window's 4096.
    EXPECT_DOUBLE_EQ(renderer->overdrawLastFrame(), 1.25);
}

TEST_F(GlesRendererPixelTest, GlyphsOnAnAtlasRegionDrawLikeGlyphsOnTheirOwnPage) {
    // One glyph page, alone and as a region of a larger page among opaque pictures; both
    // fonts draw the same text, scaled and off pixel boundaries, in the same pixels.
    constexpr int PAGE = 24, ATLAS_W = 96, ATLAS_H = 64, AT_X = 37, AT_Y = 21;
    std::vector<std::uint8_t> page(PAGE * PAGE * 4, 0);
    for (int y = 1; y < PAGE - 1; ++y) {
        for (int x = 1; x < PAGE - 1; ++x) {
            if (x == 12 || y == 12) {
                continue; // the spacing between the glyphs
            }
            auto* p = &page[static_cast<std::size_t>((y * PAGE + x) * 4)];
            const auto v = static_cast<std::uint8_t>((x * 37 + y * 11) % 256);
            p[0] = 255;
            p[1] = v;
            p[2] = static_cast<std::uint8_t>(255 - v);
            p[3] = static_cast<std::uint8_t>((x + y) % 3 == 0 ? 255 : 90 + x * 6);
        }
    }
    std::vector<std::uint8_t> atlas(ATLAS_W * ATLAS_H * 4, 0);
    for (int y = 0; y < ATLAS_H; ++y) {
        for (int x = 0; x < ATLAS_W; ++x) {
            auto* p = &atlas[static_cast<std::size_t>((y * ATLAS_W + x) * 4)];
            const bool inRegion = x >= AT_X && x < AT_X + PAGE && y >= AT_Y && y < AT_Y + PAGE;
            // A border two texels wide around the region stays transparent, as the page's own edge
            // is, so that smoothing at a glyph's edge cannot draw in the green of the neighbouring
            // picture.
            const bool nearRegion =
                x >= AT_X - 2 && x < AT_X + PAGE + 2 && y >= AT_Y - 2 && y < AT_Y + PAGE + 2;
            if (inRegion) {
                std::copy_n(&page[static_cast<std::size_t>(((y - AT_Y) * PAGE + x - AT_X) * 4)], 4,
                            p);
            } else if (!nearRegion) {
                p[0] = 30, p[1] = 200, p[2] = 60, p[3] = 255;
            }
        }
    }
    const double scale = 2.4;
    auto alone = renderer->createTexture(PAGE, PAGE, page.data(), scale);
    auto whole = renderer->createTexture(ATLAS_W, ATLAS_H, atlas.data(), scale);
    // The region is given in the texture's units, so texel counts are divided by the scale: 24
    // texels are 10 units.
    auto region =
        Texture::fromTexture(whole, {AT_X / scale, AT_Y / scale, PAGE / scale, PAGE / scale});
    std::string error;
    // The four glyphs, A to D, fill the quarters of the page: texels 1 to 11 and 13 to 22 across
    // and down, with the gap at 12 between them. The atlas named in the page entry is not looked
    // up here, as the font is handed its page texture directly.
    const auto description = FontDescription::parse(R"(<font>
        <info face="Glyphs" size="40"/><common lineHeight="14" base="11"/>
        <pages><page id="0" atlas="ui" region="glyphs"/></pages>
        <chars>
          <char id="65" x="1" y="1" width="11" height="11" xoffset="0" yoffset="1" xadvance="10"/>
          <char id="66" x="13" y="1" width="10" height="11" xoffset="1" yoffset="0" xadvance="11"/>
          <char id="67" x="1" y="13" width="11" height="10" xoffset="-1" yoffset="2" xadvance="9"/>
          <char id="68" x="13" y="13" width="10" height="10" xoffset="0" yoffset="1" xadvance="10"/>
        </chars></font>)",
                                                    error);
    ASSERT_TRUE(description) << error;
    const auto draw = [&](const std::shared_ptr<Texture>& pageTexture) {
        // Both rounds register under the same name, so the text fields, made anew after it, pick
        // up the font of their own round.
        FontRegistry::registerFont(DisplayAssetFactory::makeFont({pageTexture}, *description),
                                   "Glyphs");
        root->removeChildren();
        for (const double size : {9.0, 14.5, 23.0}) {
            auto text = std::make_shared<TextField>(60, 20, "ABCD DCBA", "Glyphs", size, 0xFFE0A0);
            // The lines start at about 14.5, 25 and 41.1, none on a whole pixel, so that glyph
            // edges are sampled between texels.
            text->setPosition(1.3, -2.6 + size * 1.9);
            root->addChild(text);
        }
        renderer->renderFrame(*root);
        std::vector<std::vector<std::uint8_t>> pixels;
        for (int y = 0; y < GlTestContext::HEIGHT; ++y) {
            for (int x = 0; x < GlTestContext::WIDTH; ++x) {
                pixels.push_back(pixel(x, y));
            }
        }
        return pixels;
    };
    const auto fromOwnPage = draw(alone);
    const auto fromRegion = draw(region);
    // The registry is shared by the whole program, so the font must not stay behind for other
    // tests.
    FontRegistry::unregisterFont("Glyphs");
    // Speaks of the last frame, the one drawn from the atlas region: three lines in three sizes
    // share one call.
    EXPECT_EQ(renderer->drawCallsLastFrame(), 1);
    int lit = 0, different = 0;
    for (std::size_t i = 0; i < fromOwnPage.size(); ++i) {
        // Glyph texels and the tint both have full red, so any visible part of the text counts as
        // lit. Pixels are kept as whole entries, so a difference in several channels counts once.
        lit += fromOwnPage[i][0] > 0 ? 1 : 0;
        different += fromOwnPage[i] != fromRegion[i] ? 1 : 0;
    }
    EXPECT_GT(lit, 200) << "the text shows";
    EXPECT_EQ(different, 0) << "of " << fromOwnPage.size() << " pixels";
}

} // namespace
