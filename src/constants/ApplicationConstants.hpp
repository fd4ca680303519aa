#pragma once

namespace game {

// The app's fixed settings. The identifiers and keys of the outside services are
// not here: they are settings read at run time, named by the *_SETTING texts.
struct ApplicationConstants {
    static constexpr int SCREEN_WIDTH = 800;
    static constexpr int SCREEN_HEIGHT = 500;
    static constexpr int FPS = 60;
    // Texture-set scale, 1 or 2; set once when the stage is fitted.
    static inline int SCALE_RESOLUTION = 1;
    // Turns two pets' flame offsets into clip coordinates.
    static inline double SCALE_FACTOR = 3.84;
    static constexpr const char* APP_VERSION = "0.3";
    static constexpr const char* PLAYER_FILE_NAME = "playerdata.bin";
    // The lock file in app storage that keeps a second game off the folder.
    static constexpr const char* STORAGE_LOCK_FILE_NAME = "game.lock";
    static constexpr const char* PACKAGE_NAME = "com.kavo.fluxpaws";

    // Where the service settings are read from (app storage), besides the environment.
    static constexpr const char* SERVICE_SETTINGS_FILE_NAME = "services.cfg";
    static constexpr const char* INTERSTITIAL_APP_ID_SETTING = "interstitial.app_id";
    static constexpr const char* INTERSTITIAL_APP_SIGNATURE_SETTING = "interstitial.app_signature";
    static constexpr const char* VIDEO_IOS_APP_ID_SETTING = "video.ios_app_id";
    static constexpr const char* VIDEO_ANDROID_APP_ID_SETTING = "video.android_app_id";
    static constexpr const char* AD_SDK_KEY_SETTING = "adsdk.sdk_key";
    static constexpr const char* MEDIATION_PUBLISHER_ID_SETTING = "mediation.publisher_id";
    static constexpr const char* CRASH_REPORTER_API_KEY_SETTING = "crash_reporter.api_key";
    static constexpr const char* ANALYTICS_TRACKING_ID_SETTING = "analytics.tracking_id";
};

} // namespace game
