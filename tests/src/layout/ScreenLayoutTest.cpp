#include "shell/AppShell.hpp"

#include "Application.hpp"
#include "engine/Game.hpp"
#include "engine/Hud.hpp"
#include "engine/NextPetButton.hpp"
#include "engine/Player.hpp"
#include "engine/constants/PlayerCharacterStates.hpp"
#include "engine/data/GameSessionResultData.hpp"
#include "events/ApplicationEvent.hpp"
#include "global/Broadcaster.hpp"
#include "global/GlobalServices.hpp"
#include "global/TextureLookup.hpp"
#include "menu/MainMenu.hpp"
#include "menu/panels/PauseMenu.hpp"
#include "menu/postplay/GameResultsMenu.hpp"
#include "menu/postplay/GameWinMessage.hpp"
#include "menu/postplay/ObjectivesMenu.hpp"
#include "menu/postplay/PostGameScreen.hpp"
#include "menu/preplay/GetStuffOffer.hpp"
#include "menu/preplay/PrepareGameScreen.hpp"
#include "menu/preplay/SubLevelButton.hpp"
#include "menu/shop/BuyCannonUpgradesContainer.hpp"
#include "menu/shop/BuyPetsContainer.hpp"
#include "menu/shop/ShopCannonContainer.hpp"
#include "menu/shop/ShopMenu.hpp"
#include "menu/shop/ShopPetButton.hpp"
#include "menu/shop/ShopPetHatButton.hpp"
#include "messages/DistanceGoalReachedMessage.hpp"
#include "messages/InstructionsContinueGameMessage.hpp"
#include "messages/InstructionsMessageContainer.hpp"
#include "messages/InstructionsSwapPetsMessage.hpp"
#include "messages/LastPetMessage.hpp"
#include "messages/PetOverlayMessage.hpp"
#include "platform/audio/RecordingAudioOutput.hpp"
#include "platform/render/GlesRenderer.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "platform/runtime/ManualTimerService.hpp"
#include "platform/runtime/RecordingUrlOpener.hpp"
#include "platform/runtime/ScriptedAlertService.hpp"
#include "scenes/GameLoadingScene.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/MainMenuScene.hpp"
#include "scenes/MainScene.hpp"
#include "src/layout/HatChecks.hpp"
#include "src/layout/ScreenChecks.hpp"
#include "src/layout/ScreenScan.hpp"
#include "support/HostedShell.hpp"
#include "support/OffscreenGlWindow.hpp"
#include "support/StageSearch.hpp"
#include "support/TempDirectory.hpp"
#include "utils/NavigationStack.hpp"
#include "wiring/PlayEndWiring.hpp"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>
#include <tuple>

