/*
 * Checks that the renderer without output still reports texture sizes and frame counts.
 */
#include "platform/render/NullRenderer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/render/RenderTexture.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(NullRendererTest, MakesTexturesWithSizesAndDrawsNothing) {
    NullRenderer renderer;
    // Sizes here are pixels, divided by the scale: 128 x 64 at 2.0 reads back as 64 x 32.
    auto texture = renderer.createTexture(128, 64, nullptr, 2.0);
    EXPECT_DOUBLE_EQ(texture->width(), 64);
    EXPECT_DOUBLE_EQ(texture->height(), 32);
    EXPECT_EQ(texture->base()->handle(), 0u);

    auto snapshot = renderer.createRenderTexture(800, 500);
    EXPECT_DOUBLE_EQ(snapshot->width(), 800);
    EXPECT_DOUBLE_EQ(snapshot->height(), 500);
    Quad quad(10, 10);
    snapshot->draw(quad);
    snapshot->clear();
    renderer.renderFrame(quad);
    // Drawing into and clearing the snapshot add no frame; only renderFrame counts.
    EXPECT_EQ(renderer.frames(), 1);
    EXPECT_EQ(renderer.drawCallsLastFrame(), 0);

    // Here the size is in units, so scale 2.0 doubles the base to 20 pixels.
    auto sharp = renderer.createRenderTexture(10, 10, 2.0);
    EXPECT_EQ(sharp->base()->width(), 20);
    EXPECT_DOUBLE_EQ(sharp->width(), 10);
}

} // namespace
