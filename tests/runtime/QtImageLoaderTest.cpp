/*
 * Feeds QtImageLoader real temporary files, encoded bytes and in-memory images, and checks which
 * of its three notices comes back and with what bitmap. The fixture's handlers write into one
 * shared Outcome, so a test that loads repeatedly resets it, starts a load, then pumps events in
 * waitForAnswer(). settle() follows where a test must also prove that nothing more arrives.
 * Decoding runs on worker threads and the answers come through the event loop, so no result can be
 * read straight after load().
 */
#include "runtime/QtImageLoader.h"
#include "support/WaitFor.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUrl>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>

using namespace runtime;

namespace {

// 40 × 20: red on the left half, blue on the right.
QImage halves() {
    QImage image(40, 20, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x < 20 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return image;
}

QByteArray encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // High quality keeps JPEG's colour drift small, but not zero, so tests on JPEG pixels compare
    // with thresholds or skip the colour.
    writer.setQuality(95);
    EXPECT_TRUE(writer.write(image)) << qPrintable(writer.errorString());
    return bytes;
}

// A JPEG with an EXIF APP1 segment right after SOI whose only tag is Orientation = `orientation`.
QByteArray jpegWithOrientation(const QImage& image, quint16 orientation) {
    QByteArray jpeg = encode(image, "jpeg");
    // The explicit lengths are needed because the literals contain zero bytes; without them
    // QByteArray would stop at the first one.
    const QByteArray exif = QByteArray("Exif\0\0", 6) +
                            QByteArray("MM\0\x2A\0\0\0\x08", 8)                 // big-endian TIFF, IFD0 at 8
                            + QByteArray("\0\x01", 2)                           // one entry
                            + QByteArray("\x01\x12\0\x03\0\0\0\x01", 8)         // Orientation, SHORT, 1 value
                            + char(orientation >> 8) + char(orientation & 0xff) // the value, padded
                            + QByteArray("\0\0", 2) + QByteArray("\0\0\0\0", 4); // no next IFD
    // A JPEG segment's length counts its own two bytes but not the marker. Here the payload is 6 +
    // 8 + 2 + 8 + 2 + 2 + 4 = 32 bytes, so the length is 34, written high byte first as 00 22.
    const int length = exif.size() + 2;
    const QByteArray segment = QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xff) + exif;
    jpeg.insert(2, segment);
    return jpeg;
}

// What the loader has reported since the last reset. Counters rather than flags let a test see a
// notice that came twice or a second one of another kind.
struct Outcome {
    std::shared_ptr<Bitmap> bitmap;
    int completes = 0;
    int errors = 0;
    int ioErrors = 0;
    int total() const { return completes + errors + ioErrors; }
};

class QtImageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(_dir.isValid());
        _lifetime += _loader.onComplete([this](std::shared_ptr<Bitmap> bitmap) {
            _outcome.bitmap = std::move(bitmap);
            ++_outcome.completes;
        });
        _lifetime += _loader.onError([this] { ++_outcome.errors; });
        _lifetime += _loader.onIoError([this] { ++_outcome.ioErrors; });
    }

    // Writes the bytes and returns the path. The file is closed, and so flushed, when `out` goes
    // out of scope, before the caller can load it. A name used again is overwritten, as big.png is
    // for each size.
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = _dir.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }

    // Returns at the first notice of whatever kind. The result refers to the live _outcome, so
    // notices that arrive in a later settle() still show in it. Without a reset beforehand, an old
    // answer would end the wait at once.
    const Outcome& waitForAnswer() {
        EXPECT_TRUE(support::waitFor([this] { return _outcome.total() > 0; }));
        return _outcome;
    }

    // Lets every worker finish and every queued notice arrive.
    void settle() {
        // The order matters: a worker may queue its notice just before it finishes, so draining
        // first could miss it.
        EXPECT_TRUE(support::waitFor([] { return QtImageLoader::runningDecodes() == 0; }));
        support::drainEvents();
    }

    QTemporaryDir _dir;
    QtImageLoader _loader;
    Outcome _outcome;
    // Declared last, so it is destroyed first, before the _outcome the handlers write to and the
    // _loader they are registered with.
    Lifetime _lifetime;
};

} // namespace

TEST_F(QtImageLoaderTest, ExifOrientationSixComesUpright) {
    _loader.load(QUrl::fromLocalFile(file("rotated.jpg", jpegWithOrientation(halves(), 6))).toString(), {});
    const Outcome& outcome = waitForAnswer();
    ASSERT_EQ(outcome.completes, 1);
    const QImage& image = outcome.bitmap->bitmapData();
    // The 40 x 20 picture is stored lying down and has to come out 20 x 40. The seam between the
    // colours is then at row 20, and the rows sampled below, 8 and 32, are far enough from it to
    // escape JPEG blur.
    ASSERT_EQ(image.size(), QSize(20, 40));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    // Turned a quarter clockwise: what was left is now on top.
    EXPECT_GT(qRed(image.pixel(10, 8)), 200);
    EXPECT_LT(qBlue(image.pixel(10, 8)), 60);
    EXPECT_GT(qBlue(image.pixel(10, 32)), 200);
    EXPECT_LT(qRed(image.pixel(10, 32)), 60);
    EXPECT_EQ(_loader.content(), outcome.bitmap);
}

