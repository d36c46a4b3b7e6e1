/*
 * Encodes pictures with PngEncoder and takes the files apart again to check layout, compression
 * settings, pixels, failures and the split of work over frames. chunksOf() verifies and splits a
 * file, headerOf() and inflatedRows() look into its chunks, and decode() gives the pixels back
 * through libpng, without the encoder's help. Asynchronous encodings move only when a test
 * advances the ManualClock. A FakeStopwatch with a fixed cost per row makes the size of each slice
 * predictable, and its SliceLog must outlive the encoder that uses it.
 */
#include "FakeStopwatch.h"
#include "TestImages.h"

#include "codec/PngEncoder.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"

#include <png.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <QtEndian>

#include <algorithm>
#include <limits>
#include <optional>
#include <ostream>
#include <set>

using codec::PngEncoder;
using codectest::SliceLog;
using Compression = PngEncoder::Compression;

namespace {

struct Chunk {
    QByteArray type;
    QByteArray data;
};

// The chunks of a PNG file, checking the signature and every CRC; nullopt when the file is malformed.
std::optional<std::vector<Chunk>> chunksOf(const QByteArray& png) {
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!png.startsWith(signature)) return std::nullopt;
    std::vector<Chunk> chunks;
    qsizetype at = 8;
    // Besides its data, a chunk takes 12 bytes: length, type and CRC of 4 each. An IHDR with 13
    // data bytes thus moves the position from 8 to 33.
    while (at + 12 <= png.size()) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        if (at + 12 + qsizetype(length) > png.size()) return std::nullopt;
        // The CRC covers the type and the data but not the length, so both are cut out in one
        // piece.
        const QByteArray typeAndData = png.mid(at + 4, 4 + length);
        const quint32 crc = qFromBigEndian<quint32>(png.constData() + at + 8 + length);
        if (crc != quint32(crc32(0, reinterpret_cast<const Bytef*>(typeAndData.constData()),
                                 uInt(typeAndData.size()))))
            return std::nullopt;
        chunks.push_back({typeAndData.left(4), typeAndData.mid(4)});
        at += 12 + length;
    }
    // Leftover bytes too few to form a chunk also make the file malformed.
    if (at != png.size()) return std::nullopt;
    return chunks;
}

struct Header {
    quint32 width, height;
    int bitDepth, colourType, interlace;
};

// The chunk must hold the 13 bytes of an IHDR. Bytes 10 and 11, the compression and filter
// methods, are passed over.
Header headerOf(const Chunk& ihdr) {
    const char* d = ihdr.data.constData();
    return {qFromBigEndian<quint32>(d), qFromBigEndian<quint32>(d + 4), uchar(d[8]), uchar(d[9]),
            uchar(d[12])};
}

// The filtered rows (filter byte + RGBA bytes each) from the concatenated IDAT data.
QByteArray inflatedRows(const std::vector<Chunk>& chunks, const Header& header) {
    // The IDAT chunks carry one zlib stream cut at arbitrary points, so they can be inflated only
    // after joining.
    QByteArray compressed;
    for (const auto& chunk : chunks)
        if (chunk.type == "IDAT") compressed += chunk.data;
    QByteArray rows(qsizetype(header.height) * (1 + 4 * header.width), '\0');
    uLongf size = uLongf(rows.size());
    // The buffer has exactly the expected size: a longer stream makes uncompress() fail, and a
    // shorter one shows in the size it reports. Both give an empty result.
    if (uncompress(reinterpret_cast<Bytef*>(rows.data()), &size,
                   reinterpret_cast<const Bytef*>(compressed.constData()),
                   uLong(compressed.size())) != Z_OK ||
        size != uLongf(rows.size()))
        return {};
    return rows;
}

// Decodes with libpng into RGBA8888 without any colour processing; a null image on failure.
QImage decode(const QByteArray& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.constData(), size_t(png.size()))) return {};
    // Set after the header is read, this asks libpng to deliver 8-bit RGBA whatever the file
    // holds, which matches the layout of the QImage below.
    image.format = PNG_FORMAT_RGBA;
    QImage out(int(image.width), int(image.height), QImage::Format_RGBA8888);
    if (!png_image_finish_read(&image, nullptr, out.bits(), png_int_32(out.bytesPerLine()), nullptr))
        return {};
    return out;
}

