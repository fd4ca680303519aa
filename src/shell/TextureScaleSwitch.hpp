#pragma once

#include "data/AssetManagerLoader.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/runtime/StageFit.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace game {

// Brings in the other texture set when the window is resized across the size at which a
// set is picked, so nothing shows larger than 1.25 times its art. The set loads in the
// background while no play runs and replaces the main store's pictures just before the
// next scene is built (the load is finished there if it is not done yet): the screens
// built from then on draw it, and nothing of a play under way changes.
class TextureScaleSwitch {
public:
    // The longest a scene change waits for the rest of a load.
    static constexpr std::int64_t FINISH_TIMEOUT_MS = 20000;

    struct Setup {
        std::shared_ptr<platform::Renderer> renderer;
        std::filesystem::path applicationDirectory;
        std::shared_ptr<platform::AssetManager> mainStore;
        // Whether a load may run now: no play under way, start-up done.
        std::function<bool()> isQuiet;
        // After the main store holds the new set (fonts to register, pools to renew).
        std::function<void()> onSwitched;
    };

    explicit TextureScaleSwitch(Setup setup);
    ~TextureScaleSwitch();
    TextureScaleSwitch(const TextureScaleSwitch&) = delete;
    TextureScaleSwitch& operator=(const TextureScaleSwitch&) = delete;

    // The window was resized to this fit.
    void onResize(const platform::StageFit& fit);
    // Once a frame: starts the load at a quiet moment and gives it its main-thread share.
    void advance();
    // Just before a new scene is built.
    void beforeSceneChange();

    // The scale the window asks for that is not the one loaded; 0 when none.
    int pendingScale() const { return pending_; }
    bool isLoading() const { return side_ != nullptr; }

private:
    void startLoad();
    void cancelLoad();
    bool finishLoad();
    void switchTo(int scale);

    Setup setup_;
    int pending_ = 0;
    // The side store of the load under way, and what it loads.
    std::shared_ptr<platform::AssetManager> side_;
    std::shared_ptr<AssetManagerLoader> sideLoader_;
    int loadingScale_ = 0;
    int loadingPlanet_ = 0;
    bool loaded_ = false;
    bool failed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace game
