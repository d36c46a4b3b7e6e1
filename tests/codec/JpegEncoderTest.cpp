/*
 * Encodes small pictures with JpegEncoder, at once or spread over frames, and checks the bytes by
 * decoding them with Qt or by reading their markers through JpegHeader. Time stands still until a
 * test advances the fixture's ManualClock, so an asynchronous result can be pinned to a frame.
 * Where the split into slices matters, the encoder is given a FakeStopwatch that charges a fixed
 * cost per band and records the bands of each slice in a SliceLog. The stopwatch writes to that
 * log by reference, so a test declares the log before the encoder.
 */
#include "FakeStopwatch.h"
#include "JpegHeader.h"
#include "TestImages.h"

#include "codec/JpegEncoder.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using codec::JpegEncoder;
using codectest::SliceLog;

namespace {

class JpegEncoderTest : public ::testing::Test {
protected:
    // Being a fixture member, the clock outlives the encoders that the test bodies create with it.
    support::ManualClock clock;
};

TEST_F(JpegEncoderTest, DecodesBackAtTheSizeWithCloseColoursAtQuality100) {
    const QImage card = codectest::photoCard(320, 360);
    // Keeps rows 45 to 314 (360 / 8 = 45, then 270 rows), so the top and bottom eighths of the
    // card take no part in the comparison.
    const QImage opaque = card.copy(0, 360 / 8, 320, 360 * 6 / 8);
    JpegEncoder encoder(100, clock);
    // Those read straight from their lines and those converted first.
    for (const auto format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32,
                              QImage::Format_RGB32, QImage::Format_RGBA8888, QImage::Format_RGBX8888,
                              QImage::Format_RGB888, QImage::Format_BGR888, QImage::Format_RGB16}) {
        // The decoded picture is compared with this converted input, not with the original crop:
        // RGB16 has already lost colour depth here, and that loss must not count against the
        // encoder.
        const QImage input = opaque.convertToFormat(format);
        const QImage back = QImage::fromData(encoder.encode(input), "JPEG");
        ASSERT_EQ(back.size(), opaque.size()) << format;
        EXPECT_LE(codectest::maxChannelDifference(back, input), 5) << format;
    }
}

// The example Huffman tables of the JPEG standard (ITU-T T.81, Annex K.3): code counts by length 1..16,
// then the symbols.
struct HuffmanTable {
    // Entry i counts the codes of i + 1 bits; the counts add up to the number of values.
    std::vector<int> bits;
    std::vector<int> values;
};

