/*
 * Gives shop tests a live scene and one ordered list of what happened. Analytics hits, bus events
 * and flashes are written to the same vector, so a test can check that one came before another.
 * SetUp builds the scene and listens for flashes, openShop adds a shop and empties the list, and
 * TearDown disposes the shop before the stage is cleared. The search helpers read that list and
 * the scene's direct children.
 */
#pragma once

#include "src/menu/MenuFixture.hpp"

#include "menu/shop/ShopMenu.hpp"
#include "menu/widgets/ScreenFlash.hpp"
#include "messages/InstructionsGetStuffMessage.hpp"
#include "platform/display/Stage.hpp"

#include <memory>
#include <string>
#include <vector>

// Analytics hits go into the fixture's event list, so that they are ordered with the
// profile's sounds, broadcasts and saves.
class OrderedAnalytics : public platform::AnalyticsService,
                         public platform::AnalyticsTracker,
                         public std::enable_shared_from_this<OrderedAnalytics> {
public:
    // Keeps a reference to the caller's list, not a copy, so the list must outlive this object.
    explicit OrderedAnalytics(std::vector<std::string>& sink) : events(sink) {}
    bool isSupported() const override { return true; }
    // Any id gets this same object as its tracker. shared_from_this needs a shared_ptr to own the
    // object already, so create it with make_shared.
    std::shared_ptr<platform::AnalyticsTracker> getTracker(const std::string&) override {
        return shared_from_this();
    }
    const std::string& trackingId() const override { return id; }
    void sendScreenView(const std::string& name) override { events.push_back("page:" + name); }
    // The label and value are dropped, so tests can match on the category and action alone, as in
    // "event:buy:hats_cat_6".
    void sendEvent(const std::string& category, const std::string& action,
                   const std::optional<std::string>&, std::optional<double>) override {
        events.push_back("event:" + category + ":" + action);
    }
    void sendException(const std::string&, bool) override {}

private:
    std::vector<std::string>& events;
    std::string id = "UA-00000000-0";
};

// A shop on the current scene of a scene holder on a stage, with every menu seam
// recorded. Flashes laid on the scene are logged as "flash" in the event list.
class ShopFixture : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        game::Tracker::configure(ordered, "UA-00000000-0");
        recordOverlays();
        scene = showPlainScene();
        stage->addChild(holder);
        // Relies on ADDED reaching the scene from the child that was added; the target is that
        // child, and other types are ignored.
        scene->addEventListener(platform::Event::ADDED, [this](platform::Event& event) {
            if (dynamic_cast<game::ScreenFlash*>(event.target())) {
                events.push_back("flash");
            }
        });
        // Comes last, so nothing recorded while the scene was being built reaches a test.
        events.clear();
    }

    void TearDown() override {
        if (shop) {
            shop->dispose();
            shop.reset();
        }
        stage->removeChildren(0, -1, true);
        holder.reset();
        MenuFixture::TearDown();
    }

    // A shop added to the scene the way the post-play host shows it.
    std::shared_ptr<game::ShopMenu> openShop() {
        // An earlier shop is replaced here but not disposed, so a test that opens a second one
        // disposes the first itself.
        shop = game::ShopMenu::create(menuHooks);
        shop->setPosition(400, 250);
        scene->addChild(shop);
        events.clear();
        return shop;
    }

    // Looks at direct children only, and counts classes derived from T as well.
    template <class T> int countOnScene() const {
        int n = 0;
        for (const auto& child : scene->children()) {
            n += dynamic_cast<T*>(child.get()) ? 1 : 0;
        }
        return n;
    }

    std::shared_ptr<game::ScreenFlash> lastFlash() const {
        // Walks from the last child back, so the flash added on top is found first.
        for (auto it = scene->children().rbegin(); it != scene->children().rend(); ++it) {
            if (auto flash = std::dynamic_pointer_cast<game::ScreenFlash>(*it)) {
                return flash;
            }
        }
        return nullptr;
    }

    // Takes the first text field in the banner and gives an empty string if it has none. A shop
    // must be open.
    std::string bannerText() const {
        for (const auto& child : shop->affordBuyMessage->children()) {
            if (auto text = std::dynamic_pointer_cast<platform::TextField>(child)) {
                return text->text();
            }
        }
        return {};
    }

    bool has(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    // Gives the place of the first match. A missing event gives -1, which compares as lower than
    // any place found.
    int indexOf(const std::string& event) const {
        const auto found = std::find(events.begin(), events.end(), event);
        return found == events.end() ? -1 : static_cast<int>(found - events.begin());
    }

    int countOf(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    // Can take events here because base class members are built before this class's own.
    std::shared_ptr<OrderedAnalytics> ordered = std::make_shared<OrderedAnalytics>(events);
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<game::DefaultScene> scene;
    std::shared_ptr<game::ShopMenu> shop;

    static constexpr const char* SAVE = "bus:ApplicationEvent:DATA_SAVED";
    static constexpr const char* COINS = "bus:ApplicationEvent:COINS_CHANGED";
    static constexpr const char* PAWS = "bus:ApplicationEvent:PAW_TOKENS_CHANGED";
};
