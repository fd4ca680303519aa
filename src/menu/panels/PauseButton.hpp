#pragma once

#include "display/ImageButton.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/ListenerToken.hpp"

#include <memory>

namespace game {

// The HUD's pause button. A tap pauses through the game scene's pause handler; P and
// Escape on the native stage open the pause panel directly. Both act only while the
// play runs.
class PauseButton : public ImageButton {
public:
    // Build with create(): the key listener holds the button weakly.
    static std::shared_ptr<PauseButton> create();
    ~PauseButton() override;

    void dispose() override;

protected:
    PauseButton();
    void onTouchReleaseInside() override;
    void onKeydown(int keyCode);

private:
    void listenForKeys();

    platform::ListenerToken keyListener_;
};

} // namespace game
