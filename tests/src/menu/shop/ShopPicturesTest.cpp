/*
 * Builds the shop for several profiles at the listed window shapes, first to write pictures of it,
 * then to measure where its pieces stand. Both tests take the same path: apply() fills the static
 * Application fields, useShape() sets the window, openShop() builds the shop for it, and
 * animateIn() with settle() brings it to rest before it is drawn or measured. The profile outlives
 * the shop, which is thrown away after each shape, so a purchase made in one round is still there
 * in the next.
 */
#include "ShopFixture.hpp"
#include "src/menu/GeneratedScreenFixture.hpp"

#include "Application.hpp"
#include "menu/shop/PetsHatContainer.hpp"
#include "menu/shop/ShopPetHatButton.hpp"
#include "platform/display/Quad.hpp"

#include <gtest/gtest.h>

namespace {

using game::Application;

// The shop of a new, a mid-way and a maxed profile on the generated art, drawn at every
// window shape and texture scale, with its panels' pieces checked against each other.
class ShopPicturesTest : public GeneratedScreenFixture<ShopFixture> {
protected:
    enum class Profile { New, Mid, Maxed };

    // Writes straight into the static Application fields and resets nothing, so profiles have to
    // be applied from poor to rich. New sets only tut7 and takes the rest as the fixture left it;
    // applied after Maxed, it would still show the maxed values.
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
        // Here the owned list becomes the full list of pets, replacing the cat and bunny set above
        // for both profiles.
        if (maxed) {
            Application::yourPetsArray = Application::petsArray;
            // The fields are looked up by name, "bunny" giving "bunny_rocketFuel". The pointer
            // from intMember is used at once, so each name in petsArray must have both level
            // fields.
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
    // The order matters, because apply() only adds to what the round before left behind.
    for (const Profile profile : {Profile::New, Profile::Mid, Profile::Maxed}) {
        apply(profile);
        for (const int scale : {1, 2}) {
            for (const auto& shape : SHAPES) {
                // The shape has to be set before the shop is opened, as the menu takes its scale
                // from the visible area when it is created.
                useShape(shape, scale);
                openShop();
                shop->animateIn();
                settle(3);
                const std::string screen = std::string("shop_") + nameOf(profile);
                writePicture(*stage, pictureName(screen + "_upgrades", shape, scale));
                // The close-ups need one size only, so a profile gets a single pair of them
                // instead of one per shape and scale.
                if (scale == 2 && shape.width == 1280 && shape.height == 800) {
                    writeArea(*stage, screen + "_detail_upgrades",
                              stageBounds(*shop->petsMenu->upgrades), 3);
                    writeArea(*stage, screen + "_detail_pets", stageBounds(*shop->petsMenu), 2.5);
                }
                shop->onBuyHatsTap();
                settle(3);
                writePicture(*stage, pictureName(screen + "_hats", shape, scale));
                // The shop is disposed and the fixture's pointer dropped, so that the next shape
                // starts without the old screen on the stage.
                shop->removeFromParent(true);
                shop.reset();
            }
        }
    }
}

// Bounds of `object` on the stage, cut by its own mask.
platform::Rectangle maskedBounds(const platform::DisplayObject& object) {
    // Climbs to the topmost parent, so the result is in stage coordinates once the object is on
    // the stage. Masks of the parents are not looked at, only the object's own.
    const platform::DisplayObject* root = &object;
    while (root->parent()) {
        root = root->parent();
    }
    const platform::Rectangle whole = object.getBounds(root);
    if (!object.mask()) {
        return whole;
    }
    // The mask's rectangle is read in the object's own coordinates and carried to the root by two
    // opposite corners. Taking the smaller coordinate and the absolute difference keeps the size
    // positive when the object is mirrored: corners landing at x 50 and -50 give x -50 and width
    // 100. Two corners are enough for moving, scaling and mirroring, but not for a slanted mask.
    const platform::Rectangle local = object.mask()->bounds();
    const platform::Matrix m = object.getTransformationMatrix(root);
    const platform::Point a = m.transformPoint(local.x, local.y);
    const platform::Point b = m.transformPoint(local.right(), local.bottom());
    const platform::Rectangle cut{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                                  std::abs(b.y - a.y)};
    return whole.intersection(cut);
}

std::string describe(const platform::Rectangle& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) +
           " x " + std::to_string(r.height) + ")";
}

// Whether the round picture `image` (pivot at its centre, any rotation) lies inside `box`.
bool circleInside(const platform::Image& image, const platform::Rectangle& box) {
    const platform::DisplayObject* root = &image;
    while (root->parent()) {
        root = root->parent();
    }
    const platform::Matrix m = image.getTransformationMatrix(root);
    // Half the texture's width is the radius before scaling. Without a texture it is 0, and the
    // check comes down to the centre point alone.
    const double radius = image.texture() ? image.texture()->width() / 2 : 0;
    const platform::Point centre = m.transformPoint(image.pivotX(), image.pivotY());
    // A point on the rim is carried to the stage along with the centre, and their distance is the
    // radius there. Rotation does not change it, and scale is included: a texture 100 wide drawn
    // at 0.8 gives 40. This holds while both axes are scaled alike. The plain bounds would be too
    // strict, since a square of side 100 turned by 45 degrees has a box about 141 wide.
    const platform::Point edge = m.transformPoint(image.pivotX() + radius, image.pivotY());
    const double r = std::hypot(edge.x - centre.x, edge.y - centre.y);
    return centre.x - r >= box.x - 0.5 && centre.x + r <= box.right() + 0.5 &&
           centre.y - r >= box.y - 0.5 && centre.y + r <= box.bottom() + 0.5;
}

TEST_F(ShopPicturesTest, EveryPieceStaysInItsPlaceAtEveryShape) {
    // Every part of the cannon drawing at rest lies inside the area's box and inside the
    // drawing's own mask, so that neither cuts it.
    const auto expectWholeCannon = [](const game::BuyCannonUpgradesContainer& area) {
        const auto& cannon = *area.cannon;
        const auto box = maskedBounds(*area.cannonBox);
        const auto frame = maskedBounds(cannon);
        // The casts give the elements of the braced list one common pointer type, without which
        // the loop could not deduce the list's type.
        for (const platform::DisplayObject* part :
             {static_cast<const platform::DisplayObject*>(cannon.doorBack.get()),
              static_cast<const platform::DisplayObject*>(cannon.armBack.get()),
              static_cast<const platform::DisplayObject*>(cannon.gun.get()),
              static_cast<const platform::DisplayObject*>(cannon.armFront.get()),
              static_cast<const platform::DisplayObject*>(cannon.armPin.get()),
              static_cast<const platform::DisplayObject*>(cannon.doorFront.get())}) {
            const auto shown = stageBounds(*part);
            EXPECT_TRUE(part->visible());
            EXPECT_TRUE(inside(shown, box)) << describe(shown) << " in the box " << describe(box);
            EXPECT_TRUE(inside(shown, frame))
                << describe(shown) << " in the mask " << describe(frame);
        }
    };
    for (const Profile profile : {Profile::Mid, Profile::Maxed}) {
        apply(profile);
        for (const auto& shape : SHAPES) {
            // Only the shape changes inside this loop; the profile was applied once outside it, so
            // the cannon bought at the end of a round is already there when the next shape opens.
            useShape(shape, 1);
            openShop();
            shop->animateIn();
            settle(3);
            SCOPED_TRACE(std::string(nameOf(profile)) + " " + shape.name);
            expectWholeCannon(*shop->cannonMenu);
            const auto& upgrades = *shop->petsMenu->upgrades;
            const auto panel = stageBounds(*upgrades.background);
            const auto hats = stageBounds(*upgrades.hatsButton);
            // The distance between the left edges of the two buy buttons is taken as the width of
            // one half. With the buttons at x 100 and 300 it is 200, so the rocket's half runs
            // from 100 to 300 and the magnet's from 300 to 500.
            const double half = (stageBounds(*upgrades.buyMagnetButton).x -
                                 stageBounds(*upgrades.buyRocketButton).x);
            // Each half: its button, bar, price and "FULLY UPGRADED!" apart, inside the
            // panel and inside the half; the magnet's clear of the hats button.
            const auto checkHalf = [&](const std::vector<const platform::DisplayObject*>& parts,
                                       double left) {
                std::vector<platform::Rectangle> shown;
                for (const auto* part : parts) {
                    // Hidden parts keep their bounds but cover nothing on the screen. The price
                    // and the completed message share a half, and the price is hidden once the top
                    // level is reached, so hidden parts must not count as overlapping.
                    if (part->visible()) {
                        shown.push_back(stageBounds(*part));
                    }
                }
                for (std::size_t i = 0; i < shown.size(); ++i) {
                    EXPECT_TRUE(inside(shown[i], panel)) << describe(shown[i]);
                    EXPECT_GE(shown[i].x, left - 0.5) << describe(shown[i]);
                    EXPECT_LE(shown[i].right(), left + half + 0.5) << describe(shown[i]);
                    EXPECT_FALSE(overlap(shown[i], hats)) << describe(shown[i]);
                    // Starting at i + 1 compares each pair once and never a part with itself;
                    // three visible parts make three pairs.
                    for (std::size_t j = i + 1; j < shown.size(); ++j) {
                        EXPECT_FALSE(overlap(shown[i], shown[j]))
                            << describe(shown[i]) << " " << describe(shown[j]);
                    }
                }
            };
            const double rocketLeft = stageBounds(*upgrades.buyRocketButton).x;
            checkHalf({upgrades.buyRocketButton.get(), upgrades.rocket.get(),
                       upgrades.rocketCost.get(), upgrades.upgradeCompleteRocket.get()},
                      rocketLeft);
            checkHalf({upgrades.buyMagnetButton.get(), upgrades.magnet.get(),
                       upgrades.magnetCost.get(), upgrades.upgradeCompleteMagnet.get()},
                      rocketLeft + half);

            // The carousel: the selected pet and its glow inside the window; an owned
            // pet's summary above its UPGRADE picture, its MAXED OUT clear of the next pet.
            const auto window = maskedBounds(*shop->petsMenu->petContainer);
            const auto& buttons = shop->petsMenu->buttons;
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                const auto& button = *buttons[i];
                // Pets scrolled far from the window are skipped, as their place on the stage says
                // nothing about the page being shown.
                if (!inside(stageBounds(button), window, 200)) {
                    continue;
                }
                if (button.getState() == game::ShopPetButton::STATE_SELECTED) {
                    // The glow pulses between 0.8 and 1 of its size, so it is set to its largest
                    // before being measured. At a random moment of the pulse a glow that is too
                    // big could still pass.
                    button.effect->setScale(1);
                    const auto glow = stageBounds(*button.effect->glow);
                    EXPECT_TRUE(inside(glow, window, 1))
                        << describe(glow) << " in " << describe(window);
                    EXPECT_TRUE(inside(stageBounds(*button.selectedTab), window, 1));
                } else if (button.getState() == game::ShopPetButton::STATE_OWNED) {
                    EXPECT_FALSE(overlap(stageBounds(*button.upgrades->rocket),
                                         stageBounds(*button.upgradeImage)));
                    // The last pet has no neighbour, so the index is checked before buttons[i + 1]
                    // is read.
                    if (button.upgrades->maxedOutMessage->visible() && i + 1 < buttons.size()) {
                        EXPECT_FALSE(overlap(stageBounds(*button.upgrades->maxedOutMessage),
                                             stageBounds(*buttons[i + 1]->character)));
                    }
                }
            }

            // Hats: each place's price clear of the next hat, the first place in the page.
            shop->onBuyHatsTap();
            settle(1);
            const auto& list = *shop->petsMenu->hats;
            const auto page = maskedBounds(*list.pageArea);
            // Each hat is compared with the one after it, so the loop stops one place before the
            // last.
            for (int i = 0; i + 1 < game::PetsHatContainer::itemsPerPage; ++i) {
                const auto& hat = *list.getOption(i);
                const auto& next = *list.getOption(i + 1);
                const auto head = maskedBounds(*hat.portrait);
                // The height is what remains after the portrait's mask, so a hat that is almost
                // wholly cut away fails here even though it lies inside the page.
                EXPECT_GT(head.height, 35) << "hat " << i << " shows " << describe(head);
                EXPECT_TRUE(inside(head, page, 1)) << "hat " << i << " " << describe(head);
                // A price that has been taken off its button has no parent and is not on the
                // screen, so there is nothing to compare.
                if (hat.cost->parent()) {
                    const auto cost = stageBounds(*hat.cost);
                    EXPECT_TRUE(inside(cost, page, 1)) << "hat " << i << " " << describe(cost);
                    EXPECT_FALSE(overlap(cost, maskedBounds(*next.portrait))) << "hat " << i;
                    EXPECT_FALSE(overlap(cost, head)) << "hat " << i;
                }
            }
            // This loop does include the last place. The starburst is tested as a circle, because
            // the box around a turned picture sticks out further than the picture does.
            for (int i = 0; i < game::PetsHatContainer::itemsPerPage; ++i) {
                EXPECT_TRUE(circleInside(*list.getOption(i)->selected, page))
                    << "the starburst of hat " << i << " in " << describe(page);
            }

            // The cannon, after an upgrade, larger and still on the shop's panel.
            Application::total_coins = 1000000;
            // A cannon at level 4 cannot be bought again, so it is put back to 3. Under Mid the
            // first shape goes from 2 to 3, the second from 3 to 4, and later ones open at 4, drop
            // to 3 and return to 4.
            Application::cannon = std::min(Application::cannon, 3);
            shop->onBuyCannonTap();
            settle(3);
            const auto& cannon = *shop->cannonMenu->cannon;
            EXPECT_DOUBLE_EQ(cannon.scaleX(), game::BuyCannonUpgradesContainer::REPLACEMENT_SCALE);
            const auto shown = maskedBounds(*shop->cannonMenu->cannonBox);
            EXPECT_LE(shown.bottom(), stageBounds(*shop->background).bottom() + 0.5)
                << describe(shown);
            // Compared with the rectangle taken while the upgrades were showing, since the hats
            // have replaced that panel by now.
            EXPECT_FALSE(overlap(stageBounds(cannon), panel)) << describe(stageBounds(cannon));
            expectWholeCannon(*shop->cannonMenu);
            shop->removeFromParent(true);
            shop.reset();
        }
    }
}

} // namespace
