/*
 * Writes a half-transparent picture as a pixel file and checks that it comes back unchanged, read
 * directly and through a texture atlas. A second test starts from the bytes of one good file and
 * alters them, so that each altered copy differs from it in one way. Every refused read must give
 * a null picture and leave a log line.
 */
#include "display/PixelFile.h"
#include "display/TextureAtlas.h"
#include "support/LogCapture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The alpha takes many values, so premultiplying really changes the colours. The size keeps red
// and green below 256: 36 × 7 = 252 and 22 × 11 = 242.
QImage halfTransparentPicture() {
    QImage image(37, 23, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 7, y * 11, 200, (x * y) % 256));
    return image;
}

} // namespace

TEST(PixelFile, KeepsThePremultipliedPixelsAndAnAtlasReadsIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("page.argb");
    const QImage picture = halfTransparentPicture();
    ASSERT_TRUE(display::PixelFile::write(picture, path));
    // 16 bytes stand before the pixels and the rows have no padding: 16 + 37 × 23 × 4 = 3420
    // bytes.
    EXPECT_EQ(QFile(path).size(), 16 + 37 * 23 * 4);

    const QImage back = display::PixelFile::read(path);
    ASSERT_EQ(back.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(back, picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));

    QFile map(dir.filePath("page.json"));
    ASSERT_TRUE(map.open(QIODevice::WriteOnly));
    map.write(R"({"image": "page.argb", "regions": {"a": {"x": 2, "y": 3, "w": 10, "h": 5}}})");
    map.close();
    const display::TextureAtlas atlas = display::TextureAtlas::fromFile(map.fileName());
    EXPECT_EQ(atlas.getTexture("a").toImage(), back.copy(2, 3, 10, 5));
}

TEST(PixelFile, MissingForeignOrShortFilesGiveNullPictures) {
    QTemporaryDir dir;
    const QString good = dir.filePath("good.argb");
    ASSERT_TRUE(display::PixelFile::write(halfTransparentPicture(), good));
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto writeFile = [&](const QString& name, const QByteArray& content) {
        QFile out(dir.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return out.fileName();
    };
    support::LogCapture log;
    EXPECT_TRUE(display::PixelFile::read(dir.filePath("none.argb")).isNull());
    // Replacing the first four bytes keeps the length, so only the file's opening bytes can give
    // it away.
    EXPECT_TRUE(display::PixelFile::read(writeFile("foreign.argb", "\x89PNG" + bytes.mid(4))).isNull());
    EXPECT_TRUE(display::PixelFile::read(writeFile("short.argb", bytes.left(bytes.size() - 1))).isNull());
    EXPECT_TRUE(display::PixelFile::read(writeFile("long.argb", bytes + "x")).isNull());
    // Ten bytes end inside the 16 that precede the pixels.
    EXPECT_TRUE(display::PixelFile::read(writeFile("header.argb", bytes.left(10))).isNull());
    EXPECT_EQ(log.lines().filter("pixel file").size(), 5);
}
