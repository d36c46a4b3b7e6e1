/*
 * Checks the picture arithmetic behind a card: fitting a size or an image into a box, truncating
 * sizes, and cutting the photo's rectangle out of the displayed card. The size tests use plain
 * numbers, the image tests compare single pixels, and some results also go through the JPEG and
 * PNG encoders. The cutting tests build a real display tree on a small stage; CardRender compares
 * each cut with a slower reference that draws the whole stage first. Pixels without content are
 * expected as white with zero alpha throughout, so that a format without alpha shows them white.
 */
#include "common/Utils.h"
#include "codec/JpegEncoder.h"
#include "codec/PngEncoder.h"
#include "display/Image.h"
#include "display/OffscreenRender.h"
#include "display/Quad.h"
#include "display/Starter.h"
#include "support/ManualClock.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace vorlix;

namespace {

// Colour and alpha that change across the picture, so that any shift or resampling shows.
QImage gradient(int width, int height) {
    // Alpha runs from 120 to 255, so the gradient itself has no fully transparent pixel, and a
    // zero alpha in a result means that nothing was drawn there.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           qRgba(x * 255 / width, y * 255 / height, (x ^ y) & 255, 120 + (x + y) % 136));
    return image;
}

// Brings both sides of a comparison to unpremultiplied ARGB32, so that equal pixels have equal
// values.
QImage straight(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(Utils, ResizeKeepsTheRatioUnrounded) {
    struct Case {
        double w, h, tw, th, ew, eh;
    };
    // The smaller of the two scales wins: 300 × 200 into 100 × 100 takes 1/3, not 1/2, and the
    // height stays 66.67 without rounding.
    const Case cases[] = {{300, 200, 100, 100, 100, 100.0 * 2 / 3},
                          {200, 300, 90, 90, 60, 90},
                          {50, 50, 100, 40, 40, 40},
                          {10, 5, 100, 100, 100, 50}};
    for (const Case& c : cases) {
        const auto size = Utils::resize(c.w, c.h, c.tw, c.th);
        EXPECT_DOUBLE_EQ(size.width, c.ew) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(size.height, c.eh) << c.w << "x" << c.h;
    }
}

TEST(Utils, ResizeAcpectRationRoundsHalvesUpIntoTransparentPixels) {
    struct Case {
        int w, h;
        double box;
        QSize expected;
    };
    // The second case has the half: 333 × 1000 into 500 is scaled by 0.5 to 166.5, which becomes
    // 167. The third shows that small pictures are enlarged.
    const Case cases[] = {
        {1000, 750, 500, {500, 375}}, {333, 1000, 500, {167, 500}}, {100, 50, 400, {400, 200}}};
    for (const Case& c : cases) {
        QImage source(c.w, c.h, QImage::Format_ARGB32_Premultiplied);
        source.fill(Qt::red);
        const QImage fitted = Utils::resizeAcpectRation(source, c.box, c.box);
        EXPECT_EQ(fitted.size(), c.expected);
        EXPECT_TRUE(fitted.hasAlphaChannel());
        EXPECT_EQ(fitted.pixelColor(fitted.width() / 2, fitted.height() / 2), QColor(Qt::red));
    }
}

TEST(Utils, ResizeAcpectRationLeavesTransparentWhiteThatAJpegShowsWhite) {
    QImage source(100, 50, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::transparent);
    // The temporary painter is destroyed at the end of the statement, so painting is finished
    // before the image is read.
    QPainter(&source).fillRect(0, 0, 50, 50, Qt::red); // the right half stays transparent
    const QImage fitted = Utils::resizeAcpectRation(source, 250, 250);
    ASSERT_EQ(fitted.size(), QSize(250, 125));
    EXPECT_EQ(fitted.format(), QImage::Format_ARGB32);
    // The scale is 2.5, so column 180 comes from source column 72, in the transparent half, and
    // column 40 from column 16, in the red half.
    EXPECT_EQ(fitted.pixel(180, 50), 0x00FFFFFFu);
    EXPECT_EQ(fitted.pixelColor(40, 50), QColor(Qt::red));

    support::ManualClock clock;
    const QImage jpeg = QImage::fromData(codec::JpegEncoder(100, clock).encode(fitted), "JPEG");
    // JPEG has no alpha and is lossy: the colour beneath the transparency shows, and the limits
    // leave room for coding error. The PNG below must match exactly.
    EXPECT_GT(jpeg.pixelColor(180, 50).lightness(), 250);
    EXPECT_LT(jpeg.pixelColor(40, 50).green(), 10);
    const QImage png = QImage::fromData(codec::PngEncoder(clock).encode(fitted), "PNG");
    EXPECT_EQ(straight(png).pixel(180, 50), 0x00FFFFFFu);
    EXPECT_EQ(png.pixelColor(40, 50), QColor(Qt::red));
}

TEST(Utils, ResizeAcpectRationKeepsAThinPictureAtLeastOnePixelAcross) {
    for (const QSize size : {QSize(4000, 1), QSize(1, 4000), QSize(4000, 3)}) {
        QImage source(size, QImage::Format_ARGB32_Premultiplied);
        source.fill(Qt::blue);
        const QImage fitted = Utils::resizeAcpectRation(source, 520, 1000);
        SCOPED_TRACE(size.width());
        // 4000 × 1 into 520 × 1000 is scaled by 0.13, and a height of 0.13 would round to 0, an
        // empty image; the short side is therefore held at 1. The same goes for 4000 × 3, with
        // 0.39.
        const QSize expected = size.width() > size.height() ? QSize(520, 1) : QSize(1, 1000);
        ASSERT_EQ(fitted.size(), expected);
        EXPECT_EQ(fitted.pixelColor(0, 0), QColor(Qt::blue)); // a strip that shows
        EXPECT_EQ(fitted.pixelColor(expected.width() - 1, expected.height() - 1), QColor(Qt::blue));
    }
}

TEST(Utils, TruncWholeTakesFloatingPointErrorAsTheWholeNumber) {
    // Being about 1e-13 short of 692 counts as floating-point error and gives 692, while 691.9999,
    // which is 1e-4 short, is truncated to 691. The tolerance must stay between the two.
    EXPECT_EQ(Utils::truncWhole(691.99999999999989), 692);
    EXPECT_EQ(Utils::truncWhole(111.99999999999999 / 2), 56);
    EXPECT_EQ(Utils::truncWhole(692.0000000001), 692);
    EXPECT_EQ(Utils::truncWhole(375.6), 375);
    EXPECT_EQ(Utils::truncWhole(691.9999), 691);
    EXPECT_EQ(Utils::truncWhole(0.692), 0);
}

TEST(Utils, AngleInRadians) {
    EXPECT_DOUBLE_EQ(Utils::angleInRadians(90), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(Utils::angleInRadians(-90), -std::numbers::pi / 2);
}

TEST(Utils, CopyAsBitmapDataCutsTheCentredRectangleOffTheStage) {
    support::ManualClock clock;
    runtime::NativeStage nativeStage({{200, 100}, false});
    display::Starter starter([] { return std::make_unique<display::Sprite>(); }, nativeStage, clock);
    starter.start();
    auto* root = static_cast<display::Sprite*>(starter.root());
    auto card = root->addChild(std::make_unique<display::Sprite>());
    auto photo = card->addChild(std::make_unique<display::Quad>(375.6, 50, Qt::green));
    // With the pivot at half the size, setPosition places the photo's centre, which
    // copyAsBitmapData and the sums below rely on.
    photo->setPivot(375.6 / 2, 25);
    photo->setPosition(150, 50); // reaches past the stage's right edge

    EXPECT_TRUE(Utils::copyAsBitmapData(nullptr, photo).isNull());
    const QImage cut = Utils::copyAsBitmapData(card, photo);
    // The width of 375.6 is truncated, not rounded, to 375.
    EXPECT_EQ(cut.size(), QSize(375, 50));
    // The cut starts at round(150 − 187.8) = −38: the stage begins at column 38 of the result.
    EXPECT_EQ(cut.pixelColor(37, 25).alpha(), 0);
    EXPECT_EQ(cut.pixelColor(40, 25), QColor(Qt::green));
    // The stage is 200 wide and begins at column 38, so it ends before column 238.
    EXPECT_EQ(cut.pixelColor(250, 25).alpha(), 0); // past the stage's right edge
}

namespace {

// A card of turned, scaled, half-transparent pictures and quads on a 300 × 200 stage.
class CardRender : public ::testing::TestWithParam<QPointF> {
protected:
    CardRender() {
        starter.start();
        root = static_cast<display::Sprite*>(starter.root());
        card = root->addChild(std::make_unique<display::Sprite>());
        photo = card->addChild(std::make_unique<display::Image>(display::Texture(gradient(180, 130))));
        photo->setTextureSmoothing(display::TextureSmoothing::Trilinear);
        photo->setPivot(90, 65);
        // The quarter turn swaps the sides, so the 180 × 130 picture stands upright and its bounds
        // differ from its texture size.
        photo->setRotation(std::numbers::pi / 2);
        photo->setScale(1.37);
        const display::Texture sticker(gradient(64, 48));
        // Each sticker has its own angle, scale (0.6 to 1.5) and alpha (0.5 to 0.95), so an error
        // in transformation, smoothing or blending order changes pixels.
        for (int i = 0; i < 4; ++i) {
            auto* s = card->addChild(std::make_unique<display::Image>(sticker));
            s->setTextureSmoothing(display::TextureSmoothing::Trilinear);
            s->setPivot(32, 24);
            s->setRotation(0.4 + i);
            s->setScale(0.6 + 0.3 * i);
            s->setAlpha(0.5 + 0.15 * i);
        }
        auto* quad = card->addChild(std::make_unique<display::Quad>(40.5, 30.25, QColor(10, 200, 30, 150)));
        quad->setRotation(0.3);
    }

    // Moves the photo's centre, the stickers and the quad with it: stickers across the card's edges.
    void placeAt(QPointF centre) {
        // The photo is child 0, so the loop starts at 1. The offsets run from (−85.3, −38.3) for
        // the first sticker to (114.7, 128.5) for the quad, whose position lies beyond the photo's
        // half width of 89.
        photo->setPosition(centre.x(), centre.y());
        for (int i = 1; i < card->numChildren(); ++i)
            card->getChildAt(i)->setPosition(centre.x() - 135.3 + 50 * i, centre.y() - 80 + 41.7 * i);
    }

    // The card as it was once made: the whole stage drawn, then the photo's rectangle cut out of it.
    QImage fullStageThenCut() const {
        const QImage full = display::drawToImage(*card, root->transformationMatrix(), QSize(300, 200));
        const QRectF b = photo->bounds(card);
        // Adding 0.5 and taking the floor rounds halves up for negative corners too, where a bare
        // cast to int would round towards zero.
        const QPoint corner(int(std::floor(photo->x() - b.width() / 2 + 0.5)),
                            int(std::floor(photo->y() - b.height() / 2 + 0.5)));
        // QImage::copy fills whatever lies outside the source with zero pixels, not transparent
        // white, so this reference holds just for the part on the stage.
        return full.copy(QRect(corner, QSize(int(b.width()), int(b.height()))));
    }

    support::ManualClock clock;
    runtime::NativeStage nativeStage{runtime::NativeStage::Options{{300, 200}, false}};
    // Declared after the clock and the native stage because it is built from both; members are
    // destroyed in reverse order, so it also goes first.
    display::Starter starter{[] { return std::make_unique<display::Sprite>(); }, nativeStage, clock};
    // These three point into the display tree, which owns the objects: addChild takes each one
    // over as a unique_ptr.
    display::Sprite* root = nullptr;
    display::Sprite* card = nullptr;
    display::Image* photo = nullptr;
};

} // namespace

TEST_P(CardRender, HoldsThePixelsOfTheWholeStageCutAndWhiteTransparencyPastTheStage) {
    placeAt(GetParam());
    const QImage reference = straight(fullStageThenCut());
    const QImage cut = Utils::copyAsBitmapData(card, photo);
    ASSERT_EQ(cut.size(), reference.size());
    ASSERT_EQ(cut.size(), QSize(178, 246)); // 130 × 1.37 = 178.1 by 180 × 1.37 = 246.6
    const QImage pixels = straight(cut);
    const QRectF b = photo->bounds(card);
    // For a centre at (40, 50) this is (−49, −73): 40 − 89.05 + 0.5 = −48.55 and 50 − 123.3 + 0.5
    // = −72.8, each taken down to the floor. The first 49 columns and 73 rows are then off the
    // stage.
    const QPoint corner(int(std::floor(photo->x() - b.width() / 2 + 0.5)),
                        int(std::floor(photo->y() - b.height() / 2 + 0.5)));
    int onStage = 0, differ = 0;
    for (int y = 0; y < cut.height(); ++y)
        for (int x = 0; x < cut.width(); ++x)
            if (QRect(0, 0, 300, 200).contains(corner + QPoint(x, y)) &&
                pixels.pixel(x, y) != reference.pixel(x, y)) {
                // Prints the first ten differences and counts the rest, which shows the pattern of
                // a mismatch; the second pass stops at its first one.
                if (differ++ < 10)
                    ADD_FAILURE() << x << "," << y << " " << std::hex << pixels.pixel(x, y) << " "
                                  << reference.pixel(x, y);
            }
    EXPECT_EQ(differ, 0);
    for (int y = 0; y < cut.height(); ++y)
        for (int x = 0; x < cut.width(); ++x) {
            if (QRect(0, 0, 300, 200).contains(corner + QPoint(x, y))) {
                ++onStage;
                ASSERT_EQ(pixels.pixel(x, y), reference.pixel(x, y)) << x << "," << y;
            } else {
                ASSERT_EQ(pixels.pixel(x, y), 0x00FFFFFFu) << x << "," << y;
            }
        }
    // Guards against a placement wholly off the stage, where no pixel would be compared with the
    // reference.
    EXPECT_GT(onStage, 0);
}

// Inside the stage; past its top left corner; past its right and bottom edges.
INSTANTIATE_TEST_SUITE_P(Utils, CardRender,
                         ::testing::Values(QPointF(150, 100), QPointF(150, 130), QPointF(40, 50),
                                           QPointF(260.5, 170.25)));

// Runs once without a parameter, so it must not call GetParam() and passes its own points to
// placeAt.
TEST_F(CardRender, NoUsableSizeGivesNoCardAndNoFault) {
    photo->setScale(std::numeric_limits<double>::infinity());
    EXPECT_TRUE(Utils::copyAsBitmapData(card, photo).isNull());
    photo->setScale(0);
    EXPECT_TRUE(Utils::copyAsBitmapData(card, photo).isNull());
    photo->setScale(1e-3); // a photo thinner than a pixel still makes a card of one pixel
    placeAt({150, 100});
    EXPECT_EQ(Utils::copyAsBitmapData(card, photo).size(), QSize(1, 1));
    photo->setScale(1);
    // Such a position does not fit into an int, so fullStageThenCut, which casts the corner,
    // cannot serve as reference here. The size still follows from the photo alone: 130 × 180 after
    // the quarter turn at scale 1.
    placeAt({1e12, -1e12}); // far off the stage: all transparent
    const QImage far = Utils::copyAsBitmapData(card, photo);
    ASSERT_EQ(far.size(), QSize(130, 180));
    EXPECT_EQ(far.pixel(0, 0), 0x00FFFFFFu);
}