// Takes width * 4 bytes from each line, so padding at a line's end cannot make equal pictures
// differ. The image must have 4 bytes a pixel.
QByteArray bytesOf(const QImage& rgba) {
    QByteArray bytes;
    for (int y = 0; y < rgba.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), rgba.width() * 4);
    return bytes;
}

class PngEncoderTest : public ::testing::Test {
protected:
    support::ManualClock clock;
};

// ---- file layout ----

struct LayoutCase {
    int width, height;
    Compression compression;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height << " compression " << int(c.compression);
}

class PngLayout : public PngEncoderTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(PngLayout, RgbaFileOfTheImageSizeWithOnlyHeaderDataAndEnd) {
    const auto [width, height, compression] = GetParam();
    const QImage image = codectest::randomRgba(width, height);
    PngEncoder encoder(clock);
    encoder.setCompression(compression);
    const QByteArray png = encoder.encode(image);

    const auto chunks = chunksOf(png);
    ASSERT_TRUE(chunks);
    ASSERT_GE(chunks->size(), 3u);
    EXPECT_EQ(chunks->front().type, "IHDR");
    EXPECT_EQ(chunks->back().type, "IEND");
    // Nothing but IDAT may stand between the first and the last chunk, so an added gamma, colour
    // profile or text chunk fails the test.
    for (size_t i = 1; i + 1 < chunks->size(); ++i)
        EXPECT_EQ((*chunks)[i].type, "IDAT") << i;

    const Header header = headerOf(chunks->front());
    EXPECT_EQ(header.width, quint32(width));
    EXPECT_EQ(header.height, quint32(height));
    EXPECT_EQ(header.bitDepth, 8);
    // Colour type 6 is RGB with alpha.
    EXPECT_EQ(header.colourType, 6);
    EXPECT_EQ(header.interlace, 0);

    const QImage back = decode(png);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(bytesOf(back), bytesOf(image)) << "pixels must round-trip exactly";
}

// The sizes run from a single pixel through narrow and flat shapes to 1080 x 1920, whose filtered
// rows come to 1920 * 4321 = 8,296,320 bytes. The other compression settings are tried on one
// small size.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PngLayout,
    ::testing::Values(LayoutCase{1, 1, Compression::Fast}, LayoutCase{3, 7, Compression::Fast},
                      LayoutCase{501, 3, Compression::Fast}, LayoutCase{2, 777, Compression::Fast},
                      LayoutCase{1080, 1920, Compression::Fast},
                      LayoutCase{61, 43, Compression::Uncompressed}, LayoutCase{61, 43, Compression::Normal},
                      LayoutCase{61, 43, Compression::Good}));

// ---- compression settings ----

struct SettingCase {
    Compression compression;
    int zlibLevelField;    // FLEVEL of the zlib header: 0 fastest, 2 default, 3 maximum
    std::set<int> filters; // the row filters allowed; empty: any
};

void PrintTo(const SettingCase& c, std::ostream* os) {
    *os << "compression " << int(c.compression);
}

class PngSetting : public PngEncoderTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(PngSetting, UsesItsZlibLevelAndRowFilters) {
    const auto& setting = GetParam();
    const QImage card = codectest::photoCard(120, 90);
    PngEncoder encoder(clock);
    encoder.setCompression(setting.compression);
    const QByteArray png = encoder.encode(card);

    const auto chunks = chunksOf(png);
    ASSERT_TRUE(chunks);
    const Header header = headerOf(chunks->front());
    // The chunk after IHDR is the first IDAT, as PngLayout checks, so its data opens with the
    // two-byte zlib header.
    const QByteArray& firstData = (*chunks)[1].data;
    // The level sits in the top two bits of the second header byte: 0x9c >> 6 gives 2 and 0xda >>
    // 6 gives 3.
    EXPECT_EQ(uchar(firstData[1]) >> 6, setting.zlibLevelField);

    const QByteArray rows = inflatedRows(*chunks, header);
    ASSERT_FALSE(rows.isEmpty());
    std::set<int> used;
    // Each row starts with its filter byte; at 120 pixels wide, row y begins at offset y * 481.
    for (quint32 y = 0; y < header.height; ++y)
        used.insert(uchar(rows[qsizetype(y) * (1 + 4 * header.width)]));
    if (!setting.filters.empty()) {
        EXPECT_EQ(used, setting.filters);
    }
    // Fast has the same level field of 0, so the size settles it: stored data plus the PNG and
    // zlib framing must be larger than the bare rows.
    if (setting.compression == Compression::Uncompressed) {
        EXPECT_GT(png.size(), rows.size());
    }
}

