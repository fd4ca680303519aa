#pragma once

#include "engine/ShopCharacter.hpp"

#include <memory>
#include <string>

namespace game {

// A pet's shop portrait: its frame of "petShopCharacters" with the hat the pet wears.
class PetShopCharacter : public ShopCharacter {
public:
    // The portrait of a pet word; none for a word that is no pet.
    static std::shared_ptr<ShopCharacter> create(const std::string& petType);

    const std::string& getPetType() const { return petType_; }

protected:
    PetShopCharacter(std::string petType, int portraitFrame);

private:
    std::string petType_;
};

} // namespace game
