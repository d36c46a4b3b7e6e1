#pragma once

#include "model/vo/VOCategories.h"

#include <QString>

#include <memory>
#include <vector>

namespace vorlix {

// Values fixed when the app is built. The settings come from CMake cache variables (see README).
class Constants {
public:
    Constants() = delete;

    // Settings.
    static const QString STORE_LINK;
    static const QString FACEBOOK_APP_ID;
    // Hosts, each with a port when it is not 443.
    static const QString FACEBOOK_WEB_HOST;
    static const QString FACEBOOK_GRAPH_HOST;
    static const QString VKONTAKTE_APP_ID;
    static const QString TWITTER_CONSUMER_KEY;
    static const QString TWITTER_CONSUMER_SECRET;
    // Reached over HTTPS; may carry a port.
    static const QString TWITTER_API_HOST;
    static const QString NETWORK_PROBE_URL;
    // Hosts reached over HTTPS; a host may carry a port.
    static const QString VK_OAUTH_HOST;
    static const QString VK_API_HOST;
    // A PEM file whose certificates the share services trust besides the system's; empty but in staging.
    static const QString STAGING_CA;

    static constexpr unsigned APP_COLOR = 0x333645;
    static inline const QString APP_SPLASH_LITE = QStringLiteral("assets/system/splashlite.png");
    static constexpr int POST_IMAGE_WIDTH = 500;
    static constexpr int POST_IMAGE_HEIGHT = 500;
    static inline const QString RESOURCES_BUNDLE = QStringLiteral("default");

    // Style names.
    static inline const QString BUTTON_CLOSE = QStringLiteral("BUTTON_CLOSE");
    static inline const QString BUTTON_CLOSE_RED = QStringLiteral("BUTTON_CLOSE_RED");
    static inline const QString BUTTON_ROTATE_LEFT = QStringLiteral("BUTTON_ROTATE_LEFT");
    static inline const QString BUTTON_ROTATE_RIGHT = QStringLiteral("BUTTON_ROTATE_RIGHT");
    static inline const QString BUTTON_SAVE = QStringLiteral("BUTTON_SAVE");
    static inline const QString BUTTON_SHARE = QStringLiteral("BUTTON_SHARE");
    static inline const QString LIST_ITEMS = QStringLiteral("LIST_ITEMS");
    static inline const QString BUTTON_CATEGORIES = QStringLiteral("BUTTON_CATEGORIES");
    static inline const QString BUTTON_POPUP = QStringLiteral("BUTTON_POPUP");
    static inline const QString BUTTON_CHOOSE_PHOTO = QStringLiteral("BUTTON_CHOOSE_PHOTO");
    static inline const QString BUTTON_SNAP_PHOTO = QStringLiteral("BUTTON_SNAP_PHOTO");
    static inline const QString BUTTON_COLLAPSE = QStringLiteral("BUTTON_COLLAPSE");
    static inline const QString BUTTON_SHARE_POPUP = QStringLiteral("BUTTON_SHARE_POPUP");

    // The sticker catalogue.
    static const std::vector<StickerEntry> HATS;
    static const std::vector<StickerEntry> HAIRSTYLE;
    static const std::vector<StickerEntry> MUSTACHE;
    static const std::vector<StickerEntry> LOVE;
    static const std::vector<StickerEntry> FLOWERS;
    static const std::vector<StickerEntry> GLASSES;
    static const std::vector<StickerEntry> TREES;
    static const std::vector<StickerEntry> BIRD;
    static const std::vector<StickerEntry> WEATHER;
    static const std::vector<StickerEntry> NEW_YEAR;
    static const std::vector<StickerEntry> HALLOWEEN;
    static const std::vector<StickerEntry> OTHER;
    static const std::vector<StickerEntry> ACCESSORIES;
    // The 13 categories in the picker's order.
    static const std::vector<std::shared_ptr<VOCategories>> CATEGORIES;
};

} // namespace vorlix
