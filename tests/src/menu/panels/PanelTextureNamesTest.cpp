/*
 * Builds the panels one after another over a store that holds nothing but the generated texture
 * names, and checks that their images found a texture. The store is swapped in SetUp, before a
 * panel asks for its art.
 */
#include "PanelFixture.hpp"

#include "menu/panels/PauseButton.hpp"
#include "menu/panels/PauseMenu.hpp"
#include "menu/panels/SettingsMenu.hpp"
#include "menu/rewards/BuyStuffMenu.hpp"
#include "menu/rewards/EarnCoinsContainer.hpp"

#include "support/GeneratedTextureNames.hpp"

namespace {

using testsupport::expectEveryImageTextured;

// The panels built over the generated texture names only: an image left without a
// texture names something the game does not have.
class PanelTextureNamesTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // Replaces the store that the base SetUp filled. Its hand-made names, such as
        // "closeButton", would otherwise hide a name that the generated sets do not have.
        game::GlobalServices::assets = std::make_shared<platform::AssetManager>(renderer, "/none");
        for (const auto& name : testsupport::generatedTextureNames()) {
            addTexture(name, 8, 8);
        }
    }
};

TEST_F(PanelTextureNamesTest, EveryPanelFindsItsTextures) {
    // Builds a new panel for both values of the flag, which is set before create, so that the
    // sound button is checked in either look.
    for (bool muted : {false, true}) {
        game::Application::isMuted = muted;
        auto pause = game::PauseMenu::create();
        expectEveryImageTextured(*pause, muted ? "pause panel, muted" : "pause panel");
        pause->dispose();
    }
    auto settings = game::SettingsMenu::create();
    expectEveryImageTextured(*settings, "settings panel");
    settings->dispose();
    auto rewards = game::BuyStuffMenu::create();
    rewards->scrollToProduct("zv_earn_coins");
    expectEveryImageTextured(*rewards, "rewards screen");
    rewards->dispose();
    auto video = game::EarnCoinsContainer::create("reward-coins");
    expectEveryImageTextured(*video, "video overlay");
    // The overlay is sent off by its own exit, where the others are disposed of directly.
    video->animateOut();
    auto button = game::PauseButton::create();
    expectEveryImageTextured(*button, "pause button");
    button->dispose();
}

} // namespace
