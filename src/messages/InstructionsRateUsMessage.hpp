#pragma once

#include "display/ImageButton.hpp"
#include "messages/InstructionsMessageContainer.hpp"

namespace game {

// The rate-us prompt: after 30 finished plays, and every 30 more until the player says yes.
class InstructionsRateUsMessage : public InstructionsMessageContainer {
public:
    static constexpr int PLAYS_BETWEEN_PROMPTS = 30;

    InstructionsRateUsMessage();

    static bool isDue();
    // The sub-level selection's entrance: when due, waits another 30 plays, reports the
    // showing, shows the prompt on `container` and saves. True when it showed.
    static bool showIfDue(const std::shared_ptr<platform::DisplayObjectContainer>& container);

    const std::shared_ptr<ImageButton>& getNoButton() const { return noButton_; }
    const std::shared_ptr<ImageButton>& getYesButton() const { return yesButton_; }

private:
    void onNo();
    void onYes();

    std::shared_ptr<ImageButton> noButton_;
    std::shared_ptr<ImageButton> yesButton_;
};

} // namespace game
