#pragma once

#include "engine/PlayerHat.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <cstdint>
#include <memory>

namespace game {

// A pet's portrait in the shop with the hat it wears on its head. Subclasses choose the
// picture and call init() last. Build it with std::make_shared.
class ShopCharacter : public platform::DisplayObjectContainer {
public:
    ShopCharacter();

    virtual void init();
    void setHat(int value);
    // Tints the portrait and its hat together.
    void setColor(std::uint32_t value);
    std::uint32_t color() const { return tint_; }

    std::shared_ptr<platform::Image> background;
    std::shared_ptr<PlayerHat> hat;

private:
    std::uint32_t tint_ = 0xFFFFFF;
};

} // namespace game
