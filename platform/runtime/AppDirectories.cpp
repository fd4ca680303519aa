/*
 * Settles where the app reads its assets and keeps its data, and reports the free space there. A
 * storage directory that cannot be created is logged, and the object is built all the same.
 */
#include "platform/runtime/AppDirectories.hpp"

#include "platform/runtime/Log.hpp"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <system_error>

namespace platform {

AppDirectories::AppDirectories(std::filesystem::path applicationDirectory,
                               std::filesystem::path storageDirectory)
    : applicationDirectory_(std::move(applicationDirectory)),
      storageDirectory_(std::move(storageDirectory)) {}

AppDirectories AppDirectories::fromOptions(const std::string& assetRoot,
                                           const std::string& storageDir) {
    std::filesystem::path storage = storageDir;
    if (storage.empty()) {
        if (char* pref = SDL_GetPrefPath("kavo", "fluxpaws")) {
            storage = pref;
            // SDL allocated the string, so SDL_free must release it, after the path has taken its
            // copy.
            SDL_free(pref);
        } else {
            storage = std::filesystem::current_path() / "storage";
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(storage, ec);
    if (ec) {
        logLine("Could not create the storage directory " + storage.string() + ": " + ec.message());
    }
    return AppDirectories(assetRoot, storage);
}

std::uint64_t AppDirectories::storageFreeSpaceBytes() const {
    std::error_code ec;
    const auto info = std::filesystem::space(storageDirectory_, ec);
    // The largest value is how the standard library marks a figure it could not determine; passed
    // on, it would look like endless space.
    if (ec || info.available == static_cast<std::uintmax_t>(-1)) {
        return 0;
    }
    return info.available;
}

} // namespace platform