// One code of 2 bits, five of 3 bits and one for each length from 4 to 9 make 12, the number of
// symbols. The static table is built on the first call and lives on, so callers may keep the
// reference.
const HuffmanTable& dcLuminance() {
    static const HuffmanTable table{{0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
                                    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
    return table;
}

const HuffmanTable& dcChrominance() {
    static const HuffmanTable table{{0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0},
                                    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
    return table;
}

// The first 15 counts add up to 37 and 0x7d adds 125 codes of 16 bits, which makes 162 symbols.
// acChrominance() reaches the same total with 43 + 119.
const HuffmanTable& acLuminance() {
    static const HuffmanTable table{
        {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d},
        {0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22,
         0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33,
         0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34,
         0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55,
         0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76,
         0x77, 0x78, 0x79, 0x7a, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96,
         0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5,
         0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4,
         0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1,
         0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa}};
    return table;
}

const HuffmanTable& acChrominance() {
    static const HuffmanTable table{
        {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77},
        {0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13,
         0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0, 0x15, 0x62,
         0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26, 0x27, 0x28, 0x29,
         0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54,
         0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75,
         0x76, 0x77, 0x78, 0x79, 0x7a, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94,
         0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3,
         0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2,
         0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea,
         0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa}};
    return table;
}

// The table as the file carries it, in the same form.
HuffmanTable tableOf(const JHUFF_TBL* table) {
    HuffmanTable read;
    int count = 0;
    // libjpeg indexes bits by code length and leaves entry 0 unused, so starting at 1 puts length
    // 1 at index 0, as in the tables above.
    for (int length = 1; length <= 16; ++length) {
        read.bits.push_back(table->bits[length]);
        count += table->bits[length];
    }
    // huffval has 256 entries, while 16 byte-sized counts can add up to far more; the bound keeps
    // a bad table from being read past its end.
    for (int i = 0; i < count && i < 256; ++i)
        read.values.push_back(table->huffval[i]);
    return read;
}

TEST_F(JpegEncoderTest, ReadsBackAsBaselineJfif444WithUnitQuantisersAndTheStandardHuffmanTables) {
    JpegEncoder encoder(100, clock);
    // Sizes off the 8-pixel grid, from every input layout the card may come in.
    for (const auto format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32,
                              QImage::Format_RGBA8888, QImage::Format_RGB888}) {
        SCOPED_TRACE(int(format));
        const QByteArray jpeg = encoder.encode(codectest::photoCard(33, 17).convertToFormat(format));
        codectest::JpegHeader header(jpeg);
        ASSERT_TRUE(header.ok());
        const jpeg_decompress_struct& info = header.info();

        EXPECT_EQ(header.frameMarker(), 0xc0) << "baseline, SOF0";
        EXPECT_FALSE(info.progressive_mode);
        EXPECT_FALSE(info.arith_code);
        EXPECT_EQ(info.image_width, 33u);
        EXPECT_EQ(info.image_height, 17u);

        ASSERT_TRUE(info.saw_JFIF_marker);
        EXPECT_EQ(info.JFIF_major_version, 1);
        EXPECT_EQ(info.JFIF_minor_version, 1);
        EXPECT_EQ(info.density_unit, 0);
        EXPECT_EQ(info.X_density, 1);
        EXPECT_EQ(info.Y_density, 1);
        EXPECT_FALSE(info.saw_Adobe_marker);

        ASSERT_EQ(info.num_components, 3);
        EXPECT_EQ(info.jpeg_color_space, JCS_YCbCr);
        for (int c = 0; c < 3; ++c) {
            const jpeg_component_info& component = info.comp_info[c];
            // Factors of 1 for each component mean 4:4:4, with colour stored at full resolution.
            // Component 0, the luminance, uses the tables in slot 0, and the two colour components
            // share slot 1.
            EXPECT_EQ(component.h_samp_factor, 1) << "component " << c;
            EXPECT_EQ(component.v_samp_factor, 1) << "component " << c;
            EXPECT_EQ(component.quant_tbl_no, c == 0 ? 0 : 1);
            EXPECT_EQ(component.dc_tbl_no, c == 0 ? 0 : 1);
            EXPECT_EQ(component.ac_tbl_no, c == 0 ? 0 : 1);
        }

        for (int t = 0; t < 2; ++t) {
            ASSERT_TRUE(info.quant_tbl_ptrs[t]) << "table " << t;
            // Dividing by 1 loses nothing beyond rounding, which is what quality 100 has to mean
            // here.
            for (int i = 0; i < DCTSIZE2; ++i)
                ASSERT_EQ(info.quant_tbl_ptrs[t]->quantval[i], 1) << "table " << t << " entry " << i;
        }
        EXPECT_FALSE(info.quant_tbl_ptrs[2]);

        struct Expected {
            const JHUFF_TBL* read;
            // May be a reference because the table functions return statics that outlive this
            // loop.
            const HuffmanTable& standard;
            const char* name;
        };
        for (const auto& [read, standard, name] :
             {Expected{info.dc_huff_tbl_ptrs[0], dcLuminance(), "DC 0"},
              Expected{info.dc_huff_tbl_ptrs[1], dcChrominance(), "DC 1"},
              Expected{info.ac_huff_tbl_ptrs[0], acLuminance(), "AC 0"},
              Expected{info.ac_huff_tbl_ptrs[1], acChrominance(), "AC 1"}}) {
            // tableOf() follows the pointer, so an empty slot has to end the test here.
            ASSERT_TRUE(read) << name << " is in the file";
            const HuffmanTable table = tableOf(read);
            EXPECT_EQ(table.bits, standard.bits) << name;
            EXPECT_EQ(table.values, standard.values) << name;
        }
        EXPECT_FALSE(info.dc_huff_tbl_ptrs[2]);
        EXPECT_FALSE(info.ac_huff_tbl_ptrs[2]);
    }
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
        // Equal bytes show that the clamped value really drives the encoding and is not merely
        // what quality() reports: 150 must encode exactly like 100.
        JpegEncoder reference(kept, clock);
        EXPECT_EQ(encoder.encode(card), reference.encode(card)) << requested;
        encoder.setQuality(requested);
        EXPECT_EQ(encoder.quality(), kept);
    }
    JpegEncoder low(1, clock), high(100, clock);
    EXPECT_LT(low.encode(card).size(), high.encode(card).size());
}

TEST_F(JpegEncoderTest, AlphaIsDroppedAndEachPixelKeepsItsColour) {
    struct Case {
        QImage::Format format;
        QRgb stored; // as the format keeps it
        QColor expected;
    };
    // A premultiplied transparent pixel has no colour left but black; a half-transparent one is divided back.
    for (const auto& [format, stored, expected] :
         {Case{QImage::Format_ARGB32, 0x00ffffff, QColor(255, 255, 255)},
          Case{QImage::Format_ARGB32, qRgba(20, 200, 40, 0), QColor(20, 200, 40)},
          Case{QImage::Format_ARGB32, qRgba(20, 200, 40, 77), QColor(20, 200, 40)},
          Case{QImage::Format_RGBA8888, 0x00ffffff, QColor(255, 255, 255)},
          Case{QImage::Format_ARGB32_Premultiplied, 0x00000000, QColor(0, 0, 0)},
          Case{QImage::Format_ARGB32_Premultiplied, qPremultiply(qRgba(200, 100, 50, 128)),
               QColor(200, 100, 50)},
          Case{QImage::Format_RGBA8888_Premultiplied, qPremultiply(qRgba(200, 100, 50, 128)),
               QColor(200, 100, 50)}}) {
        // For the premultiplied case, (200, 100, 50) at alpha 128 is stored as about (100, 50,
        // 25). Dividing back gives about (199, 100, 50), hence the tolerance of 2 below.
        QImage image(24, 16, format);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, stored); // setPixel takes the stored (premultiplied) value as it is
        JpegEncoder encoder(100, clock);
        const QImage back = QImage::fromData(encoder.encode(image), "JPEG");
        ASSERT_EQ(back.size(), image.size());
        // The image has one flat colour, so there is no detail for the compression to smear and
        // the centre pixel can stand for the rest.
        const QColor colour = back.pixelColor(12, 8);
        SCOPED_TRACE(testing::Message() << "format " << int(format) << ", stored " << std::hex << stored);
        EXPECT_NEAR(colour.red(), expected.red(), 2);
        EXPECT_NEAR(colour.green(), expected.green(), 2);
        EXPECT_NEAR(colour.blue(), expected.blue(), 2);
    }
}

