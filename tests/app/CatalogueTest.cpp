/*
 * Pins down the sticker catalogue and the form of the app's settings. The catalogue is compared
 * row by row with a table written out here, then its totals are checked, so a changed name, count
 * or atlas shows up as a failure.
 */
#include "common/Constants.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace vorlix;

TEST(Catalogue, ThirteenCategoriesOf234UniqueNamesInTwoAtlases) {
    struct Row {
        QString title, prefix;
        size_t count;
        int atlas;
    };
    // The order counts: a row's index is also the id expected of its category.
    const Row rows[] = {{"new year", "new", 34, 2},
                        {"hats", "hats", 27, 1},
                        {"hairstyles", "hairstyles", 13, 1},
                        {"mustache", "mustache", 16, 1},
                        {"flowers", "flowers", 10, 2},
                        {"heart", "love", 14, 2},
                        {"glasses", "glasses", 14, 1},
                        {"trees", "nature", 13, 2},
                        {"bird", "bird", 9, 2},
                        {"weather", "weather", 9, 2},
                        {"horror", "halloween", 29, 1},
                        {"things", "things", 29, 1},
                        {"accessories", "accessories", 17, 1}};
    // Stops the test here on a wrong size, as the loop below indexes all 13.
    ASSERT_EQ(Constants::CATEGORIES.size(), 13u);
    QSet<QString> names;
    size_t inFirst = 0, inSecond = 0;
    for (size_t i = 0; i < 13; ++i) {
        const VOCategories& category = *Constants::CATEGORIES[i];
        EXPECT_EQ(category.id(), static_cast<double>(i));
        EXPECT_EQ(category.title(), rows[i].title);
        EXPECT_EQ(category.atlasNum(), rows[i].atlas);
        ASSERT_EQ(category.textureNames().size(), rows[i].count) << category.title().toStdString();
        // Names are the prefix and a number from 1, padded to two digits: the first row runs from
        // new_01 to new_34.
        for (size_t k = 0; k < rows[i].count; ++k)
            EXPECT_EQ(category.textureNames()[k].name,
                      QString("%1_%2").arg(rows[i].prefix).arg(k + 1, 2, 10, QChar('0')));
        for (const auto& entry : category.textureNames())
            names.insert(entry.name);
        (category.atlasNum() == 1 ? inFirst : inSecond) += rows[i].count;
    }
    // The set drops duplicates, so 234 also proves that no name occurs twice, across categories
    // too. The two atlases' counts, 145 and 89, add up to the same number.
    EXPECT_EQ(names.size(), 234);
    EXPECT_EQ(inFirst, 145u);
    EXPECT_EQ(inSecond, 89u);
}

// Only the form is checked: the anchored patterns demand an exact length and character set, the
// links just their scheme.
TEST(Settings, PlaceholdersHaveTheirForms) {
    EXPECT_TRUE(QRegularExpression("^\\d{15}$").match(Constants::FACEBOOK_APP_ID).hasMatch());
    EXPECT_TRUE(QRegularExpression("^\\d{7}$").match(Constants::VKONTAKTE_APP_ID).hasMatch());
    EXPECT_TRUE(QRegularExpression("^[A-Za-z0-9]{25}$").match(Constants::TWITTER_CONSUMER_KEY).hasMatch());
    EXPECT_TRUE(QRegularExpression("^[A-Za-z0-9]{50}$").match(Constants::TWITTER_CONSUMER_SECRET).hasMatch());
    EXPECT_TRUE(Constants::STORE_LINK.startsWith("https://"));
    EXPECT_TRUE(Constants::NETWORK_PROBE_URL.startsWith("http://"));
}

// A category made from a temporary list keeps a list of its own (the sanitizer build reads freed stack
// memory otherwise).
TEST(Catalogue, CategoryMadeFromATemporaryListKeepsItsOwnCopy) {
    const VOCategories category(7, QStringLiteral("temporary"),
                                {{QStringLiteral("a_01")}, {QStringLiteral("a_02")}});
    ASSERT_EQ(category.textureNames().size(), 2u);
    EXPECT_EQ(category.textureNames()[1].name, QStringLiteral("a_02"));
    // No atlas number was passed, so this is the constructor's default.
    EXPECT_EQ(category.atlasNum(), 1);
}
