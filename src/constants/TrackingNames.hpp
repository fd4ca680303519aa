/*
 * Collects the fixed strings that label analytics records, so that callers share one spelling. The
 * prefixes separate screens, categories and actions, and the values are lower-case words joined by
 * underscores.
 */
#pragma once

namespace game {

// Screen names, event categories and actions sent to analytics.
struct TrackingNames {
    // Changing a value here splits new records from those already stored under the old text.
    static constexpr const char* SCREEN_PRELOADER = "preloader";
    static constexpr const char* SCREEN_MAIN_MENU = "main_menu";
    static constexpr const char* SCREEN_GAME_SETUP = "game_setup";
    static constexpr const char* SCREEN_GAME_LOADING = "game_loading";
    static constexpr const char* SCREEN_GAME = "game";
    static constexpr const char* SCREEN_SHOP = "shop";
    static constexpr const char* SCREEN_GET_COINS = "get_coins";

    // A category may share its text with a screen: "game" is used for both, so the text alone does
    // not tell which kind it is.
    static constexpr const char* EVENT_CATEGORY_BUY = "buy";
    static constexpr const char* EVENT_CATEGORY_GAME = "game";
    static constexpr const char* EVENT_CATEGORY_RATE_APP = "rate_app";
    // The value differs from the constant's name, so search reports for "progress_save".
    static constexpr const char* EVENT_CATEGORY_EVENT_SAVE = "progress_save";
    static constexpr const char* EVENT_CATEGORY_EVENT_LOADED_SHARED_OBJECT = "loaded_shared_object";

    // Sent as actions (or the stems of actions), despite the names.
    static constexpr const char* EVENT_LABEL_PLANET = "planet";
    static constexpr const char* EVENT_LABEL_CANNON = "cannon";
    static constexpr const char* EVENT_LABEL_PAW_TOKEN = "paw_token";
    // Singular, unlike "hats" below; reports must match each spelling exactly.
    static constexpr const char* EVENT_LABEL_PET = "pet";
    static constexpr const char* EVENT_LABEL_HATS = "hats";
    static constexpr const char* EVENT_LABEL_MAGNET = "magnet";
    static constexpr const char* EVENT_LABEL_ROCKET_FUEL = "rocket_fuel";
    static constexpr const char* EVENT_LABEL_START = "start";
    static constexpr const char* EVENT_LABEL_RESTART = "restart";
    static constexpr const char* EVENT_LABEL_COMPLETE = "complete";
    static constexpr const char* EVENT_LABEL_SUCCESS = "success";
    static constexpr const char* EVENT_LABEL_FAILED = "failed";
    static constexpr const char* EVENT_LABEL_SHOW = "show";
    static constexpr const char* EVENT_LABEL_NO = "no";
    static constexpr const char* EVENT_LABEL_YES = "yes";
};

} // namespace game
