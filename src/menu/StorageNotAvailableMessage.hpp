#pragma once

#include "menu/widgets/BannerMessage.hpp"

#include <string>

namespace game {

// The main menu's storage warning for 15 s; it disposes itself once gone.
class StorageNotAvailableMessage : public BannerMessage {
public:
    // The storage reports no free space, or the last write failed.
    static constexpr const char* NO_SPACE_TEXT = "Not enough space to save progress";
    // The profile file could not be read this launch, so nothing is written over it.
    static constexpr const char* PROFILE_UNREAD_TEXT = "Progress cannot be saved this time";

    explicit StorageNotAvailableMessage(const std::string& text = NO_SPACE_TEXT);

    const std::string& text() const { return label->text(); }

protected:
    void onAnimateOutComplete() override;
};

} // namespace game
