#include "platform/assets/AssetFileReader.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace platform {
namespace {

std::string lowerExtension(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

AssetError ioError(const std::filesystem::path& path, std::string message) {
    return AssetError{AssetErrorKind::InputOutput, path.string(), std::move(message)};
}

std::string_view asText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

LoadedContent readXml(const QueuedFile& file, const std::vector<std::uint8_t>& bytes) {
    std::string error;
    pugi::xml_document document;
    // The root element decides what the file is; the full parse below reports the details.
    const pugi::xml_parse_result result = document.load_buffer(bytes.data(), bytes.size());
    if (!result) {
        return ioError(file.path, std::string("malformed XML: ") + result.description());
    }
    const std::string_view root = document.document_element().name();
    if (root == "TextureAtlas") {
        if (auto atlas = AtlasDescription::parse(asText(bytes), error)) {
            return std::move(*atlas);
        }
        return ioError(file.path, error);
    }
    if (root == "font") {
        if (auto font = FontDescription::parse(asText(bytes), error)) {
            return std::move(*font);
        }
        return ioError(file.path, error);
    }
    return std::monostate{};
}

LoadedContent readSound(const QueuedFile& file, std::vector<std::uint8_t> bytes) {
    const bool ogg = lowerExtension(file.path) == ".ogg";
    const bool headerOk = ogg ? bytes.size() >= 28 && std::memcmp(bytes.data(), "OggS", 4) == 0
                              : bytes.size() >= 44 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
                                    std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
    if (!headerOk) {
        return ioError(file.path, ogg ? "not an Ogg stream" : "not a WAVE file");
    }
    auto sound = std::make_shared<SoundData>();
    sound->name = file.path.stem().string();
    sound->format = ogg ? SoundFormat::Ogg : SoundFormat::Wav;
    sound->bytes = std::move(bytes);
    return std::shared_ptr<const SoundData>(std::move(sound));
}

} // namespace

std::optional<AssetFileKind> AssetFileReader::kindOf(const std::filesystem::path& path) {
    const std::string extension = lowerExtension(path);
    if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") {
        return AssetFileKind::Image;
    }
    if (extension == ".xml") {
        return AssetFileKind::Xml;
    }
    if (extension == ".fnt") {
        return AssetFileKind::Font;
    }
    if (extension == ".wav" || extension == ".ogg") {
        return AssetFileKind::Sound;
    }
    if (extension == ".json") {
        return AssetFileKind::Timeline;
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>>
AssetFileReader::readBytes(const std::filesystem::path& path, AssetError& error) {
    std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::fopen(path.c_str(), "rb"),
                                                              &std::fclose);
    if (!stream) {
        const int code = errno;
        const AssetErrorKind kind = code == EACCES || code == EPERM ? AssetErrorKind::Security
                                                                    : AssetErrorKind::InputOutput;
        error = AssetError{kind, path.string(), std::string("cannot open: ") + std::strerror(code)};
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[64 * 1024];
    while (true) {
        const std::size_t count = std::fread(buffer, 1, sizeof buffer, stream.get());
        if (count > 0) {
            if (bytes.size() + count > MAX_FILE_BYTES) {
                error = ioError(path, "file too large");
                return std::nullopt;
            }
            bytes.insert(bytes.end(), buffer, buffer + count);
        }
        if (count < sizeof buffer) {
            break;
        }
    }
    if (std::ferror(stream.get()) != 0) {
        error = ioError(path, "read failed");
        return std::nullopt;
    }
    return bytes;
}

LoadedFile AssetFileReader::read(const QueuedFile& file) {
    LoadedFile loaded{file, std::monostate{}};
    AssetError error;
    std::optional<std::vector<std::uint8_t>> bytes = readBytes(file.path, error);
    if (!bytes) {
        loaded.content = std::move(error);
        return loaded;
    }
    std::string message;
    switch (file.kind) {
    case AssetFileKind::Image:
        if (auto image = DecodedImage::decode(*bytes, message)) {
            loaded.content = std::move(*image);
        } else {
            loaded.content = ioError(file.path, message);
        }
        break;
    case AssetFileKind::Xml:
        loaded.content = readXml(file, *bytes);
        break;
    case AssetFileKind::Font:
        if (auto font = FontDescription::parse(asText(*bytes), message)) {
            loaded.content = std::move(*font);
        } else {
            loaded.content = ioError(file.path, message);
        }
        break;
    case AssetFileKind::Sound:
        loaded.content = readSound(file, std::move(*bytes));
        break;
    case AssetFileKind::Timeline:
        if (auto timeline =
                TimelineAnimationData::parse(asText(*bytes), file.path.stem().string(), message)) {
            loaded.content = std::move(timeline);
        } else {
            loaded.content = ioError(file.path, message);
        }
        break;
    }
    return loaded;
}

} // namespace platform
