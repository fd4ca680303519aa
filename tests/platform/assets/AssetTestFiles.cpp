/*
 * Builds the small inputs that asset tests load: a scratch directory with files in it, and PNG,
 * WAV, atlas XML and text font contents made in memory. The make functions only return bytes or
 * text and touch no disk. A test hands their result to a parser directly, or passes it to
 * TemporaryDirectory::write, which puts it under the scratch directory until that object is
 * destroyed.
 */
#include "AssetTestFiles.hpp"

#include <stb/stb_image_write.h>

#include <atomic>
#include <fstream>
#include <random>
#include <stdexcept>

namespace assettest {

namespace fs = std::filesystem;

TemporaryDirectory::TemporaryDirectory() {
    // The counter tells apart directories made within one process, and the random number tells
    // apart processes running at the same time.
    static std::atomic<int> counter{0};
    std::random_device seed;
    path_ = fs::temp_directory_path() /
            ("assets-test-" + std::to_string(seed()) + "-" + std::to_string(counter++));
    fs::create_directories(path_);
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The error_code overload reports failure through its argument, so a directory that can't be
    // removed does not throw out of the destructor.
    fs::remove_all(path_, ignored);
}

void TemporaryDirectory::write(const std::string& relativePath, std::string_view content) const {
    // An absolute relativePath would replace path_ instead of being joined to it, and the file
    // would then land outside the scratch directory.
    const fs::path target = path_ / relativePath;
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // A failed open is caught here too, since a stream that did not open stays in its failed state
    // through the write.
    if (!out) {
        throw std::runtime_error("cannot write " + target.string());
    }
}

void TemporaryDirectory::write(const std::string& relativePath,
                               const std::vector<std::uint8_t>& content) const {
    write(relativePath,
          std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
}

std::vector<std::uint8_t> makePng(int width, int height, std::uint32_t rgb, std::uint8_t alpha) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height) * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // The colour is packed as 0xRRGGBB: 0x102030 gives the bytes 0x10, 0x20, 0x30, followed by
        // alpha.
        pixels[i] = static_cast<std::uint8_t>(rgb >> 16);
        pixels[i + 1] = static_cast<std::uint8_t>(rgb >> 8);
        pixels[i + 2] = static_cast<std::uint8_t>(rgb);
        pixels[i + 3] = alpha;
    }
    std::vector<std::uint8_t> png;
    // stb passes the encoded bytes to the callback, which appends them to `png` through the
    // context pointer.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<std::uint8_t>*>(context);
            const auto* bytes = static_cast<const std::uint8_t*>(data);
            out->insert(out->end(), bytes, bytes + size);
        },
        &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

std::vector<std::uint8_t> makeWav(int samples) {
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples) * 2;
    std::vector<std::uint8_t> wav;
    auto text = [&](const char* value) { wav.insert(wav.end(), value, value + 4); };
    auto u32 = [&](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            wav.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    };
    auto u16 = [&](std::uint16_t value) {
        wav.push_back(static_cast<std::uint8_t>(value));
        wav.push_back(static_cast<std::uint8_t>(value >> 8));
    };
    text("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36. With 64 samples, dataSize is 128 and this field is 164.
    u32(36 + dataSize);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    // Bytes per second: 22050 samples of 2 bytes each.
    u32(44100);
    u16(2);
    u16(16);
    text("data");
    u32(dataSize);
    wav.resize(wav.size() + dataSize, 0);
    return wav;
}

std::vector<std::uint8_t> makeOggLike() {
    // Only the four signature bytes are real; the zeros after them hold no decodable audio.
    std::vector<std::uint8_t> ogg = {'O', 'g', 'g', 'S'};
    ogg.resize(64, 0);
    return ogg;
}

std::string makeAtlasXml(const std::string& imagePath, const std::vector<Region>& regions) {
    // Paths and names go in unescaped, so they must not contain quotes, ampersands or angle
    // brackets.
    std::string xml = "<?xml version=\"1.0\"?>\n<TextureAtlas imagePath=\"" + imagePath + "\">\n";
    for (const Region& region : regions) {
        xml += "  <SubTexture name=\"" + region.name + "\" x=\"" + std::to_string(region.x) +
               "\" y=\"" + std::to_string(region.y) + "\" width=\"" + std::to_string(region.width) +
               "\" height=\"" + std::to_string(region.height) + "\"/>\n";
    }
    return xml + "</TextureAtlas>\n";
}

std::string makeTextFont(const std::string& face, const std::string& pageFile) {
    return "info face=\"" + face +
           "\" size=16 bold=0 italic=0\n"
           "common lineHeight=20 base=16 scaleW=16 scaleH=16 pages=1 packed=0\n"
           "page id=0 file=\"" +
           pageFile +
           "\"\n"
           "chars count=2\n"
           "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=2 xadvance=9 page=0 chnl=15\n"
           "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0 chnl=15\n";
}

} // namespace assettest
