/*
 * Reads files into memory, whole or up to a byte limit, in binary mode so that the bytes arrive
 * unchanged. Both ways in go through openRegularFile; a path it refuses comes back as nullopt,
 * while an empty file gives an empty buffer.
 */
#include "platform/runtime/FileRead.hpp"

#include <fstream>
#include <iterator>

namespace platform {
namespace {

// Only regular files: opening a pipe or a device would wait on it or read without end.
std::optional<std::ifstream> openRegularFile(const std::filesystem::path& path) {
    // With an error_code, a failed status query gives false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return in;
}

template <typename Buffer> std::optional<Buffer> readWhole(const std::filesystem::path& path) {
    auto opened = openRegularFile(path);
    if (!opened) {
        return std::nullopt;
    }
    std::ifstream& in = *opened;
    std::error_code ec;
    Buffer buffer;
    // The size only saves reallocations. If the query fails, the iterators still read up to the
    // end of the stream.
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec) {
        buffer.reserve(static_cast<std::size_t>(size));
    }
    buffer.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return buffer;
}

} // namespace

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path) {
    return readWhole<std::vector<std::uint8_t>>(path);
}

std::optional<std::string> readFileText(const std::filesystem::path& path) {
    return readWhole<std::string>(path);
}

std::optional<std::string> readFileStart(const std::filesystem::path& path, std::size_t maxBytes) {
    auto opened = openRegularFile(path);
    if (!opened) {
        return std::nullopt;
    }
    std::ifstream& in = *opened;
    std::string text(maxBytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(maxBytes));
    if (in.bad()) {
        return std::nullopt;
    }
    // A file shorter than the limit sets eof and fail but not bad, so it gets here. Ten bytes read
    // with a limit of 64 cut the zero-filled text to 10.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

} // namespace platform
