#pragma once

#include "StageCatalogueMeasure.hpp"

#include "engine/data/GameStageData.hpp"

namespace game::stage_check {

// The catalogue compiled into the game, in the form the measures take.
inline Catalogue builtInCatalogue() {
    Catalogue catalogue;
    for (auto name : GameStageData::listNames()) {
        const auto list = GameStageData::list(name);
        catalogue.lists.emplace_back(std::string(name),
                                     std::vector<std::string>(list.begin(), list.end()));
    }
    for (auto name : GameStageData::gridNames()) {
        catalogue.grids.emplace(std::string(name), *GameStageData::grid(name));
    }
    return catalogue;
}

} // namespace game::stage_check
