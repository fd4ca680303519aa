#include "data/AssetManagerLoader.hpp"

namespace game {

AssetManagerLoader::AssetManagerLoader(std::shared_ptr<platform::AssetManager> store)
    : store_(std::move(store)) {}

void AssetManagerLoader::enqueueDirectory(const DirectoryLoad& directory) {
    platform::TextureOptions options;
    options.format = directory.storage == TextureStorage::CompressedWithAlpha
                         ? platform::TextureFormat::CompressedWithAlpha
                         : platform::TextureFormat::UncompressedBgra;
    options.mipmaps = directory.mipmaps;
    options.forcePowerOfTwo = directory.forcePowerOfTwo;
    store_->enqueueDirectory(directory.path, options);
}

void AssetManagerLoader::loadQueue(ProgressHandler onProgress, ErrorHandler onError) {
    removeListeners();
    auto report = [onError](const platform::AssetError& error) {
        if (onError) {
            onError(error.path + ": " + error.message);
        }
    };
    ioListener_ = store_->subscribeToIoErrors(report);
    securityListener_ = store_->subscribeToSecurityErrors(report);
    store_->loadQueue([this, onProgress](double ratio) {
        if (ratio >= 1) {
            removeListeners();
        }
        if (onProgress) {
            onProgress(ratio);
        }
    });
}

void AssetManagerLoader::purge() {
    removeListeners();
    store_->purge();
}

void AssetManagerLoader::removeListeners() {
    ioListener_.reset();
    securityListener_.reset();
}

} // namespace game
