#pragma once

#include "menu/widgets/BannerMessage.hpp"

namespace game {

// "Not enough space to save progress" for 15 s; it disposes itself once gone.
class StorageNotAvailableMessage : public BannerMessage {
public:
    StorageNotAvailableMessage();

protected:
    void onAnimateOutComplete() override;
};

} // namespace game
