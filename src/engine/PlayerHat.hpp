#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

// The hat a pet wears, by hat number: 0 is none; n shows frame n - 1 of "hats".
class PlayerHat : public platform::DisplayObjectContainer {
public:
    explicit PlayerHat(int type);

    // Shows another hat number and takes its picture's size; the tint stays.
    void setType(int value);
    void setColor(std::uint32_t value);

    std::shared_ptr<platform::Image> image;

private:
    static std::shared_ptr<platform::Texture> pictureOf(int type);
};

} // namespace game
