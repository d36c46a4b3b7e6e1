/*
 * Checks that the sticker catalogue and the theme's two picture atlases agree. One test walks
 * every category and looks each sticker name up in the atlas that the category's number selects;
 * the other feeds the same categories to a themed drawer and compares the textures its items hold
 * with those atlas regions. Both need the theme to have finished loading, so they assert that
 * before they ask for an atlas.
 */
#include "ThemeFixture.h"

#include "common/Constants.h"
#include "views/components/itemsList/ItemsList.h"

#include <QStringList>

#include <gtest/gtest.h>

using themetest::ThemeFixture;
using vorlix::Constants;

namespace {

QString atlasName(const vorlix::VOCategories& category) {
    return category.atlasNum() == 1 ? QStringLiteral("stickers1") : QStringLiteral("stickers2");
}

// The threshold is half opacity: alpha 128 does not count, 129 does. The image is converted to
// ARGB32 first, because only then may its scan lines be read as QRgb values.
bool hasOpaquePixel(const display::Texture& texture) {
    const QImage pixels = texture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            if (qAlpha(line[x]) > 128) return true;
    }
    return false;
}

} // namespace

TEST(CatalogueAtlas, EveryStickerNameIsAPictureInTheAtlasItsCategoryNames) {
    ThemeFixture fixture;
    ASSERT_TRUE(fixture.theme->isLoaded());
    // Bad names are collected rather than failed one by one, so a single run reports all of them.
    QStringList missing, blank;
    int checked = 0;
    for (const auto& category : Constants::CATEGORIES) {
        const display::TextureAtlas atlas = fixture.theme->atlas(atlasName(*category));
        ASSERT_FALSE(atlas.isEmpty()) << atlasName(*category).toStdString();
        for (const vorlix::StickerEntry& entry : category->textureNames()) {
            ++checked;
            const display::Texture picture = atlas.getTexture(entry.name);
            if (picture.isNull() || picture.width() < 32 || picture.height() < 32)
                missing << entry.name;
            else if (!hasOpaquePixel(picture))
                blank << entry.name;
        }
    }
    // An exact count keeps the loops from passing on an empty or shortened catalogue.
    EXPECT_EQ(checked, 234);
    EXPECT_TRUE(missing.isEmpty()) << "not a region of its atlas: " << missing.join(", ").toStdString();
    EXPECT_TRUE(blank.isEmpty()) << "regions with nothing drawn: " << blank.join(", ").toStdString();
}

// The drawer, styled by the theme, takes each category's pictures from the atlas that its atlasNum picks.
TEST(CatalogueAtlas, TheDrawerFindsEveryCategoryInTheAtlasesTheThemeHandsIt) {
    ThemeFixture fixture;
    ASSERT_TRUE(fixture.theme->isLoaded());
    auto* drawer = fixture.add(std::make_unique<vorlix::ItemsList>());
    drawer->setWidth(120);
    drawer->setHeight(800);
    for (const auto& category : Constants::CATEGORIES) {
        // One drawer is refilled for each category, so items left over from the previous category
        // would show up in the size check.
        drawer->dataProvider(category->textureNames(), category->atlasNum());
        const display::TextureAtlas atlas = fixture.theme->atlas(atlasName(*category));
        ASSERT_EQ(drawer->items().size(), category->textureNames().size()) << category->title().toStdString();
        for (const auto& item : drawer->items()) {
            EXPECT_FALSE(item->imageTexture().isNull()) << item->name().toStdString();
            EXPECT_TRUE(item->imageTexture() == atlas.getTexture(item->name())) << item->name().toStdString();
        }
    }
}
