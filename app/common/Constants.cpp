/*
 * Defines the build-time settings and builds the sticker catalogue when the program loads.
 * stickers() generates the numbered names of each list, and categories() then joins the lists with
 * titles and atlas numbers into the picker's entries. Because the entries read the lists, the
 * order of the definitions matters.
 */
#include "common/Constants.h"

namespace vorlix {

namespace {

// "prefix_01" … "prefix_NN".
std::vector<StickerEntry> stickers(const QString& prefix, int count) {
    // Numbers start at 1 and are padded to two digits: stickers("hats", 27) gives "hats_01" to
    // "hats_27". A count of 0 gives an empty list, and from 100 on the number would simply grow to
    // three digits.
    std::vector<StickerEntry> list;
    for (int k = 1; k <= count; ++k)
        list.push_back({QStringLiteral("%1_%2").arg(prefix).arg(k, 2, 10, QChar('0'))});
    return list;
}

std::vector<std::shared_ptr<VOCategories>> categories() {
    struct Row {
        const char* title;
        const std::vector<StickerEntry>& list;
        int atlasNum;
    };
    // The row order sets both the picker's order and the ids, so moving a row renumbers those
    // after it. Each row only refers to its list and copies nothing.
    const Row rows[] = {
        {"new year", Constants::NEW_YEAR, 2},
        {"hats", Constants::HATS, 1},
        {"hairstyles", Constants::HAIRSTYLE, 1},
        {"mustache", Constants::MUSTACHE, 1},
        {"flowers", Constants::FLOWERS, 2},
        {"heart", Constants::LOVE, 2},
        {"glasses", Constants::GLASSES, 1},
        {"trees", Constants::TREES, 2},
        {"bird", Constants::BIRD, 2},
        {"weather", Constants::WEATHER, 2},
        {"horror", Constants::HALLOWEEN, 1},
        {"things", Constants::OTHER, 1},
        {"accessories", Constants::ACCESSORIES, 1},
    };
    std::vector<std::shared_ptr<VOCategories>> result;
    // The size before the push serves as the id: "new year" gets 0, "hats" 1 and "accessories" 12.
    for (const Row& row : rows)
        result.push_back(std::make_shared<VOCategories>(
            static_cast<double>(result.size()), QString::fromLatin1(row.title), row.list, row.atlasNum));
    return result;
}

} // namespace

// Each macro must expand to a string literal, or the build fails; a changed setting takes effect
// only after a rebuild.
const QString Constants::STORE_LINK = QStringLiteral(VORLIX_STORE_LINK);
const QString Constants::FACEBOOK_APP_ID = QStringLiteral(VORLIX_FACEBOOK_APP_ID);
const QString Constants::FACEBOOK_WEB_HOST = QStringLiteral(VORLIX_FACEBOOK_WEB_HOST);
const QString Constants::FACEBOOK_GRAPH_HOST = QStringLiteral(VORLIX_FACEBOOK_GRAPH_HOST);
const QString Constants::VKONTAKTE_APP_ID = QStringLiteral(VORLIX_VKONTAKTE_APP_ID);
const QString Constants::TWITTER_CONSUMER_KEY = QStringLiteral(VORLIX_TWITTER_CONSUMER_KEY);
const QString Constants::TWITTER_CONSUMER_SECRET = QStringLiteral(VORLIX_TWITTER_CONSUMER_SECRET);
const QString Constants::TWITTER_API_HOST = QStringLiteral(VORLIX_TWITTER_API_HOST);
const QString Constants::NETWORK_PROBE_URL = QStringLiteral(VORLIX_NETWORK_PROBE_URL);
const QString Constants::VK_OAUTH_HOST = QStringLiteral(VORLIX_VK_OAUTH_HOST);
const QString Constants::VK_API_HOST = QStringLiteral(VORLIX_VK_API_HOST);
const QString Constants::STAGING_CA = QStringLiteral(VORLIX_STAGING_CA);

// Declared in this order; CATEGORIES, below them, is built from them.
const std::vector<StickerEntry> Constants::HATS = stickers("hats", 27);
const std::vector<StickerEntry> Constants::HAIRSTYLE = stickers("hairstyles", 13);
const std::vector<StickerEntry> Constants::MUSTACHE = stickers("mustache", 16);
const std::vector<StickerEntry> Constants::LOVE = stickers("love", 14);
const std::vector<StickerEntry> Constants::FLOWERS = stickers("flowers", 10);
const std::vector<StickerEntry> Constants::GLASSES = stickers("glasses", 14);
// The prefix need not match the constant's name: TREES yields "nature_01" onward, and NEW_YEAR,
// below, "new_01" onward.
const std::vector<StickerEntry> Constants::TREES = stickers("nature", 13);
const std::vector<StickerEntry> Constants::BIRD = stickers("bird", 9);
const std::vector<StickerEntry> Constants::WEATHER = stickers("weather", 9);
const std::vector<StickerEntry> Constants::NEW_YEAR = stickers("new", 34);
const std::vector<StickerEntry> Constants::HALLOWEEN = stickers("halloween", 29);
const std::vector<StickerEntry> Constants::OTHER = stickers("things", 29);
const std::vector<StickerEntry> Constants::ACCESSORIES = stickers("accessories", 17);
// Within one source file, such objects are initialised in order of definition, whatever the
// header's order. Placed above a list, this line would read that list before it was constructed.
const std::vector<std::shared_ptr<VOCategories>> Constants::CATEGORIES = categories();

} // namespace vorlix
