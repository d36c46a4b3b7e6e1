// Saving the card: a real encoder on a manual clock, a real writer in a temporary folder.
#include "BusRecorder.h"

#include "runtime/AtomicFileWriter.h"
#include "services/chooseImage/ServiceChooseImage.h"
#include "support/FakePlatform.h"
#include "support/ManualClock.h"
#include "ui/Window.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace vorlix;

namespace {

// Saves pictures through the real encoder and writer and checks the events, the file name, the PNG
// structure and the pixels. saveImage only raises the overlay; the encoding moves on as the manual
// clock is advanced, so a test calls runUntilSaved before it looks at the folder. File names are
// wall-clock milliseconds, and a name that is already taken moves the save on to a later one.
// DiskPlatform's hook can take a name at the last moment, and the recorded gallery refresh shows
// which path was announced.
const QString STARTED = QStringLiteral("LOADING_STARTED");
const QString FINISHED = QStringLiteral("LOADING_FINISHED");

// Files go to a folder on disk through the runtime's writer.
class DiskPlatform : public support::FakePlatform {
public:
    // Replaces the fake's writer, so saved files really reach the disk.
    runtime::FileWriter& fileWriter() override { return _writer; }
    // Runs before each write, as another program would between the name check and the write.
    void beforeWrite(std::function<void(const QString& path)> hook) { _writer.hook = std::move(hook); }

private:
    struct Writer : runtime::AtomicFileWriter {
        bool write(const QString& path, const QByteArray& bytes) override {
            // Most tests set no hook, and calling an empty std::function throws, hence the check.
            // The hook runs before the real write, when the service has already settled on this
            // path.
            if (hook) hook(path);
            return AtomicFileWriter::write(path, bytes);
        }
        std::function<void(const QString&)> hook;
    } _writer;
};

struct Saves {
    Saves() {
        // The folder is given with its closing slash, and the tests expect the announced path to
        // be the folder, one slash and the name.
        platform.setCameraFolder(dir.path() + '/');
        gallery.setEventDispatcher(&bus);
    }

