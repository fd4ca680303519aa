#pragma once

#include "platform/services/ServiceSettings.hpp"

#include <cstdint>
#include <string>

namespace platform {

// How the local rewarded-video stand-in behaves, read from the service settings
// (services.cfg or FLUXPAWS_MEDIATION_LOCAL_*). A value that cannot be read keeps
// its default, and the log says which setting was ignored.
struct LocalRewardedVideoSettings {
    enum class Answer {
        Play,   // loads, shows the video and reports as a real unit would
        Fail,   // every show is reported failed after the load time
        Silent, // nothing is ever reported
    };

    static constexpr const char* ENABLED_SETTING = "mediation.local.enabled";
    static constexpr const char* LOAD_MS_SETTING = "mediation.local.load_ms";
    static constexpr const char* VIDEO_MS_SETTING = "mediation.local.video_ms";
    static constexpr const char* ANSWER_SETTING = "mediation.local.answer";

    bool enabled = true;
    std::int64_t loadMs = 1000;
    std::int64_t videoMs = 5000;
    Answer answer = Answer::Play;

    static LocalRewardedVideoSettings from(const ServiceSettings& settings);
};

} // namespace platform
