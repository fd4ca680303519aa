/*
 * Reads one asset file whole into memory and turns it into the form the main thread needs:
 * premultiplied pixels, an atlas, font or timeline description, or a wave in the mixer's own
 * format. readTimed wraps read, which fetches the bytes with readBytes and then branches on the
 * kind that kindOf gave the file when it was listed. Failures travel as an AssetError in the
 * result's content, and std::monostate there means a file that parsed but holds nothing to load.
 * The one thing workers share is SDL's choice of converters, made once under a flag.
 */
#include "platform/assets/AssetFileReader.hpp"

#include <SDL.h>
#include <pugixml.hpp>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>

namespace platform {
namespace {

std::string lowerExtension(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can have for bytes outside ASCII.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

AssetError ioError(const std::filesystem::path& path, std::string message) {
    return AssetError{AssetErrorKind::InputOutput, path.string(), std::move(message)};
}

// Only a view: the vector must stay alive and unchanged while the text is being parsed.
std::string_view asText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// An .xml file may be an atlas, a font or something else. Another root element is no error: the
// result stays std::monostate, so the file counts as loaded and adds nothing to the store.
LoadedContent readXml(const QueuedFile& file, const std::vector<std::uint8_t>& bytes) {
    std::string error;
    pugi::xml_document document;
    // The root element decides what the file is; the full parse below reports the details.
    const pugi::xml_parse_result result = document.load_buffer(bytes.data(), bytes.size());
    if (!result) {
        return ioError(file.path, std::string("malformed XML: ") + result.description());
    }
    // Points into document, so it may not be used once document is gone.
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

// Shifts rather than copies memory, so the order is right on any host: 44100 is 0xAC44 and comes
// out as 44 AC 00 00. With a byteCount of 2 the upper half of the value is dropped.
void putLittleEndian(std::uint8_t* out, std::uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) {
        out[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// 16-bit PCM WAVE bytes from interleaved samples.
std::vector<std::uint8_t> makeWave(const short* samples, std::size_t sampleCount, int channels,
                                   int rate) {
    // sampleCount counts the samples of all channels together. One second of 44.1 kHz stereo is
    // 88,200 samples, so 176,400 data bytes and a file of 176,444.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(sampleCount * 2);
    std::vector<std::uint8_t> wav(44 + static_cast<std::size_t>(dataBytes));
    std::uint8_t* header = wav.data();
    std::memcpy(header, "RIFF", 4);
    // The RIFF size leaves out its own 8-byte start: 44 - 8 = 36 header bytes plus the data.
    putLittleEndian(header + 4, 36 + dataBytes, 4);
    std::memcpy(header + 8, "WAVEfmt ", 8);
    putLittleEndian(header + 16, 16, 4);
    putLittleEndian(header + 20, 1, 2); // PCM
    putLittleEndian(header + 22, static_cast<std::uint32_t>(channels), 2);
    putLittleEndian(header + 24, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame: for 44.1 kHz stereo 44100 * 2 * 2 = 176400, and 4.
    putLittleEndian(header + 28, static_cast<std::uint32_t>(rate * channels * 2), 4);
    putLittleEndian(header + 32, static_cast<std::uint32_t>(channels * 2), 2);
    putLittleEndian(header + 34, 16, 2);
    std::memcpy(header + 36, "data", 4);
    putLittleEndian(header + 40, dataBytes, 4);
    std::uint8_t* data = header + 44;
    for (std::size_t i = 0; i < sampleCount; ++i) {
        // The cast keeps the bit pattern of negative samples: -1 becomes 0xFFFF.
        putLittleEndian(data + 2 * i, static_cast<std::uint16_t>(samples[i]), 2);
    }
    return wav;
}

// The mixer plays 16-bit stereo at 44.1 kHz; converting here, on the worker, leaves the
// mixer's own load on the main thread with nothing to convert. SDL's WAVE reader and
// converter are plain functions that need no SDL_Init.
constexpr int MIXER_RATE = 44100;
constexpr SDL_AudioFormat MIXER_FORMAT = AUDIO_S16LSB;
constexpr int MIXER_CHANNELS = 2;

// SDL picks its sample converters the first time a conversion is built, without a lock:
// two workers doing that at once can see a half-made choice and refuse a format. Making
// the first choice under a once-flag orders it before every worker's conversion.
void chooseSdlConvertersOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The probe changes both channel count and rate, so SDL has a real conversion to set up.
        // Its result is not used; other workers wait in call_once until the choice is made.
        SDL_AudioCVT probe;
        SDL_BuildAudioCVT(&probe, AUDIO_S16LSB, 1, 22050, MIXER_FORMAT, MIXER_CHANNELS, MIXER_RATE);
    });
}

bool toMixerWave(const std::uint8_t* bytes, std::size_t size, std::vector<std::uint8_t>& wav,
                 std::string& error) {
    chooseSdlConvertersOnce();
    // The stream reads the caller's bytes in place, so they must outlive the load below.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    SDL_AudioSpec wavFormat{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the stream itself, also when loading fails, so no path here has to
    // free it.
    if (!stream || !SDL_LoadWAV_RW(stream, 1, &wavFormat, &samples, &length)) {
        error = std::string("WAVE data cannot be read: ") + SDL_GetError();
        return false;
    }
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(samples, &SDL_FreeWAV);
    SDL_AudioCVT converter;
    // Negative means SDL has no conversion for this format, 0 that the samples already match the
    // mixer, and a positive value that converter must be run.
    const int built = SDL_BuildAudioCVT(&converter, wavFormat.format, wavFormat.channels,
                                        wavFormat.freq, MIXER_FORMAT, MIXER_CHANNELS, MIXER_RATE);
    if (built < 0) {
        error = std::string("WAVE format cannot be converted: ") + SDL_GetError();
        return false;
    }
    const std::size_t frameBytes =
        static_cast<std::size_t>(SDL_AUDIO_BITSIZE(wavFormat.format) / 8) *
        static_cast<std::size_t>(wavFormat.channels);
    // Cuts a half frame off the end, so conversion sees whole frames: with 4-byte frames a length
    // of 1003 becomes 1000. The max keeps the remainder from dividing by zero.
    length -= static_cast<Uint32>(length % std::max<std::size_t>(frameBytes, 1));
    std::vector<std::uint8_t> converted;
    if (built == 0) {
        converted.assign(samples, samples + length);
    } else {
        // SDL converts in place and may need len_mult times the input while it works, so the
        // buffer is made that large first and cut to len_cvt, the real result, afterwards.
        converted.resize(static_cast<std::size_t>(length) *
                         static_cast<std::size_t>(std::max(converter.len_mult, 1)));
        std::memcpy(converted.data(), samples, length);
        converter.buf = converted.data();
        converter.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&converter) != 0) {
            error = std::string("WAVE conversion failed: ") + SDL_GetError();
            return false;
        }
        converted.resize(static_cast<std::size_t>(converter.len_cvt));
    }
    wav = makeWave(reinterpret_cast<const short*>(converted.data()), converted.size() / 2,
                   MIXER_CHANNELS, MIXER_RATE);
    return true;
}

// Everything but .ogg is treated as WAVE. In both cases wav ends up as 16-bit stereo at 44.1 kHz;
// format only records what the file was. The sound's name is the file name without extension, so
// jump.ogg gives "jump".
LoadedContent readSound(const QueuedFile& file, std::vector<std::uint8_t> bytes) {
    auto sound = std::make_shared<SoundData>();
    sound->name = file.path.stem().string();
    std::string error;
    if (lowerExtension(file.path) != ".ogg") {
        // The size is tested first, so both comparisons stay within the bytes; 44 is the length of
        // a plain WAVE header.
        if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
            std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
            return ioError(file.path, "not a WAVE file");
        }
        sound->format = SoundFormat::Wav;
        if (!toMixerWave(bytes.data(), bytes.size(), sound->wav, error)) {
            return ioError(file.path, error);
        }
        return std::shared_ptr<const SoundData>(std::move(sound));
    }
    // The decoder takes its length as an int, so a size that does not fit is refused before the
    // cast below.
    if (bytes.size() < 28 || std::memcmp(bytes.data(), "OggS", 4) != 0 ||
        bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return ioError(file.path, "not an Ogg stream");
    }
    int channels = 0;
    int rate = 0;
    short* samples = nullptr;
    // Returns frames, that is samples per channel, and a negative number on failure. The samples
    // come from malloc, hence std::free in the owner below.
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()),
                                                &channels, &rate, &samples);
    std::unique_ptr<short, decltype(&std::free)> owned(samples, &std::free);
    if (frames <= 0 || !samples || channels < 1 || channels > 2 || rate <= 0) {
        return ioError(file.path, "Ogg Vorbis stream cannot be decoded");
    }
    sound->format = SoundFormat::Ogg;
    // Wrapped as a WAVE at the stream's own rate and channels, so Ogg sound takes the same way
    // through toMixerWave as a .wav file.
    const std::vector<std::uint8_t> decoded =
        makeWave(samples, static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels),
                 channels, rate);
    if (!toMixerWave(decoded.data(), decoded.size(), sound->wav, error)) {
        return ioError(file.path, error);
    }
    return std::shared_ptr<const SoundData>(std::move(sound));
}

} // namespace

