#pragma once

#include "animation/motion/MotionList.hpp"
#include "data/TextureDictionary.hpp"
#include "data/TextureListDictionary.hpp"
#include "engine/GameHooks.hpp"
#include "engine/WorldLayer.hpp"
#include "engine/data/GameStageData.hpp"
#include "platform/display/Animatable.hpp"
#include "platform/display/Clock.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/ListenerToken.hpp"
#include "platform/runtime/TimerService.hpp"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Event;
}

namespace game {

class Player;
class ScrollingImage;
class Tile;
class CloudImage;

// The play in progress: the scrolling world that holds the tile ring, the pet, pickups
// and effects, and that drives all of them once per frame while the in-play flag is set.
// Its position is the camera offset: a point of the world lies on the design stage at
// its world position plus (x(), y()).
class Game : public WorldLayer, public platform::Animatable {
public:
    using Grid = GameStageData::Grid;
    using GridLookup = std::function<const Grid*(std::string_view name)>;

    Game();
    ~Game() override;

    // Set by the constructor, cleared when the game goes.
    static inline Game* instance = nullptr;
    static inline int coinParticles = 0;
    static inline int starParticles = 0;

    // Set-up of the play; the scene has placed the world vertically first.
    void init();
    void start();
    void pause();
    void resume();
    void stop();
    // Tallied or left: nothing of this play comes back.
    bool isStopped() const { return stopped_; }
    void advanceTime(double seconds) override;
    std::shared_ptr<platform::DisplayObject> hitTest(platform::Point local) override;
    void dispose() override;

    // Input, also fed by the touch and key listeners.
    void onTouchPhase(bool began);
    void onKeyDown(int keyCode);
    void onKeyUp(int keyCode);
    bool getIsKeyDown(int keyCode) const;
    // The touch or the space key held now counts as let go, until the next press.
    void endHold();
    // Listens for the key events of the runtime's stage until disposal.
    void listenForKeys(const std::shared_ptr<platform::DisplayObject>& stage);

    // Tile ring.
    void createGrid();
    void streamTiles();
    void changeGrid();
    int getStageTileType(const Grid& grid, int row, int column) const;
    const Grid* gridAt(int index) const;
    Tile& tileAt(int ringRow, int column) const;
    // Rewrites the columns ahead of the pet from the first grid when a boost ends.
    void clearAhead();

    // Spawns.
    void addCoin(double x, double y);
    void addBonus(double x, double y);
    void addFuelToken(double x, double y);
    void addBoostToken(double x, double y);
    void addPawToken();
    void addRocket();

    // The pet in play and its roster.
    bool createPlayer(double x, double y);
    void swapPlayer(const std::shared_ptr<Player>& replaced);
    void respawnPlayer();
    void onPlayNextPet();
    void showLastPetMessage();
    void addExtendedGoal();
    void showResults();
    // Whether a dead pet's play may be continued for paw tokens.
    bool canContinue() const;
    void setPlayerAtDepth();
    // Makes the pet kind of a pet word; none for an unknown word.
    std::shared_ptr<Player> makePlayerOfType(const std::string& petType) const;
    std::string currentPetType() const;
    std::string nextPetType() const;
    bool hasPlayer() const { return hasPlayer_; }
    bool isLastPet() const;
    bool hasMultiplePets() const;
    void showNextPetOption();
    void addWhiteFlash(double strength = 0.3);
    void addRedFlash();
    void gameOver();

    // What other parts of the game build; see GameHooks.
    GameHooks hooks;
    // Where grids come from by name; the built-in stage data unless a test replaces it.
    GridLookup gridLookup;
    // Runs the respawn delay; the profile's timer service unless replaced.
    platform::TimerService* timers = nullptr;
    static constexpr int RESPAWN_DELAY_MS = 1000;

