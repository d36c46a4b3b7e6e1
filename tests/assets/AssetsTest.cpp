// Checks the generated assets in bin/assets: the sticker atlases against the catalogue, the icons, the logo,
// the launch image and the font files.

#include "display/PixelFile.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The directory is fixed when the tests are built: the macro must expand to a string literal,
// since QStringLiteral takes nothing else.
const QString kAssets = QStringLiteral(VORLIX_ASSETS_DIR);

struct Category {
    const char* prefix;
    int count;
    // Either 1 or 2; StickerAtlasTest::atlas() takes anything but 1 as the second atlas.
    int atlasNum;
};

// The sticker catalogue: name prefix, number of stickers, the atlas that holds them.
const Category kCatalogue[] = {
    {"new", 34, 2},       {"hats", 27, 1},    {"hairstyles", 13, 1},  {"mustache", 16, 1}, {"flowers", 10, 2},
    {"love", 14, 2},      {"glasses", 14, 1}, {"nature", 13, 2},      {"bird", 9, 2},      {"weather", 9, 2},
    {"halloween", 29, 1}, {"things", 29, 1},  {"accessories", 17, 1},
};

// Pads the number to two digits, so "new" with 7 gives new_07 and with 34 gives new_34; numbering
// starts at 1.
QString stickerName(const Category& c, int k) {
    return QStringLiteral("%1_%2").arg(QLatin1String(c.prefix)).arg(k, 2, 10, QLatin1Char('0'));
}

struct Atlas {
    QString imageName;
    QImage image;
    QJsonObject regions;
};

// The map names its own picture, so the JSON has to be read first. A map that cannot be opened
// leaves a null image and no regions, on which the suite's isNull() check fails.
Atlas loadAtlas(int number) {
    Atlas atlas;
    QFile file(kAssets + QStringLiteral("/theme/stickers%1.json").arg(number));
    if (!file.open(QIODevice::ReadOnly)) return atlas;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    atlas.imageName = root.value("image").toString();
    atlas.regions = root.value("regions").toObject();
    atlas.image = display::PixelFile::read(kAssets + "/theme/" + atlas.imageName)
                      .convertToFormat(QImage::Format_ARGB32);
    return atlas;
}

// A missing name yields (-1, -1) with size 0 x 0. Such a null rectangle lies in no picture, so the
// callers' contains() checks fail instead of passing on defaults.
QRect regionRect(const QJsonObject& regions, const QString& name) {
    const QJsonObject r = regions.value(name).toObject();
    return QRect(r.value("x").toInt(-1), r.value("y").toInt(-1), r.value("w").toInt(0),
                 r.value("h").toInt(0));
}

// A file that cannot be read gives a null image of size 0 x 0, so callers assert on the size or on
// isNull() before they touch pixels.
QImage loadAsset(const QString& relative) {
    return QImage(kAssets + "/" + relative).convertToFormat(QImage::Format_ARGB32);
}

class StickerAtlasTest : public ::testing::Test {
protected:
    // Both atlases are loaded once and shared by the suite's tests, which see them through a const
    // reference and so cannot disturb one another.
    static void SetUpTestSuite() { _atlases = new Atlas[2]{loadAtlas(1), loadAtlas(2)}; }
    static void TearDownTestSuite() {
        delete[] _atlases;
        _atlases = nullptr;
    }
    static const Atlas& atlas(int number) { return _atlases[number == 1 ? 0 : 1]; }

    static Atlas* _atlases;
};

Atlas* StickerAtlasTest::_atlases = nullptr;

TEST_F(StickerAtlasTest, mapsNameTheirPictureWithinSizeLimits) {
    qint64 bytes = 0;
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(atlas(n).imageName, QStringLiteral("stickers%1.argb").arg(n));
        ASSERT_FALSE(atlas(n).image.isNull());
        EXPECT_LE(atlas(n).image.width(), 4096);
        EXPECT_LE(atlas(n).image.height(), 4096);
        bytes += qint64(atlas(n).image.width()) * atlas(n).image.height() * 4;
    }
    // One 4096 x 4096 picture at 4 bytes a pixel already takes 64 MiB, so the two atlases together
    // may not exceed what a single full-size one would.
    EXPECT_LE(bytes, 64ll * 1024 * 1024);
}

TEST_F(StickerAtlasTest, everyCatalogueNameIsARegionOfItsOwnAtlasOnly) {
    int counts[2] = {0, 0};
    for (const Category& c : kCatalogue) {
        const int other = c.atlasNum == 1 ? 2 : 1;
        counts[c.atlasNum == 1 ? 0 : 1] += c.count;
        for (int k = 1; k <= c.count; ++k) {
            const QString name = stickerName(c, k);
            EXPECT_TRUE(atlas(c.atlasNum).regions.contains(name)) << name.toStdString();
            EXPECT_FALSE(atlas(other).regions.contains(name)) << name.toStdString();
        }
    }
    EXPECT_EQ(counts[0], 145);
    EXPECT_EQ(counts[1], 89);
    // Together with the lookups above, an equal count means that the atlas holds no region the
    // catalogue does not know.
    EXPECT_EQ(atlas(1).regions.size(), counts[0]);
    EXPECT_EQ(atlas(2).regions.size(), counts[1]);
}