TEST_F(QtImageLoaderTest, LongerSideIsBoundedKeepingTheAspect) {
    struct Case {
        QSize size;
        QSize expected;
    };
    // The longer side is capped at 4096 and the other one rounded down: 100 * 4096 / 5000 = 81.92
    // gives 81. A side of exactly 4096 is left alone.
    const Case cases[] = {
        {{5000, 100}, {4096, 81}},
        {{100, 5000}, {81, 4096}},
        {{4096, 50}, {4096, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height());
        QImage image(c.size, QImage::Format_RGB32);
        image.fill(Qt::green);
        _outcome = {};
        _loader.load(file("big.png", encode(image, "png")), {});
        const Outcome& outcome = waitForAnswer();
        ASSERT_EQ(outcome.completes, 1);
        EXPECT_EQ(outcome.bitmap->bitmapData().size(), c.expected);
        EXPECT_EQ(outcome.bitmap->bitmapData().pixel(c.expected.width() / 2, c.expected.height() / 2),
                  qRgb(0, 255, 0));
    }
}

TEST_F(QtImageLoaderTest, FailuresAreReportedByKind) {
    struct Case {
        const char* name;
        QString url;
        int errors;
        int ioErrors;
    };
    const QString fakeJpeg = file("fake.jpg", "this is plain text, not a picture");
    // The PNG signature and header chunk take 33 bytes, so 30 bytes end inside the header and no
    // size or pixels can be relied on.
    const QString truncatedPng = file("cut.png", encode(halves(), "png").left(30));
    // The last two columns are the expected errors and I/O errors. A file that can be read but not
    // decoded, even an empty one, is an error; an address that leads to no readable local file is
    // an I/O error.
    const Case cases[] = {
        {"text named .jpg", fakeJpeg, 1, 0},
        {"truncated PNG", truncatedPng, 1, 0},
        {"empty file", file("empty.png", {}), 1, 0},
        {"missing file", _dir.filePath("missing.png"), 0, 1},
        {"a folder", _dir.path(), 0, 1},
        {"not a local address", QStringLiteral("http://127.0.0.1:9/a.png"), 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _outcome = {};
        _loader.load(c.url, {});
        const Outcome& outcome = waitForAnswer();
        // The first notice has already arrived; this gives a wrong second one the chance to show
        // up in the counts.
        settle();
        EXPECT_EQ(outcome.completes, 0);
        EXPECT_EQ(outcome.errors, c.errors);
        EXPECT_EQ(outcome.ioErrors, c.ioErrors);
        EXPECT_EQ(_loader.content(), nullptr);
    }
}

// A pipe or a device would block the worker in open() or read() for good; nothing is opened but a regular
// file, and no load ever occupies Qt's global pool, which the application waits for when it quits.
TEST_F(QtImageLoaderTest, OnlyRegularFilesAreOpened) {
    const QString pipe = _dir.filePath("pipe.jpg");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QFile::link(pipe, _dir.filePath("link-to-pipe.jpg"));
    // The link is judged by what it points to, so it fails like the pipe itself. /dev/zero would
    // open without trouble but its data never ends.
    for (const QString& path : {pipe, _dir.filePath("link-to-pipe.jpg"), QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(qPrintable(path));
        _outcome = {};
        _loader.load(path, QSizeF(540, 960));
        // Checked straight after load(), before events are pumped, when a decode put on the global
        // pool could still be seen running.
        EXPECT_EQ(QThreadPool::globalInstance()->activeThreadCount(), 0);
        const Outcome& outcome = waitForAnswer();
        EXPECT_EQ(outcome.ioErrors, 1);
        EXPECT_EQ(outcome.total(), 1);
        settle();
    }
}

// A reduced decode: fewer pixels than the picture has, never fewer than twice its fit, the bitmap at the
// picture's own size.
TEST_F(QtImageLoaderTest, ReducesForTheFitBoxAndKeepsThePicturesSize) {
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(QColor(10, 120, 200));
    // Orientation 6 turns the 800 x 600 picture into 600 x 800, and the box applies to the turned
    // size. width() and height() then report the full 600 x 800 although bitmapData() holds fewer
    // pixels.
    _loader.loadPromise(MediaPromise::fromBytes(jpegWithOrientation(image, 6)), QSizeF(75, 100));
    const Outcome& outcome = waitForAnswer();
    ASSERT_EQ(outcome.completes, 1);
    EXPECT_EQ(outcome.bitmap->width(), 600);
    EXPECT_EQ(outcome.bitmap->height(), 800);
    // Fitted 75 x 100: a quarter is 150 x 200, twice that; an eighth would be less.
    EXPECT_EQ(outcome.bitmap->bitmapData().size(), QSize(150, 200));
    outcome.bitmap->dispose();
    EXPECT_EQ(outcome.bitmap->width(), 0);
}

TEST_F(QtImageLoaderTest, LoadsFromMediaPromises) {
    // RGB888 is not the delivered format, so this case also proves the conversion to premultiplied
    // ARGB.
    QImage memory(3, 2, QImage::Format_RGB888);
    memory.fill(QColor(10, 20, 30));
    struct Case {
        const char* name;
        MediaPromise promise;
        QSize size;
        // Left empty for the JPEG case, whose colours are not exact; PNG and memory images must
        // match to the last bit.
        std::optional<QRgb> pixel;
    };
    const Case cases[] = {
        {"encoded bytes", MediaPromise::fromBytes(encode(halves(), "png")), {40, 20}, qRgb(255, 0, 0)},
        {"an image in memory", MediaPromise::fromImage(memory), {3, 2}, qRgb(10, 20, 30)},
        {"a file",
         MediaPromise::fromFile(file("picked.png", encode(halves(), "png"))),
         {40, 20},
         qRgb(255, 0, 0)},
        {"rotated bytes", MediaPromise::fromBytes(jpegWithOrientation(halves(), 6)), {20, 40}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _outcome = {};
        _loader.loadPromise(c.promise, {});
        const Outcome& outcome = waitForAnswer();
        ASSERT_EQ(outcome.completes, 1);
        EXPECT_EQ(outcome.bitmap->bitmapData().size(), c.size);
        EXPECT_EQ(outcome.bitmap->bitmapData().format(), QImage::Format_ARGB32_Premultiplied);
        if (c.pixel) {
            EXPECT_EQ(outcome.bitmap->bitmapData().pixel(1, 1), *c.pixel);
        }
    }
}

TEST_F(QtImageLoaderTest, EmptyPromisesFail) {
    struct Case {
        const char* name;
        MediaPromise promise;
        int errors;
        int ioErrors;
    };
    // A file promise without a path counts as an I/O error, while a promise with no content at all
    // counts as a decoding error.
    const Case cases[] = {
        {"a file without a path", MediaPromise::fromFile({}), 0, 1},
        {"nothing", MediaPromise(), 1, 0},
        {"undecodable bytes", MediaPromise::fromBytes("\xFF\xD8 not really"), 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _outcome = {};
        _loader.loadPromise(c.promise, {});
        const Outcome& outcome = waitForAnswer();
        settle();
        EXPECT_EQ(outcome.completes, 0);
        EXPECT_EQ(outcome.errors, c.errors);
        EXPECT_EQ(outcome.ioErrors, c.ioErrors);
    }
}

TEST_F(QtImageLoaderTest, NoticesComeLaterNeverWithinTheCall) {
    // On its own the empty promise would answer with an error. The second load replaces it before
    // events run, so one completion is all that arrives.
    _loader.loadPromise(MediaPromise(), {});
    _loader.loadPromise(MediaPromise::fromImage(halves()), {});
    EXPECT_EQ(_outcome.total(), 0);
    settle();
    EXPECT_EQ(_outcome.completes, 1) << "only the newer load answers";
    EXPECT_EQ(_outcome.total(), 1);
}

TEST_F(QtImageLoaderTest, UnloadCancelsAndDropsThePicture) {
    _loader.loadPromise(MediaPromise::fromImage(halves()), {});
    // No events have run since the load, so its answer cannot have been delivered yet and must now
    // be dropped.
    _loader.unload();
    settle();
    EXPECT_EQ(_outcome.total(), 0);

    _loader.loadPromise(MediaPromise::fromImage(halves()), {});
    waitForAnswer();
    ASSERT_NE(_loader.content(), nullptr);
    // The loader lets go of its reference without disposing the bitmap, which the listener still
    // shares. Only the explicit dispose() below empties it.
    _loader.unload();
    EXPECT_EQ(_loader.content(), nullptr);
    EXPECT_FALSE(_outcome.bitmap->isDisposed()) << "the listener's picture stays its own";
    _outcome.bitmap->dispose();
    EXPECT_TRUE(_outcome.bitmap->bitmapData().isNull());
    EXPECT_EQ(_outcome.bitmap->width(), 0);
}

TEST(QtImageLoader, ListenerMayDestroyTheLoader) {
    auto loader = std::make_unique<QtImageLoader>();
    std::shared_ptr<Bitmap> delivered;
    // The handler ends its own subscription and then destroys the loader while that loader is
    // still sending the notice, so the sender must not touch its members afterwards. The later
    // drainEvents() runs whatever was still queued for the dead loader.
    Subscription subscription = loader->onComplete([&](std::shared_ptr<Bitmap> bitmap) {
        delivered = std::move(bitmap);
        subscription = {};
        loader.reset();
    });
    loader->loadPromise(MediaPromise::fromImage(halves()), {});
    ASSERT_TRUE(support::waitFor([&] { return delivered != nullptr; }));
    support::drainEvents();
    EXPECT_EQ(loader, nullptr);
    EXPECT_EQ(delivered->width(), 40);
}
