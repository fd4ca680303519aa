#include "SplashScreen.hpp"

#include "constants/TextureNames.hpp"
#include "global/FrameClock.hpp"
#include "platform/display/Quad.hpp"
#include "platform/runtime/Log.hpp"

namespace game {

SplashScreen::SplashScreen(const TextureLookup& textures, platform::TimerService& timers)
    : timers_(timers) {
    auto find = [&](const char* name) -> std::shared_ptr<platform::Texture> {
        // Calling an empty std::function throws, so an empty lookup counts as finding nothing.
        auto texture = textures ? textures(name) : nullptr;
        if (!texture) {
            platform::logLine(std::string("Splash texture missing : ") + name);
        }
        return texture;
    };
    const auto& bounds = getScreenBounds();
    addChild(std::make_shared<platform::Quad>(800, 500, 0x000000));

    if (auto texture = find(TextureNames::UI_QUILLFENLOGO)) {
        quillfenLogo_ = centredImage(texture);
        addChild(quillfenLogo_);
    }
    if (auto texture = find(TextureNames::UI_COPYRIGHT)) {
        copyright_ = std::make_shared<platform::Image>(texture);
        copyright_->setAlpha(0.75);
        copyright_->setX(bounds.x + (bounds.width - copyright_->width()) / 2);
        // Keeps 15 units below the notice: with bounds from 0 to 500 and a height of 20, y is 465.
        copyright_->setY(bounds.y + bounds.height - 15 - copyright_->height());
        addChild(copyright_);
    }
    if (auto texture = find(TextureNames::UI_KAVOLOGO)) {
        kavoLogo_ = centredImage(texture);
    }
    showNextTimeout_ = timers_.startTimer(SHOW_NEXT_DELAY_MS, [this] { onShowNext(); });
}

SplashScreen::~SplashScreen() {
    if (showNextTimeout_ != 0) {
        timers_.cancelTimer(showNextTimeout_);
    }
}

std::shared_ptr<platform::Image>
SplashScreen::centredImage(const std::shared_ptr<platform::Texture>& texture) {
    const auto& bounds = getScreenBounds();
    auto image = std::make_shared<platform::Image>(texture);
    // With the pivot in the middle, the position below places the image's centre, whatever the
    // texture's size.
    image->setPivot(image->width() / 2, image->height() / 2);
    image->setPosition(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    return image;
}

void SplashScreen::onShowNext() {
    // The timer is spent; zero keeps dispose and the destructor from cancelling it.
    showNextTimeout_ = 0;
    if (quillfenLogo_) {
        quillfenLogo_->removeFromParent(true);
    }
    if (kavoLogo_) {
        addChild(kavoLogo_);
    }
}

void SplashScreen::dispose() {
    if (isDisposed()) {
        return;
    }
    if (showNextTimeout_ != 0) {
        timers_.cancelTimer(showNextTimeout_);
        showNextTimeout_ = 0;
    }
    DisplayObjectContainer::dispose();
    // One of the logos can be off the tree, out of the container's reach, so both are disposed
    // directly.
    if (quillfenLogo_) {
        quillfenLogo_->dispose();
    }
    if (kavoLogo_) {
        kavoLogo_->dispose();
    }
}

} // namespace game
