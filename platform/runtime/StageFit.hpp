#pragma once

namespace platform {

// Fits the fixed design stage onto a window: scaled by one factor so that it covers the
// whole window, proportions kept, centred. On windows wider than the stage's aspect the
// top and bottom fall outside; on narrower ones the left and right do.
class StageFit {
public:
    struct Area {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        bool operator==(const Area&) const = default;
    };

    static constexpr double DESIGN_WIDTH = 800;
    static constexpr double DESIGN_HEIGHT = 500;

    StageFit() : StageFit(DESIGN_WIDTH, DESIGN_HEIGHT) {}
    StageFit(double windowWidth, double windowHeight, double stageWidth = DESIGN_WIDTH,
             double stageHeight = DESIGN_HEIGHT);

    double windowWidth() const { return windowWidth_; }
    double windowHeight() const { return windowHeight_; }
    double stageWidth() const { return stageWidth_; }
    double stageHeight() const { return stageHeight_; }

    // Pixels per design unit.
    double scale() const { return scale_; }
    // Where the whole stage lands, in window pixels (may extend past the window's edges).
    Area viewport() const;
    // The part of the stage the window shows, in design units.
    Area screenBounds() const;
    // Texture-set scale: 2 on windows wider than 1200 pixels, else 1.
    int scaleResolution() const { return windowWidth_ > 1200 ? 2 : 1; }

    double toStageX(double windowX) const { return (windowX - viewportLeft()) / scale_; }
    double toStageY(double windowY) const { return (windowY - viewportTop()) / scale_; }

private:
    double viewportLeft() const { return (windowWidth_ - stageWidth_ * scale_) / 2; }
    double viewportTop() const { return (windowHeight_ - stageHeight_ * scale_) / 2; }

    double windowWidth_;
    double windowHeight_;
    double stageWidth_;
    double stageHeight_;
    double scale_;
};

} // namespace platform
