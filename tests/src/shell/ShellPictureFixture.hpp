#pragma once

#include "RewardedVideoShellFixture.hpp"

#include "platform/render/GlTestContext.hpp"
#include "platform/render/GlesRenderer.hpp"
#include "platform/render/RenderTexture.hpp"

#include <stb/stb_image_write.h>

#include <filesystem>
#include <string>
#include <vector>

namespace game {

// A window shape a picture is drawn at, its name leading the picture's file name.
struct PictureWindow {
    const char* name;
    int width;
    int height;
};

// The shapes the layout test draws its screens at.
inline auto layoutPictureWindows() {
    return ::testing::Values(
        PictureWindow{"1024x768", 1024, 768}, PictureWindow{"1280x800", 1280, 800},
        PictureWindow{"1280x576", 1280, 576}, PictureWindow{"1280x548", 1280, 548});
}

inline std::string pictureWindowName(const ::testing::TestParamInfo<PictureWindow>& info) {
    return info.param.name;
}

// The real shell drawn by the GL renderer, read back as a window of the parameter's shape
// (`width` and `height` in pixels) shows it. Without a GL context it skips.
template <class Window>
class ShellPictureFixture : public RewardedVideoShellFixture,
                            public ::testing::WithParamInterface<Window> {
protected:
    void SetUp() override {
        GlTestContext& gl = GlTestContext::shared();
        if (!gl.ready()) {
            GTEST_SKIP() << "no GL ES 3 context: " << gl.error();
        }
        gl.makeCurrent();
        gles = std::make_shared<platform::GlesRenderer>();
        renderer = gles;
        fit = platform::StageFit(this->GetParam().width, this->GetParam().height);
        RewardedVideoShellFixture::SetUp();
    }
    void TearDown() override {
        RewardedVideoShellFixture::TearDown();
        renderer.reset();
        gles.reset();
    }

    // The stage as the window shows it, RGBA rows from the top.
    std::vector<std::uint8_t> windowPicture() {
        auto target = gles->createRenderTexture(this->GetParam().width, this->GetParam().height);
        target->clear(0x000000, 1.0);
        platform::Matrix placed;
        placed.scale(fit.scale(), fit.scale());
        placed.translate(fit.viewport().x, fit.viewport().y);
        target->draw(*shell->stage(), &placed);
        return gles->readPixels(*target);
    }
    void keepPicture(const std::vector<std::uint8_t>& pixels, const std::filesystem::path& file) {
        std::filesystem::create_directories(file.parent_path());
        const int width = this->GetParam().width;
        stbi_write_png(file.string().c_str(), width, this->GetParam().height, 4, pixels.data(),
                       width * 4);
    }

    std::shared_ptr<platform::GlesRenderer> gles;
};

} // namespace game
