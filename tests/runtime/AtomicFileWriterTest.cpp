/*
 * Checks that a file writer either leaves a complete new file or leaves nothing, and that the
 * camera folder is created under the user's home. The writer tests share a temporary folder and
 * one writer, and look at both the returned flag and the folder's full listing. The camera folder
 * test works on a temporary home instead, so it changes environment variables and puts them back
 * at the end.
 */
#include "runtime/AtomicFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace runtime;

namespace {

// A file that cannot be opened reads as empty, the same as a file of no bytes.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden and system entries are listed too, so a leftover temporary file would show up whatever
// its name.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class AtomicFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(_dir.isValid()); }
    QTemporaryDir _dir;
    AtomicFileWriter _writer;
};

} // namespace

TEST_F(AtomicFileWriterTest, WritesANewFileReadableByOthers) {
    const QString path = _dir.filePath("1700000000000.png");
    QByteArray bytes(300000, '\0');
    // Because 7 and 256 share no factor, the pattern runs through all 256 byte values before
    // repeating: byte 36 is 252 and byte 37 wraps to 3. A lost or shifted block therefore shows in
    // the comparison.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    ASSERT_TRUE(_writer.write(path, bytes));
    EXPECT_EQ(contents(path), bytes);
    EXPECT_EQ(entries(_dir.path()), QStringList{"1700000000000.png"});
    EXPECT_TRUE(QFileInfo(path).permissions() & QFileDevice::ReadOther);

    ASSERT_TRUE(_writer.write(_dir.filePath("empty.png"), {}));
    EXPECT_EQ(QFileInfo(_dir.filePath("empty.png")).size(), 0);
}

TEST_F(AtomicFileWriterTest, NeverReplacesAFile) {
    const QString path = _dir.filePath("card.png");
    ASSERT_TRUE(_writer.write(path, "first"));
    EXPECT_FALSE(_writer.write(path, "second"));
    EXPECT_EQ(contents(path), "first");
    // The refused write must not leave a partial file beside the first one.
    EXPECT_EQ(entries(_dir.path()), QStringList{"card.png"});
}

TEST_F(AtomicFileWriterTest, FailsWhereNoFileCanBeMade) {
    // This ordinary file serves as the parent in one case below, and is the sole entry expected at
    // the end.
    QFile plain(_dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    struct Case {
        const char* name;
        QString path;
    };
    const Case cases[] = {
        {"missing folder", _dir.filePath("missing/card.png")},
        {"folder is a file", _dir.filePath("plain/card.png")},
        {"target is a folder", _dir.path()},
        {"relative path", QStringLiteral("card.png")},
        {"no file name", _dir.path() + QStringLiteral("/")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(_writer.write(c.path, "bytes"));
    }
    EXPECT_EQ(entries(_dir.path()), QStringList{"plain"});
}

TEST_F(AtomicFileWriterTest, ReadOnlyFolderFailsAndLeavesNothing) {
    if (geteuid() == 0) GTEST_SKIP() << "running as root: folder permissions do not apply";
    const QString folder = _dir.filePath("locked");
    ASSERT_TRUE(QDir().mkdir(folder));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Gives write permission back however the test ends.
    auto restore = qScopeGuard([&] {
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    EXPECT_FALSE(_writer.write(folder + "/card.png", "bytes"));
    EXPECT_TRUE(entries(folder).isEmpty());
}

TEST(CameraFolder, IsTheUsersPicturesFolderMadeWhenMissing) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // Declared after home, so the old variables return before the temporary folder is deleted. An
    // empty old XDG_CONFIG_HOME is restored as unset.
    auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        if (oldConfig.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    qputenv("HOME", QFile::encodeName(home.path()));
    // Without this, user directory settings in the real configuration folder could move Pictures
    // away from the temporary home.
    qunsetenv("XDG_CONFIG_HOME");

    const QString folder = cameraFolder();
    EXPECT_EQ(folder, home.path() + "/Pictures/");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(AtomicFileWriter().write(folder + "1.png", "png"));
}
