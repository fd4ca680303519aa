/*
 * Builds three closures, each of which makes a fresh scene whenever it is called. The loading
 * closure also makes a separate asset store and loader per call, and gives the scene callbacks
 * that link this store to the global one. Those callbacks read the global store when they run, not
 * when they are made, and allow for its absence.
 */
#include "scenes/SceneFactories.hpp"

#include "constants/TextureAtlasNames.hpp"
#include "data/AssetManagerLoader.hpp"
#include "global/FrameClock.hpp"
#include "global/GlobalServices.hpp"
#include "scenes/GameLoadingScene.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/MainMenuScene.hpp"

namespace game {

MainScene::Factories makeSceneFactories(std::shared_ptr<platform::Renderer> renderer,
                                        std::filesystem::path applicationDirectory,
                                        platform::TimerService& timers, MenuHooksPtr menuHooks,
                                        PlayShellHooks playHooks) {
    MainScene::Factories factories;
    factories.mainMenu = [menuHooks] { return std::make_shared<MainMenuScene>(menuHooks); };
    factories.game = [playHooks] { return GameScene::create(playHooks); };
    // The timer service is captured by reference, so it must outlive this factory and the scenes
    // it makes.
    factories.loading = [renderer, applicationDirectory, &timers, menuHooks] {
        auto store = std::make_shared<platform::AssetManager>(renderer, applicationDirectory);
        auto loader = std::make_shared<AssetManagerLoader>(store);
        addAnimatable(loader);
        GameLoadingScene::Store parts;
        parts.loader = loader;
        parts.mainStoreHasGameAtlas = [] {
            return GlobalServices::assets &&
                   !GlobalServices::assets->getTextureAtlasNames(TextureAtlasNames::MAIN).empty();
        };
        // The callbacks share ownership of the store, which keeps it alive as long as the scene
        // keeps its parts.
        parts.matchMainScaleFactor = [store] {
            if (GlobalServices::assets) {
                store->setScaleFactor(GlobalServices::assets->scaleFactor());
            }
        };
        parts.copyIntoMainStore = [store] {
            auto& main = GlobalServices::assets;
            // Without a main store nothing is copied, and the loaded textures stay in the scene's
            // store alone.
            if (!main) {
                return;
            }
            for (const auto& name : store->getTextureAtlasNames()) {
                main->addTextureAtlas(name, store->getTextureAtlas(name));
            }
            for (const auto& name : store->getTextureNames()) {
                main->addTexture(name, store->getTexture(name));
            }
        };
        return std::make_shared<GameLoadingScene>(std::move(parts), timers, menuHooks);
    };
    return factories;
}

} // namespace game
