#include "GameVersion.hpp"
#include "platform/audio/MixerAudioOutput.hpp"
#include "platform/runtime/AppDirectories.hpp"
#include "platform/runtime/AppHost.hpp"
#include "platform/runtime/AppOptions.hpp"
#include "platform/runtime/FileRead.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "platform/runtime/Log.hpp"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

#ifndef FLUXPAWS_DEFAULT_ASSET_ROOT
#define FLUXPAWS_DEFAULT_ASSET_ROOT "assets_root"
#endif

namespace {

// Stands in for the game until its shell arrives: shows the fitted stage with a moving
// block, logs lifecycle, keys and touches, and clicks on every touch.
class DemoApp : public platform::AppDelegate {
public:
    DemoApp(platform::AppHost& host, platform::AudioOutput* audio,
            const platform::AppDirectories& dirs)
        : host_(host), audio_(audio) {
        if (audio_) {
            click_ = loadSound(dirs, "sfx_btnPress");
            if (auto music = loadSound(dirs, "menuMusic")) {
                audio_->playMusic(music, 1, 99);
            }
        }
        host_.timers().startTimer(1000, [this] { onSecond(); });
    }

    void onFrame(double elapsedSeconds) override {
        time_ += elapsedSeconds;
        blockX_ = 400 + 300 * std::sin(time_ * 1.5);
    }

    void onRender() override {
        const auto fit = host_.stageFit();
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, host_.drawableWidth(), host_.drawableHeight());
        glClearColor(0.05f, 0.05f, 0.08f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

        glEnable(GL_SCISSOR_TEST);
        fillStageRect(fit, 0, 0, 800, 500, 0.18f, 0.36f, 0.62f);  // the stage
        fillStageRect(fit, 0, 440, 800, 60, 0.32f, 0.62f, 0.25f); // the ground
        fillStageRect(fit, blockX_ - 30, 380, 60, 60, 0.95f, 0.6f, 0.15f);
        if (touchDown_) {
            fillStageRect(fit, touchX_ - 10, touchY_ - 10, 20, 20, 1, 1, 1);
        }
        glDisable(GL_SCISSOR_TEST);
    }

    void onTouch(const platform::TouchInput& touch) override {
        static const char* const phases[] = {"began", "moved", "ended"};
        if (touch.phase != platform::TouchPhase::Moved) {
            platform::logLine("touch " + std::to_string(touch.id) + " " +
                              phases[static_cast<int>(touch.phase)] + " at " +
                              std::to_string(touch.x) + ", " + std::to_string(touch.y));
        }
        touchDown_ = touch.phase != platform::TouchPhase::Ended;
        touchX_ = touch.x;
        touchY_ = touch.y;
        if (touch.phase == platform::TouchPhase::Began && audio_ && click_) {
            audio_->play(click_, 1.2);
        }
    }

    bool onKeyDown(int keyCode) override {
        platform::logLine("key down " + std::to_string(keyCode));
        if (keyCode == platform::KeyCodes::ESCAPE) {
            host_.quit();
            return true;
        }
        return false; // the back key quits
    }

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
        if (audio_) {
            audio_->setGlobalVolume(0);
        }
    }

    void onExiting() override { platform::logLine("exiting"); }

    void onResize(const platform::StageFit& fit) override {
        const auto bounds = fit.screenBounds();
        platform::logLine("resize to " + std::to_string(static_cast<int>(fit.windowWidth())) + "x" +
                          std::to_string(static_cast<int>(fit.windowHeight())) +
                          ", screen bounds " + std::to_string(bounds.x) + ", " +
                          std::to_string(bounds.y) + ", " + std::to_string(bounds.width) + " x " +
                          std::to_string(bounds.height));
    }

private:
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
        platform::logLine("frames so far: " + std::to_string(host_.frameCount()));
        host_.timers().startTimer(1000, [this] { onSecond(); });
    }

    static void fillStageRect(const platform::StageFit& fit, double x, double y, double width,
                              double height, float r, float g, float b) {
        const auto viewport = fit.viewport();
        const double left = viewport.x + x * fit.scale();
        const double top = viewport.y + y * fit.scale();
        // GL counts rows from the bottom.
        const double bottom = fit.windowHeight() - (top + height * fit.scale());
        glScissor(static_cast<GLint>(std::lround(left)), static_cast<GLint>(std::lround(bottom)),
                  static_cast<GLsizei>(std::lround(width * fit.scale())),
                  static_cast<GLsizei>(std::lround(height * fit.scale())));
        glClearColor(r, g, b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    platform::AppHost& host_;
    platform::AudioOutput* audio_;
    std::shared_ptr<platform::Sound> click_;
    double time_ = 0;
    double blockX_ = 400;
    bool touchDown_ = false;
    double touchX_ = 0;
    double touchY_ = 0;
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

    int exitCode = 0;
    {
        DemoApp demo(*host, audio.get(), dirs);
        exitCode = host->run(demo);
    }
    audio.reset();
    host.reset();
    return exitCode;
}
