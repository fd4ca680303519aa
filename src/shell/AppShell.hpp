#pragma once

#include "Main.hpp"
#include "data/AssetManagerLoader.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/audio/AudioOutput.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/runtime/AlertService.hpp"
#include "platform/runtime/AppDelegate.hpp"
#include "platform/runtime/AppDirectories.hpp"
#include "platform/runtime/StageFit.hpp"
#include "platform/runtime/TimerService.hpp"
#include "platform/runtime/UncaughtErrorHook.hpp"
#include "platform/runtime/UrlOpener.hpp"
#include "platform/services/LocalRewardedVideoMediation.hpp"
#include "platform/storage/AtomicFileWriter.hpp"
#include "platform/storage/FolderLock.hpp"
#include "shell/TextureScaleSwitch.hpp"

#include <functional>
#include <memory>

namespace platform {
class AppHost;
}

namespace game {

// The game as the host runs it: the display root, the stores, sound, analytics, the
// local service stand-ins and the profile around one root object. One game runs on a
// storage folder at a time: a start on a folder another game holds only says so and quits.
class AppShell : public platform::AppDelegate {
public:
    static constexpr const char* ALREADY_RUNNING_TITLE = "Already Running";
    static constexpr const char* ALREADY_RUNNING_MESSAGE =
        "The game is already running with this storage folder. Close it before starting "
        "the game again.";
    // What a frame may spend sending the start-up sets to the GPU: the splash stands still,
    // so longer frames go unseen, while each stays well under 50 ms.
    static constexpr double STARTUP_UPLOAD_BUDGET_MS = 24.0;

    struct Host {
        platform::TimerService* timers = nullptr;
        platform::AlertService* alerts = nullptr;
        platform::UncaughtErrorHook* errors = nullptr;
        std::shared_ptr<platform::Renderer> renderer;
        // May be empty: the game then runs silent.
        std::shared_ptr<platform::AudioOutput> audio;
        std::shared_ptr<platform::UrlOpener> urlOpener;
        const platform::AppDirectories* directories = nullptr;
        platform::StageFit stageFit;
        std::function<void(double)> setFrameRate;
        std::function<void()> clearAndPresent;
        std::function<void()> quit;

        // The window's clock, error hook, shape, frame rate, presenting and quit; the rest
        // is the caller's to fill in.
        static Host over(platform::AppHost& app);
    };

    explicit AppShell(Host host);
    ~AppShell() override;

    void onFrame(double elapsedSeconds) override;
    void onRender() override;
    void onTouch(const platform::TouchInput& touch) override;
    bool onKeyDown(int keyCode) override;
    void onKeyUp(int keyCode) override;
    void onActivate() override;
    void onDeactivate() override;
    void onExiting() override;
    void onResize(const platform::StageFit& fit) override;

    Main& main() { return *main_; }
    // Another game holds the storage folder: nothing was set up, and the app quits once its
    // alert is closed.
    bool isStartRefused() const { return !main_; }
    const std::shared_ptr<platform::Stage>& stage() const { return stage_; }
    bool isRendering() const { return rendering_; }
    std::int64_t framesRendered() const { return framesRendered_; }
    const std::shared_ptr<platform::LocalRewardedVideoMediation>& localVideo() const {
        return localVideo_;
    }
    const TextureScaleSwitch& scaleSwitch() const { return *scaleSwitch_; }

private:
    void refuseStart();
    std::shared_ptr<platform::Sound> findSound(const std::string& name);
    void setupAssets();
    // Each scene is built after the switch of texture sets has had its say.
    MainScene::Factories switchingScenes(MainScene::Factories factories);
    void warmUpShaders();
    void collectAfterWarmUp();

    Host host_;
    platform::FolderLock storageLock_;
    std::shared_ptr<platform::Stage> stage_;
    std::shared_ptr<platform::Clock> frameClock_;
    std::shared_ptr<platform::AssetManager> splashAssets_;
    std::shared_ptr<AssetManagerLoader> splashLoader_;
    std::shared_ptr<platform::AssetManager> mainAssets_;
    std::shared_ptr<AssetManagerLoader> mainLoader_;
    std::shared_ptr<platform::AtomicFileWriter> profileWriter_;
    std::shared_ptr<platform::LocalRewardedVideoMediation> localVideo_;
    std::unique_ptr<TextureScaleSwitch> scaleSwitch_;
    std::unique_ptr<Main> main_;
    bool rendering_ = false;
    std::int64_t framesRendered_ = 0;
    const void* warmingScene_ = nullptr; // identity only, never followed
    int framesInScene_ = 0;
    bool shadersToWarm_ = true;
};

} // namespace game
