#pragma once

#include "menu/MenuHooks.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

#include <functional>
#include <memory>

namespace game {

class BestDistanceLabel;
class DistanceLabel;
class DistanceTargetLabel;
class ImageButton;
class PlanetOptionIcon;
class PrepareGameObjectivesMenu;
class SubLevelMenu;

// The sub-level selection of the chosen planet: its five sub-levels with their
// progress, the distance the chosen one asks for (or its best), its sub-quests and
// Launch. Build it with create().
class PrepareGameSubLevelSelectMenu : public platform::DisplayObjectContainer {
public:
    static constexpr double BLOCK_WIDTH = 500;
    static constexpr int RATE_WAIT_GAMEPLAYS = 30;

    static std::shared_ptr<PrepareGameSubLevelSelectMenu> create(MenuHooksPtr hooks);
    // Only create() builds one: the screen needs to own itself while it builds.
    class Token {
        friend class PrepareGameSubLevelSelectMenu;
        Token() = default;
    };
    PrepareGameSubLevelSelectMenu(Token, MenuHooksPtr hooks);

    // What the screen opens that other parts of the game build.
    const MenuHooksPtr menuHooks;

    void setLaunchCallback(std::function<void()> callback) {
        launchCallback_ = std::move(callback);
    }
    // The entrance, the Launch pulse and the rate-us check.
    void animateIn();
    void dispose() override;

    // The one of the two distance labels that shows; the other is off the display.
    std::shared_ptr<DistanceLabel> shownDistanceLabel() const;

    std::shared_ptr<platform::Image> titleLabel;
    std::shared_ptr<platform::TextField> titleText;
    std::shared_ptr<PlanetOptionIcon> planetIcon;
    std::shared_ptr<SubLevelMenu> subLevelMenu;
    std::shared_ptr<DistanceTargetLabel> distanceTargetLabel;
    std::shared_ptr<BestDistanceLabel> bestDistanceLabel;
    std::shared_ptr<PrepareGameObjectivesMenu> objectivesMenu;
    std::shared_ptr<ImageButton> launchButton;
    // Title, planet, row and distance label: shrunk on short screens so that the list
    // keeps room for its header and two rows.
    std::shared_ptr<platform::DisplayObjectContainer> header;

private:
    void build();
    void layout();
    void onSubLevelSelected();
    void updateTitle();
    void updateDistanceLabel();
    void checkRateUs();

    std::function<void()> launchCallback_;
    bool showsTargetLabel_ = true;
};

} // namespace game
