#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"
#include "platform/runtime/TimerService.hpp"

#include <functional>
#include <memory>
#include <string>

namespace game {

// The first screen: one logo, then after a second the other, with the notice below.
class SplashScreen : public platform::DisplayObjectContainer {
public:
    static constexpr std::int64_t SHOW_NEXT_DELAY_MS = 1000;
    using TextureLookup = std::function<std::shared_ptr<platform::Texture>(const std::string&)>;

    SplashScreen(const TextureLookup& textures, platform::TimerService& timers);
    ~SplashScreen() override;

    // Cancels the timer and disposes both logos; calling it again does nothing.
    void dispose() override;

    const std::shared_ptr<platform::Image>& quillfenLogo() const { return quillfenLogo_; }
    const std::shared_ptr<platform::Image>& kavoLogo() const { return kavoLogo_; }
    bool showsSecondLogo() const { return kavoLogo_ && kavoLogo_->parent() == this; }

private:
    void onShowNext();
    std::shared_ptr<platform::Image>
    centredImage(const std::shared_ptr<platform::Texture>& texture);

    platform::TimerService& timers_;
    std::shared_ptr<platform::Image> quillfenLogo_;
    std::shared_ptr<platform::Image> kavoLogo_;
    std::shared_ptr<platform::Image> copyright_;
    platform::TimerId showNextTimeout_ = 0;
};

} // namespace game
