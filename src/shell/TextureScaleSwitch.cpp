/*
 * Runs a small state machine around a second asset store. A resize sets pending_, the scale still
 * to be brought in, with 0 for nothing to do; frames then start and pump the side load, and a
 * scene change finishes it and moves the result into the main store. The load's callbacks just log
 * and set loaded_ or failed_, which the next frame or the waiting loop acts on. failed_ blocks
 * further attempts until a resize asks for a different scale.
 */
#include "shell/TextureScaleSwitch.hpp"

#include "Application.hpp"
#include "constants/ApplicationConstants.hpp"
#include "platform/runtime/Log.hpp"
#include "shell/StartupLoader.hpp"

#include <chrono>
#include <thread>

namespace game {

TextureScaleSwitch::TextureScaleSwitch(Setup setup) : setup_(std::move(setup)) {}

TextureScaleSwitch::~TextureScaleSwitch() {
    *alive_ = false;
    // Purged while the members still exist; alive_ expires after this body, and from then on a
    // late callback returns before touching this object.
    cancelLoad();
}

void TextureScaleSwitch::onResize(const platform::StageFit& fit) {
    const int wanted = fit.sharpScaleResolution();
    // With scale 2 in use, a fit asking for 2 gives 0 and one asking for 1 gives 1, so going back
    // to the old size also drops a load under way.
    const int want = wanted == ApplicationConstants::SCALE_RESOLUTION ? 0 : wanted;
    if (want != pending_) {
        cancelLoad();
        failed_ = false;
    }
    pending_ = want;
}

void TextureScaleSwitch::advance() {
    if (failed_ && side_) {
        // Dropped here rather than inside the store's own error report.
        cancelLoad();
    }
    if (pending_ == 0 || failed_) {
        return;
    }
    if (!side_) {
        // Without an isQuiet hook no load starts here, and the whole of it is left to
        // beforeSceneChange.
        if (setup_.isQuiet && setup_.isQuiet()) {
            startLoad();
        }
        return;
    }
    side_->pump();
}

void TextureScaleSwitch::startLoad() {
    cancelLoad();
    loadingScale_ = pending_;
    loadingPlanet_ = static_cast<int>(Application::loadedLevel);
    loaded_ = false;
    side_ = std::make_shared<platform::AssetManager>(setup_.renderer, setup_.applicationDirectory);
    side_->setNumParallelLoads(setup_.mainStore->numParallelLoads());
    // The same factor that switchTo later gives the main store, such as 2.4 for scale 2.
    side_->setScaleFactor(loadingScale_ * 1.2);
    sideLoader_ = std::make_shared<AssetManagerLoader>(side_);
    // The pictures and the fonts drawn from them; sounds and timelines are the same at
    // every scale.
    for (const auto& directory : StartupLoader::startupDirectories(loadingScale_, loadingPlanet_)) {
        if (directory.path.starts_with("assets/textures/") ||
            directory.path.starts_with("assets/fonts")) {
            sideLoader_->enqueueDirectory(directory);
        }
    }
    platform::logLine("Loading the texture set at scale " + std::to_string(loadingScale_));
    std::weak_ptr<bool> alive = alive_;
    sideLoader_->loadQueue(
        [this, alive](double ratio) {
            if (!alive.expired() && ratio >= 1) {
                loaded_ = true;
            }
        },
        [this, alive](const std::string& message) {
            if (alive.expired() || !side_) {
                return;
            }
            platform::logLine("The texture set could not be loaded: " + message);
            failed_ = true;
        });
}

void TextureScaleSwitch::cancelLoad() {
    if (sideLoader_) {
        sideLoader_->purge();
    }
    sideLoader_.reset();
    side_.reset();
    loaded_ = false;
}

bool TextureScaleSwitch::finishLoad() {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::milliseconds(FINISH_TIMEOUT_MS);
    while (side_ && !loaded_ && !failed_ && Clock::now() < until) {
        side_->pump();
        if (!loaded_) {
            // Leaves the processor to other threads for a moment instead of spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return side_ && loaded_ && !failed_;
}

void TextureScaleSwitch::beforeSceneChange() {
    // A busy main store just postpones the switch: pending_ stays set for the next scene change.
    if (pending_ == 0 || failed_ || !setup_.mainStore || setup_.mainStore->isLoading()) {
        return;
    }
    // The planet whose pictures are loaded may have changed since the load began.
    if (!side_ || loadingPlanet_ != static_cast<int>(Application::loadedLevel)) {
        startLoad();
    }
    const auto began = std::chrono::steady_clock::now();
    const bool done = finishLoad();
    if (const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - began);
        waited.count() > 0) {
        platform::logLine("The scene change waited " + std::to_string(waited.count()) +
                          " ms for the texture set");
    }
    if (!done) {
        platform::logLine("The texture set stays at scale " +
                          std::to_string(ApplicationConstants::SCALE_RESOLUTION));
        cancelLoad();
        // Set for a timeout too, so later scene changes do not wait for the same scale again.
        failed_ = true;
        return;
    }
    switchTo(loadingScale_);
}

void TextureScaleSwitch::switchTo(int scale) {
    auto& main = *setup_.mainStore;
    main.removePictures();
    // Has to come before cancelLoad, which lets go of side_.
    main.copyFrom(*side_);
    main.setScaleFactor(scale * 1.2);
    ApplicationConstants::SCALE_RESOLUTION = scale;
    cancelLoad();
    pending_ = 0;
    platform::logLine("Texture set at scale " + std::to_string(scale));
    if (setup_.onSwitched) {
        setup_.onSwitched();
    }
}

} // namespace game