// Goes by the extension alone, without opening the file. Directory listing skips a file that gets
// no kind here, so a new format has to be added here first.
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

// Reads 64 KiB at a time until a short read instead of trusting a size asked for beforehand. A
// file of exactly MAX_FILE_BYTES still passes, and an empty one gives an empty vector, not an
// error.
std::optional<std::vector<std::uint8_t>>
AssetFileReader::readBytes(const std::filesystem::path& path, AssetError& error) {
    std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::fopen(path.c_str(), "rb"),
                                                              &std::fclose);
    if (!stream) {
        // Saved at once, since the calls that build the error could change errno.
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
    // A short read means either the end of the file or a failure; only ferror tells them apart.
    if (std::ferror(stream.get()) != 0) {
        error = ioError(path, "read failed");
        return std::nullopt;
    }
    return bytes;
}

// Each branch either fills content with its result or with an error for this file, so the caller
// gets a LoadedFile in both cases.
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
            // Multiplies colour by alpha on the worker, so the main thread only has to upload the
            // pixels.
            image->premultiply();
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

LoadedFile AssetFileReader::readTimed(const QueuedFile& file) {
    const auto start = std::chrono::steady_clock::now();
    // Carries the source before read runs, so after an exception there is still a result to put
    // the error in. The load counts results to know when it is done, so a file that gave none
    // would hold it up forever.
    LoadedFile loaded{file, std::monostate{}};
    try {
        loaded = read(file);
    } catch (const std::exception& failure) {
        loaded.content = ioError(file.path, failure.what());
    }
    loaded.workerMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return loaded;
}

} // namespace platform