// Filter 0 leaves a row as it is and filter 2 subtracts the row above. Since the sets are compared
// for equality, one row with another filter is enough to fail.
INSTANTIATE_TEST_SUITE_P(Settings, PngSetting,
                         ::testing::Values(SettingCase{Compression::Uncompressed, 0, {0}},
                                           SettingCase{Compression::Fast, 0, {2}},
                                           SettingCase{Compression::Normal, 2, {}},
                                           SettingCase{Compression::Good, 3, {}}));

TEST_F(PngEncoderTest, SmallerFilesFromFastToGood) {
    const QImage card = codectest::photoCard(200, 160);
    PngEncoder encoder(clock);
    // Starts at the maximum so that the first size passes; from then on each file must be strictly
    // smaller than the one before.
    qsizetype previous = std::numeric_limits<qsizetype>::max();
    for (auto compression :
         {Compression::Uncompressed, Compression::Fast, Compression::Normal, Compression::Good}) {
        encoder.setCompression(compression);
        const qsizetype size = encoder.encode(card).size();
        EXPECT_LT(size, previous) << int(compression);
        previous = size;
    }
}

// ---- pixels ----

TEST_F(PngEncoderTest, TransparentStaysTransparentAndHalfTransparentIsNotDarkened) {
    const QImage card = codectest::photoCard(600, 640, QColor(200, 100, 50, 128));
    PngEncoder encoder(clock);
    encoder.setCompression(Compression::Fast);
    const QImage back = decode(encoder.encode(card));
    ASSERT_EQ(back.size(), card.size());

    const uchar* top = back.constScanLine(0);
    // Every fourth byte is the alpha, and the card's top row must come back fully transparent.
    for (int x = 0; x < back.width(); ++x)
        ASSERT_EQ(top[4 * x + 3], 0) << x;
    const uchar* bottom = back.constScanLine(back.height() - 1);
    // Had premultiplied values been written, this pixel would read about (100, 50, 25) instead of
    // (200, 100, 50). The slack of 2 allows for rounding in the division.
    EXPECT_NEAR(bottom[0], 200, 2);
    EXPECT_NEAR(bottom[1], 100, 2);
    EXPECT_NEAR(bottom[2], 50, 2);
    EXPECT_EQ(bottom[3], 128);
}

class PngFormat : public PngEncoderTest, public ::testing::WithParamInterface<QImage::Format> {};

TEST_P(PngFormat, PixelsAreQtsStraightRgbaConversion) {
    const QImage source =
        codectest::randomRgba(37, 23).convertToFormat(QImage::Format_ARGB32).convertToFormat(GetParam());
    PngEncoder encoder(clock);
    encoder.setCompression(Compression::Fast);
    const QImage back = decode(encoder.encode(source));
    ASSERT_FALSE(back.isNull());
    // The reference is converted from the same source, so whatever a shallow format such as RGB16
    // or Mono lost is missing on both sides and the match can be exact.
    EXPECT_EQ(bytesOf(back), bytesOf(source.convertToFormat(QImage::Format_RGBA8888)));
}

INSTANTIATE_TEST_SUITE_P(Formats, PngFormat,
                         ::testing::Values(QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32,
                                           QImage::Format_RGB32, QImage::Format_RGBA8888,
                                           QImage::Format_RGBA8888_Premultiplied, QImage::Format_RGB888,
                                           QImage::Format_RGB16, QImage::Format_Grayscale8,
                                           QImage::Format_Indexed8, QImage::Format_Mono,
                                           QImage::Format_Alpha8, QImage::Format_RGBA64_Premultiplied,
                                           QImage::Format_A2RGB30_Premultiplied));

// ---- failures ----

TEST_F(PngEncoderTest, FailuresGiveEmptyBytesAndADebugLine) {
    PngEncoder encoder(clock);
    // The second image is one pixel wider than libpng's default limit of 1,000,000.
    for (const QImage& image : {QImage(), QImage(1'000'001, 1, QImage::Format_ARGB32)}) {
        // A new capture for each image, so that the line from one failure cannot satisfy the check
        // for the next.
        support::LogCapture log;
        EXPECT_TRUE(encoder.encode(image).isEmpty());
        EXPECT_TRUE(log.contains("PNG encoding failed")) << image.width();

        std::optional<QByteArray> result;
        auto encoding = encoder.encodeAsync(image, 12, [&](QByteArray png) { result = png; });
        EXPECT_FALSE(result);
        clock.advance(16);
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->isEmpty());
        EXPECT_FALSE(encoder.busy());
    }
}

