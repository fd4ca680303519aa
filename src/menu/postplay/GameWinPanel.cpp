/*
 * Lays out the background, trophy, two lines of text and the button in coordinates from the top
 * left corner, then moves the pivot to the middle for whoever places the panel.
 */
#include "menu/postplay/GameWinPanel.hpp"

#include "PanelBackgroundImage.hpp"
#include "constants/FontNames.hpp"
#include "global/TextureLookup.hpp"

namespace game {

GameWinPanel::GameWinPanel() {
    auto background = std::make_shared<PanelBackgroundImage>();
    background->setWidth(WIDTH);
    background->setHeight(HEIGHT);
    addChild(background);

    icon = GameWinIcon::create();
    icon->setPosition(WIDTH / 2, 245);
    addChild(icon);

    titleText = std::make_shared<platform::TextField>(WIDTH, 50, "THANKS FOR PLAYING!",
                                                      FontNames::DARORIZU_EFFECTS, 40, 0xFFFFFF);
    titleText->setPosition(0, 25);
    addChild(titleText);
    subtitleText = std::make_shared<platform::TextField>(
        WIDTH, 24, "MORE EXCITING CONTENT COMING SOON", FontNames::DARORIZU, 18, 0x000000);
    subtitleText->setPosition(0, 80);
    addChild(subtitleText);

    continueButton = std::make_shared<ImageButton>(getTexture("nextButton"));
    // Stands 10 plus half the button's size in from the corner: a button 100 wide gets x = 720 -
    // 10 - 50 = 660.
    continueButton->setPosition(WIDTH - 10 - continueButton->width() / 2,
                                HEIGHT - 10 - continueButton->height() / 2);
    addChild(continueButton);

    // The owner's position and scale now act on the middle: at (400, 250) and scale 1 the panel
    // spans x 40 to 760.
    setPivot(WIDTH / 2, HEIGHT / 2);
}

} // namespace game
