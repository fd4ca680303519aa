#pragma once

#include "platform/assets/LoadedFile.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// The worker-thread half of loading: reads one file and decodes or parses it.
// Touches no shared state, so any number of files can be read at once.
class AssetFileReader {
public:
    // Files beyond this size are refused as damaged.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 256u * 1024u * 1024u;

    static LoadedFile read(const QueuedFile& file);
    // read(), with the time it took and a failure of its own (out of memory, say) turned
    // into the file's error.
    static LoadedFile readTimed(const QueuedFile& file);

    // The whole file, or an error of the right kind.
    static std::optional<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& path,
                                                              AssetError& error);

    // The file's kind from its extension; none for files we do not load.
    static std::optional<AssetFileKind> kindOf(const std::filesystem::path& path);
};

} // namespace platform
