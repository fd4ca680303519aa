#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

#include <memory>
#include <string>

namespace game {

// A title, an icon and a distance in metres in one row, for the chosen planet and
// sub-level; invalidate() reads the distance again.
class DistanceLabel : public platform::DisplayObjectContainer {
public:
    virtual void invalidate();

    std::shared_ptr<platform::TextField> titleText;
    std::shared_ptr<platform::Image> icon;
    std::shared_ptr<platform::TextField> valueText;

protected:
    DistanceLabel(const std::string& title, const std::string& iconTexture);
    virtual double readDistance() const = 0;

private:
    void layout();
};

} // namespace game
