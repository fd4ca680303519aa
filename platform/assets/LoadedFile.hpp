#pragma once

#include "platform/assets/AssetError.hpp"
#include "platform/assets/AtlasDescription.hpp"
#include "platform/assets/DecodedImage.hpp"
#include "platform/assets/FontDescription.hpp"
#include "platform/assets/QueuedFile.hpp"
#include "platform/assets/SoundData.hpp"
#include "platform/assets/TimelineAnimationData.hpp"

#include <memory>
#include <variant>

namespace platform {

// What a worker made of one queued file. monostate: a file we do not use (an XML that is
// neither an atlas nor a font).
using LoadedContent = std::variant<std::monostate, DecodedImage, AtlasDescription, FontDescription,
                                   std::shared_ptr<const SoundData>,
                                   std::shared_ptr<const TimelineAnimationData>, AssetError>;

struct LoadedFile {
    QueuedFile source;
    LoadedContent content;
    // Time the worker spent reading and decoding the file.
    double workerMilliseconds = 0.0;
};

} // namespace platform
