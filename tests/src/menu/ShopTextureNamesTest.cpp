/*
 * Takes the shop popup through its states over a store filled with the generated texture names,
 * and reports images that found no texture. One popup serves the whole test: the profile is made
 * rich before it is created, and later steps change a field or a state, refresh the part concerned
 * and walk that part's display tree again. collectBlank gathers the places and
 * expectEveryImageTextured reports them under a label.
 */
#include "ShopFixture.hpp"

#include "Application.hpp"
#include "global/TextureLookup.hpp"
#include "platform/display/Image.hpp"
#include "popups/ShopPopup.hpp"

#include <fstream>
#include <sstream>

namespace {

using game::Application;

// Every texture of the generated sets as a tiny texture in the main store: an image of
// the shop that finds nothing asks for a name the game does not have.
class ShopTextureNamesTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        std::ifstream table(std::string(FLUXPAWS_SOURCE_DIR) + "/tools/assetgen/texture_names.txt");
        std::string line;
        while (std::getline(table, line)) {
            // Reads set, name and frame count, and passes over blank lines, comments and lines
            // that do not parse. With a count of 0 the name is used as it is; with a count of 2
            // the frame names for 0 and 1 are added instead.
            std::istringstream fields(line);
            std::string set, name;
            int frames = 0;
            if (line.empty() || line[0] == '#' || !(fields >> set >> name >> frames)) {
                continue;
            }
            if (frames == 0) {
                addTexture(name, 8, 8);
            }
            for (int frame = 0; frame < frames; ++frame) {
                addTexture(game::textureFrameName(name, frame), 8, 8);
            }
        }
    }

    static void collectBlank(platform::DisplayObject& object, std::vector<std::string>& blank,
                             const std::string& path) {
        // The two checks are separate, so an object that is both an image and a container is
        // tested itself and still searched for children.
        if (auto* image = dynamic_cast<platform::Image*>(&object); image && !image->texture()) {
            blank.push_back(path);
        }
        if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&object)) {
            for (int i = 0; i < container->numChildren(); ++i) {
                collectBlank(*container->getChildAt(i), blank, path + "/" + std::to_string(i));
            }
        }
    }

    void expectEveryImageTextured(platform::DisplayObject& object, const std::string& what) {
        std::vector<std::string> blank;
        collectBlank(object, blank, what);
        EXPECT_TRUE(blank.empty()) << what << ": " << testing::PrintToString(blank);
    }
};

TEST_F(ShopTextureNamesTest, EveryPartOfTheShopInEveryState) {
    Application::cannon = 4;
    Application::total_coins = 100000;
    Application::total_paws = 100;
    // Starts at 1 and stops before hatTotal: with a total of 5, hats 1 to 4 are unlocked.
    for (int hat = 1; hat < Application::hatTotal; ++hat) {
        Application::setHatUnlocked(hat);
    }
    const auto popup = game::ShopPopup::create();
    // The steps below work on the popup's own shop through the fixture's pointer, which is let go
    // again at the end.
    shop = popup->shop;
    scene->addChild(popup);
    expectEveryImageTextured(*popup, "popup");
    for (const std::string& pet : Application::petsArray) {
        Application::setPetHatType(pet, 84);
    }
    // The hats were changed in the static profile behind the shop's back, so it is told to refresh
    // before the buttons are checked.
    shop->invalidate();
    for (const auto& button : shop->petsMenu->buttons) {
        // States are set directly on the button, so all three are seen whatever the profile would
        // lead to.
        for (int state = 1; state <= 3; ++state) {
            button->setState(state);
            expectEveryImageTextured(*button, button->name() + " " + std::to_string(state));
        }
    }
    expectEveryImageTextured(*shop->petsMenu->hats, "hats");
    for (int i = 0; i < shop->petsMenu->hats->itemTotal(); ++i) {
        expectEveryImageTextured(*shop->petsMenu->hats->getOption(i), "hat " + std::to_string(i));
    }
    shop->onBuyPawTap();
    // Shown by hand, so that the images of the message are in the tree when it is walked.
    shop->buyPawTokenMenu->showBoughtMessage();
    expectEveryImageTextured(*shop->buyPawTokenMenu, "exchange");
    for (int level = 1; level <= 4; ++level) {
        Application::cannon = level;
        // Setting the level changes only a static field. Without the refresh the menu would be
        // checked four times in the same look.
        shop->cannonMenu->refreshCannon();
        expectEveryImageTextured(*shop->cannonMenu, "cannon " + std::to_string(level));
    }
    popup->removeFromParent(true);
    shop.reset();
}

} // namespace
