#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace assettest {

// A fresh directory under the system's temporary directory, removed with its contents.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Creates the parent directories as needed.
    void write(const std::string& relativePath, std::string_view content) const;
    void write(const std::string& relativePath, const std::vector<std::uint8_t>& content) const;

private:
    std::filesystem::path path_;
};

// A PNG of the given size, every pixel the same colour (straight alpha, opaque by default).
std::vector<std::uint8_t> makePng(int width, int height, std::uint32_t rgb = 0x3366cc,
                                  std::uint8_t alpha = 255);

// A minimal WAV (16-bit mono, silent) and something starting like an Ogg stream.
std::vector<std::uint8_t> makeWav(int samples = 64);
std::vector<std::uint8_t> makeOggLike();

// An atlas XML naming `imagePath` with one trimmed region per (name, x, y, w, h).
struct Region {
    std::string name;
    int x, y, width, height;
};
std::string makeAtlasXml(const std::string& imagePath, const std::vector<Region>& regions);

// A text BMFont with glyphs 'A' (at 0,0 8x8) and ' ' over one page.
std::string makeTextFont(const std::string& face, const std::string& pageFile);

} // namespace assettest