    // Frames at the save's 12 fps until the save has answered.
    void runUntilSaved() {
        // The limit of 2000 steps of 83 ms, 166 seconds on the manual clock, keeps a save that
        // never answers from hanging the test. The loop stops at FINISHED, so clear the bus before
        // a second save or it will not run at all.
        for (int frame = 0; frame < 2000 && !bus.heard.contains(FINISHED); ++frame)
            clock.advance(83);
        // An ASSERT in a helper leaves only the helper; the calling test goes on.
        ASSERT_TRUE(bus.heard.contains(FINISHED));
    }
    // Hidden files are listed too, so a temporary file left behind by the writer would upset the
    // counts.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // Declared first, so the folder exists before anything uses it and is removed after everything
    // else is gone.
    QTemporaryDir dir;
    support::ManualClock clock;
    DiskPlatform platform;
    ui::Window window{clock, platform, runtime::NativeStage::Options{{540, 960}, false}};
    BusRecorder bus;
    ServiceChooseImage gallery{window};
};

// A card with a transparent left half and an opaque right half.
QImage card(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; without this fill the left half would be random.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The opaque part starts at width / 2 and takes the rest. 640 gives columns 320 to 639, while
    // a width of 1 gives 0 and so a fully opaque card.
    painter.fillRect(QRect(width / 2, 0, width - width / 2, height), QColor(200, 40, 90));
    return image;
}

// The -1 and 0 defaults match no expected value, so a file whose header was never read fails the
// comparisons.
struct PngHeader {
    QStringList chunks;
    quint32 width = 0, height = 0;
    int bitDepth = -1, colourType = -1, interlace = -1;
};

// Walks the chunks and records their types in order. Checksums are not verified; the decoding in
// the test covers the picture itself.
PngHeader readPng(const QByteArray& bytes) {
    PngHeader header;
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.startsWith(signature)) return header;
    qsizetype at = 8;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, so 12 bytes plus
    // the data. With its 13 data bytes the IHDR at 8 is followed by the next chunk at 33.
    while (at + 12 <= bytes.size()) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        const QByteArray type = bytes.mid(at + 4, 4);
        if (type == "IHDR" && length == 13) {
            const char* data = bytes.constData() + at + 8;
            header.width = qFromBigEndian<quint32>(data);
            header.height = qFromBigEndian<quint32>(data + 4);
            header.bitDepth = quint8(data[8]);
            header.colourType = quint8(data[9]);
            header.interlace = quint8(data[12]);
        }
        // Image data may come in several IDAT chunks in a row; they count as one here.
        if (type != "IDAT" || header.chunks.isEmpty() || header.chunks.back() != "IDAT")
            header.chunks << QString::fromLatin1(type);
        at += 12 + qsizetype(length);
    }
    // A clean walk stops exactly at the end. Leftover bytes too short for a chunk stop it earlier
    // and a cut-off chunk carries it past the end; both add this marker and fail the chunk
    // comparison.
    if (at != bytes.size()) header.chunks << QStringLiteral("<trailing bytes>");
    return header;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, which readPng turns into the default header.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SaveImage, TheCardIsWrittenAsANewPngThenTheGalleryIsToldAndTheOverlayHiddenBeforeTheMessage) {
    // A usual card, a tall narrow one and the smallest possible one.
    for (const QSize size : {QSize(640, 720), QSize(300, 1200), QSize(1, 1)}) {
        SCOPED_TRACE(size.width());
        Saves s;
        // Taken before and after the save, these two times enclose the millisecond that becomes
        // the file name.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        s.gallery.saveImage(card(size.width(), size.height()));
        // Nothing but the overlay before a later frame.
        EXPECT_EQ(s.bus.heard, QStringList{STARTED});
        EXPECT_TRUE(s.files().isEmpty());
        s.runUntilSaved();
        const qint64 after = QDateTime::currentMSecsSinceEpoch();

        EXPECT_EQ(s.bus.heard, (QStringList{STARTED, FINISHED, BusRecorder::message("service.imageSaved")}));
        ASSERT_EQ(s.files().size(), 1);
        const QString name = s.files().front();
        const auto match = QRegularExpression("^([0-9]+)\\.png$").match(name);
        ASSERT_TRUE(match.hasMatch()) << name.toStdString();
        EXPECT_GE(match.captured(1).toLongLong(), before);
        EXPECT_LE(match.captured(1).toLongLong(), after);
        const QString path = s.dir.path() + '/' + name;
        // The gallery is told the full path, once, and of no other file.
        EXPECT_EQ(s.platform.recordingGalleryRefresh().paths(), QStringList{path});

        const QByteArray bytes = readAll(path);
        const PngHeader header = readPng(bytes);
        EXPECT_EQ(header.chunks, (QStringList{"IHDR", "IDAT", "IEND"}));
        EXPECT_EQ(header.width, quint32(size.width()));
        EXPECT_EQ(header.height, quint32(size.height()));
        EXPECT_EQ(header.bitDepth, 8);
        // Type 6 is PNG's colour with alpha; a type without alpha would lose the transparent half.
        EXPECT_EQ(header.colourType, 6);
        EXPECT_EQ(header.interlace, 0);

        const QImage read = QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(read.size(), size);
        EXPECT_EQ(read.pixel(size.width() - 1, 0), qRgba(200, 40, 90, 255));
        // A card one pixel wide has no transparent half. For wider ones the second check reads the
        // last transparent column: 319 for a width of 640.
        if (size.width() > 1) {
            EXPECT_EQ(qAlpha(read.pixel(0, 0)), 0);
            EXPECT_EQ(qAlpha(read.pixel(size.width() / 2 - 1, size.height() - 1)), 0);
        }
    }
}

TEST(SaveImage, TwoSavesGiveTwoFiles) {
    Saves s;
    const QImage image = card(520, 510);
    s.gallery.saveImage(image);
    s.runUntilSaved();
    // Without this the FINISHED of the first save would end the second wait at once.
    s.bus.clear();
    s.gallery.saveImage(image);
    s.runUntilSaved();

    const QStringList files = s.files();
    ASSERT_EQ(files.size(), 2);
    EXPECT_NE(files[0], files[1]);
    EXPECT_EQ(s.platform.recordingGalleryRefresh().paths().size(), 2);
    for (const QString& name : files) {
        const QImage read(s.dir.path() + '/' + name);
        EXPECT_EQ(read.size(), image.size()) << name.toStdString();
    }
}

