#include "GameVersion.hpp"
#include "platform/audio/MixerAudioOutput.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/GlesRenderer.hpp"
#include "platform/runtime/AppDirectories.hpp"
#include "platform/runtime/AppHost.hpp"
#include "platform/runtime/AppOptions.hpp"
#include "platform/runtime/FileRead.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/StageFitViewport.hpp"

#include <SDL.h>
#include <stb_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#ifndef FLUXPAWS_DEFAULT_ASSET_ROOT
#define FLUXPAWS_DEFAULT_ASSET_ROOT "assets_root"
#endif

namespace {

// Turns its target a little every frame and slides it along the ground.
class Wanderer : public platform::Animatable {
public:
    explicit Wanderer(std::shared_ptr<platform::DisplayObject> target)
        : target_(std::move(target)) {}
    void advanceTime(double seconds) override {
        time_ += seconds;
        target_->setX(400 + 300 * std::sin(time_ * 1.5));
        target_->setRotation(std::fmod(time_ * 2, 2 * M_PI) - M_PI);
    }

private:
    std::shared_ptr<platform::DisplayObject> target_;
    double time_ = 0;
};

std::shared_ptr<platform::Texture> checkerTexture(platform::Renderer& renderer) {
    constexpr int size = 32;
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool light = ((x / 8) + (y / 8)) % 2 == 0;
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(light ? 250 : 40),
                                     static_cast<std::uint8_t>(light ? 210 : 40),
                                     static_cast<std::uint8_t>(light ? 90 : 60), 255});
        }
    }
    return renderer.createTexture(size, size, rgba.data());
}

// The first font of the asset tree (<stem>.fnt beside <stem>.png), registered by its
// face name; empty when there is none.
std::string registerFirstFont(platform::Renderer& renderer, const platform::AppDirectories& dirs) {
    std::error_code ec;
    const auto fontDir = dirs.resolveApplicationPath("assets/fonts");
    for (const auto& entry : std::filesystem::directory_iterator(fontDir, ec)) {
        if (entry.path().extension() != ".fnt") {
            continue;
        }
        auto png = entry.path();
        png.replace_extension(".png");
        const auto description = platform::readFileText(entry.path());
        const auto pngBytes = platform::readFileBytes(png);
        if (!description || !pngBytes) {
            continue;
        }
        int width = 0;
        int height = 0;
        int channels = 0;
        stbi_uc* pixels = stbi_load_from_memory(
            pngBytes->data(), static_cast<int>(pngBytes->size()), &width, &height, &channels, 4);
        if (!pixels) {
            continue;
        }
        auto texture = renderer.createTexture(width, height, pixels);
        stbi_image_free(pixels);
        if (auto font = platform::BitmapFont::fromDescription(texture, *description)) {
            platform::FontRegistry::registerFont(font);
            return font->name();
        }
    }
    platform::logLine("No bitmap font in " + fontDir.string());
    return {};
}

// Stands in for the game until its shell arrives: a small display tree on the fitted
// stage with a moving object, logging of lifecycle, keys and touches, a click on every
// touch.
class DemoApp : public platform::AppDelegate {
public:
    DemoApp(platform::AppHost& host, platform::Renderer& renderer, platform::AudioOutput* audio,
            const platform::AppDirectories& dirs)
        : host_(host), renderer_(renderer), audio_(audio),
          stage_(std::make_shared<platform::Stage>()) {
        renderer_.setViewport(platform::toStageViewport(host_.stageFit()));
        renderer_.setClearColor(0x0d0d14);
        buildScene(dirs);
        if (audio_) {
            click_ = loadSound(dirs, "sfx_btnPress");
            if (auto music = loadSound(dirs, "menuMusic")) {
                audio_->playMusic(music, 1, 99);
            }
        }
        host_.timers().startTimer(1000, [this] { onSecond(); });
    }

    ~DemoApp() override {
        stage_->dispose();
        platform::FontRegistry::clear();
    }

    void onFrame(double elapsedSeconds) override { stage_->clock().advanceTime(elapsedSeconds); }

    void onRender() override { renderer_.renderFrame(*stage_); }

    void onTouch(const platform::TouchInput& touch) override {
        if (touch.phase != platform::TouchPhase::Moved) {
            platform::logLine("touch " + std::to_string(touch.id) +
                              (touch.phase == platform::TouchPhase::Began ? " began" : " ended") +
                              " at " + std::to_string(touch.x) + ", " + std::to_string(touch.y));
        }
        stage_->processTouch(touch.id, touch.phase, touch.x, touch.y);
        marker_->setVisible(touch.phase != platform::TouchPhase::Ended);
        marker_->setX(touch.x);
        marker_->setY(touch.y);
        if (touch.phase == platform::TouchPhase::Began && audio_ && click_) {
            audio_->play(click_, 1.2);
        }
    }

    bool onKeyDown(int keyCode) override {
        platform::logLine("key down " + std::to_string(keyCode));
        if (stage_->dispatchKeyDown(keyCode)) {
            return true;
        }
        if (keyCode == platform::KeyCodes::ESCAPE) {
            host_.quit();
            return true;
        }
        return false; // the back key quits
    }

    void onKeyUp(int keyCode) override { stage_->dispatchKeyUp(keyCode); }

    void onActivate() override {
        platform::logLine("activate");
        if (audio_) {
            audio_->setGlobalVolume(1);
        }
        host_.setFrameRate(60);
        host_.clearAndPresent();
    }