TEST_F(StickerAtlasTest, regionsLieInsideTheirPictureApartFromEachOther) {
    for (int n : {1, 2}) {
        const Atlas& a = atlas(n);
        std::vector<std::pair<QString, QRect>> rects;
        for (auto it = a.regions.begin(); it != a.regions.end(); ++it)
            rects.emplace_back(it.key(), regionRect(a.regions, it.key()));
        for (size_t i = 0; i < rects.size(); ++i) {
            const auto& [name, r] = rects[i];
            SCOPED_TRACE(name.toStdString());
            EXPECT_TRUE(a.image.rect().contains(r))
                << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
            // The longer side must be 224 to 288 pixels and the shorter at least 48, so 240 x 60
            // passes and 200 x 200 does not.
            EXPECT_GE(std::max(r.width(), r.height()), 224);
            EXPECT_LE(std::max(r.width(), r.height()), 288);
            EXPECT_GE(std::min(r.width(), r.height()), 48);
            // Starting at i + 1 tests each pair once. Regions that merely touch pass: QRect(0, 0,
            // 100, 100) and QRect(100, 0, 100, 100) share no pixel.
            for (size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(r.intersects(rects[j].second)) << "overlaps " << rects[j].first.toStdString();
        }
    }
}

// Trimmed: every edge of the region touches the sticker. Art: a fair share of it is opaque and coloured,
// not only the white border.
TEST_F(StickerAtlasTest, eachRegionHoldsATrimmedStickerWithArt) {
    for (int n : {1, 2}) {
        const Atlas& a = atlas(n);
        for (auto it = a.regions.begin(); it != a.regions.end(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            const QRect r = regionRect(a.regions, it.key());
            // copy() takes the whole picture for a null rectangle and pads one that sticks out
            // with transparent pixels, so the bounds must hold first.
            ASSERT_TRUE(a.image.rect().contains(r));
            const QImage s = a.image.copy(r);
            int top = 0, bottom = 0, left = 0, right = 0, art = 0;
            for (int y = 0; y < s.height(); ++y) {
                for (int x = 0; x < s.width(); ++x) {
                    const QRgb p = s.pixel(x, y);
                    if (qAlpha(p) == 0) continue;
                    // Each comparison adds 0 or 1, which counts the visible pixels on that edge; a
                    // corner pixel counts for two edges.
                    top += y == 0;
                    bottom += y == s.height() - 1;
                    left += x == 0;
                    right += x == s.width() - 1;
                    const bool white = qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235;
                    art += qAlpha(p) > 200 && !white;
                }
            }
            EXPECT_TRUE(top && bottom && left && right);
            EXPECT_GT(art, s.width() * s.height() / 10);
        }
    }
}

// The icon files, each a white glyph on transparency.
TEST(IconsTest, areWhiteGlyphsOnTransparency) {
    for (const char* name :
         {"share", "rotate_left", "rotate_right", "remove", "close", "gallery", "camera"}) {
        SCOPED_TRACE(name);
        const QImage icon = loadAsset(QStringLiteral("theme/icons/%1.png").arg(QLatin1String(name)));
        ASSERT_EQ(icon.size(), QSize(128, 128));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        int ink = 0, coloured = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb p = icon.pixel(x, y);
                // Pixels less than half opaque are ignored, whatever their colour.
                if (qAlpha(p) < 128) continue;
                ++ink;
                coloured += qRed(p) < 240 || qGreen(p) < 240 || qBlue(p) < 240;
            }
        }
        // 16384 / 50 is 327, so at least 328 ink pixels are needed; an empty icon would otherwise
        // pass the colour check below.
        EXPECT_GT(ink, 128 * 128 / 50);
        EXPECT_EQ(coloured, 0);
    }
}

TEST(BrandingTest, logoIsAWhiteWordOnTransparency) {
    const QImage logo = loadAsset("theme/logo.png");
    ASSERT_FALSE(logo.isNull());
    EXPECT_GE(logo.width(), 560);
    EXPECT_LE(logo.width(), 640);
    EXPECT_LT(logo.height(), logo.width() / 2);
    EXPECT_EQ(qAlpha(logo.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(logo.pixel(logo.width() - 1, logo.height() - 1)), 0);
    int white = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            white += logo.pixel(x, y) == 0xffffffff;
    // Only fully opaque, pure white pixels were counted, so blended edges do not help to reach the
    // tenth.
    EXPECT_GT(white, logo.width() * logo.height() / 10);
}

TEST(BrandingTest, launchImageIsOpaqueOnTheAppColour) {
    const QImage splash = loadAsset("system/splashlite.png");
    ASSERT_EQ(splash.size(), QSize(720, 1280));
    for (const QPoint corner : {QPoint(0, 0), QPoint(719, 0), QPoint(0, 1279), QPoint(719, 1279)}) {
        const QRgb p = splash.pixel(corner);
        EXPECT_EQ(qAlpha(p), 255);
        // The expected colour is (51, 54, 69) with 16 levels of slack, so red may lie between 35
        // and 67.
        EXPECT_NEAR(qRed(p), 0x33, 16);
        EXPECT_NEAR(qGreen(p), 0x36, 16);
        EXPECT_NEAR(qBlue(p), 0x45, 16);
    }
}

TEST(FontsTest, comfortaaAndItsLicenceAreShipped) {
    for (const char* file : {"Comfortaa-Regular.ttf", "Comfortaa-Bold.ttf"}) {
        SCOPED_TRACE(file);
        // addApplicationFont() returns -1 for a file it cannot load, and the family lookup needs a
        // valid id.
        const int id = QFontDatabase::addApplicationFont(kAssets + "/fonts/" + QLatin1String(file));
        ASSERT_GE(id, 0);
        EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains("Comfortaa"));
    }
    QFile licence(kAssets + "/fonts/OFL.txt");
    ASSERT_TRUE(licence.open(QIODevice::ReadOnly));
    EXPECT_TRUE(licence.readAll().contains("SIL OPEN FONT LICENSE Version 1.1"));
}

} // namespace