namespace game {
namespace {

const std::filesystem::path ASSET_ROOT = FLUXPAWS_ASSET_ROOT;
const std::filesystem::path SCREENS_DIR = FLUXPAWS_SCREENS_DIR;

// What a check may let pass on purpose: the screen ("" for any), the check, a piece of the
// element's name, and why.
struct IntendedException {
    const char* screen;
    const char* check;
    const char* element;
    const char* reason;
};

const std::vector<IntendedException> INTENDED_EXCEPTIONS = {
    {"rewards", "contrast", "StoreOptionLabel/TextField at alpha 0.30",
     "with every life in stock the Earn Lives offer is switched off and drawn faded on "
     "purpose; the text of an inactive control needs no reading contrast"},
    {"continue_offer_rewards", "contrast", "StoreOptionLabel/TextField at alpha 0.30",
     "the same rewards screen, opened by the continue offer"},
    {"rewards_full_wallets", "contrast", "StoreOptionLabel/TextField at alpha 0.30",
     "the same rewards screen, with both wallets full"},
    {"", "picture outside screen", "/Game/",
     "the world of a play scrolls under the screen: it reaches past every edge"},
    {"", "picture outside screen", "MainMenu/BackgroundContainer",
     "the menu's hills stand from left of the screen and scroll sideways"},
    {"", "picture outside screen", "MainMenu/GroundContainer",
     "the menu's ground is turned and rises in from below the screen"},
    {"", "picture outside screen", "SmokeParticleDisplayObject",
     "the puffs behind the menu's pets drift wherever the pets hover"},
    {"", "picture outside screen", "\"overlayCharacterPanelBackground\"",
     "the banner that names a pet brought in runs off the bottom right corner; its portrait "
     "and names stay on the screen"},
    {"", "picture outside screen", "\"goalAwardedBackground\"",
     "the award's band is repeated across the whole design stage, past the sides of a "
     "screen narrower than 8:5; low on the stage, its lower edge passes the bottom of the "
     "widest screens while its words stay on them"},
    {"", "picture outside screen", "StorageNotAvailableMessage/Quad",
     "the storage warning's band spans the whole design stage, past the sides of a screen "
     "narrower than 8:5; its words stay on the screen"},
    {"", "text overlap", "/Game/WorldLayer/",
     "the words of the world pass under the HUD as the world scrolls"},
    {"", "contrast", "GoalMarkerBadge",
     "a passed marker's words flash white for a moment as the pet goes by"},
    {"", "outside screen", "/Game/",
     "the words of the world (goal markers, pop-ups) scroll in from beyond the right edge"},
    {"", "picture outside screen", "MainScene/GameScene/Quad",
     "a boost's black bands are laid straight on the game scene and reach past the top and "
     "the bottom edges"},
    {"", "covered", "hidden by MainScene/GameScene/Quad",
     "a boost's black bands are drawn over the HUD's top and bottom on purpose"},
    {"", "button outside screen", "NextPetButton",
     "the next-pet button's margins of 100 units let a thumb near the corner find it; they "
     "reach past the screen's edges"},
};

bool intended(const std::string& screen, const layoutcheck::Finding& finding) {
    for (const IntendedException& e : INTENDED_EXCEPTIONS) {
        const bool screenMatches = std::string(e.screen).empty() || screen == e.screen;
        const bool elementMatches = finding.element.find(e.element) != std::string::npos ||
                                    finding.detail.find(e.element) != std::string::npos;
        if (screenMatches && finding.check == e.check && elementMatches) {
            return true;
        }
    }
    return false;
}

// Frames for entrances to end before a picture is taken.
constexpr int SETTLE_FRAMES = 150;

struct Shape {
    const char* name;
    int width; // pixels at 1x
    int height;
};

// 4:3, 16:10, 20:9 and 21:9. The 1280-wide shapes are shown at half size for the 1x set
// (the game picks the 2x set above 1200 pixels), and 4:3 at double size for the 2x set.
const Shape SHAPES[] = {
    {"1024x768", 1024, 768},
    {"1280x800", 640, 400},
    {"1280x576", 640, 288},
    {"1280x548", 640, 274},
};

struct Variant {
    Shape shape;
    int pixelScale; // 1 or 2
};

std::string variantName(const Variant& v) {
    return std::string(v.shape.name) + "@" + std::to_string(v.pixelScale) + "x";
}

void PrintTo(const Variant& v, std::ostream* os) {
    *os << variantName(v);
}

// Every screen a player reaches, at one window shape and pixel scale, through the real
// shell on the generated assets and the GL renderer.
class ScreenLayoutTest : public ::testing::TestWithParam<Variant> {
protected:
    void SetUp() override {
        if (!std::filesystem::is_directory(ASSET_ROOT / "assets/textures/splash/1x")) {
            GTEST_SKIP() << "the generated asset tree is missing";
        }
        ASSERT_FALSE(petArt().empty()) << "the generator wrote no pet_art.json beside the tree";
        const Variant& v = GetParam();
        window = std::make_unique<testsupport::OffscreenGlWindow>(v.shape.width * v.pixelScale,
                                                                  v.shape.height * v.pixelScale);
        if (!window->ready()) {
            GTEST_SKIP() << window->error();
        }
        renderer = std::make_shared<platform::GlesRenderer>();
        if (!renderer->isValid()) {
            GTEST_SKIP() << "no GL renderer";
        }
        fit = platform::StageFit(window->width(), window->height());
        shell = std::make_unique<AppShell>(
            testsupport::fakedShellHost(timers, alerts, errors, renderer, directories, fit));
        std::filesystem::create_directories(SCREENS_DIR);
    }
    void TearDown() override {
        shell.reset();
        renderer.reset();
        NavigationStack::clear();
        window.reset();
    }

