// The photo decoder on its own: reduction for the fit box, orientation, limits on size, memory and time,
// and what counts as broken data.
#include "runtime/internal/PictureDecoder.h"
#include "runtime/internal/JpegReader.h"
#include "support/MemoryPeak.h"
#include "support/TestPictures.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>

#include <gtest/gtest.h>

using namespace runtime;
using Outcome = DecodedPicture::Outcome;

namespace {

// 200 MiB, or 209,715,200 bytes: the most that decoding one picture may add at its peak.
constexpr qint64 budget = qint64(200) << 20;

QByteArray encodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

// The JPEG up to and including its scan header: every table, no image data.
QByteArray headersOnly(const QByteArray& jpeg) {
    // FF DA opens the scan header. The two bytes after it hold its length, high byte first, and
    // count themselves but not the marker. A three-component baseline header has length 12, so 14
    // bytes are kept from the marker on.
    const qsizetype sos = jpeg.indexOf("\xFF\xDA");
    return jpeg.left(sos + 2 + (uchar(jpeg[sos + 2]) << 8 | uchar(jpeg[sos + 3])));
}

// Asks the decode to stop once it has read its first chunk.
class StoppingBuffer : public QBuffer {
public:
    // Keeps a pointer to the data and a reference to the stop source, so both must outlive the
    // buffer.
    StoppingBuffer(QByteArray* data, std::stop_source& stop)
        : QBuffer(data)
        , _stop(stop) {}
    int reads = 0;

protected:
    qint64 readData(char* data, qint64 size) override {
        if (++reads == 2) _stop.request_stop();
        // The read that asks for the stop still delivers its bytes, so the decoder has to notice
        // the request itself rather than run into a read error. The cap of 4096 bytes spreads the
        // data over many reads.
        return QBuffer::readData(data, std::min<qint64>(size, 4096));
    }

private:
    std::stop_source& _stop;
};

} // namespace

