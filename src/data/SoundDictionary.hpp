#pragma once

#include "interfaces/IAudioOutput.hpp"

#include <array>
#include <memory>

namespace game {

// The effects reachable by id (SoundIds), looked up once when the table is built.
class SoundDictionary {
public:
    static constexpr int SLOT_COUNT = 10;

    explicit SoundDictionary(IAudioOutput* output);

    // The sound of slot id; none for an empty slot or an id outside 0..9.
    std::shared_ptr<ISound> getSound(int id) const;

private:
    std::array<std::shared_ptr<ISound>, SLOT_COUNT> sounds_;
};

} // namespace game
