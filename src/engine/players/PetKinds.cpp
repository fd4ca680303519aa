/*
 * Defines seven pets purely through their constructors. Each passes its own coin magnet setting,
 * hat setting and texture list to configureKind; the rest of the behaviour comes from Player.
 * Bunny and chicken also place the flames themselves.
 */
#include "engine/players/PetKinds.hpp"

#include "Application.hpp"
#include "constants/ApplicationConstants.hpp"
#include "engine/constants/GameTextureListIds.hpp"

namespace game {

BearPlayer::BearPlayer() {
    configureKind(Application::bear_coinMagnet, Application::bear_hat, GameTextureListIds::BEAR);
}

BunnyPlayer::BunnyPlayer() {
    configureKind(Application::bunny_coinMagnet, Application::bunny_hat, GameTextureListIds::BUNNY);
    // Same x as the chicken, but a y of 247 against its 211, both before the division by
    // SCALE_FACTOR.
    setFlamesPosition(113 / ApplicationConstants::SCALE_FACTOR,
                      247 / ApplicationConstants::SCALE_FACTOR);
}

CatPlayer::CatPlayer() {
    configureKind(Application::cat_coinMagnet, Application::cat_hat, GameTextureListIds::CAT);
}

ChickenPlayer::ChickenPlayer() {
    configureKind(Application::chicken_coinMagnet, Application::chicken_hat,
                  GameTextureListIds::CHICKEN);
    setFlamesPosition(113 / ApplicationConstants::SCALE_FACTOR,
                      211 / ApplicationConstants::SCALE_FACTOR);
}

CrocPlayer::CrocPlayer() {
    configureKind(Application::croc_coinMagnet, Application::croc_hat, GameTextureListIds::CROC);
}

DogPlayer::DogPlayer() {
    configureKind(Application::dog_coinMagnet, Application::dog_hat, GameTextureListIds::DOG);
}

// Like bear, cat, croc and dog, this one makes no flames call of its own.
MonkeyPlayer::MonkeyPlayer() {
    configureKind(Application::monkey_coinMagnet, Application::monkey_hat,
                  GameTextureListIds::MONKEY);
}

} // namespace game
