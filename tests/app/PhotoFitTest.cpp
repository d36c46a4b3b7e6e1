// The photo as the editor places it: loaded reduced for its box, then fitted, it comes out as a full decode
// fitted into the same box: the same size, the same pixels within rounding.
#include "common/Utils.h"
#include "runtime/QtImageLoader.h"
#include "support/TestPictures.h"
#include "support/WaitFor.h"

#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

using namespace vorlix;

namespace {

// Returns null, with a failure recorded, if the loader does not complete in time; the caller's
// ASSERT_NE then ends the test before the bitmap is used.
std::shared_ptr<runtime::Bitmap> load(const QByteArray& bytes, QSizeF box) {
    runtime::QtImageLoader loader;
    std::shared_ptr<runtime::Bitmap> bitmap;
    auto done = loader.onComplete([&](std::shared_ptr<runtime::Bitmap> b) { bitmap = std::move(b); });
    loader.loadPromise(runtime::MediaPromise::fromBytes(bytes), box);
    EXPECT_TRUE(support::waitFor([&] { return bitmap != nullptr; }));
    return bitmap;
}

} // namespace

TEST(PhotoFit, AReducedLoadFitsLikeAFullDecode) {
    struct Case {
        QSize stored;
        int orientation;
        QSizeF box;
    };
    // Orientations 5 to 8 swap the sides. The first case is upright at 3024 × 4032, so its width
    // limits the fit: 518 / 3024 gives 518 × 690.67, rounded to 691. The 640 × 480 case has a box
    // larger than the picture and is enlarged.
    const Case cases[] = {
        {{4032, 3024}, 6, {518, 691}}, {{4032, 3024}, 1, {1036, 1500}}, {{4031, 3023}, 1, {517, 700}},
        {{3000, 4000}, 8, {345, 460}}, {{1001, 777}, 3, {100, 100}},    {{2999, 1999}, 5, {1036, 1500}},
        {{333, 1000}, 7, {50, 50}},    {{8000, 600}, 1, {540, 960}},    {{640, 480}, 2, {1036, 1500}},
        {{1537, 2049}, 4, {191, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.stored.width() << "x" << c.stored.height() << " o" << c.orientation << " into "
                     << c.box.width() << "x" << c.box.height());
        const QByteArray jpeg =
            support::withExifOrientation(support::encodeJpeg(support::photoLike(c.stored)), c.orientation);
        const auto bitmap = load(jpeg, c.box);
        ASSERT_NE(bitmap, nullptr);
        const QImage full = support::decodedByQt(jpeg);
        // Even when loaded for a small box, the bitmap reports the upright size of the full
        // decode, so code that works out ratios from it sees the real picture.
        EXPECT_EQ(QSize(bitmap->width(), bitmap->height()), full.size());

        const QImage reduced = Utils::resizeAcpectRation(*bitmap, c.box.width(), c.box.height());
        const QImage expected = Utils::resizeAcpectRation(full, c.box.width(), c.box.height());
        // Must hold before the pixels are compared one against one.
        ASSERT_EQ(reduced.size(), expected.size());
        const support::Difference d = support::difference(reduced, expected);
        // The mean catches a slight drift over the whole picture, the maximum a single spot that
        // is far off.
        EXPECT_LE(d.mean, 1.0);
        EXPECT_LE(d.max, 8);
    }
}
