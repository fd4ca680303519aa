#pragma once

#include "menu/widgets/BannerMessage.hpp"

#include <string>

namespace game {

// "Not Enough Coins!" (or another text) for 2 s; it only leaves the display when gone,
// so its user shows it again and disposes it itself.
class CanNotAffordMessage : public BannerMessage {
public:
    CanNotAffordMessage();

    void setMessageText(const std::string& text);

protected:
    void onAnimateOutComplete() override;
};

} // namespace game
