/*
 * Builds the reward line and the description field once, with empty texts, and setChallenge()
 * fills them as often as needed, so one label can serve a series of challenges.
 */
#include "menu/postplay/ObjectiveDescriptionLabel.hpp"

#include "constants/FontNames.hpp"
#include "global/TextureLookup.hpp"
#include "platform/display/Image.hpp"
#include "utils/TextFit.hpp"

namespace game {

ObjectiveDescriptionLabel::ObjectiveDescriptionLabel() {
    auto caption =
        std::make_shared<platform::TextField>(55, 18, "Reward:", FontNames::DARORIZU, 13);
    caption->setHAlign(platform::HAlign::Left);
    addChild(caption);
    auto coin = std::make_shared<platform::Image>(getTexture("coinIcon"));
    // A texture without width would make the division fail. Otherwise the coin ends up 25 wide:
    // one of 50 gets scale 0.5.
    if (coin->width() > 0) {
        coin->setScale(25 / coin->width());
    }
    coin->setPosition(58, 0);
    addChild(coin);
    rewardText = std::make_shared<platform::TextField>(80, 18, "", FontNames::DARORIZU_EFFECTS, 13);
    rewardText->setHAlign(platform::HAlign::Left);
    rewardText->setPosition(88, 0);
    addChild(rewardText);
    descriptionText = std::make_shared<platform::TextField>(WIDTH, 18, "", FontNames::DARORIZU, 13);
    descriptionText->setHAlign(platform::HAlign::Left);
    descriptionText->setAutoSize(platform::TextFieldAutoSize::Vertical);
    descriptionText->setPosition(0, 20);
    addChild(descriptionText);
}

void ObjectiveDescriptionLabel::setChallenge(const ObjectiveChallengeData& challenge) {
    // Both texts are fitted to their room. The description starts at y 20, which leaves it 61 - 20
    // = 41 of the window's height.
    TextFit::fitToBox(*rewardText, std::to_string(challenge.reward));
    TextFit::fit(*descriptionText, challenge.description, WIDTH,
                 DESCRIPTION_HEIGHT - descriptionText->y());
}

} // namespace game