TEST(PictureDecoder, BrokenOrOverclaimingDataFailsQuicklyAndSmall) {
    const QByteArray jpeg = support::encodeJpeg(support::photoLike({640, 480}));
    const QByteArray progressive = support::encodeJpeg(support::photoLike({64, 48}), true);
    const QByteArray png = encodePng(support::photoLike({200, 150}));
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Two kinds of failure are mixed here: data that ends too early, and headers whose claimed
    // size has no matching data. 65500 x 65500 is about 4.3 thousand million pixels, some 16 GiB
    // at four bytes each, so such a claim must be turned down before memory is set aside for it.
    const Case cases[] = {
        {"JPEG cut at 40 %", jpeg.left(jpeg.size() * 4 / 10)},
        {"JPEG cut, then an end marker", jpeg.left(jpeg.size() / 2) + "\xFF\xD9"},
        {"JPEG headers without image data", headersOnly(jpeg)},
        {"headers claiming 65500 x 65500", support::withClaimedSize(headersOnly(jpeg), {65500, 65500})},
        {"progressive claiming 20000 x 20000", support::withClaimedSize(progressive, {20000, 20000})},
        {"progressive whose coefficients exceed the budget",
         support::withClaimedSize(progressive, {17000, 17000})},
        {"progressive cut short", progressive.left(progressive.size() / 2)},
        {"PNG cut short", png.left(png.size() * 6 / 10)},
        {"PNG claiming 30000 x 30000", support::withClaimedPngSize(png, {30000, 30000})},
        {"PNG claiming 17000 x 17000", support::withClaimedPngSize(png, {17000, 17000})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodedPicture picture;
        const qint64 peak = support::peakMemoryDuring(
            [&] { picture = PictureDecoder::decodeBytes(c.bytes, QSizeF(540, 960), {}); });
        EXPECT_EQ(picture.outcome, Outcome::Undecodable);
        EXPECT_TRUE(picture.image.isNull());
        // 64 MiB is far below the general budget, which shows that failure comes before any large
        // allocation.
        EXPECT_LT(peak, qint64(64) << 20);
    }
}

TEST(PictureDecoder, RecoverableJpegWarningsStillLoad) {
    const QByteArray jpeg = support::encodeJpeg(support::photoLike({320, 240}));
    QByteArray extraneous = jpeg;
    // The bytes go in just ahead of the final FF D9. None of them is FF, so they cannot be taken
    // for a marker.
    extraneous.insert(extraneous.lastIndexOf("\xFF\xD9"), "\x12\x34\x56");
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"extraneous bytes before the end marker", extraneous},
        {"no end marker", jpeg.left(jpeg.size() - 2)},
        {"trailing data after the end", jpeg + QByteArray(100, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedPicture picture = PictureDecoder::decodeBytes(c.bytes, {}, {});
        ASSERT_EQ(picture.outcome, Outcome::Decoded);
        EXPECT_EQ(picture.image.size(), QSize(320, 240));
        // The reference is the undamaged JPEG decoded by Qt; a difference of 2 leaves room for
        // rounding between decoders.
        EXPECT_LE(support::difference(picture.image, support::decodedByQt(jpeg)).max, 2);
    }
}

TEST(PictureDecoder, LargePicturesLoadReducedWithinTheBudget) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QSizeF box;
        QSize pixels;
        QSize size;
    };
    // Here pixels is the size of the decoded image and size that of the original. The JPEG is
    // nearly 200 million pixels and comes out at 1/8, 16320 / 8 = 2040. At four bytes a pixel a
    // full 11000 x 11000 image would take 484,000,000 bytes, over the budget, while 4096 x 4096
    // takes 64 MiB. The PNGs stop at that side length even though the box is much smaller.
    const Case cases[] = {
        {"200-megapixel baseline JPEG",
         support::bandedJpeg({16320, 12240}),
         {360, 640},
         {2040, 1530},
         {16320, 12240}},
        {"11000 x 11000 grey PNG",
         support::tiledPng({11000, 11000}, false),
         {360, 640},
         {4096, 4096},
         {11000, 11000}},
        {"11000 x 11000 palette PNG",
         support::tiledPng({11000, 11000}, true),
         {360, 640},
         {4096, 4096},
         {11000, 11000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodedPicture picture;
        const qint64 peak =
            support::peakMemoryDuring([&] { picture = PictureDecoder::decodeBytes(c.bytes, c.box, {}); });
        ASSERT_EQ(picture.outcome, Outcome::Decoded);
        EXPECT_EQ(picture.image.size(), c.pixels);
        EXPECT_EQ(picture.size, c.size);
        EXPECT_LT(peak, budget);
    }
    // The palette's tiles come through averaged only at their edges.
    const DecodedPicture palette = PictureDecoder::decodeBytes(cases[2].bytes, {}, {});
    // The scale is 11000 / 4096, about 2.69, so x = 100 and x = 500 stand for source columns near
    // 268 and 1342. Both points lie inside a tile, where averaging equal colours changes nothing.
    EXPECT_EQ(palette.image.pixel(100, 100), qRgb(200, 40, 40));
    EXPECT_EQ(palette.image.pixel(500, 100), qRgb(40, 200, 40));
}

TEST(PictureDecoder, JpegIsReducedWhileStayingTwiceItsFit) {
    struct Case {
        QSize stored;
        int orientation;
        QSizeF box;
        QSize pixels;
    };
    // The strongest reduction that still leaves twice the fitted size wins. In the first row the
    // fit is 540 x 720, so 1080 x 1440 is needed: 1/2 gives 1512 x 2016, but 1/4 gives only 756 x
    // 1008. In the third row 2160 x 1620 is needed and 1/2 gives 2016 x 1512, so nothing is
    // reduced. In the last row 1/8 gives 5000 x 12, and scaling that to 4096 wide leaves 9.83
    // rows, cut to 9.
    const Case cases[] = {
        {{4032, 3024}, 6, {540, 960}, {1512, 2016}},   // fitted 540 x 720: 1/2
        {{4032, 3024}, 6, {360, 640}, {756, 1008}},    // fitted 360 x 480: 1/4
        {{4032, 3024}, 1, {1080, 1920}, {4032, 3024}}, // fitted 1080 x 810: none
        {{4001, 3001}, 1, {100, 100}, {500, 375}},     // fitted 100 x 75: 1/8, whole pixels only
        {{1000, 800}, 8, {}, {800, 1000}},             // no box: no reduction
        {{9000, 600}, 1, {}, {2250, 150}},             // 1/4: the first within maxSide
        {{40000, 100}, 1, {}, {4096, 9}},              // past 1/8: reduced further row by row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.stored.width() << "x" << c.stored.height() << " o" << c.orientation << " into "
                     << c.box.width() << "x" << c.box.height());
        const QByteArray jpeg =
            support::withExifOrientation(support::bandedJpeg(c.stored, 50), c.orientation);
        const DecodedPicture picture = PictureDecoder::decodeBytes(jpeg, c.box, {});
        ASSERT_EQ(picture.outcome, Outcome::Decoded);
        EXPECT_EQ(picture.image.size(), c.pixels);
        // Orientations 5 to 8 swap width and height, so the stored size is transposed before it is
        // compared.
        const QSize upright = c.orientation >= 5 ? c.stored.transposed() : c.stored;
        EXPECT_EQ(picture.size, upright);
        const QSize fitted = DecodedPicture::fitted(upright, c.box);
        // Twice the fit is asked for only as far as the picture has that many pixels; it is not
        // expected to be enlarged.
        EXPECT_GE(picture.image.width(), std::min(2 * fitted.width(), upright.width()));
        EXPECT_GE(picture.image.height(), std::min(2 * fitted.height(), upright.height()));
    }
}

