#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <memory>
#include <vector>

namespace game {

// Three level cells in a row, each a border with a fill that shows up to the level.
class UpgradeCellBar : public platform::DisplayObjectContainer {
public:
    static constexpr int CELL_COUNT = 3;

    UpgradeCellBar(const char* borderTexture, const char* fillTexture, double scale,
                   double spacing);

    void setValue(int value);
    int getValue() const { return value_; }
    bool isFilled(int cell) const; // cell 1 to 3

    std::vector<std::shared_ptr<platform::Image>> fills;

private:
    int value_ = 0;
};

} // namespace game
