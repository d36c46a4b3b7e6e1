/*
 * Checks that an armed marker writes its line to the file named by an environment variable at the
 * first paint after arming, and that it stays silent when the variable is unset.
 */
#include "common/FirstFrameMarker.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vorlix;

namespace {

// A missing file and an empty one both come back as an empty array, so "nothing written" needs no
// separate check.
QByteArray runEvents(const QString& path, int rounds) {
    for (int round = 0; round < rounds; ++round)
        QCoreApplication::processEvents();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(FirstFrameMarker, OneLineAfterTheFirstPaintOnlyAndNothingWhenUnset) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("frame"));
    QWidget window;
    window.resize(40, 40);

    qunsetenv(FirstFrameMarker::VARIABLE);
    FirstFrameMarker::arm(&window);
    window.show();
    EXPECT_EQ(runEvents(path, 50), QByteArray());

    qputenv(FirstFrameMarker::VARIABLE, path.toLocal8Bit());
    FirstFrameMarker::arm(&window);
    // Unset before any paint: the line expected below proves that arm() has already taken the
    // path.
    qunsetenv(FirstFrameMarker::VARIABLE);
    EXPECT_EQ(runEvents(path, 10), QByteArray()); // armed, yet nothing painted since
    window.repaint();
    EXPECT_EQ(runEvents(path, 10), QByteArray("start screen drawn\n"));
    window.repaint();
    EXPECT_EQ(runEvents(path, 10), QByteArray("start screen drawn\n"));
}