TEST(PictureDecoder, EveryExifOrientationComesUprightAsQtTurnsIt) {
    // Width and height differ, so a turn that forgets to swap them already fails the size check.
    const QByteArray jpeg = support::encodeJpeg(support::photoLike({96, 64}));
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const QByteArray turned = support::withExifOrientation(jpeg, orientation);
        const DecodedPicture picture = PictureDecoder::decodeBytes(turned, {}, {});
        ASSERT_EQ(picture.outcome, Outcome::Decoded);
        const QImage expected = support::decodedByQt(turned);
        ASSERT_EQ(picture.image.size(), expected.size());
        EXPECT_LE(support::difference(picture.image, expected).max, 2);
    }
}

TEST(PictureDecoder, ExifOrientationIsReadOnlyWithinTheSegment) {
    // Skips the two-byte start marker, then the segment's marker and length, two bytes each,
    // leaving just the payload that the reader expects.
    const QByteArray good = support::withExifOrientation(QByteArray("\xFF\xD8", 2), 6).mid(6);
    EXPECT_EQ(
        JpegReader::exifOrientation(reinterpret_cast<const uchar*>(good.constData()), size_t(good.size())),
        6);
    // Tries each shorter length from 0 up to five bytes less than the whole. A cut payload has to
    // give 0, meaning no orientation, instead of a value read from beyond its end.
    for (qsizetype cut = 0; cut < good.size() - 4; ++cut) {
        const QByteArray part = good.left(cut);
        EXPECT_EQ(JpegReader::exifOrientation(reinterpret_cast<const uchar*>(part.constData()), size_t(cut)),
                  0)
            << cut;
    }
}

TEST(PictureDecoder, AStopRequestEndsTheDecode) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"baseline JPEG", support::encodeJpeg(support::photoLike({1200, 900}))},
        {"progressive JPEG", support::encodeJpeg(support::photoLike({1200, 900}), true)},
        {"PNG", encodePng(support::photoLike({600, 400}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray data = c.bytes;
        // Both the data copy and the stop source are declared before the buffer that refers to
        // them, so they outlive it.
        std::stop_source stop;
        StoppingBuffer buffer(&data, stop);
        buffer.open(QIODevice::ReadOnly);
        const DecodedPicture picture = PictureDecoder::decode(buffer, {}, stop.get_token());
        // A stopped decode also has incomplete data, but it must be reported as cancelled and not
        // as undecodable.
        EXPECT_EQ(picture.outcome, Outcome::Cancelled);
        EXPECT_LT(buffer.pos(), data.size() / 2) << "it stopped reading";
    }
}

// The seeds of the fuzzer all decode; every input it once found failing (too slow, too much memory) now
// decodes or fails cleanly within the budget.
TEST(PictureDecoder, FuzzFixtures) {
    for (const char* folder : {"seeds", "found"}) {
        const QDir dir(QStringLiteral(VORLIX_FUZZ_DIR "/") + QLatin1String(folder));
        for (const QString& name : dir.entryList(QDir::Files)) {
            SCOPED_TRACE(qPrintable(dir.filePath(name)));
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            // Each file is decoded twice, once for a phone-sized box and once with no box, since
            // the two can take different reductions.
            for (const QSizeF box : {QSizeF(360, 640), QSizeF()}) {
                DecodedPicture picture;
                const qint64 peak =
                    support::peakMemoryDuring([&] { picture = PictureDecoder::decodeBytes(bytes, box, {}); });
                EXPECT_LT(peak, budget);
                // Files in the other folder may decode or fail; for them the memory limit is what
                // counts.
                if (QLatin1String(folder) == QLatin1String("seeds")) {
                    EXPECT_EQ(picture.outcome, Outcome::Decoded);
                }
                // Without a decoded image there is no format or side length to check.
                if (picture.outcome != Outcome::Decoded) continue;
                EXPECT_EQ(picture.image.format(), QImage::Format_ARGB32_Premultiplied);
                EXPECT_LE(std::max(picture.image.width(), picture.image.height()), DecodedPicture::maxSide);
            }
        }
    }
}
