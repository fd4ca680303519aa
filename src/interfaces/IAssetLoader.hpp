#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

// How a queued directory's textures are stored on the GPU.
enum class TextureStorage { CompressedWithAlpha, UncompressedBgra };

struct DirectoryLoad {
    std::string path;
    TextureStorage storage = TextureStorage::UncompressedBgra;
    bool mipmaps = false;
    bool forcePowerOfTwo = false;
    friend bool operator==(const DirectoryLoad&, const DirectoryLoad&) = default;
};

// What start-up and the loading between plays need of an asset store's loading.
class IAssetLoader {
public:
    using ProgressHandler = std::function<void(double ratio)>;
    using ErrorHandler = std::function<void(const std::string& message)>;

    virtual ~IAssetLoader() = default;
    virtual void enqueueDirectory(const DirectoryLoad& directory) = 0;
    // Loads the queue. Progress runs 0..1, 1 meaning complete (at once for an empty
    // queue). Input/output and security errors go to `onError` until the load ends or
    // the store is purged.
    virtual void loadQueue(ProgressHandler onProgress, ErrorHandler onError) = 0;
    // Starts reading these directories ahead of a load that will queue them, so it waits
    // less; nothing changes for the load otherwise. A store may read nothing ahead.
    virtual void prefetch(const std::vector<DirectoryLoad>& /*directories*/) {}
    // Drops everything held and abandons a load under way: none of its callbacks follow.
    virtual void purge() = 0;
};

} // namespace game
