/*
 * Exercises how a MainScene swaps the scene it holds, and how frozen snapshots and overlays stack
 * up on that scene. The scenes made by the fixture write their lifecycle calls into one shared
 * log, so a test can compare the exact order of attaching, detaching and destroying. A scene
 * reaches the holder either directly through setScene or through one of three factories, which
 * number their scenes from a common counter. Tests that freeze a scene first put a NullRenderer
 * into GlobalServices, and tests that count navigation entries first clear the global stack.
 */
#include "scenes/MainScene.hpp"
#include "scenes/DefaultScene.hpp"
#include "scenes/FrozenSceneOverlay.hpp"
#include "utils/NavigationStack.hpp"

#include "global/GlobalServices.hpp"
#include "platform/display/Quad.hpp"
#include "platform/render/NullRenderer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using Log = std::vector<std::string>;

// Each override logs before it calls the base, so the log keeps the order in which the calls began
// even if the base sets off further ones.
class RecordingScene : public DefaultScene {
public:
    // The body uses name_, not name: the parameter has already been moved from by then.
    RecordingScene(std::string name, Log& log) : name_(std::move(name)), log_(log) {
        log_.push_back(name_ + " made");
    }
    void setDisplayContainer(std::weak_ptr<platform::DisplayObjectContainer> c) override {
        log_.push_back(name_ + " setDisplayContainer");
        DefaultScene::setDisplayContainer(std::move(c));
    }
    void addToDisplay() override {
        log_.push_back(name_ + " addToDisplay");
        DefaultScene::addToDisplay();
    }
    void removeFromDisplay() override {
        log_.push_back(name_ + " removeFromDisplay");
        DefaultScene::removeFromDisplay();
    }
    void destroy() override {
        log_.push_back(name_ + " destroy");
        DefaultScene::destroy();
    }

private:
    std::string name_;
    Log& log_;
};

class MainSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counter goes up before the name is built, and all three factories share it: a menu
        // followed by a loading scene gives "menu1" and "loading2".
        holder = std::make_shared<MainScene>(
            MainScene::Factories{[this] { return make("menu" + std::to_string(++made)); },
                                 [this] { return make("loading" + std::to_string(++made)); },
                                 [this] { return make("game" + std::to_string(++made)); }});
    }
    void TearDown() override {
        // This may be the second dispose, since some tests dispose the holder themselves, so
        // dispose has to bear being repeated. The global services are reset only after it.
        holder->dispose();
        GlobalServices::reset();
    }
    std::shared_ptr<RecordingScene> make(const std::string& name) {
        return std::make_shared<RecordingScene>(name, log);
    }
    // Declared before the holder and so destroyed after it: the scenes keep a reference to this
    // log.
    Log log;
    // Also tells a test how many times a factory has run.
    int made = 0;
    std::shared_ptr<MainScene> holder;
};

TEST_F(MainSceneTest, SetSceneWithNoSceneOnlyAttaches) {
    auto first = make("first");
    holder->setScene(first);
    // With no scene to replace, there is no removeFromDisplay or destroy entry, and the container
    // is set before the scene is added.
    EXPECT_EQ(log, (Log{"first made", "first setDisplayContainer", "first addToDisplay"}));
    EXPECT_EQ(MainScene::currentScene(), first);
    EXPECT_EQ(first->parent(), holder.get());
}

TEST_F(MainSceneTest, ShowingMakesTheNewSceneBeforeTheOldOneGoes) {
    holder->showMainMenuScene();
    // Drops the entries from showing menu1, so that only the swap is compared.
    log.clear();
    holder->showLoadGameScene();
    EXPECT_EQ(log, (Log{"loading2 made", "menu1 removeFromDisplay", "menu1 destroy",
                        "loading2 setDisplayContainer", "loading2 addToDisplay"}));
    EXPECT_EQ(holder->numChildren(), 1);
}

