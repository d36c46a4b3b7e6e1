/*
 * Checks what the theme does to controls once its pictures have loaded, and when they cannot be
 * loaded. The tests build a fixture on a chosen screen size or asset path, add controls with a
 * style name, and read back the skin, the size or the drawn pixels. The startup tests look at the
 * completion event and the loaded pictures, and the last test examines the painter's chevrons
 * without a theme.
 */
#include "ThemeFixture.h"

#include "common/Constants.h"
#include "display/OffscreenRender.h"
#include "theme/SkinPainter.h"
#include "ui/Button.h"
#include "ui/List.h"
#include "ui/ListCollection.h"

#include <QColor>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

using themetest::ThemeFixture;
using vorlix::Constants;

namespace {

const QStringList buttonStyles{
    Constants::BUTTON_CLOSE,        Constants::BUTTON_CLOSE_RED, Constants::BUTTON_ROTATE_LEFT,
    Constants::BUTTON_ROTATE_RIGHT, Constants::BUTTON_SAVE,      Constants::BUTTON_SHARE,
    Constants::BUTTON_CATEGORIES,   Constants::BUTTON_POPUP,     Constants::BUTTON_CHOOSE_PHOTO,
    Constants::BUTTON_SNAP_PHOTO,   Constants::BUTTON_COLLAPSE,  Constants::BUTTON_SHARE_POPUP,
};
// These are also in buttonStyles, which matters because the square check looks their sizes up in a
// map filled from that list.
const QStringList iconButtons{Constants::BUTTON_SHARE, Constants::BUTTON_ROTATE_LEFT,
                              Constants::BUTTON_ROTATE_RIGHT, Constants::BUTTON_CLOSE,
                              Constants::BUTTON_CLOSE_RED};

// The size of an unlabelled button of each style, as the theme skins it on a screen of that size.
std::map<QString, QSizeF> buttonSizes(QSize screen) {
    // The fixture and its buttons go away on return, so the sizes are copied out as plain values.
    // Each call starts a fresh theme for its own screen.
    ThemeFixture fixture(screen);
    std::map<QString, QSizeF> sizes;
    for (const QString& style : buttonStyles) {
        auto button = std::make_unique<ui::Button>();
        button->setStyleName(style);
        auto* shown = fixture.add(std::move(button));
        EXPECT_NE(shown->defaultSkin(), nullptr) << style.toStdString();
        sizes[style] = QSizeF(shown->width(), shown->height());
    }
    return sizes;
}

} // namespace

TEST(ThemeStartup, CompletesOnceWithTheLogoTheIconsAndBothAtlases) {
    ThemeFixture fixture;
    // The fixture stops running frames as soon as the theme is loaded. These extra frames give a
    // second completion event the chance to arrive and be counted.
    fixture.clock.advanceFrames(5);
    EXPECT_EQ(fixture.completes, 1);
    EXPECT_FALSE(fixture.theme->isLoading());
    for (const char* name :
         {"logo", "share", "rotate_left", "rotate_right", "remove", "close", "gallery", "camera"})
        EXPECT_FALSE(fixture.theme->texture(name).isNull()) << name;
    EXPECT_EQ(fixture.theme->atlas("stickers1").names().size(), 145);
    EXPECT_EQ(fixture.theme->atlas("stickers2").names().size(), 89);
}

TEST(ThemeStartup, UnreadableAssetsStillCompleteAndSkinEveryButton) {
    // The completion count must be 1 here too: a failed load leaves null textures and empty
    // atlases, but still ends the loading.
    ThemeFixture fixture({540, 960}, QStringLiteral("/nonexistent-assets/"));
    EXPECT_EQ(fixture.completes, 1);
    EXPECT_TRUE(fixture.theme->texture("logo").isNull());
    EXPECT_TRUE(fixture.theme->atlas("stickers1").isEmpty());
    for (const QString& style : buttonStyles) {
        auto button = std::make_unique<ui::Button>();
        button->setStyleName(style);
        auto* shown = fixture.add(std::move(button));
        EXPECT_NE(shown->defaultSkin(), nullptr) << style.toStdString();
        EXPECT_GT(shown->width(), 0) << style.toStdString();
    }
}

// Skins are drawn for the device: twice the size on a 1080-wide screen; icon buttons stay square.
TEST(ThemeStyles, ButtonSkinsFollowTheScreenWidthAndIconButtonsStaySquare) {
    const auto small = buttonSizes({540, 960});
    const auto large = buttonSizes({1080, 1920});
    for (const QString& style : buttonStyles) {
        const QSizeF s = small.at(style), l = large.at(style);
        EXPECT_GT(s.width() * s.height(), 0) << style.toStdString();
        // Two pixels of slack allow for rounding at either size: a button 45 wide on the small
        // screen may be 88 to 92 wide on the large one.
        EXPECT_NEAR(l.width(), 2 * s.width(), 2) << style.toStdString();
        EXPECT_NEAR(l.height(), 2 * s.height(), 2) << style.toStdString();
    }
    for (const QString& style : iconButtons)
        EXPECT_EQ(large.at(style).width(), large.at(style).height()) << style.toStdString();
}

// The theme's rows show white text: what lies under an unselected row must be dark.
TEST(ThemeStyles, ListRowsAreDarkUnderTheirLightText) {
    ThemeFixture fixture;
    auto list = std::make_unique<ui::List>();
    list->setDataProvider(ui::ListCollection::from(std::vector<QString>{"hats", "bird"}));
    list->setSize(300, 300);
    auto* shown = fixture.add(std::move(list));
    // Selecting the second row leaves the first one unselected, which is the state whose
    // background is sampled below.
    shown->setSelectedIndex(1);
    shown->validate();
    const QImage picture = display::drawToImage(*shown, QTransform(), QSize(300, 300));
    // Left of the centred text, in the middle of the first row.
    const ui::Control* row = shown->itemRendererAt(0);
    ASSERT_NE(row, nullptr);
    // The row's y is used directly as a picture coordinate, which works because the list is drawn
    // with an identity transform and has not been scrolled.
    const QColor under = picture.pixelColor(40, static_cast<int>(row->y() + row->height() / 2));
    // Opacity is checked first, since a transparent pixel could also read as dark.
    EXPECT_GT(under.alpha(), 200);
    EXPECT_LT(under.lightnessF(), 0.5) << under.name().toStdString();
}

// A chevron pointing left is narrow at its left tip and spans its full height at its right arms.
TEST(ThemeStyles, ChevronsPointTheirWay) {
    // Counts the rows that have at least one pixel of alpha 128 or more in columns fromX up to,
    // but not including, toX. Each row adds one at most, however many of its pixels are inked.
    const auto inkRows = [](const QImage& image, int fromX, int toX) {
        int rows = 0;
        for (int y = 0; y < image.height(); ++y) {
            bool ink = false;
            for (int x = fromX; x < toX && !ink; ++x)
                ink = qAlpha(image.pixel(x, y)) >= 128;
            rows += ink;
        }
        return rows;
    };
    const auto tipIsLeft = [&](const QImage& arrow) {
        // Compares the outer quarters of the picture: in one 20 pixels wide, columns 0 to 4
        // against columns 15 to 19. The side with fewer inked rows is the tip.
        const int band = arrow.width() / 4;
        return inkRows(arrow, 0, band) < inkRows(arrow, arrow.width() - band, arrow.width());
    };
    EXPECT_TRUE(tipIsLeft(vorlix::SkinPainter::chevron({20, 60}, true).toImage()));
    EXPECT_FALSE(tipIsLeft(vorlix::SkinPainter::chevron({20, 60}, false).toImage()));
}
