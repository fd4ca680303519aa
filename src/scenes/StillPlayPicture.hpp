#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/Image.hpp"
#include "platform/render/Renderer.hpp"

#include <memory>
#include <vector>

namespace game {

// The stopped play under a screen that covers it (the post-play screens, the award for a
// target), drawn once as one picture: what lies below the screen in its parent, and the
// screen's veil, go into a texture on the window's pixels and are left out of the frames,
// neither traversed nor drawn, while the picture lies in their place. It keeps in step on
// the frame clock: drawn again when what lies below changes or the window does; nothing is
// held while a help still runs below (the continue offer on its way out). It goes with the
// screen.
class StillPlayPicture : public platform::Image, public platform::Animatable {
public:
    // A picture at the bottom of the screen's parent, taken on the next frame. `veil`, a
    // part of the screen drawn before the rest of it, joins the picture. None when the
    // screen has no parent.
    static std::shared_ptr<StillPlayPicture>
    under(const std::shared_ptr<platform::DisplayObject>& screen,
          const std::shared_ptr<platform::DisplayObject>& veil = nullptr);

    // Takes one empty picture, once a run: the driver readies what pictures need (tens of
    // milliseconds on a software rasteriser) while a play starts, not when it ends.
    static void prepare();

    StillPlayPicture(const std::shared_ptr<platform::DisplayObject>& screen,
                     const std::shared_ptr<platform::DisplayObject>& veil);
    ~StillPlayPicture() override;

    void advanceTime(double seconds) override;
    void dispose() override;

    // What the picture stands in for now; empty while it holds nothing.
    const std::vector<std::shared_ptr<platform::DisplayObject>>& held() const { return held_; }
    bool isHolding() const { return holding_; }

private:
    // Brings the picture in step with what lies below the screen.
    void refresh();
    void take(std::vector<std::shared_ptr<platform::DisplayObject>> below,
              const std::shared_ptr<platform::DisplayObject>& veil);
    void release();
    // Whether `object` is the picture of a screen above this one's (at `screenIndex`).
    bool standsAbove(const platform::DisplayObject& object, int screenIndex) const;

    std::weak_ptr<platform::DisplayObject> screen_;
    std::weak_ptr<platform::DisplayObject> veil_;
    std::vector<std::shared_ptr<platform::DisplayObject>> held_;
    std::shared_ptr<platform::DisplayObject> heldVeil_;
    platform::StageViewport heldViewport_;
    bool holding_ = false;
};

} // namespace game