// ---- asynchronous ----

TEST_F(PngEncoderTest, CompletesInALaterFrameWithTheSameBytes) {
    const QImage card = codectest::photoCard(40, 30);
    PngEncoder encoder(clock);
    encoder.setCompression(Compression::Fast);
    const QByteArray expected = encoder.encode(card);

    int calls = 0;
    QByteArray bytes;
    auto encoding = encoder.encodeAsync(card, 12, [&](QByteArray png) {
        ++calls;
        bytes = png;
    });
    EXPECT_EQ(calls, 0) << "never within the starting call";
    EXPECT_TRUE(encoder.busy());
    // About one frame at 12 fps (1000 / 12 = 83.3 ms).
    clock.advance(83);
    EXPECT_EQ(calls, 1) << "a small card fits in the first slice";
    EXPECT_EQ(bytes, expected);
    EXPECT_FALSE(encoder.busy());
    // Further frames must not deliver the result again.
    clock.advanceFrames(3);
    EXPECT_EQ(calls, 1);
    encoding.reset(); // after completion: harmless
}

TEST_F(PngEncoderTest, StartedWithinAFrameCompletesInANextOne) {
    const QImage card = codectest::photoCard(8, 8);
    PngEncoder encoder(clock);
    int frame = 0;
    auto counter = clock.onEnterFrame([&](double) { ++frame; });
    std::vector<int> completions;
    runtime::Subscription first, second, third;

    // From a completion.
    first = encoder.encodeAsync(card, 12, [&](QByteArray) {
        completions.push_back(frame);
        // Started inside frame 1, while the first encoding is completing; it must finish in frame
        // 2 and not in the same frame.
        second = encoder.encodeAsync(card, 12, [&](QByteArray) { completions.push_back(frame); });
    });
    clock.advanceFrames(3);
    EXPECT_EQ(completions, (std::vector<int>{1, 2}));

    // From an enter-frame listener that runs before the encoder's, while the encoder is listening.
    completions.clear();
    bool started = false;
    auto early = clock.onEnterFrame([&](double) {
        if (started) return;
        started = true;
        third = encoder.encodeAsync(card, 12, [&](QByteArray) { completions.push_back(frame); });
        // Cancels the encoding that was waiting, so its -1 must not appear, and leaves the third
        // alone with an encoder that is already listening for frames.
        first.reset();
    });
    first = encoder.encodeAsync(card, 12, [&](QByteArray) { completions.push_back(-1); });
    clock.advanceFrames(3);
    // The counter stands at 3 before this part. The third encoding starts in frame 4 and completes
    // in frame 5, and the last of the three frames is 6.
    EXPECT_EQ(completions, (std::vector<int>{frame - 1})) << "not in the frame that started it";
}

TEST_F(PngEncoderTest, SecondEncodingWaitsForTheFirst) {
    SliceLog log;
    PngEncoder encoder(clock,
                       std::make_unique<codectest::FakeStopwatch>(1.0, log)); // 66 rows per 12 fps slice
    int frame = 0;
    auto counter = clock.onEnterFrame([&](double) { ++frame; });
    std::vector<std::pair<char, int>> done;
    auto a = encoder.encodeAsync(codectest::photoCard(20, 150), 12, [&](QByteArray png) {
        EXPECT_FALSE(png.isEmpty());
        done.push_back({'a', frame});
    });
    auto b = encoder.encodeAsync(codectest::photoCard(20, 10), 12, [&](QByteArray png) {
        EXPECT_FALSE(png.isEmpty());
        done.push_back({'b', frame});
    });
    clock.advanceFrames(6);
    // The 150 rows of a take 66, 66 and 18. The third slice has time left, but b starts no earlier
    // than the fourth frame.
    EXPECT_EQ(done, (std::vector<std::pair<char, int>>{{'a', 3}, {'b', 4}}));
    EXPECT_EQ(log.units, (std::vector<int>{66, 66, 18, 10}));
}

