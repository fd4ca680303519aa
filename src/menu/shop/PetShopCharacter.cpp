/*
 * Assembles a shop portrait from one frame of a shared texture and the hat stored for the pet. The
 * factory turns a pet word into the matching subclass, whose constructor passes the word and frame
 * back to the base constructor here.
 */
#include "menu/shop/PetShopCharacter.hpp"

#include "Application.hpp"
#include "global/TextureLookup.hpp"
#include "menu/shop/PetShopCharacters.hpp"

namespace game {

namespace {
constexpr double PORTRAIT_PIVOT_X = 38;
constexpr double PORTRAIT_PIVOT_Y = 77;
constexpr double HAT_ANCHOR_X = 37;
constexpr double HAT_ANCHOR_Y = 61.5;
} // namespace

PetShopCharacter::PetShopCharacter(std::string pet, int portraitFrame) : petType_(std::move(pet)) {
    background =
        std::make_shared<platform::Image>(getTextureFrame("petShopCharacters", portraitFrame));
    background->setPivot(PORTRAIT_PIVOT_X, PORTRAIT_PIVOT_Y);
    // The anchor is measured in the portrait frame, so the pivot is subtracted: the hat lands at
    // (-1, -15.5).
    hat->setPosition(HAT_ANCHOR_X - PORTRAIT_PIVOT_X, HAT_ANCHOR_Y - PORTRAIT_PIVOT_Y);
    const int* stored = Application::petMembers(petType_).hat;
    // Stored hats count from 1 and setHat() from 0: a stored 3 becomes 2. With nothing stored, the
    // result is 0, as for a stored 1.
    setHat(stored ? *stored - 1 : 0);
    ShopCharacter::init();
}

// The match is exact, and each call builds a new portrait that reads the stored hat at that
// moment.
std::shared_ptr<ShopCharacter> PetShopCharacter::create(const std::string& petType) {
    if (petType == "cat")
        return std::make_shared<CatShopCharacter>();
    if (petType == "bunny")
        return std::make_shared<BunnyShopCharacter>();
    if (petType == "monkey")
        return std::make_shared<MonkeyShopCharacter>();
    if (petType == "bear")
        return std::make_shared<BearShopCharacter>();
    if (petType == "dog")
        return std::make_shared<DogShopCharacter>();
    if (petType == "chicken")
        return std::make_shared<ChickenShopCharacter>();
    if (petType == "croc")
        return std::make_shared<CrocShopCharacter>();
    return nullptr;
}

} // namespace game
