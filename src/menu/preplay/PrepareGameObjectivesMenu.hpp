#pragma once

#include "menu/widgets/ScrollableListContainer.hpp"
#include "platform/display/Quad.hpp"

#include <memory>
#include <vector>

namespace game {

class ObjectiveProgressData;
class PrepareGameObjectiveLabel;

// The chosen sub-level's sub-quests over a dark background: a header with the count
// complete, the open ones in stored order, then the complete ones, dimmed and ticked.
class PrepareGameObjectivesMenu : public ScrollableListContainer {
public:
    static constexpr double CONTENT_WIDTH = 490;

    // The planet's sub-quests are read once, here.
    PrepareGameObjectivesMenu();

    void setScrollArea(double width, double height) override;
    // Rebuilds the rows for the current sub-level and goes back to the top.
    void invalidate() override;

    std::shared_ptr<platform::Quad> background;
    std::vector<std::shared_ptr<PrepareGameObjectiveLabel>> rows;

private:
    std::shared_ptr<ObjectiveProgressData> objectives_;
};

} // namespace game