    // Frames without drawing (drawing is only needed for a picture) until `done`.
    template <typename Done> bool runUntil(Done done, int maxFrames = 4000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            shell->onFrame(1.0 / 60);
            timers.advance(16);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    void runFrames(int count) {
        runUntil([] { return false; }, count);
    }
    // The device back key, as a player closes a panel.
    void pressBack() {
        shell->onKeyDown(platform::KeyCodes::BACK);
        shell->onKeyUp(platform::KeyCodes::BACK);
    }
    template <typename Scene> std::shared_ptr<Scene> current() {
        return std::dynamic_pointer_cast<Scene>(MainScene::currentScene());
    }
    std::shared_ptr<PrepareGameScreen> prePlay() {
        auto loading = current<GameLoadingScene>();
        return loading ? loading->prepareGameScreen() : nullptr;
    }

    // Renders the stage with and without its texts, writes the picture and records every
    // finding that is not an intended exception.
    void inspect(const std::string& screen) {
        platform::Stage& stage = *shell->stage();
        layoutcheck::RenderedScreen rendered;
        rendered.width = window->width();
        rendered.height = window->height();
        const auto viewport = fit.viewport();
        rendered.scale = fit.scale();
        rendered.offsetX = viewport.x;
        rendered.offsetY = viewport.y;
        renderer->renderFrame(stage);
        glFinish();
        rendered.withText = window->readPixels();
        const platform::Rectangle& visible = GlobalServices::screenBounds;
        const auto pictureName = textureNameLookup();
        const layoutcheck::ScreenScan scan =
            layoutcheck::scanScreen(stage, visible, wordArtLookup(), pictureName);
        wornHats = layoutcheck::findWornHats(stage, petArt(), pictureName);
        for (const auto& text : scan.texts) {
            text.object->setVisible(false);
        }
        renderer->renderFrame(stage);
        glFinish();
        rendered.withoutText = window->readPixels();
        for (const auto& text : scan.texts) {
            text.object->setVisible(true);
        }
        const std::string name = variantName(GetParam()) + "_" + screen;
        if (std::getenv("SCREEN_LAYOUT_DUMP")) {
            for (const auto& t : scan.texts)
                std::cout << name << " text " << t.order << " " << t.name << "\n";
            for (const auto& i : scan.images)
                std::cout << name << " image " << i.order << " " << i.name << " " << i.bounds.x
                          << "," << i.bounds.y << " " << i.bounds.width << "x" << i.bounds.height
                          << "\n";
        }
        testsupport::OffscreenGlWindow::writePng(SCREENS_DIR / (name + ".png"), rendered.withText,
                                                 rendered.width, rendered.height);
        std::vector<layoutcheck::Finding> findings =
            layoutcheck::checkScreen(scan, visible, rendered);
        for (auto& finding : layoutcheck::checkHats(wornHats)) {
            findings.push_back(std::move(finding));
        }
        for (const auto& finding : findings) {
            if (!intended(screen, finding)) {
                failures.push_back(name + ": " + finding.check + ": " + finding.element +
                                   (finding.detail.empty() ? "" : " [" + finding.detail + "]"));
            }
        }
        ++inspected;
    }

    // The words the generator paints into a picture, without a leading colour.
    static std::string tableWords(const std::string& texture) {
        std::ifstream table(std::string(FLUXPAWS_SOURCE_DIR) + "/tools/assetgen/texture_names.txt");
        std::string line;
        while (std::getline(table, line)) {
            std::istringstream fields(line);
            std::string set, name, frames, width, height, style, words;
            if (fields >> set >> name >> frames >> width >> height >> style && name == texture) {
                std::getline(fields >> std::ws, words);
                if (words.size() > 8 && words[0] == '#') {
                    words = words.substr(8);
                }
                return words;
            }
        }
        return "";
    }

    // Pictures of words: the label art of the generated sets, known by its texture region.
    // Read again for every screen, as a set loaded since brings its labels.
    layoutcheck::WordArtLookup wordArtLookup() {
        labels.clear();
        std::ifstream table(std::string(FLUXPAWS_SOURCE_DIR) + "/tools/assetgen/texture_names.txt");
        std::string line;
        while (std::getline(table, line)) {
            std::istringstream fields(line);
            std::string set, name, width, height, style;
            int frames = 0;
            if (line.empty() || line[0] == '#' ||
                !(fields >> set >> name >> frames >> width >> height >> style) ||
                (style != "label" && style != "seal" && style != "pointlabel") || frames != 0) {
                continue;
            }
            if (const auto texture = getTexture(name)) {
                labels.push_back({texture->base(), texture->uvRect(), name});
            }
        }
        return [this](const platform::Image& image) -> std::string {
            const auto& texture = image.texture();
            if (!texture) {
                return "";
            }
            for (const auto& label : labels) {
                if (label.base == texture->base() && label.uv == texture->uvRect()) {
                    return label.name;
                }
            }
            return "";
        };
    }
    struct LabelArt {
        const platform::TextureBase* base;
        platform::Rectangle uv;
        std::string name;
    };
    std::vector<LabelArt> labels;

    // Every texture of the main store by its pixels, to name the pictures on the stage.
    layoutcheck::TextureNameOf textureNameLookup() {
        auto names = std::make_shared<std::map<
            std::pair<const platform::TextureBase*, std::array<double, 4>>, std::string>>();
        if (const auto& assets = GlobalServices::assets) {
            for (const std::string& name : assets->getTextureNames()) {
                if (const auto texture = assets->getTexture(name)) {
                    const platform::Rectangle& uv = texture->uvRect();
                    names->emplace(
                        std::make_pair(texture->base(),
                                       std::array<double, 4>{uv.x, uv.y, uv.width, uv.height}),
                        name);
                }
            }
        }
        return [names](const platform::Image& image) -> std::string {
            const auto& texture = image.texture();
            if (!texture) {
                return "";
            }
            const platform::Rectangle& uv = texture->uvRect();
            const auto found = names->find(std::make_pair(
                texture->base(), std::array<double, 4>{uv.x, uv.y, uv.width, uv.height}));
            return found == names->end() ? "" : found->second;
        };
    }

    // Where the generator drew the heads and the hats.
    static const layoutcheck::PetArt& petArt() {
        static const layoutcheck::PetArt art =
            layoutcheck::PetArt::load(ASSET_ROOT / "pet_art.json");
        return art;
    }
    // The hats worn on the screen inspected last.
    std::vector<layoutcheck::WornHat> wornHats;
    // A finding of the screen inspected last, beside those of the general checks.
    void place(const std::string& screen, bool holds, const std::string& what) {
        if (!holds) {
            failures.push_back(variantName(GetParam()) + "_" + screen + ": out of place: " + what);
        }
    }
    static platform::Rectangle onStage(platform::DisplayObject& object) {
        return object.getBounds(object.stage());
    }
    static bool contains(const platform::Rectangle& outer, const platform::Rectangle& inner) {
        constexpr double slack = 0.75;
        return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
               inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
    }
    // The rectangle a mask leaves of an object, in stage units.
    static platform::Rectangle maskOf(platform::DisplayObject& object) {
        const auto& mask = object.mask();
        if (!mask) {
            return {};
        }
        return platform::transformRectangle(mask->transformationMatrix().concatenated(
                                                object.getTransformationMatrix(object.stage())),
                                            mask->getBounds(mask.get()));
    }
    // The head on a portrait, in stage units; empty when the picture has none.
    platform::Rectangle headOf(platform::Image& portrait) {
        const auto head = petArt().heads.find(textureNameLookup()(portrait));
        if (head == petArt().heads.end()) {
            return {};
        }
        const auto& h = head->second;
        return platform::transformRectangle(
            portrait.getTransformationMatrix(portrait.stage()),
            {h.x - h.radius, h.y - h.radius, 2 * h.radius, 2 * h.radius});
    }

    // The shop's own places: each pet whole in the carousel's window with its hat, its
    // face clear of its upgrade summary, each head of the hats list on its button, and the
    // cannon standing inside its box.
    void checkShopPlaces(const std::string& screen, ShopMenu& shop) {
        auto& carousel = *shop.petsMenu;
        const platform::Rectangle carouselWindow = maskOf(*carousel.petContainer);
        for (const auto& button : carousel.buttons) {
            const platform::Rectangle head = headOf(*button->character->background);
            if (head.isEmpty() || head.intersection(carouselWindow).isEmpty()) {
                continue; // on the other page
            }
            place(screen, contains(carouselWindow, head),
                  button->name() + "'s head inside the window");
            for (const auto& worn : wornHats) {
                if (worn.headBox == head) {
                    place(screen, contains(carouselWindow, worn.hatBox),
                          button->name() + "'s hat inside the window");
                }
            }
            if (button->getState() == ShopPetButton::STATE_OWNED && button->upgrades->parent()) {
                // Over the chin at most, never the eyes and the snout.
                place(screen, onStage(*button->upgrades).y >= head.y + head.height * 0.75,
                      button->name() + "'s upgrade summary clear of its face");
            }
        }
        for (const auto& hatButton : [&] {
                 std::vector<std::shared_ptr<ShopPetHatButton>> all;
                 collectUnder(*shop.petsMenu, all);
                 return all;
             }()) {
            const platform::Rectangle head = headOf(*hatButton->portrait->background);
            const platform::Point middle = hatButton->localToGlobal({0, 0});
            if (!head.isEmpty() && hatButton->visible()) {
                place(screen, std::abs(head.x + head.width / 2 - middle.x) < 4,
                      "the head on hat button " + std::to_string(hatButton->type) +
                          " centred over it");
            }
        }
        auto& cannonArea = *shop.cannonMenu;
        if (cannonArea.cannon->visible() && cannonArea.cannonBox->mask()) {
            const platform::Rectangle box = maskOf(*cannonArea.cannonBox);
            for (const auto& door : {cannonArea.cannon->doorBack, cannonArea.cannon->doorFront}) {
                place(screen, contains(box, onStage(*door)), "the cannon's doors inside its box");
            }
        }
    }
    template <typename T>
    static void collectUnder(platform::DisplayObjectContainer& c,
                             std::vector<std::shared_ptr<T>>& out) {
        for (int i = 0; i < c.numChildren(); ++i) {
            const auto child = c.getChildAt(i);
            if (auto hit = std::dynamic_pointer_cast<T>(child)) {
                out.push_back(hit);
            } else if (auto inner =
                           std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child)) {
                collectUnder<T>(*inner, out);
            }
        }
    }

