#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The read-only application directory (the asset tree) and the writable app-storage
// directory with its free space.
class AppDirectories {
public:
    AppDirectories(std::filesystem::path applicationDirectory,
                   std::filesystem::path storageDirectory);
    virtual ~AppDirectories() = default;

    // An empty storage directory takes the per-user directory SDL offers (or the working
    // directory's "storage" folder when SDL offers none); the storage directory is
    // created when missing.
    static AppDirectories fromOptions(const std::string& assetRoot, const std::string& storageDir);

    const std::filesystem::path& applicationDirectory() const { return applicationDirectory_; }
    const std::filesystem::path& storageDirectory() const { return storageDirectory_; }

    std::filesystem::path resolveApplicationPath(const std::string& relative) const {
        return applicationDirectory_ / relative;
    }
    std::filesystem::path resolveStoragePath(const std::string& relative) const {
        return storageDirectory_ / relative;
    }

    // Bytes free to this process on the storage directory's volume; 0 when unknown.
    virtual std::uint64_t storageFreeSpaceBytes() const;

private:
    std::filesystem::path applicationDirectory_;
    std::filesystem::path storageDirectory_;
};

} // namespace platform
