#include "engine/CannonCharacterContainer.hpp"

#include "Application.hpp"
#include "global/TextureLookup.hpp"

#include <cctype>
#include <numbers>

namespace game {

namespace {
// The head lies along the barrel, its top towards the muzzle, this far from the picture's
// left edge: where the hat's brim goes.
constexpr double HEAD_TOP_X = 31;
constexpr double HAT_Y = -3;
} // namespace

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
    hat->setPosition(HEAD_TOP_X, HAT_Y);
    hat->setRotation(std::numbers::pi / 2);
    addChild(hat);
}

} // namespace game
