#include "ShellFixture.hpp"

#include "Application.hpp"
#include "engine/Game.hpp"
#include "engine/Player.hpp"
#include "engine/Tile.hpp"
#include "engine/constants/PlayerCharacterStates.hpp"
#include "engine/constants/TileTypes.hpp"
#include "global/FrameClock.hpp"
#include "platform/render/GlesRenderer.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "support/OffscreenGlWindow.hpp"

#include <GLES3/gl3.h>

#include <functional>
#include <iterator>
#include <ostream>
#include <string>

namespace {

using game::Application;
using game::TileTypes;
using Grid = game::GameStageData::Grid;

struct Shape {
    const char* name;
    int width;
    int height;
};

void PrintTo(const Shape& shape, std::ostream* os) {
    *os << shape.name;
}

std::string shapeName(const ::testing::TestParamInfo<Shape>& shape) {
    return shape.param.name;
}

// 4:3, 16:10, 20:9, 21:9 and 2.4:1.
const Shape SHAPES[] = {{"1024x768", 1024, 768},
                        {"1280x800", 1280, 800},
                        {"1280x576", 1280, 576},
                        {"1280x548", 1280, 548},
                        {"1920x800", 1920, 800}};

// Drawn cells in every band of the world with a clear way for the pet along the floor and
// along the top: standing spikes in row 0 (above its reach at the top), a block of ground in
// rows 3 to 7, and the floor.
Grid layeredGrid() {
    Grid grid{};
    for (int r = 0; r < 10; ++r) {
        int code = TileTypes::EMPTY;
        if (r == 0) {
            code = TileTypes::SPIKE_UP;
        } else if (r == 3 || r == 9) {
            code = TileTypes::FLOOR;
        } else if (r > 3 && r < 8) {
            code = TileTypes::GROUND;
        }
        grid[static_cast<std::size_t>(r)].fill(static_cast<std::uint8_t>(code));
    }
    return grid;
}

// A play of the real shell at one window shape, walked from the floor to the top and into a
// boost; at each stop the tiles on screen and the pet are looked at.
class WorldViewWiringTest : public ShellFixture, public ::testing::WithParamInterface<Shape> {
protected:
    WorldViewWiringTest() { stageFit = platform::StageFit(GetParam().width, GetParam().height); }

    void TearDown() override {
        play.reset();
        scene.reset();
        ShellFixture::TearDown();
    }

    // A play of the layered grids after the plain one, with no first-run help in its way.
    void startLayeredPlay() {
        scene = startPlay();
        ASSERT_NE(scene, nullptr);
        play = scene->game();
        ASSERT_NE(play, nullptr);
        for (bool* seen : {&Application::tut1, &Application::tut2, &Application::tut3,
                           &Application::tut4, &Application::tut5, &Application::tut6,
                           &Application::tut7, &Application::tut8, &Application::tut9}) {
            *seen = true;
        }
        play->gridLookup = [plain = play->gridLookup,
                            layered = layeredGrid()](std::string_view name) -> const Grid* {
            return name == game::GameStageData::PLAIN_GRID ? plain(name) : &layered;
        };
    }

    void pressSpace() {
        shell->onKeyDown(platform::KeyCodes::SPACE);
        shell->onKeyUp(platform::KeyCodes::SPACE);
    }

    // The launch, a run on the floor, a flight along the top, and a boost from there.
    void walk(const std::function<void(const std::string&)>& at) {
        startLayeredPlay();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(runUntil(
            [&] {
                pressSpace();
                return play->currentPlayer != nullptr;
            },
            600))
            << "the cannon never fired";
        const auto pet = play->currentPlayer;
        ASSERT_TRUE(
            runUntil([&] { return pet->state == game::PlayerCharacterStates::RUNNING; }, 900));
        runFrames(90);
        at("ground");
        // Put at the top, the pet holds there while the camera brings the world down.
        pet->setY(-54);
        shell->onKeyDown(platform::KeyCodes::SPACE);
        for (int frame = 0; frame < 150; ++frame) {
            runFrames(1);
            expectTilesOnDisplay("while the world comes down");
        }
        at("ceiling");
        shell->onKeyUp(platform::KeyCodes::SPACE);
        // As a boost token gives it.
        pet->giveBoost("smallBoost", 100, false);
        ASSERT_TRUE(runUntil([&] { return pet->boost <= 50; }, 120))
            << "boost " << pet->boost << (Application::inPlay ? "" : ", the play stopped")
            << (pet->dead ? ", the pet dead" : "");
        at("mid_boost");
    }