    // World and tiles.
    static constexpr double tileSize = 54;
    static constexpr int tileXCount = 32;
    static constexpr int tileYCount = 10;
    static constexpr int tileMinY = -3;
    static constexpr double distanceSize = 40.5;
    static constexpr double screenWidth = 800;
    static constexpr double screenHeight = 500;
    static constexpr double boundsHeight = 540;
    static constexpr double backgroundTileWidth = 853;
    static constexpr int RING_ROWS = 13;
    static constexpr int RING_COLUMNS = 32;
    std::vector<std::shared_ptr<Tile>> tileList;
    std::array<std::array<std::shared_ptr<Tile>, RING_COLUMNS>, RING_ROWS> tileMap;
    std::vector<std::string> tileData;
    int currentGrid = 0;
    int nextGrid = 1;
    platform::Rectangle gameBounds;
    platform::Rectangle tileBounds{0, 0, 54, 54};
    int checkpointsCompleteCount = 0;
    bool rocketsEnabled = false;
    bool effectsEnabled = true;
    int rocketCoolDown = 15;
    int bonusCoolDown = 0;
    int pawTokenCoolDown = 15;
    int planet = 1;
    int subLevel = 1;

    // Pets.
    int currentPet = 0;
    std::shared_ptr<Player> currentPlayer;
    std::vector<platform::Matrix> characterHatTransformFrames;

    // Camera and parallax.
    platform::Point cameraTarget{0, 0};
    platform::Point playerOffset{0, 0};
    double cameraEaseSpeed = 2;
    double cameraSpeed = 30;
    platform::Point lastCameraPoint{0, 0};
    bool followCharacter = false;
    platform::Rectangle screenBounds;
    std::shared_ptr<ScrollingImage> mid;
    std::shared_ptr<ScrollingImage> bg;
    std::shared_ptr<platform::Image> sky;
    std::vector<std::shared_ptr<CloudImage>> clouds;

    // Input.
    bool isTapDown = false;
    int pressTimer = 0;
    std::map<int, bool> keyCodes;
    int keyDownCount = 0;
    bool isKeyDown = false;
    platform::Rectangle hitAreaRect{0, 0, 800, 500};

    // Distance goals.
    double bestDistance = 0;
    double levelTarget = 0;
    double levelMax = 0;
    int bonusReachCount = 1;
    bool isBestDistanceGame = false;

    // Layers, clock, motions and textures.
    std::shared_ptr<WorldLayer> tiles;
    std::shared_ptr<WorldLayer> effects;
    std::shared_ptr<WorldLayer> collectables;
    std::shared_ptr<WorldLayer> underlay;
    std::shared_ptr<WorldLayer> overlay;
    std::shared_ptr<WorldLayer> rockets;
    std::shared_ptr<platform::Clock> juggler;
    std::unique_ptr<MotionList> motionList;
    std::shared_ptr<TextureDictionary> textures;
    std::shared_ptr<TextureListDictionary> texturesList;
    std::shared_ptr<TextureDictionary> tileTextures;

private:
    // Moves a tile that has left on the left one ring on and types it from `next`; false,
    // leaving it, when it lands in a segment after the one being streamed in.
    bool recycleTile(const std::shared_ptr<Tile>& tile, const Grid*& next);
    // The world segment whose grid the tiles now leaving on the left are given.
    int streamingSegment() const;
    void registerTextures();
    void buildBackdrop();
    void moveCamera();
    // The highest the camera may put the world while a boost's band covers the screen's
    // top: the pet stays in sight below it.
    double minimumWorldYForBoost();
    // The highest the camera may put the world for the pet to stay in sight on a screen that
    // cuts the stage's top off.
    double minimumWorldYForPet() const;
    void moveParallax();
    void rollRocket();
    void checkPawToken();
    void onTouch(platform::Event& event);
    void playSound(const std::string& name, double volume);

    bool hasPlayer_ = false;
    bool onFrameClock_ = false;
    bool stopped_ = false;
    bool disposed_ = false;
    platform::ListenerToken touchListener_;
    platform::ListenerToken keyDownListener_;
    platform::ListenerToken keyUpListener_;
    std::uint64_t respawnTimer_ = 0;
};

} // namespace game
