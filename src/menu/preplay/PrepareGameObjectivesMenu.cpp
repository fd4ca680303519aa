/*
 * Lists the sub-quests of the selected planet for the current sub-level. The planet's data is
 * fetched in the constructor, while the sub-level is read on each invalidate, so a new sub-level
 * needs only another invalidate but a new planet needs a new menu. The header and rows take their
 * width from the scroll area when they are made, so setScrollArea has to come before invalidate.
 */
#include "menu/preplay/PrepareGameObjectivesMenu.hpp"

#include "Application.hpp"
#include "engine/data/ObjectiveProgressData.hpp"
#include "menu/postplay/ObjectivesLabel.hpp"
#include "menu/preplay/PlanetRow.hpp"
#include "menu/preplay/PrepareGameObjectiveLabel.hpp"

namespace game {

PrepareGameObjectivesMenu::PrepareGameObjectivesMenu()
    : background(std::make_shared<platform::Quad>(1, 1, 0x101010)),
      objectives_(PlanetRow::planetObjectives(static_cast<int>(Application::selectedLevel))) {
    background->setAlpha(0.8);
    // Index 0 puts the background behind the scrolling container.
    addChildAt(background, 0);
}

void PrepareGameObjectivesMenu::setScrollArea(double width, double height) {
    ScrollableListContainer::setScrollArea(width, height);
    background->setWidth(width);
    background->setHeight(height);
}

void PrepareGameObjectivesMenu::invalidate() {
    container->removeChildren(0, -1, true);
    rows.clear();
    // Serves as the y of the next row while the list is built, and ends as the height of the whole
    // content.
    contentHeight = 0;
    const int subLevel = static_cast<int>(Application::currentSubLevel);
    // A planet without objectives gets default results, and the list then consists of the header
    // alone.
    const ObjectiveLevelResultData results =
        objectives_ ? objectives_->getLevelResults(subLevel) : ObjectiveLevelResultData{};
    auto header =
        std::make_shared<ObjectivesLabel>(results.count, results.total, scrollWidth, CONTENT_WIDTH);
    container->addChild(header);
    contentHeight = ObjectivesLabel::HEIGHT;
    if (objectives_) {
        const auto& challenges = objectives_->getLevelChallenges(subLevel);
        // Two passes over the same list put the open ones first without sorting: with A complete,
        // B open and C complete the rows are B, A, C.
        for (const bool completedPass : {false, true}) {
            for (const auto& challenge : challenges) {
                if (!challenge || challenge->completed != completedPass) {
                    continue;
                }
                auto row = std::make_shared<PrepareGameObjectiveLabel>(scrollWidth, CONTENT_WIDTH);
                row->setName(challenge->id);
                row->setCoinsText(std::to_string(challenge->reward));
                row->setDescriptionText(challenge->description);
                if (completedPass) {
                    row->setComplete();
                }
                row->setY(contentHeight);
                container->addChild(row);
                rows.push_back(row);
                contentHeight += PrepareGameObjectiveLabel::HEIGHT;
            }
        }
    }
    background->setWidth(scrollWidth);
    background->setHeight(scrollHeight);
    // Called last, when the rows and contentHeight are final.
    ScrollableListContainer::invalidate();
}

} // namespace game