    // Whether the screen inspected last showed this hat on this pet's picture.
    bool wore(const std::string& hat, const std::string& head) const {
        for (const auto& worn : wornHats) {
            if (worn.hat == hat && worn.head.rfind(head, 0) == 0) {
                return true;
            }
        }
        return false;
    }

    // The first object of type T on the stage, drawing order.
    template <typename T> std::shared_ptr<T> find() { return findUnder<T>(*shell->stage()); }
    template <typename T> static std::shared_ptr<T> findUnder(platform::DisplayObjectContainer& c) {
        return testsupport::firstUnder<T>(c);
    }

    template <typename T> static int countUnder(platform::DisplayObjectContainer& c) {
        int count = 0;
        for (int i = 0; i < c.numChildren(); ++i) {
            const auto child = c.getChildAt(i);
            if (std::dynamic_pointer_cast<T>(child)) {
                ++count;
            } else if (auto inner =
                           std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child)) {
                count += countUnder<T>(*inner);
            }
        }
        return count;
    }

    // The shop's panels for a new profile, one part-way upgraded and one with everything
    // bought, each bought through the shop's own buttons.
    void inspectShop() {
        const auto shop = find<ShopMenu>();
        if (!shop) {
            failures.push_back(variantName(GetParam()) + ": the shop did not open");
            return;
        }
        const auto look = [&](const std::string& profile) {
            shop->onBuyUpgradesTap();
            runFrames(SETTLE_FRAMES);
            inspect("shop_" + profile + "_upgrades");
            expectBackControl("shop_" + profile + "_upgrades");
            checkShopPlaces("shop_" + profile + "_upgrades", *shop);
            shop->onBuyHatsTap();
            runFrames(SETTLE_FRAMES);
            inspect("shop_" + profile + "_hats");
            checkShopPlaces("shop_" + profile + "_hats", *shop);
        };
        look("new");
        Application::total_coins = 100000000;
        const auto buy = [&](int times) {
            for (int i = 0; i < times; ++i) {
                shop->onBuyRocketTap();
                shop->onBuyMagnetTap();
                shop->onBuyCannonTap();
                runFrames(20);
            }
        };
        buy(2);
        look("mid");
        buy(12);
        look("maxed");

        pressBack();
        runFrames(SETTLE_FRAMES);

        // Every pet owned, each with a hat on: the carousel's portraits, their summaries,
        // and the hats on the portraits of the hats list. The rest of the walk plays with
        // the profile as it was.
        const auto roster = Application::yourPetsArray;
        const auto hatsOwned = Application::hat_ul;
        std::vector<std::pair<bool, int>> pets;
        for (const std::string& pet : Application::petsArray) {
            pets.emplace_back(*Application::petMembers(pet).owned,
                              *Application::petMembers(pet).hat);
        }
        wearHatsOnEveryPet();
        const int coins = Application::total_coins;
        const int paws = Application::total_paws;
        setWallets(MAX_COUNT, MAX_COUNT);
        prePlay()->openShop();
        // The cannon rises into its box only once the carousel has slid in.
        runFrames(2 * SETTLE_FRAMES);
        const auto owned = find<ShopMenu>();
        ASSERT_NE(owned, nullptr);
        inspect("shop_owned_upgrades");
        checkShopPlaces("shop_owned_upgrades", *owned);
        EXPECT_TRUE(wore("hats/0004", "petShopCharacters")) << "the cat's portrait wears its hat";
        owned->onBuyHatsTap();
        runFrames(SETTLE_FRAMES);
        inspect("shop_owned_hats");
        checkShopPlaces("shop_owned_hats", *owned);
        EXPECT_GE(wornHats.size(), 4u) << "the hats list shows its hats on the pet";
        owned->petsMenu->showNextPage();
        runFrames(SETTLE_FRAMES);
        inspect("shop_owned_second_page");
        checkShopPlaces("shop_owned_second_page", *owned);
        pressBack();
        runFrames(SETTLE_FRAMES);
        Application::yourPetsArray = roster;
        Application::hat_ul = hatsOwned;
        setWallets(coins, paws);
        for (std::size_t i = 0; i < pets.size(); ++i) {
            const auto members = Application::petMembers(Application::petsArray[i]);
            std::tie(*members.owned, *members.hat) = pets[i];
        }
    }

