#pragma once

#include "constants/FontNames.hpp"
#include "global/GlobalServices.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/render/GlTestContext.hpp"
#include "platform/render/GlesRenderer.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/runtime/StageFit.hpp"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Screens on the generated art through the GL renderer, at the window shapes players
// have: `Base` (a menu fixture with a `stage`) builds the screen, this lays it out on the
// visible area of each shape, draws it offscreen and writes it as a PNG under
// `<build>/screen_pictures/regressions/`. Without a GL context or a generated asset
// tree it skips.
template <class Base> class GeneratedScreenFixture : public Base {
protected:
    struct Shape {
        const char* name;
        int width;
        int height;
    };
    static constexpr Shape SHAPES[] = {
        {"4x3", 1024, 768}, {"16x10", 1280, 800}, {"20x9", 1280, 576}, {"21x9", 1280, 548}};

    static std::filesystem::path assetRoot() { return FLUXPAWS_ASSET_ROOT; }

    void SetUp() override {
        GlTestContext& context = GlTestContext::shared();
        if (!context.ready()) {
            GTEST_SKIP() << "no GL ES 3 context: " << context.error();
        }
        if (!std::filesystem::is_directory(assetRoot() / "assets/textures/ui/1x")) {
            GTEST_SKIP() << "no generated asset tree at " << assetRoot();
        }
        context.makeCurrent();
        gl = std::make_shared<platform::GlesRenderer>();
        ASSERT_TRUE(gl->isValid());
        Base::SetUp();
    }

    void TearDown() override {
        if (!gl) {
            return;
        }
        Base::TearDown();
        platform::FontRegistry::clear();
        gl.reset();
    }

    // Loads the art of texture set `scale` (1 or 2) unless it is loaded, and makes the
    // visible area of `shape` the screen bounds.
    void useShape(const Shape& shape, int scale) {
        fit = platform::StageFit(shape.width, shape.height);
        const auto area = fit.screenBounds();
        game::GlobalServices::screenBounds = {area.x, area.y, area.width, area.height};
        if (loadedScale == scale) {
            game::GlobalServices::assets = assets;
            return;
        }
        platform::FontRegistry::clear();
        assets = std::make_shared<platform::AssetManager>(gl, assetRoot(), scale * 1.2);
        const std::string set = std::to_string(scale) + "x";
        for (const std::string& directory :
             {"assets/textures/startup/" + set, "assets/textures/ui/" + set,
              std::string("assets/fonts/"), "assets/textures/game/" + set,
              std::string("assets/timelines")}) {
            assets->enqueueDirectory(directory);
        }
        bool complete = false;
        assets->loadQueue([&](double ratio) { complete = ratio == 1.0; });
        for (int i = 0; i < 120000 && !complete; ++i) {
            assets->pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(complete);
        for (const char* name : {game::FontNames::DARORIZU, game::FontNames::DARORIZU_EFFECTS}) {
            if (auto font = assets->getBitmapFont(name)) {
                font->texture()->setSmoothing(platform::TextureSmoothing::Bilinear);
                platform::FontRegistry::registerFont(font, name);
            }
        }
        game::GlobalServices::assets = assets;
        loadedScale = scale;
    }

    // Draws `root` as the window of the current shape shows it, as `<name>.png`.
    void writePicture(platform::DisplayObject& root, const std::string& name) {
        writeArea(root, name, visible(), fit.scale());
    }

    // The share of the visible area's pixels that `root` draws in something but black.
    double litShare(platform::DisplayObject& root) {
        const auto pixels = drawArea(root, visible(), fit.scale());
        std::size_t lit = 0;
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
            lit += pixels[i] > 16 || pixels[i + 1] > 16 || pixels[i + 2] > 16 ? 1 : 0;
        }
        return pixels.empty() ? 0
                              : static_cast<double>(lit) / static_cast<double>(pixels.size() / 4);
    }

    // The RGBA pixels of the stage rectangle `area` of `root` at `pixelsPerUnit`.
    std::vector<std::uint8_t> drawArea(platform::DisplayObject& root,
                                       const platform::Rectangle& area, double pixelsPerUnit) {
        auto target = gl->createRenderTexture(area.width, area.height, pixelsPerUnit);
        target->clear(0x000000, 1.0);
        platform::Matrix place = root.transformationMatrix();
        place.tx -= area.x;
        place.ty -= area.y;
        target->draw(root, &place);
        return gl->readPixels(*target);
    }

    // Draws the stage rectangle `area` of `root` at `pixelsPerUnit`, as `<name>.png`.
    void writeArea(platform::DisplayObject& root, const std::string& name,
                   const platform::Rectangle& area, double pixelsPerUnit) {
        const auto pixels = drawArea(root, area, pixelsPerUnit);
        const int width = static_cast<int>(std::lround(area.width * pixelsPerUnit));
        const int height = static_cast<int>(pixels.size() / 4 / static_cast<std::size_t>(width));
        const auto folder = assetRoot().parent_path() / "screen_pictures" / "regressions";
        std::filesystem::create_directories(folder);
        stbi_write_png((folder / (name + ".png")).string().c_str(), width, height, 4, pixels.data(),
                       width * 4);
    }

    // Runs `seconds` of the app in 1/60 s frames: the frame clock, then the motions.
    void settle(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            this->clock->advanceTime(1.0 / 60);
            this->engine->advanceTime(1.0 / 60);
        }
    }

    static std::string pictureName(const std::string& screen, const Shape& shape, int scale) {
        return screen + "_" + shape.name + "_" + std::to_string(scale) + "x";
    }

    // The rectangle of `object` on the stage.
    static platform::Rectangle stageBounds(const platform::DisplayObject& object) {
        const platform::DisplayObject* root = &object;
        while (root->parent()) {
            root = root->parent();
        }
        return object.getBounds(root);
    }
    static bool inside(const platform::Rectangle& inner, const platform::Rectangle& outer,
                       double slack = 0.5) {
        return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
               inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
    }
    static bool overlap(const platform::Rectangle& a, const platform::Rectangle& b,
                        double slack = 0.5) {
        return a.x < b.right() - slack && b.x < a.right() - slack && a.y < b.bottom() - slack &&
               b.y < a.bottom() - slack;
    }
    static const platform::Rectangle& visible() { return game::GlobalServices::screenBounds; }

    std::shared_ptr<platform::GlesRenderer> gl;
    std::shared_ptr<platform::AssetManager> assets;
    platform::StageFit fit;
    int loadedScale = 0;
};