    // The pet's body is inside the visible area, and every drawn cell that meets it is on
    // the display.
    void expectInView(const std::string& position) {
        const platform::Rectangle visible = game::getScreenBounds();
        const auto pet = play->currentPlayer;
        ASSERT_NE(pet, nullptr) << position;
        EXPECT_FALSE(pet->dead) << position;
        const auto body = pet->currentClip->display()->getBounds(shell->stage().get());
        EXPECT_GE(body.y, visible.y) << position << ": the pet's head is above the screen";
        EXPECT_LE(body.bottom(), visible.bottom()) << position << ": the pet is below it";
        EXPECT_GE(body.x, visible.x) << position;
        EXPECT_LE(body.right(), visible.right()) << position;
        const int floorShown = expectTilesOnDisplay(position);
        if (position == "ground") {
            EXPECT_GT(floorShown, 0) << "the floor is on screen under a running pet";
        }
    }

    // Checks the drawn cells that meet the visible area; answers how many of the floor's.
    int expectTilesOnDisplay(const std::string& position) {
        const platform::Rectangle visible = game::getScreenBounds();
        int shown = 0;
        int floorShown = 0;
        for (const auto& tile : play->tileList) {
            if (!tile->canAddToDisplay) {
                continue;
            }
            const auto corner = play->localToGlobal({tile->x(), tile->y()});
            const bool meets = corner.x < visible.right() && corner.x + 54 > visible.x &&
                               corner.y < visible.bottom() && corner.y + 54 > visible.y;
            if (!meets) {
                continue;
            }
            ++shown;
            floorShown += tile->yPos == 9 ? 1 : 0;
            EXPECT_TRUE(tile->parent() == play->tiles.get() && tile->isOnStage())
                << position << ": the cell of row " << tile->yPos << " at " << corner.x << ","
                << corner.y << " is off the display";
        }
        EXPECT_GT(shown, 0) << position;
        return floorShown;
    }

    std::shared_ptr<game::GameScene> scene;
    std::shared_ptr<game::Game> play;
};

TEST_P(WorldViewWiringTest,
       TilesOnScreenAreDrawnAndThePetStaysInSightFromTheFloorToTheTopAndInABoost) {
    walk([&](const std::string& position) { expectInView(position); });
}

INSTANTIATE_TEST_SUITE_P(Shapes, WorldViewWiringTest, ::testing::ValuesIn(SHAPES), shapeName);

// The same walk drawn on the GL renderer with the generated art, one picture a position:
// build/<preset>/screens/<shape>_play_<position>.png.
class WorldViewPictureTest : public WorldViewWiringTest {
protected:
    void SetUp() override {
        window =
            std::make_unique<testsupport::OffscreenGlWindow>(GetParam().width, GetParam().height);
        if (!window->ready()) {
            GTEST_SKIP() << window->error();
        }
        gles = std::make_shared<platform::GlesRenderer>();
        if (!gles->isValid()) {
            GTEST_SKIP() << "no GL renderer";
        }
        renderer = gles;
        WorldViewWiringTest::SetUp();
    }
    void TearDown() override {
        WorldViewWiringTest::TearDown();
        renderer.reset();
        gles.reset();
        window.reset();
    }

    void picture(const std::string& position) {
        gles->renderFrame(*shell->stage());
        glFinish();
        const std::filesystem::path dir = FLUXPAWS_SCREENS_DIR;
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(testsupport::OffscreenGlWindow::writePng(
            dir / (std::string(GetParam().name) + "_play_" + position + ".png"),
            window->readPixels(), window->width(), window->height()));
    }

    std::unique_ptr<testsupport::OffscreenGlWindow> window;
    std::shared_ptr<platform::GlesRenderer> gles;
};

TEST_P(WorldViewPictureTest, DrawsThePlayFromTheFloorToTheTopAndInABoost) {
    walk([&](const std::string& position) {
        expectInView(position);
        picture(position);
    });
}

// 16:10 beside the shapes that cut the stage's top off.
INSTANTIATE_TEST_SUITE_P(Shapes, WorldViewPictureTest,
                         ::testing::ValuesIn(std::begin(SHAPES) + 1, std::end(SHAPES)), shapeName);

} // namespace
