#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/ListenerToken.hpp"
#include "platform/display/Quad.hpp"
#include "utils/NavigationEntry.hpp"

#include <memory>

namespace game {

class GroupMotion;
class InstructionsMessagePanel;

// The frame of every instruction message: a dim backdrop over the whole stage, the help
// character in the lower left corner of the visible area and beside it the panel with the
// message picture and a close button. Build it with std::make_shared.
//
// The frame owns exactly one navigation-stack entry, pushed when it is built: the back key,
// the close button and a tap on the backdrop all close the message through that entry. An
// owner that closes the message by itself uses closeByOwner(), which takes the entry off
// first. At the end of its exit the message removes and disposes itself; disposed any
// other way (with its scene, by Home) it takes its entry off the stack too.
class InstructionsMessageContainer : public platform::DisplayObjectContainer {
public:
    explicit InstructionsMessageContainer(std::shared_ptr<platform::DisplayObject> message);
    ~InstructionsMessageContainer() override;

    virtual void animateIn();
    // The message's navigation entry; it leaves the navigation stack alone.
    virtual void animateOut();
    // Pops the message's entry, then starts the exit.
    void closeByOwner();
    void dispose() override;

    bool isAnimatingOut() const { return animatingOut_; }
    bool isBackdropListening() const { return backdropListener_.active(); }
    const std::shared_ptr<InstructionsMessagePanel>& getMessagePanel() const {
        return messagePanel;
    }
    const std::shared_ptr<platform::Quad>& getBackground() const { return background_; }

protected:
    // What the navigation entry runs; the bare exit unless a message declines instead.
    virtual void onNavigationBack();
    // Takes the message's entry off the stack, wherever it lies now.
    void dropNavigationEntry() { entry_.reset(); }
    // The close button and the backdrop: through the navigation stack.
    virtual void onClosed();
    virtual void onAnimateOutComplete();
    virtual void onAnimateInComplete();

    std::shared_ptr<platform::Image> helpIcon;
    std::shared_ptr<InstructionsMessagePanel> messagePanel;
    std::shared_ptr<GroupMotion> animateInMotion;
    std::shared_ptr<GroupMotion> animateOutMotion;

private:
    void listenToBackdrop();
    void stopListeningToBackdrop();

    std::shared_ptr<platform::Quad> background_;
    std::shared_ptr<platform::DisplayObjectContainer> container_;
    // The message's one entry on the navigation stack; it leaves with the message.
    NavigationEntry entry_;
    platform::ListenerToken backdropListener_;
    bool animatingOut_ = false;
};

} // namespace game
