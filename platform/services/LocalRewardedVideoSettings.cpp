/*
 * Turns the text of four service settings into typed values for the local rewarded video. from()
 * begins with the defaults and passes each setting name, with the reader for its type, to take().
 * A reader returns an empty optional for text it does not accept, and take() then logs the setting
 * and leaves the field alone.
 */
#include "platform/services/LocalRewardedVideoSettings.hpp"

#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace platform {
namespace {

std::string lowered(std::string text) {
    // std::tolower is defined only for unsigned char values and EOF, so a negative char must be
    // converted first.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void ignored(const char* name, const std::string& value) {
    logLine(std::string("Rewarded video stand-in: setting ") + name + " = \"" + value +
            "\" not understood, default kept");
}

std::optional<bool> readSwitch(const std::string& value) {
    const std::string v = lowered(value);
    if (v == "on" || v == "true" || v == "yes" || v == "1") {
        return true;
    }
    if (v == "off" || v == "false" || v == "no" || v == "0") {
        return false;
    }
    return std::nullopt;
}

// Whole milliseconds, 0 or more.
std::optional<std::int64_t> readMilliseconds(const std::string& value) {
    std::int64_t ms = 0;
    const char* end = value.data() + value.size();
    const auto [last, error] = std::from_chars(value.data(), end, ms);
    // The number must fill the whole text: "250" gives 250, while "250ms" stops before the end and
    // is refused, as are an empty text and a number too large for 64 bits.
    if (error != std::errc{} || last != end || ms < 0) {
        return std::nullopt;
    }
    return ms;
}

std::optional<LocalRewardedVideoSettings::Answer> readAnswer(const std::string& value) {
    using Answer = LocalRewardedVideoSettings::Answer;
    const std::string v = lowered(value);
    if (v == "play") {
        return Answer::Play;
    }
    if (v == "fail") {
        return Answer::Fail;
    }
    if (v == "silent") {
        return Answer::Silent;
    }
    return std::nullopt;
}

template <typename T, typename Read>
void take(const ServiceSettings& settings, const char* name, Read read, T& into) {
    // A setting that is unset or empty keeps its default without a log line.
    const auto value = settings.get(name);
    if (!value) {
        return;
    }
    if (const auto parsed = read(*value)) {
        into = *parsed;
    } else {
        ignored(name, *value);
    }
}

} // namespace

LocalRewardedVideoSettings LocalRewardedVideoSettings::from(const ServiceSettings& settings) {
    LocalRewardedVideoSettings out;
    take(settings, ENABLED_SETTING, readSwitch, out.enabled);
    take(settings, LOAD_MS_SETTING, readMilliseconds, out.loadMs);
    take(settings, VIDEO_MS_SETTING, readMilliseconds, out.videoMs);
    take(settings, ANSWER_SETTING, readAnswer, out.answer);
    return out;
}

} // namespace platform
