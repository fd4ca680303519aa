#include "engine/CannonCharacterContainer.hpp"

#include "Application.hpp"
#include "global/TextureLookup.hpp"

#include <cctype>
#include <numbers>

namespace game {

std::string CannonCharacterContainer::headNameOf(const std::string& petType) {
    std::string word = petType;
    if (!word.empty())
        word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return "cannonHead" + word;
}

CannonCharacterContainer::CannonCharacterContainer(const std::string& petType) {
    setTouchable(false);
    head = std::make_shared<platform::Image>(getTexture(headNameOf(petType)));
    head->setPivot(0, head->height() / 2);
    addChild(head);
    const int* worn = Application::petMembers(petType).hat;
    hat = std::make_shared<PlayerHat>(worn ? *worn - 1 : 0);
    hat->setPosition(5, -3);
    hat->setRotation(std::numbers::pi / 2);
    addChild(hat);
}

} // namespace game
