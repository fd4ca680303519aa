#pragma once

#include "menu/MenuHooks.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/runtime/TimerService.hpp"
#include "scenes/MainScene.hpp"
#include "wiring/PlayShellHooks.hpp"

#include <filesystem>
#include <memory>

namespace game {

// The three scenes as the running app makes them; the loading scene gets a store
// of its own over the application directory, pumped by the frame clock.
MainScene::Factories makeSceneFactories(std::shared_ptr<platform::Renderer> renderer,
                                        std::filesystem::path applicationDirectory,
                                        platform::TimerService& timers, MenuHooksPtr menuHooks,
                                        PlayShellHooks playHooks);

} // namespace game