    // The largest count a profile holds.
    static constexpr int MAX_COUNT = 2147483647;
    // Both wallets at once, told to the screens as a purchase or a reward tells them.
    static void setWallets(int coins, int paws) {
        Application::total_coins = coins;
        Application::total_paws = paws;
        dispatchBroadcastEvent(ApplicationEvent(ApplicationEvent::COINS_CHANGED));
        dispatchBroadcastEvent(ApplicationEvent(ApplicationEvent::PAW_TOKENS_CHANGED));
    }
    // The sub-level selection built anew from the profile.
    void showSubLevelsAgain() {
        pressBack();
        runFrames(SETTLE_FRAMES);
        prePlay()->showSubLevelMenu();
        runFrames(SETTLE_FRAMES);
    }

    // Every pet bought in carousel order and wearing a hat of its own number.
    static void wearHatsOnEveryPet() {
        Application::yourPetsArray = {"cat"};
        for (const std::string& pet : Application::petsArray) {
            *Application::petMembers(pet).owned = true;
            if (pet != "cat") {
                Application::yourPetsArray.push_back(pet);
            }
        }
        int hat = 5;
        for (const std::string& pet : Application::petsArray) {
            Application::setHatUnlocked(hat);
            Application::setPetHatType(pet, hat);
            hat += 11;
        }
    }

    // A screen whose only way out is the back key shows the desktop's back control: a tap
    // area the scan finds like every other, in the top left corner of the visible area.
    void expectBackControl(const std::string& screen) {
        const platform::Rectangle& visible = GlobalServices::screenBounds;
        const layoutcheck::ScreenScan scan =
            layoutcheck::scanScreen(*shell->stage(), visible, wordArtLookup());
        for (const auto& button : scan.buttons) {
            if (button.name.ends_with("BackControl") &&
                std::abs(button.hitArea.x - visible.x) < 1 &&
                std::abs(button.hitArea.y - visible.y) < 1) {
                return;
            }
        }
        failures.push_back(variantName(GetParam()) + "_" + screen +
                           ": no back control in the top left corner");
    }
    // The rewards screen the continue offer opens, and back to the offer.
    void inspectContinueOfferRewards() {
        const auto offer = find<InstructionsContinueGameMessage>();
        if (!offer || offer->hasContinueButton()) {
            failures.push_back(variantName(GetParam()) + ": no offer of the rewards screen");
            return;
        }
        tap(*offer->getBuyButton());
        runFrames(SETTLE_FRAMES);
        inspect("continue_offer_rewards");
        expectBackControl("continue_offer_rewards");
        pressBack();
        runFrames(SETTLE_FRAMES);
    }
    // The shop the results screen opens, and back to the results.
    void inspectPostPlayShop(PostGameScreen& flow) {
        flow.onShop();
        runFrames(SETTLE_FRAMES);
        inspect("post_play_shop");
        expectBackControl("post_play_shop");
        pressBack();
        runFrames(SETTLE_FRAMES);
        EXPECT_EQ(flow.getState(), PostGameScreen::State::Results);
    }
    void tap(platform::DisplayObject& object) {
        const platform::Rectangle box = object.getBounds(shell->stage().get());
        const double x = box.x + box.width / 2;
        const double y = box.y + box.height / 2;
        shell->onTouch({1, platform::TouchPhase::Began, x, y});
        shell->onTouch({1, platform::TouchPhase::Ended, x, y});
    }

