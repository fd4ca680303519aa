#pragma once

#include "interfaces/IGameScene.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <functional>
#include <memory>

namespace game {

// The scene holder: exactly one current scene, replaced on request; panels that
// belong to no scene lie on the holder above it.
class MainScene : public platform::DisplayObjectContainer {
public:
    using SceneFactory = std::function<std::shared_ptr<IGameScene>()>;
    struct Factories {
        SceneFactory mainMenu;
        SceneFactory loading;
        SceneFactory game;
    };

    explicit MainScene(Factories factories);
    ~MainScene() override;

    // The one holder, or none before start-up made it and after it went.
    static MainScene* instance();
    // The current scene of the holder; none before the first scene.
    static std::shared_ptr<IGameScene> currentScene();
    // A handler that shows the main menu while the holder lives (for the navigation stack).
    static std::function<void()> showMainMenuSceneHandler();

    void setScene(std::shared_ptr<IGameScene> scene);
    void removeScene(const std::shared_ptr<IGameScene>& scene);
    void removeCurrentScene();

    void showMainMenuScene();
    void showLoadGameScene();
    void showGameScene();

    // Removes and disposes everything on the holder but the current scene.
    void removePanels();

    const std::shared_ptr<IGameScene>& getCurrentScene() const { return currentScene_; }
    void dispose() override;

private:
    void show(const SceneFactory& factory, const char* screenName);

    Factories factories_;
    std::shared_ptr<IGameScene> currentScene_;
};

} // namespace game
