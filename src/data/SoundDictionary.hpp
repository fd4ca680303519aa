#pragma once

#include "platform/audio/Sound.hpp"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace game {

// The effects reachable by id (SoundIds), looked up once when the table is built.
class SoundDictionary {
public:
    static constexpr int SLOT_COUNT = 10;

    using SoundLookup = std::function<std::shared_ptr<platform::Sound>(const std::string&)>;

    explicit SoundDictionary(const SoundLookup& findSound);

    // The sound of slot id; none for an empty slot or an id outside 0..9.
    std::shared_ptr<platform::Sound> getSound(int id) const;

private:
    std::array<std::shared_ptr<platform::Sound>, SLOT_COUNT> sounds_;
};

} // namespace game