TEST_F(MainSceneTest, RemovingWithoutACurrentSceneDoesNothing) {
    holder->removeCurrentScene();
    EXPECT_EQ(MainScene::currentScene(), nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(MainSceneTest, TheMainMenuHandlerDoesNothingOnceTheHolderIsGone) {
    auto handler = MainScene::showMainMenuSceneHandler();
    // The first call builds "menu1" and brings the counter to 1. After the dispose the same
    // handler must not reach a factory, so the counter stays there.
    handler();
    EXPECT_EQ(made, 1);
    holder->dispose();
    handler();
    EXPECT_EQ(made, 1);
}

TEST_F(MainSceneTest, RemovePanelsLeavesOnlyTheCurrentScene) {
    holder->showMainMenuScene();
    auto panel = std::make_shared<platform::Quad>(10, 10);
    holder->addChild(panel);
    holder->removePanels();
    EXPECT_EQ(holder->numChildren(), 1);
    EXPECT_TRUE(panel->isDisposed());
}

TEST_F(MainSceneTest, FreezingTwiceLeavesOneSnapshotOnTop) {
    GlobalServices::renderer = std::make_shared<platform::NullRenderer>();
    auto scene = make("scene");
    holder->setScene(scene);
    scene->addChild(std::make_shared<platform::Quad>(800, 500));
    scene->freeze();
    // Keeping this pointer stops the second snapshot from reusing the first one's address, so the
    // inequality below means a new object.
    auto first = scene->freezeImage();
    ASSERT_NE(first, nullptr);
    scene->freeze();
    EXPECT_NE(scene->freezeImage(), first);
    EXPECT_TRUE(first->isDisposed());
    // The quad and one snapshot. A second freeze that kept the old snapshot would give 3.
    EXPECT_EQ(scene->numChildren(), 2);
    EXPECT_EQ(scene->getChildAt(1), scene->freezeImage());
    scene->unfreeze();
    // Unfreezing a scene that is not frozen must change nothing; the quad has to stay.
    scene->unfreeze();
    EXPECT_EQ(scene->freezeImage(), nullptr);
    EXPECT_EQ(scene->numChildren(), 1);
}

TEST_F(MainSceneTest, OverlaysOverOverlaysEachFreezeWhatIsOnShowThenPutItBack) {
    GlobalServices::renderer = std::make_shared<platform::NullRenderer>();
    NavigationStack::clear();
    auto scene = make("loading");
    holder->setScene(scene);
    auto prePlay = std::make_shared<platform::Quad>(800, 500);
    scene->addChild(prePlay);

    auto shop = std::make_shared<platform::Quad>(600, 400);
    // Opening takes prePlay off the scene, lays a snapshot and then the shop on it, and returns a
    // function that closes the shop.
    auto closeShop = FrozenSceneOverlay::open(shop, prePlay);
    auto firstSnapshot = scene->freezeImage();
    EXPECT_EQ(prePlay->parent(), nullptr);
    EXPECT_EQ(scene->numChildren(), 2); // the snapshot and the shop

    auto rewards = std::make_shared<platform::Quad>(500, 300);
    int animatedOut = 0;
    // The last argument plays the way out and receives a callback that completes the closing.
    // Calling it at once lets the whole close end inside triggerLast.
    FrozenSceneOverlay::open(rewards, shop, {}, [&](FrozenSceneOverlay::Done done) {
        ++animatedOut;
        done();
    });
    EXPECT_TRUE(firstSnapshot->isDisposed());
    EXPECT_EQ(scene->numChildren(), 2); // the second snapshot and the rewards screen
    EXPECT_EQ(NavigationStack::getLength(), 2);

    // Each opening pushed its own closing step, and the newest runs first, so the overlays close
    // in the reverse of the order they opened in.
    NavigationStack::triggerLast(); // closes the rewards screen
    EXPECT_EQ(animatedOut, 1);
    EXPECT_TRUE(rewards->isDisposed());
    EXPECT_EQ(scene->freezeImage(), nullptr); // the shop now lies over no snapshot
    EXPECT_EQ(shop->parent(), scene.get());

    NavigationStack::triggerLast(); // closes the shop
    EXPECT_TRUE(shop->isDisposed());
    EXPECT_EQ(prePlay->parent(), scene.get());
    EXPECT_EQ(scene->numChildren(), 1);
    closeShop(); // a second close does nothing
    EXPECT_EQ(scene->numChildren(), 1);
}

// However the overlay goes, what its opening took comes back: the stack entry, the
// snapshot, and the content, which returns to a scene that stays and goes with one that
// does not.
TEST_F(MainSceneTest, AnOverlayGoneAnyWayGivesBackWhatItsOpeningTook) {
    GlobalServices::renderer = std::make_shared<platform::NullRenderer>();
    // One row for each way an overlay can end. The lambdas capture nothing, so they convert to
    // plain function pointers and get the holder and the overlay as arguments.
    const struct {
        const char* name;
        void (*end)(MainScene& holder, platform::DisplayObject& overlay);
        bool sceneStays;
    } ways[] = {
        {"disposed", [](MainScene&, platform::DisplayObject& o) { o.dispose(); }, true},
        {"removed with dispose",
         [](MainScene&, platform::DisplayObject& o) { o.removeFromParent(true); }, true},
        {"its scene replaced",
         [](MainScene& h, platform::DisplayObject&) { h.showMainMenuScene(); }, false},
        {"the holder disposed", [](MainScene& h, platform::DisplayObject&) { h.dispose(); }, false},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        NavigationStack::clear();
        auto scene = make("scene");
        holder->setScene(scene);
        auto content = std::make_shared<platform::DisplayObjectContainer>();
        scene->addChild(content);
        // A foreign entry under the overlay's own. The length goes from 2 to 1, which shows that
        // the overlay took away its own step and no more.
        NavigationStack::addEvent([] {});
        auto overlay = std::make_shared<platform::Quad>(500, 300);
        FrozenSceneOverlay::open(overlay, content);
        ASSERT_EQ(NavigationStack::getLength(), 2);
        ASSERT_NE(scene->freezeImage(), nullptr);

        way.end(*holder, *overlay);
        EXPECT_EQ(NavigationStack::getLength(), 1) << "the closing step left the stack";
        if (way.sceneStays) {
            EXPECT_EQ(scene->freezeImage(), nullptr);
            EXPECT_EQ(content->parent(), scene.get());
            EXPECT_FALSE(content->isDisposed());
        } else {
            // Opening took the content off the scene, so disposing the scene's children would not
            // reach it; the overlay has to dispose it.
            EXPECT_TRUE(content->isDisposed()) << "its place went with the scene";
            EXPECT_EQ(content->parent(), nullptr);
        }
        // The last way leaves the holder disposed, so each round ends with a new one. Only the
        // menu factory is filled, because no row shows another kind of scene.
        holder = std::make_shared<MainScene>(
            MainScene::Factories{[this] { return make("menu" + std::to_string(++made)); }, {}, {}});
    }
}

} // namespace
} // namespace game