TEST(SaveImage, AnExistingFileIsNeverReplacedTheNextMillisecondIsTaken) {
    Saves s;
    // Take the names of the next 300 milliseconds.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The save starts within this range unless the machine stalls, so it has to step past the
    // taken names. If it starts later, its own time is beyond the range and the checks still hold.
    for (qint64 t = now; t < now + 300; ++t) {
        QFile file(s.dir.path() + '/' + QString::number(t) + ".png");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    s.gallery.saveImage(card(20, 20));
    s.runUntilSaved();

    EXPECT_EQ(s.bus.heard.back(), BusRecorder::message("service.imageSaved"));
    // The 300 empty files plus the saved one.
    ASSERT_EQ(s.files().size(), 301);
    ASSERT_EQ(s.platform.recordingGalleryRefresh().paths().size(), 1);
    const QString saved = s.platform.recordingGalleryRefresh().paths().front();
    EXPECT_GE(QFileInfo(saved).baseName().toLongLong(), now + 300);
    EXPECT_FALSE(QImage(saved).isNull());
    // The placeholders were created empty, so a size other than 0 would mean that one was written
    // over.
    for (qint64 t = now; t < now + 300; ++t)
        ASSERT_EQ(QFileInfo(s.dir.path() + '/' + QString::number(t) + ".png").size(), 0);
}

TEST(SaveImage, AnyEntryTakesANameEvenALinkToNothing) {
    struct Case {
        const char* name;
        std::function<bool(const QString& path, const QString& elsewhere)> take;
    };
    // QFile::exists follows links and reports a broken one as missing, so a check built on it
    // alone would take such a name for free.
    const std::vector<Case> cases{
        {"broken link",
         [](const QString& path, const QString& elsewhere) {
             return QFile::link(elsewhere + "/missing.png", path);
         }},
        {"link to a folder",
         [](const QString& path, const QString& elsewhere) { return QFile::link(elsewhere, path); }},
        {"folder", [](const QString& path, const QString&) { return QDir().mkdir(path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Saves s;
        QTemporaryDir elsewhere;
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (qint64 t = now; t < now + 300; ++t)
            ASSERT_TRUE(c.take(s.dir.path() + '/' + QString::number(t) + ".png", elsewhere.path()));
        s.gallery.saveImage(card(20, 20));
        s.runUntilSaved();

        EXPECT_EQ(s.bus.heard.back(), BusRecorder::message("service.imageSaved"));
        ASSERT_EQ(s.platform.recordingGalleryRefresh().paths().size(), 1);
        const QString saved = s.platform.recordingGalleryRefresh().paths().front();
        EXPECT_GE(QFileInfo(saved).baseName().toLongLong(), now + 300);
        EXPECT_FALSE(QImage(saved).isNull());
        // Writing through the broken link would have created missing.png in this folder.
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty()) << "nothing is written through a link";
    }
}

TEST(SaveImage, ANameTakenJustBeforeTheWriteMovesTheSaveToTheNextName) {
    Saves s;
    QTemporaryDir elsewhere;
    QStringList taken;
    s.platform.beforeWrite([&](const QString& path) {
        // Only the first path offered is taken, since taken is filled from then on. The link
        // appears after the service's own check, so only the writer can notice it.
        if (taken.isEmpty() && QFile::link(elsewhere.path() + "/missing.png", path)) taken << path;
    });
    s.gallery.saveImage(card(20, 20));
    s.runUntilSaved();

    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(s.bus.heard.back(), BusRecorder::message("service.imageSaved"));
    ASSERT_EQ(s.platform.recordingGalleryRefresh().paths().size(), 1);
    const QString saved = s.platform.recordingGalleryRefresh().paths().front();
    // If the first attempt was for millisecond t, the file must carry a later number than t.
    EXPECT_GT(QFileInfo(saved).baseName().toLongLong(), QFileInfo(taken.front()).baseName().toLongLong());
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST(SaveImage, AnUnwritableFolderHidesTheOverlayThenSaysSoAndTellsNoGallery) {
    Saves s;
    s.platform.setCameraFolder(s.dir.path() + "/missing/");
    s.gallery.saveImage(card(600, 40));
    s.runUntilSaved();
    EXPECT_EQ(s.bus.heard, (QStringList{STARTED, FINISHED, BusRecorder::message("service.saveImageError")}));
    EXPECT_TRUE(s.platform.recordingGalleryRefresh().paths().isEmpty());
    EXPECT_TRUE(s.files().isEmpty());
    // The save must not create the missing folder by itself.
    EXPECT_FALSE(QDir(s.dir.path() + "/missing").exists());

    // The next save to a good folder works.
    s.bus.clear();
    // The same service is used again, which shows that the failure left no unfinished save behind.
    s.platform.setCameraFolder(s.dir.path() + '/');
    s.gallery.saveImage(card(600, 40));
    s.runUntilSaved();
    EXPECT_EQ(s.bus.heard.back(), BusRecorder::message("service.imageSaved"));
    EXPECT_EQ(s.files().size(), 1);
}

TEST(SaveImage, MessageTextsComeFromTheBundle) {
    for (const char* key : {"service.imageSaved", "service.saveImageError"})
        EXPECT_NE(BusRecorder::message(key), QStringLiteral("ERROR:") + key) << key;
}

} // namespace
