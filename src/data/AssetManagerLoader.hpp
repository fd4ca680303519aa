#pragma once

#include "interfaces/IAssetLoader.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/display/Animatable.hpp"

#include <memory>

namespace game {

// The loading side of a platform asset store, as start-up and the loading scene use it.
// On a frame clock it gives the store its main-thread share of a load every frame.
class AssetManagerLoader : public IAssetLoader, public platform::Animatable {
public:
    explicit AssetManagerLoader(std::shared_ptr<platform::AssetManager> store);

    void enqueueDirectory(const DirectoryLoad& directory) override;
    void loadQueue(ProgressHandler onProgress, ErrorHandler onError) override;
    void prefetch(const std::vector<DirectoryLoad>& directories) override;
    void purge() override;
    void advanceTime(double) override { store_->pump(); }

    const std::shared_ptr<platform::AssetManager>& store() const { return store_; }

private:
    void removeListeners();

    std::shared_ptr<platform::AssetManager> store_;
    platform::ListenerToken ioListener_;
    platform::ListenerToken securityListener_;
};

} // namespace game