    void onDeactivate() override {
        platform::logLine("deactivate");
        host_.setFrameRate(0);
        stage_->cancelTouches();
        if (audio_) {
            audio_->setGlobalVolume(0);
        }
    }

    void onExiting() override { platform::logLine("exiting"); }

    void onResize(const platform::StageFit& fit) override {
        renderer_.setViewport(platform::toStageViewport(fit));
        const auto bounds = fit.screenBounds();
        platform::logLine("resize to " + std::to_string(static_cast<int>(fit.windowWidth())) + "x" +
                          std::to_string(static_cast<int>(fit.windowHeight())) +
                          ", screen bounds " + std::to_string(bounds.x) + ", " +
                          std::to_string(bounds.y) + ", " + std::to_string(bounds.width) + " x " +
                          std::to_string(bounds.height));
    }

private:
    void buildScene(const platform::AppDirectories& dirs) {
        auto add = [&](double x, double y, double w, double h, std::uint32_t color) {
            auto quad = std::make_shared<platform::Quad>(w, h, color);
            quad->setX(x);
            quad->setY(y);
            stage_->addChild(quad);
            return quad;
        };
        add(0, 0, 800, 500, 0x2e5c9e);  // sky over the whole stage
        add(0, 440, 800, 60, 0x52a040); // ground
        add(0, 0, 800, 25, 0x1d3a66);   // the strips a wide window cuts off
        add(0, 475, 800, 25, 0x2f6a25);
        add(40, 60, 120, 80, 0xe63946);
        add(640, 60, 120, 80, 0xf1c40f);

        auto checker = std::make_shared<platform::Image>(checkerTexture(renderer_));
        checker->setX(360);
        checker->setY(60);
        checker->setScaleX(2.5);
        checker->setScaleY(2.5);
        stage_->addChild(checker);

        auto mover = std::make_shared<platform::Quad>(60, 60, 0xff9933);
        mover->setPivot(30, 30);
        mover->setY(400);
        stage_->addChild(mover);
        wanderer_ = std::make_shared<Wanderer>(mover);
        stage_->clock().add(wanderer_);

        const std::string font = registerFirstFont(renderer_, dirs);
        if (!font.empty()) {
            auto title = std::make_shared<platform::TextField>(600, 60, "Fluxpaws runtime demo",
                                                               font, 36, 0xffffff);
            title->setX(100);
            title->setY(200);
            title->setHAlign(platform::HAlign::Center);
            stage_->addChild(title);
        }

        marker_ = add(0, 0, 20, 20, 0xffffff);
        marker_->setPivot(10, 10);
        marker_->setVisible(false);
    }

    std::shared_ptr<platform::Sound> loadSound(const platform::AppDirectories& dirs,
                                               const std::string& name) {
        for (const char* extension : {".wav", ".ogg"}) {
            const auto path = dirs.resolveApplicationPath("assets/audio/" + name + extension);
            if (auto bytes = platform::readFileBytes(path)) {
                return audio_->loadSound(bytes->data(), bytes->size(), name);
            }
        }
        platform::logLine("No sound by name : " + name);
        return nullptr;
    }

    void onSecond() {
        platform::logLine(
            "frames so far: " + std::to_string(host_.frameCount()) +
            ", draw calls in the last frame: " + std::to_string(renderer_.drawCallsLastFrame()));
        host_.timers().startTimer(1000, [this] { onSecond(); });
    }

    platform::AppHost& host_;
    platform::Renderer& renderer_;
    platform::AudioOutput* audio_;
    std::shared_ptr<platform::Stage> stage_;
    std::shared_ptr<Wanderer> wanderer_;
    std::shared_ptr<platform::Quad> marker_;
    std::shared_ptr<platform::Sound> click_;
};

} // namespace

int main(int argc, char** argv) {
    platform::logLine(std::string("fluxpaws ") + game::APPLICATION_VERSION);
    const auto parsed = platform::AppOptions::parse(argc, argv, FLUXPAWS_DEFAULT_ASSET_ROOT);
    if (!parsed.options) {
        std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), platform::AppOptions::usage().c_str());
        return 2;
    }
    const platform::AppOptions& options = *parsed.options;
    if (options.helpRequested) {
        std::printf("%s", platform::AppOptions::usage().c_str());
        return 0;
    }

    const auto dirs = platform::AppDirectories::fromOptions(options.assetRoot, options.storageDir);
    platform::logLine("application directory " + dirs.applicationDirectory().string());
    platform::logLine("storage directory " + dirs.storageDirectory().string() + " (" +
                      std::to_string(dirs.storageFreeSpaceBytes()) + " bytes free)");
    const std::uint64_t seed = options.seed ? *options.seed : std::random_device()();
    platform::logLine("random seed " + std::to_string(seed));

    platform::AppHost::Settings settings;
    settings.windowWidth = options.windowWidth;
    settings.windowHeight = options.windowHeight;
    settings.fullscreen = options.fullscreen;
    settings.frameLimit = options.frameLimit;
    auto host = platform::AppHost::create(settings);
    if (!host) {
        return 1;
    }
    auto audio = platform::MixerAudioOutput::open();
    auto renderer = std::make_unique<platform::GlesRenderer>();
    if (!renderer->isValid()) {
        platform::logLine("The GL renderer could not be built");
        return 1;
    }

    int exitCode = 0;
    {
        DemoApp demo(*host, *renderer, audio.get(), dirs);
        exitCode = host->run(demo);
    }
    renderer.reset();
    audio.reset();
    host.reset();
    SDL_Quit();
    return exitCode;
}
