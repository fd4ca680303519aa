#pragma once

#include "Synth.hpp"
#include "WorkerPool.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct SoundRecipe {
    std::string name;
    std::function<Synth()> make;
};

// Every effect (<name>.wav) and music track (<name>.ogg) the game plays, synthesised.
class SoundBank {
public:
    explicit SoundBank(const WorkerPool& pool) : pool_(pool) {}

    static std::vector<SoundRecipe> effects();
    static std::vector<SoundRecipe> music();
    void write(const std::filesystem::path& dir) const;

private:
    const WorkerPool& pool_;
};

} // namespace assetgen
