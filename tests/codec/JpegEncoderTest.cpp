#include "FakeStopwatch.h"
#include "TestImages.h"

#include "codec/JpegEncoder.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <optional>
#include <ostream>

using codec::JpegEncoder;
using codectest::SliceLog;

namespace {

struct Segment {
    uchar marker;
    QByteArray data; // without the length field
};

// The marker segments up to the start of scan.
std::vector<Segment> headerSegments(const QByteArray& jpeg) {
    std::vector<Segment> segments;
    if (!jpeg.startsWith("\xff\xd8")) return segments;
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xff) {
        const uchar marker = uchar(jpeg[at + 1]);
        const int length = qFromBigEndian<quint16>(jpeg.constData() + at + 2);
        segments.push_back({marker, jpeg.mid(at + 4, length - 2)});
        if (marker == 0xda) break;
        at += 2 + length;
    }
    return segments;
}

const Segment* find(const std::vector<Segment>& segments, uchar marker) {
    for (const auto& segment : segments)
        if (segment.marker == marker) return &segment;
    return nullptr;
}

class JpegEncoderTest : public ::testing::Test {
protected:
    support::ManualClock clock;
};

TEST_F(JpegEncoderTest, DecodesBackAtTheSizeWithCloseColoursAtQuality100) {
    const QImage card = codectest::photoCard(640, 720);
    const QImage opaque = card.copy(0, 720 / 8, 640, 720 * 6 / 8);
    JpegEncoder encoder(100, clock);
    const QImage back = QImage::fromData(encoder.encode(opaque), "JPEG");
    ASSERT_EQ(back.size(), opaque.size());
    EXPECT_LE(codectest::maxChannelDifference(back, opaque), 5);
}

TEST_F(JpegEncoderTest, BaselineJfif444WithUnitQuantisersAtQuality100) {
    JpegEncoder encoder(100, clock);
    const QByteArray jpeg = encoder.encode(codectest::photoCard(33, 17));
    ASSERT_TRUE(jpeg.endsWith("\xff\xd9"));
    const auto segments = headerSegments(jpeg);

    const Segment* jfif = find(segments, 0xe0);
    ASSERT_TRUE(jfif);
    EXPECT_EQ(jfif->data.left(5), QByteArray("JFIF\0", 5));
    EXPECT_EQ(jfif->data.mid(5, 7), QByteArray("\x01\x01\x00\x00\x01\x00\x01", 7)) << "1.01, no unit, 1 x 1";

    EXPECT_FALSE(find(segments, 0xc2)) << "not progressive";
    const Segment* frame = find(segments, 0xc0);
    ASSERT_TRUE(frame);
    EXPECT_EQ(qFromBigEndian<quint16>(frame->data.constData() + 1), 17);
    EXPECT_EQ(qFromBigEndian<quint16>(frame->data.constData() + 3), 33);
    ASSERT_EQ(frame->data[5], 3);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(uchar(frame->data[6 + 3 * c + 1]), 0x11) << "component " << c;

    int tables = 0;
    for (const auto& segment : segments) {
        if (segment.marker != 0xdb) continue;
        for (qsizetype at = 0; at + 65 <= segment.data.size(); at += 65, ++tables) {
            EXPECT_EQ(uchar(segment.data[at]) >> 4, 0) << "8-bit tables";
            for (int i = 1; i <= 64; ++i)
                ASSERT_EQ(segment.data[at + i], 1) << "entry " << i;
        }
    }
    EXPECT_EQ(tables, 2);
}

TEST_F(JpegEncoderTest, QualityIsClampedToOneToHundred) {
    const QImage card = codectest::photoCard(24, 24);
    struct Case {
        int requested, kept;
    };
    for (const auto [requested, kept] :
         {Case{-5, 1}, Case{0, 1}, Case{1, 1}, Case{57, 57}, Case{100, 100}, Case{150, 100}}) {
        JpegEncoder encoder(requested, clock);
        EXPECT_EQ(encoder.quality(), kept);
        JpegEncoder reference(kept, clock);
        EXPECT_EQ(encoder.encode(card), reference.encode(card)) << requested;
        encoder.setQuality(requested);
        EXPECT_EQ(encoder.quality(), kept);
    }
    JpegEncoder low(1, clock), high(100, clock);
    EXPECT_LT(low.encode(card).size(), high.encode(card).size());
}

