#pragma once

#include "display/ImageButton.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/ListenerToken.hpp"
#include "platform/display/Quad.hpp"

#include <memory>
#include <string>
#include <vector>

namespace game {

class PanelBackgroundImage;

// The frame the pause and settings panels share: a dim backdrop, a panel centred on the
// screen with a title and a close button, their entrance and exit on the app-wide motion
// engine, and listeners for P and Escape and for touches on the backdrop. At the end of
// its exit the panel takes itself off and is disposed. Build subclasses with make_shared.
class PanelMenu : public platform::DisplayObjectContainer {
public:
    static constexpr int KEY_P = 80;
    static constexpr int KEY_ESCAPE = 27;

    ~PanelMenu() override;

    virtual void animateIn();
    void animateOut();
    bool isClosing() const { return closing_; }
    void dispose() override;

    // The black backdrop at alpha 0.75; it takes the touches meant for what lies beneath.
    std::shared_ptr<platform::Quad> background;
    std::shared_ptr<platform::DisplayObjectContainer> contentContainer;
    std::shared_ptr<platform::DisplayObjectContainer> container;
    std::shared_ptr<ImageButton> closeButton;

protected:
    PanelMenu(double panelWidth, double panelHeight, const std::string& titleTexture);

    // Adds the listeners; call once the panel is owned by a shared pointer.
    void listen();
    // Lays the buttons in a row centred on the panel, 40 units apart, 20 units below its
    // centre; they go on top of the panel, under the close button.
    void layoutButtonRow(const std::vector<std::shared_ptr<platform::DisplayObject>>& buttons);
    // Entrance: each button grows in from 0.4 after its delay; the panel grows from 0.85
    // under a fading white flash; the backdrop fades in.
    void playEntrance(const std::vector<std::shared_ptr<platform::DisplayObject>>& buttons,
                      double firstDelay, double delayStep);

    virtual void onStageKeyDown(int keyCode) = 0;
    virtual void onBackgroundTouch() = 0;
    virtual void onExitStarted() {}

    double panelWidth;
    double panelHeight;

private:
    platform::ListenerToken keyListener_;
    platform::ListenerToken backgroundListener_;
    bool closing_ = false;
};

} // namespace game