    std::unique_ptr<testsupport::OffscreenGlWindow> window;
    std::shared_ptr<platform::GlesRenderer> renderer;
    testsupport::TempDirectory storage;
    platform::AppDirectories directories{ASSET_ROOT, storage.path()};
    platform::ManualTimerService timers;
    platform::ScriptedAlertService alerts;
    platform::UncaughtErrorHook errors;
    platform::StageFit fit;
    std::unique_ptr<AppShell> shell;
    std::vector<std::string> failures;
    int inspected = 0;
};

TEST_P(ScreenLayoutTest, EveryScreenIsReadableAndInsideTheVisibleArea) {
    ASSERT_TRUE(runUntil([&] { return current<MainMenuScene>() != nullptr; }));
    runFrames(SETTLE_FRAMES);
    inspect("main_menu");

    // The warning of a launch whose profile could not be read, risen in full.
    Application::isProfileLeftUnread = true;
    shell->onKeyDown(platform::KeyCodes::HOME);
    runFrames(SETTLE_FRAMES);
    inspect("main_menu_unread_warning");
    Application::isProfileLeftUnread = false;
    shell->onKeyDown(platform::KeyCodes::HOME);
    runFrames(SETTLE_FRAMES);

    current<MainMenuScene>()->mainMenu()->onShowSettingsTap();
    runFrames(SETTLE_FRAMES);
    inspect("settings");
    pressBack();
    runFrames(SETTLE_FRAMES);

    Application::gamePlays = 3;
    current<MainMenuScene>()->mainMenu()->onPlay();
    ASSERT_TRUE(runUntil([&] { return prePlay() && prePlay()->levelSelectMenu(); }, 600));
    runFrames(SETTLE_FRAMES);
    inspect("planets");
    expectBackControl("planets");

    GetStuffOffer::showHint(
        *prePlay()->menuHooks, [](int) {}, nullptr);
    runFrames(SETTLE_FRAMES);
    inspect("get_stuff_hint");
    pressBack();
    runFrames(SETTLE_FRAMES);

    prePlay()->showSubLevelMenu();
    runFrames(SETTLE_FRAMES);
    inspect("sub_levels");
    expectBackControl("sub_levels");

    // Two more sub-levels open: the list is built when it is shown, so show it again.
    Application::addSubLevelUnlocked(1);
    Application::addSubLevelUnlocked(1);
    pressBack();
    runFrames(SETTLE_FRAMES);
    prePlay()->showSubLevelMenu();
    runFrames(SETTLE_FRAMES);
    EXPECT_EQ(countUnder<SubLevelButton>(*shell->stage()), 3);
    inspect("sub_levels_three_open");

    // Sub-quests as a hostile profile may hold them: each text kept to its row.
    {
        auto& challenges =
            Application::lvl_1_objectives->getLevelChallenges(Application::currentSubLevel);
        std::vector<std::pair<std::string, int>> saved;
        for (const auto& challenge : challenges) {
            saved.emplace_back(challenge->description, challenge->reward);
        }
        const std::string hostile[] = {
            std::string(5000, 'W'),
            "Collect " + std::string(40, '9') + " fuel tokens in a single play " +
                std::string(300, '!'),
            "Line one\n\n\n\n\nline six\n\n\n\nline ten",
            std::string(200, ' ') + "far " + std::string(60, 'x') + " " + std::string(60, 'y'),
        };
        for (std::size_t i = 0; i < challenges.size(); ++i) {
            challenges[i]->description = hostile[i % std::size(hostile)];
            challenges[i]->reward = i % 2 == 0 ? MAX_COUNT : 1234567890;
        }
        // Wallets at the largest count a profile holds.
        const int coins = Application::total_coins;
        const int paws = Application::total_paws;
        setWallets(MAX_COUNT, MAX_COUNT);
        showSubLevelsAgain();
        inspect("sub_levels_hostile_profile");
        for (std::size_t i = 0; i < challenges.size(); ++i) {
            std::tie(challenges[i]->description, challenges[i]->reward) = saved[i];
        }
        setWallets(coins, paws);
        showSubLevelsAgain();
    }

    prePlay()->openShop();
    runFrames(SETTLE_FRAMES);
    inspect("shop_instructions");
    pressBack();
    runFrames(SETTLE_FRAMES);
    inspectShop();

    GetStuffOffer::openRewards(*prePlay()->menuHooks, 0, nullptr);
    runFrames(SETTLE_FRAMES);
    inspect("rewards");
    expectBackControl("rewards");
    {
        // The wallets' labels widen with their counts, up to the largest a profile holds.
        const int coins = Application::total_coins;
        const int paws = Application::total_paws;
        setWallets(MAX_COUNT, MAX_COUNT);
        runFrames(SETTLE_FRAMES);
        inspect("rewards_full_wallets");
        setWallets(coins, paws);
        runFrames(SETTLE_FRAMES);
    }
    pressBack();
    runFrames(SETTLE_FRAMES);

    prePlay()->onLaunch();
    // The cover between the pre-play screens and the play, its bar on its way.
    runFrames(6);
    ASSERT_NE(current<GameLoadingScene>(), nullptr);
    EXPECT_EQ(current<GameLoadingScene>()->loadingMessage()->parent(),
              current<GameLoadingScene>().get());
    inspect("loading");
    ASSERT_TRUE(runUntil([&] { return current<GameScene>() != nullptr; }, 1200));
    ASSERT_TRUE(runUntil([&] { return Game::instance->getChildByName("cannon") != nullptr; }, 600));
    runFrames(SETTLE_FRAMES);
    inspect("play_cannon");

    // The helps of the play, each closed as a player closes it.
    const std::pair<const char*, std::function<void()>> helps[] = {
        {"controls",
         [] { Game::instance->hooks.showInstruction(GameHooks::Instruction::Controls); }},
        {"fuel", [] { Game::instance->hooks.showInstruction(GameHooks::Instruction::Fuel); }},
        {"swap_pets",
         [] { Game::instance->hooks.showInstruction(GameHooks::Instruction::SwapPets); }},
        {"paw_tokens", [] { Game::instance->hooks.showPawTokensInstruction(); }},
        {"first_target_passed", [] { Game::instance->hooks.showStageGoalPassedInstruction(); }},
    };
    for (const auto& [helpName, show] : helps) {
        show();
        runFrames(SETTLE_FRAMES);
        EXPECT_NE(find<InstructionsMessageContainer>(), nullptr) << helpName;
        inspect(std::string("help_") + helpName);
        pressBack();
        EXPECT_TRUE(runUntil([&] { return find<InstructionsMessageContainer>() == nullptr; }, 300))
            << helpName;
        // The play stays stopped for a short countdown after the help has left, and no
        // pause opens until it runs again.
        EXPECT_TRUE(runUntil([] { return Application::inPlay; }, 60)) << helpName;
    }

    ASSERT_TRUE(current<GameScene>()->onPause()) << "the pause did not open";
    runFrames(SETTLE_FRAMES);
    inspect("pause");
    shell->onKeyDown(platform::KeyCodes::ESCAPE);
    shell->onKeyUp(platform::KeyCodes::ESCAPE);
    runFrames(60);
    EXPECT_EQ(find<PauseMenu>(), nullptr) << "the pause did not close";

    Game::instance->pause();
    Game::instance->hooks.showContinueOffer();
    runFrames(SETTLE_FRAMES);
    inspect("continue_offer");
    // One "CONTINUE?" on the offer: the countdown's picture; the panel has a title of its own.
    const std::string panelWords = tableWords("instructionContinueGamePanel");
    EXPECT_NE(panelWords.substr(0, panelWords.find('~')), tableWords("continueGameMessage"));
    inspectContinueOfferRewards();

    // Declining the offer ends the play: the awards, then the results.
    pressBack();
    std::shared_ptr<PostGameScreen> flow;
    ASSERT_TRUE(runUntil([&] { return (flow = find<PostGameScreen>()) != nullptr; }, 600));
    runFrames(SETTLE_FRAMES);
    inspect("post_play_" +
            std::string(flow->getState() == PostGameScreen::State::Awards ? "awards" : "results"));
    // The thanks for completing the game, over the award screen as the awards show it.
    if (const auto awards = find<ObjectivesMenu>(); awards && awards->parent()) {
        auto thanks = std::make_shared<GameWinMessage>();
        thanks->animateIn();
        awards->parent()->addChild(thanks);
        runFrames(SETTLE_FRAMES);
        inspect("game_complete");
        thanks->onContinueTap();
        runFrames(SETTLE_FRAMES);
        EXPECT_EQ(find<GameWinMessage>(), nullptr);
    } else {
        ADD_FAILURE() << "no award screen to show the thanks over";
    }
    ASSERT_TRUE(runUntil(
        [&] {
            if (flow->getState() == PostGameScreen::State::Awards) {
                shell->onKeyDown(platform::KeyCodes::SPACE);
                shell->onKeyUp(platform::KeyCodes::SPACE);
            }
            return flow->getState() == PostGameScreen::State::Results &&
                   std::dynamic_pointer_cast<GameResultsMenu>(flow->getCurrentView());
        },
        900));
    runFrames(SETTLE_FRAMES);
    if (find<InstructionsMessageContainer>()) {
        inspect("results_hint");
        pressBack();
        runFrames(SETTLE_FRAMES);
    }
    inspect("results");
    inspectPostPlayShop(*flow);

    // Each planet of the panel chosen in turn, the locked ones bought on the way.
    if (const auto planets = find<GameResultLevelSelectMenu>()) {
        Application::total_paws = 1000000;
        for (const int planet : {2, 3, 4, 1}) {
            planets->onPlanetTapped(planet);
            runFrames(SETTLE_FRAMES);
            inspect("results_planet_" + std::to_string(planet));
        }
    } else {
        ADD_FAILURE() << "the results show no planet panel";
    }

    std::cout << inspected << " screens written to " << SCREENS_DIR.string() << "\n";
    for (const auto& failure : failures) {
        ADD_FAILURE() << failure;
    }
}

// The pieces of a play that come and go, and the awards after it, with every pet owned and
// wearing a hat: the swap-pets help over the next-pet button, the button on the HUD, the
// banner of each pet brought in, the last-pet badge and the award of every pet's hat.
TEST_P(ScreenLayoutTest, PlayPiecesAndAwardsSitInTheirPlaces) {
    ASSERT_TRUE(runUntil([&] { return current<MainMenuScene>() != nullptr; }));
    wearHatsOnEveryPet();
    Application::tut1 = false;
    Application::tut2 = true;
    Application::tut3 = true;
    Application::tut8 = false;
    Application::tut9 = true;
    Application::gamePlays = 0;
    current<MainMenuScene>()->mainMenu()->onPlay();
    ASSERT_TRUE(runUntil([&] { return current<GameScene>() != nullptr; }, 1200));
    ASSERT_TRUE(runUntil([&] { return Game::instance->getChildByName("cannon") != nullptr; }, 600));
    runFrames(SETTLE_FRAMES);
    inspect("play_cannon_hat");
    EXPECT_TRUE(wore("hats/0004", "cannonHeadCat")) << "the cat in the cannon wears its hat";
    // The cannon fires at the first press once it stands.
    ASSERT_TRUE(runUntil(
        [&] {
            shell->onKeyDown(platform::KeyCodes::SPACE);
            shell->onKeyUp(platform::KeyCodes::SPACE);
            return Game::instance->currentPlayer != nullptr;
        },
        600));
    const auto pet = [] { return Game::instance->currentPlayer; };
    const auto alive = [&] { return pet() && !pet()->dead; };
    ASSERT_TRUE(runUntil(
        [&] { return pet()->state != PlayerCharacterStates::BOOST && !pet()->overlay(); }, 900));
    ASSERT_TRUE(alive());
    runFrames(20);
    inspect("play_hat_cat");
    EXPECT_TRUE(wore("hats/0004", "cat/")) << "the cat in play wears its hat";

    // The first low fuel with pets to follow: the swap-pets help over the next-pet button.
    pet()->fuel = pet()->totalFuel * 0.2 + 0.5;
    shell->onKeyDown(platform::KeyCodes::SPACE);
    ASSERT_TRUE(runUntil([&] { return find<InstructionsSwapPetsMessage>() != nullptr; }, 120));
    shell->onKeyUp(platform::KeyCodes::SPACE);
    runFrames(SETTLE_FRAMES);
    ASSERT_NE(find<NextPetButton>(), nullptr) << "the help lifts the next-pet button";
    inspect("help_swap_pets_next_pet");
    pressBack();
    ASSERT_TRUE(runUntil([] { return Application::inPlay; }, 120));
    runFrames(10);
    ASSERT_TRUE(alive());
    ASSERT_NE(Hud::instance, nullptr);
    ASSERT_NE(Hud::instance->nextPetButton, nullptr);
    ASSERT_NE(Hud::instance->nextPetButton->parent(), nullptr) << "the button waits on the HUD";
    inspect("play_next_pet");

    // Each pet in turn, brought in as the button brings it, its banner half way in.
    const auto overlayShown = [&] { return find<PetOverlayMessage>() != nullptr; };
    for (std::size_t i = 1; i < Application::yourPetsArray.size(); ++i) {
        const std::string word = Application::yourPetsArray[i];
        Game::instance->onPlayNextPet();
        ASSERT_TRUE(overlayShown()) << word;
        runFrames(36);
        ASSERT_TRUE(alive()) << word;
        ASSERT_TRUE(overlayShown()) << word;
        // The swap's boost shakes the scene a few units each frame: the picture is taken
        // as it stands between two shakes.
        current<GameScene>()->setPosition(0, 0);
        inspect("pet_overlay_" + word);
        if (const auto banner = find<PetOverlayMessage>()) {
            // The portrait and the names on their banner, not beside it over the world.
            for (const auto& part :
                 {banner->characterIcon, banner->nameLabel, banner->altNameLabel}) {
                const platform::Rectangle panel = onStage(*banner->panelBackground);
                const platform::Rectangle shown = onStage(*part);
                const platform::Rectangle cut = shown.intersection(panel);
                const double middle = shown.x + shown.width / 2;
                place("pet_overlay_" + word,
                      cut.width > 3 && cut.height > 3 && middle > panel.x && middle < panel.right(),
                      word + "'s banner holds its portrait and names");
            }
        }
        EXPECT_TRUE(wore("hats/" + std::string(4 - std::to_string(4 + 11 * i).size(), '0') +
                             std::to_string(4 + 11 * i),
                         word + "/"))
            << word << " in play wears its hat";
        EXPECT_TRUE(runUntil([&] { return !overlayShown(); }, 120)) << word;
    }

    // The last pet: its badge pops up 1.5 s after the swap. The play's own clock runs on
    // while the pet holds still, so that nothing in the world can end the play first.
    ASSERT_TRUE(Game::instance->isLastPet());
    Application::inPlay = false;
    const auto badgeShown = [&] {
        const auto badge = find<LastPetMessage>();
        return badge && badge->visible();
    };
    // Shown, and its pop-up (0.4 s) over.
    for (int frame = 0, shownFor = 0; frame < 240 && shownFor < 30; ++frame) {
        runFrames(1);
        Game::instance->juggler->advanceTime(1.0 / 60);
        Game::instance->motionList->advanceTime(1.0 / 60);
        shownFor += badgeShown() ? 1 : 0;
    }
    ASSERT_TRUE(badgeShown());
    inspect("play_last_pet");

    // The award of each pet's hat, as the tally shows it.
    for (std::size_t i = 0; i < Application::yourPetsArray.size(); ++i) {
        const std::string word = Application::yourPetsArray[i];
        const int hat = 5 + 11 * static_cast<int>(i);
        auto results = std::make_shared<GameSessionResultData>();
        results->distanceGoals.push_back(std::make_shared<GameResultDistanceGoalData>(
            GameResultDistanceGoalData{100, word, hat}));
        Application::sessionResults = results;
        bool done = false;
        PlayEndWiring::showAwardMessage([&done] { done = true; });
        const auto award = find<DistanceGoalReachedMessage>();
        ASSERT_NE(award, nullptr);
        // The entrance, the distance, the pet, the hat's drop and most of the highlight.
        runFrames(186);
        inspect("award_" + word);
        EXPECT_TRUE(wore("character_hats_" + std::to_string(hat), "character_" + word))
            << "the award puts the hat on the " << word;
        EXPECT_TRUE(runUntil([&] { return done; }, 300)) << word;
        award->removeFromParent(true);
        award->dispose();
    }

    std::cout << inspected << " screens written to " << SCREENS_DIR.string() << "\n";
    for (const auto& failure : failures) {
        ADD_FAILURE() << failure;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayoutTest,
                         ::testing::Values(Variant{SHAPES[0], 1}, Variant{SHAPES[1], 1},
                                           Variant{SHAPES[2], 1}, Variant{SHAPES[3], 1},
                                           Variant{SHAPES[0], 2}, Variant{SHAPES[1], 2},
                                           Variant{SHAPES[2], 2}, Variant{SHAPES[3], 2}),
                         [](const auto& shapeInfo) {
                             std::string name = variantName(shapeInfo.param);
                             for (char& c : name) {
                                 if (c == '@') {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

} // namespace
} // namespace game