TEST_F(JpegEncoderTest, FailuresGiveEmptyBytesAndADebugLine) {
    JpegEncoder encoder(100, clock);
    // A null image, and one a single pixel wider than the 65500 that libjpeg accepts.
    for (const QImage& image : {QImage(), QImage(65'501, 1, QImage::Format_RGB32)}) {
        support::LogCapture log;
        EXPECT_TRUE(encoder.encode(image).isEmpty());
        EXPECT_TRUE(log.contains("JPEG encoding failed")) << image.width();

        // The optional tells a callback that has not run from one that delivered empty bytes.
        std::optional<QByteArray> result;
        auto encoding = encoder.encodeAsync(image, [&](QByteArray jpeg) { result = jpeg; });
        EXPECT_FALSE(result);
        clock.advance(16);
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->isEmpty());
    }
}

struct SliceCase {
    // 0 makes the test leave the argument out, so that the encoder's default applies.
    double sliceMs;
    double msPerBand;
    int rows;
    std::vector<int> bandsPerSlice;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SliceCase; failures then show the parameters in words.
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
    int notices = 0;
    const auto onComplete = [&](QByteArray jpeg) {
        bytes = jpeg;
        ++notices;
    };
    auto encoding = slicing.sliceMs > 0 ? encoder.encodeAsync(card, onComplete, slicing.sliceMs)
                                        : encoder.encodeAsync(card, onComplete);
    EXPECT_FALSE(bytes) << "never within the starting call";
    int frames = 0;
    // The limit of 100 turns an encoding that never completes into a failed assertion instead of a
    // hang.
    for (; frames < 100 && !bytes; ++frames)
        clock.advance(16);
    ASSERT_TRUE(bytes);
    // The log gains an entry per restart(), so equal numbers mean that no frame passed without
    // work and none did two slices.
    EXPECT_EQ(size_t(frames), log.slices.size()) << "one slice a frame, the notice with the last";
    clock.advanceFrames(3);
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(encoder.busy());
    EXPECT_EQ(*bytes, encoder.encode(card));
    // Read after the synchronous encode() above, so this also requires that such a call leaves the
    // stopwatch alone.
    EXPECT_EQ(log.units, slicing.bandsPerSlice);
    const double budget = slicing.sliceMs > 0 ? slicing.sliceMs : JpegEncoder::DefaultSliceMs;
    for (double slice : log.slices)
        EXPECT_LE(slice, budget);
}

// 100 rows make 13 bands of 8 rows, the last one partial. At 3 ms each, six bands take 18 ms and a
// seventh would pass 20 ms, hence 6, 6, 1; with 10 ms three bands fit, hence 3, 3, 3, 3, 1.
INSTANTIATE_TEST_SUITE_P(Slices, JpegSlicing,
                         ::testing::Values(SliceCase{0, 3.0, 100, {6, 6, 1}}, // default 20 ms; 13 bands
                                           SliceCase{10, 3.0, 100, {3, 3, 3, 3, 1}},
                                           SliceCase{20, 1.0, 8, {1}}));

TEST_F(JpegEncoderTest, CompletionMayDropTheEncoder) {
    auto encoder = std::make_unique<JpegEncoder>(100, clock);
    // Declared before the call so that the callback can capture it and drop it.
    runtime::Subscription encoding;
    int calls = 0;
    encoding = encoder->encodeAsync(codectest::photoCard(20, 20), [&](QByteArray jpeg) {
        ++calls;
        EXPECT_FALSE(jpeg.isEmpty());
        encoding.reset();
        // Destroys the encoder while it is still delivering this result, so the encoder may not
        // touch its own members once the callback returns.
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
    // The 40 rows of a are 5 bands, done as 4 and 1. The second slice still has time for three
    // more, yet b, with 2 bands, has to wait for the third frame.
    clock.advanceFrames(2);
    EXPECT_EQ(done, std::vector<char>{'a'});
    clock.advance(16);
    EXPECT_EQ(done, (std::vector<char>{'a', 'b'}));
    EXPECT_EQ(log.units, (std::vector<int>{4, 1, 2}));
}

} // namespace
