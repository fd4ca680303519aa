#pragma once

#include "menu/MenuHooks.hpp"
#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

class BackgroundContainer;
class BackgroundImage;
class GroundContainer;
class ImageButton;
class MuteButton;
class PetsContainer;
class StorageNotAvailableMessage;

// The first screen after the splash: the logo over the moving picture of sky, scenery,
// ground and hovering pets, the pulsing Play button, settings and the sound toggle.
// Build it with create(); start() puts it on the frame clock.
class MainMenu : public platform::DisplayObjectContainer, public platform::Animatable {
public:
    static std::shared_ptr<MainMenu> create(MenuHooksPtr hooks);
    // Only create() builds one: the screen needs to own itself while it builds.
    class Token {
        friend class MainMenu;
        Token() = default;
    };
    MainMenu(Token, MenuHooksPtr hooks);

    // What the screen opens that other parts of the game build.
    const MenuHooksPtr menuHooks;

    void start();
    void stop();
    // One frame of the picture; every motion of it is a fixed step per frame.
    void advanceTime(double time) override;
    void dispose() override;

    // Play: the loading scene, and the pre-play screens unless this is the first play.
    void onPlay();
    void onShowSettingsTap();

    std::shared_ptr<ImageButton> playButton;
    std::shared_ptr<MuteButton> muteButton;
    std::shared_ptr<ImageButton> settingsButton;
    std::shared_ptr<platform::Image> logo;
    std::shared_ptr<platform::DisplayObjectContainer> sceneContainer;
    std::shared_ptr<BackgroundImage> sky;
    std::shared_ptr<BackgroundContainer> background;
    std::shared_ptr<PetsContainer> pets;
    std::shared_ptr<GroundContainer> ground;
    // Shown when the profile cannot be saved; none otherwise.
    std::shared_ptr<StorageNotAvailableMessage> storageMessage;

private:
    void build();
    void layout();
    double logoRestingY() const;
    // The screen's height over the stage's, at most 1.
    double heightShare() const;
    double petsRestingY() const;
    double groundRestingY() const;

    bool built_ = false;
};

} // namespace game
