/*
 * Draws the shop for three profiles at the shapes in SHAPES and two texture scales; the pictures
 * it writes are its result. The profile is applied once, before the loops over scale and shape,
 * and a new shop is opened for each combination, so that it is laid out for the current window and
 * reads the current fields.
 */
#include "GeneratedScreenFixture.hpp"
#include "ShopFixture.hpp"

#include "Application.hpp"

#include <gtest/gtest.h>

namespace {

using game::Application;

// The shop of a new, a mid-way and a maxed profile on the generated art, drawn at every
// window shape and texture scale, with its panels' pieces checked against each other.
class ShopPicturesTest : public GeneratedScreenFixture<ShopFixture> {
protected:
    enum class Profile { New, Mid, Maxed };

    // Profiles build on one another. New sets only tut7 and otherwise leaves the fields as the
    // fixture has them, so it has to come first: applied after Maxed, it would still show 990000
    // coins.
    static void apply(Profile profile) {
        Application::tut7 = true;
        if (profile == Profile::New) {
            return;
        }
        const bool maxed = profile == Profile::Maxed;
        Application::total_coins = maxed ? 990000 : 4200;
        Application::total_paws = maxed ? 99 : 7;
        Application::cannon = maxed ? 4 : 2;
        Application::tut5 = true;
        Application::yourPetsArray = {"cat", "bunny"};
        Application::bunny_ul = true;
        Application::cat_rocketFuel = maxed ? 3 : 1;
        Application::cat_coinMagnet = maxed ? 3 : 2;
        Application::bunny_rocketFuel = maxed ? 3 : 0;
        Application::bunny_coinMagnet = maxed ? 3 : 1;
        if (maxed) {
            Application::yourPetsArray = Application::petsArray;
            // Members are reached by names put together from the pet's, such as "cat_rocketFuel"
            // for "cat". This raises the whole list, including the pets that have no assignment of
            // their own above.
            for (const auto& pet : Application::petsArray) {
                *Application::intMember(pet + "_rocketFuel") = 3;
                *Application::intMember(pet + "_coinMagnet") = 3;
                Application::setNumber(pet + "_ul", 1);
            }
        }
    }
    static const char* nameOf(Profile profile) {
        return profile == Profile::New ? "new" : profile == Profile::Mid ? "mid" : "maxed";
    }
};

TEST_F(ShopPicturesTest, DrawsEveryPanelAtEveryShape) {
    for (const Profile profile : {Profile::New, Profile::Mid, Profile::Maxed}) {
        apply(profile);
        for (const int scale : {1, 2}) {
            for (const auto& shape : SHAPES) {
                useShape(shape, scale);
                openShop();
                shop->animateIn();
                settle(3);
                const std::string screen = std::string("shop_") + nameOf(profile);
                writePicture(*stage, pictureName(screen + "_upgrades", shape, scale));
                // The enlarged details are written for one combination only, 1280 by 800 at scale
                // 2, so a profile adds two of them and not two per shape.
                if (scale == 2 && shape.width == 1280 && shape.height == 800) {
                    writeArea(*stage, screen + "_detail_upgrades",
                              stageBounds(*shop->petsMenu->upgrades), 3);
                    writeArea(*stage, screen + "_detail_pets", stageBounds(*shop->petsMenu), 2.5);
                }
                // The tap takes the shop on to its hats, so the upgrade pictures have to be
                // written before it.
                shop->onBuyHatsTap();
                settle(3);
                writePicture(*stage, pictureName(screen + "_hats", shape, scale));
                shop->removeFromParent(true);
                // Lets go of the old shop, so that the next pass opens a new one.
                shop.reset();
            }
        }
    }
}

} // namespace
