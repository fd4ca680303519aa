/*
 * Feeds directories of assets to a shared store and relays its progress and errors to the caller's
 * handlers. Directories are queued, and may be prefetched, before loadQueue starts the work. Error
 * subscriptions last from there until progress reaches 1, a purge or another loadQueue.
 */
#include "data/AssetManagerLoader.hpp"

namespace game {

AssetManagerLoader::AssetManagerLoader(std::shared_ptr<platform::AssetManager> store)
    : store_(std::move(store)) {}

namespace {

// Shared by queueing and prefetching, so both ask for a directory with identical texture options.
platform::TextureOptions optionsOf(const DirectoryLoad& directory) {
    platform::TextureOptions options;
    options.format = directory.storage == TextureStorage::CompressedWithAlpha
                         ? platform::TextureFormat::CompressedWithAlpha
                         : platform::TextureFormat::UncompressedBgra;
    options.mipmaps = directory.mipmaps;
    options.forcePowerOfTwo = directory.forcePowerOfTwo;
    return options;
}

} // namespace

void AssetManagerLoader::enqueueDirectory(const DirectoryLoad& directory) {
    store_->enqueueDirectory(directory.path, optionsOf(directory));
}

void AssetManagerLoader::prefetch(const std::vector<DirectoryLoad>& directories) {
    std::vector<platform::AssetManager::DirectoryToRead> toRead;
    toRead.reserve(directories.size());
    for (const DirectoryLoad& directory : directories) {
        toRead.push_back({directory.path, optionsOf(directory)});
    }
    store_->prefetchDirectories(toRead);
}

void AssetManagerLoader::loadQueue(ProgressHandler onProgress, ErrorHandler onError) {
    // Drops subscriptions left from an earlier load, so its handler does not hear this load's
    // errors.
    removeListeners();
    auto report = [onError](const platform::AssetError& error) {
        if (onError) {
            onError(error.path + ": " + error.message);
        }
    };
    // Subscribed before the load starts, so that errors raised at its very beginning are reported
    // too.
    ioListener_ = store_->subscribeToIoErrors(report);
    securityListener_ = store_->subscribeToSecurityErrors(report);
    // The callback captures this loader, which must therefore outlive the load.
    store_->loadQueue([this, onProgress](double ratio) {
        // Released before the handler runs: a handler that starts another load at ratio 1 keeps
        // the new subscriptions.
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
