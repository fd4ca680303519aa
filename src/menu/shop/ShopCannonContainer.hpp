#pragma once

#include "display/MovieClipAnimation.hpp"
#include "menu/shop/ShopCannonGunImage.hpp"
#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <functional>
#include <memory>

namespace game {

// The shop's drawing of the cannon, moved by the art tool's arrival and leaving
// timelines. It plays on the frame clock while on the stage. Build it with
// std::make_shared.
class ShopCannonContainer : public platform::DisplayObjectContainer, public platform::Animatable {
public:
    static constexpr const char* ANIMATE_IN = "AnimationShopCannonAnimateIn";
    static constexpr const char* ANIMATE_OUT = "AnimationShopCannonAnimateOut";
    // The drawing shows only inside this box, in its own units.
    static constexpr double MASK_WIDTH = 324;
    static constexpr double MASK_HEIGHT = 205;
    static constexpr double MASK_TOP = -60;

    ShopCannonContainer();

    void animateIn();
    void animateOut(std::function<void()> onComplete);
    void advanceTime(double seconds) override;
    void dispose() override;

    const MovieClipAnimation& getAnimation() const { return animation_; }

    std::shared_ptr<platform::Image> doorBack;
    std::shared_ptr<platform::Image> armBack;
    std::shared_ptr<ShopCannonGunImage> gun;
    std::shared_ptr<platform::Image> armFront;
    std::shared_ptr<platform::Image> armPin;
    std::shared_ptr<platform::Image> doorFront;

private:
    void play(const char* timelineName, std::function<void()> onComplete);

    MovieClipAnimation animation_{30};
};

} // namespace game