TEST_F(PngEncoderTest, CancellingDropsTheEncodingAndLetsTheNextRun) {
    SliceLog log;
    auto encoder = std::make_unique<PngEncoder>(clock, std::make_unique<codectest::FakeStopwatch>(1.0, log));
    bool aDone = false, bDone = false;
    auto a = encoder->encodeAsync(codectest::photoCard(20, 300), 12, [&](QByteArray) { aDone = true; });
    auto b = encoder->encodeAsync(codectest::photoCard(20, 5), 12, [&](QByteArray) { bDone = true; });
    clock.advance(83);
    // Dropping the subscription cancels a after its first 66 rows. The next frame goes straight to
    // the 5 rows of b, and no further row of a is charged.
    a.reset();
    clock.advance(83);
    EXPECT_TRUE(bDone);
    EXPECT_FALSE(aDone);
    EXPECT_EQ(log.units, (std::vector<int>{66, 5}));
    EXPECT_FALSE(encoder->busy());

    auto c = encoder->encodeAsync(codectest::photoCard(20, 5), 12, [&](QByteArray) { FAIL(); });
    // Destroying the encoder with c pending must discard it silently; the frames that follow would
    // trip the FAIL() if the callback were still reachable.
    encoder.reset();
    clock.advanceFrames(2);
    c.reset(); // after the encoder is gone: harmless
}

// ---- slicing ----

struct SliceCase {
    double fps;
    double msPerRow;
    int rows;
    // Expected for each slice but the last, which takes what is left.
    int rowsPerSlice;
};

void PrintTo(const SliceCase& c, std::ostream* os) {
    *os << c.fps << " fps, " << c.msPerRow << " ms a row, " << c.rows << " rows";
}

class PngSlicing : public PngEncoderTest, public ::testing::WithParamInterface<SliceCase> {};

TEST_P(PngSlicing, EachSliceStaysWithinTheFrameBudget) {
    const auto [fps, msPerRow, rows, rowsPerSlice] = GetParam();
    SliceLog log;
    PngEncoder encoder(clock, std::make_unique<codectest::FakeStopwatch>(msPerRow, log));
    encoder.setCompression(Compression::Fast);
    const QImage card = codectest::photoCard(16, rows);

    int frames = 0;
    QByteArray bytes;
    auto encoding = encoder.encodeAsync(card, fps, [&](QByteArray png) { bytes = png; });
    // Empty bytes stand for not finished. The limit ends the loop for an encoding that never
    // completes or that fails.
    while (bytes.isEmpty() && frames < 10'000) {
        // The step stays at 16 ms whatever the rate, since slices are counted per frame and their
        // budget comes from the fps argument.
        clock.advance(16);
        ++frames;
    }
    EXPECT_EQ(bytes, encoder.encode(card));
    const double budget = PngEncoder::sliceBudget(fps);
    EXPECT_LT(budget, 1000 / std::max(fps, 1.0));
    // Compared after the synchronous encode() above, which therefore must not have used the
    // stopwatch.
    ASSERT_EQ(log.units.size(), size_t(frames));
    // Rounds up: 200 rows at 66 a slice give (200 + 65) / 66 = 4 frames, the last with 2 rows.
    EXPECT_EQ(frames, (rows + rowsPerSlice - 1) / rowsPerSlice);
    for (size_t i = 0; i + 1 < log.units.size(); ++i)
        EXPECT_EQ(log.units[i], rowsPerSlice) << i;
    // A row that costs more than the budget still has to be done, or the encoding would make no
    // progress, so the limit cannot hold then.
    if (msPerRow <= budget) {
        for (double slice : log.slices)
            EXPECT_LE(slice, budget);
    }
}

// The budgets noted here are four fifths of a frame: at 12 fps 83.3 ms become 66.7, enough for 66
// rows of 1 ms. A rate of 0 counts as 1 fps, which gives 800 ms and 800 rows.
INSTANTIATE_TEST_SUITE_P(Budgets, PngSlicing,
                         ::testing::Values(SliceCase{12, 1.0, 200, 66}, // 66.7 ms
                                           SliceCase{60, 0.5, 100, 26}, // 13.3 ms
                                           SliceCase{24, 3.0, 50, 11},  // 33.3 ms
                                           SliceCase{12, 0.01, 9000, 6666},
                                           SliceCase{60, 20.0, 4, 1},     // a row over budget: one per frame
                                           SliceCase{0, 1.0, 900, 800})); // no rate: 1 fps

} // namespace