TEST_F(JpegEncoderTest, AlphaIsDroppedAndColoursGoInUnchanged) {
    QImage straight(16, 16, QImage::Format_ARGB32);
    straight.fill(qRgba(20, 200, 40, 0));
    QImage premultiplied(16, 16, QImage::Format_ARGB32_Premultiplied);
    premultiplied.fill(QColor(200, 100, 50, 128));
    JpegEncoder encoder(100, clock);

    const QImage a = QImage::fromData(encoder.encode(straight), "JPEG");
    const QImage b = QImage::fromData(encoder.encode(premultiplied), "JPEG");
    const QColor transparentColour = a.pixelColor(8, 8), halfColour = b.pixelColor(8, 8);
    EXPECT_NEAR(transparentColour.red(), 20, 2);
    EXPECT_NEAR(transparentColour.green(), 200, 2);
    EXPECT_NEAR(transparentColour.blue(), 40, 2);
    EXPECT_NEAR(halfColour.red(), 200, 3);
    EXPECT_NEAR(halfColour.green(), 100, 3);
    EXPECT_NEAR(halfColour.blue(), 50, 3);
}

TEST_F(JpegEncoderTest, FailuresGiveEmptyBytesAndADebugLine) {
    JpegEncoder encoder(100, clock);
    for (const QImage& image : {QImage(), QImage(65'501, 1, QImage::Format_RGB32)}) {
        support::LogCapture log;
        EXPECT_TRUE(encoder.encode(image).isEmpty());
        EXPECT_TRUE(log.contains("JPEG encoding failed")) << image.width();

        std::optional<QByteArray> result;
        auto encoding = encoder.encodeAsync(image, [&](QByteArray jpeg) { result = jpeg; });
        EXPECT_FALSE(result);
        clock.advance(16);
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->isEmpty());
    }
}

struct SliceCase {
    double sliceMs;
    double msPerBand;
    int rows;
    std::vector<int> bandsPerSlice;
};

void PrintTo(const SliceCase& c, std::ostream* os) {
    *os << c.sliceMs << " ms slices, " << c.msPerBand << " ms a band, " << c.rows << " rows";
}

class JpegSlicing : public JpegEncoderTest, public ::testing::WithParamInterface<SliceCase> {};

TEST_P(JpegSlicing, WorksInSlicesOfTheGivenTimeAndCompletesLater) {
    const auto& slicing = GetParam();
    SliceLog log;
    JpegEncoder encoder(100, clock, std::make_unique<codectest::FakeStopwatch>(slicing.msPerBand, log));
    const QImage card = codectest::photoCard(40, slicing.rows);
    std::optional<QByteArray> bytes;
    auto encoding = slicing.sliceMs > 0 ? encoder.encodeAsync(
                                              card, [&](QByteArray jpeg) { bytes = jpeg; }, slicing.sliceMs)
                                        : encoder.encodeAsync(card, [&](QByteArray jpeg) { bytes = jpeg; });
    EXPECT_FALSE(bytes) << "never within the starting call";
    for (int frame = 0; frame < 100 && !bytes; ++frame)
        clock.advance(16);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, encoder.encode(card));
    EXPECT_EQ(log.units, slicing.bandsPerSlice);
    const double budget = slicing.sliceMs > 0 ? slicing.sliceMs : JpegEncoder::DefaultSliceMs;
    for (double slice : log.slices)
        EXPECT_LE(slice, budget);
}

INSTANTIATE_TEST_SUITE_P(Slices, JpegSlicing,
                         ::testing::Values(SliceCase{0, 3.0, 100, {6, 6, 1}}, // default 20 ms; 13 bands
                                           SliceCase{10, 3.0, 100, {3, 3, 3, 3, 1}},
                                           SliceCase{20, 1.0, 8, {1}}));

TEST_F(JpegEncoderTest, CompletionMayDropTheEncoder) {
    auto encoder = std::make_unique<JpegEncoder>(100, clock);
    runtime::Subscription encoding;
    int calls = 0;
    encoding = encoder->encodeAsync(codectest::photoCard(20, 20), [&](QByteArray jpeg) {
        ++calls;
        EXPECT_FALSE(jpeg.isEmpty());
        encoding.reset();
        encoder.reset();
    });
    clock.advanceFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(encoder);
}

TEST_F(JpegEncoderTest, EncodingsRunOneAfterTheOther) {
    SliceLog log;
    JpegEncoder encoder(100, clock, std::make_unique<codectest::FakeStopwatch>(5.0, log)); // 4 bands a slice
    std::vector<char> done;
    auto a = encoder.encodeAsync(codectest::photoCard(20, 40), [&](QByteArray) { done.push_back('a'); });
    auto b = encoder.encodeAsync(codectest::photoCard(20, 16), [&](QByteArray) { done.push_back('b'); });
    clock.advanceFrames(2);
    EXPECT_EQ(done, std::vector<char>{'a'});
    clock.advance(16);
    EXPECT_EQ(done, (std::vector<char>{'a', 'b'}));
    EXPECT_EQ(log.units, (std::vector<int>{4, 1, 2}));
}

} // namespace
