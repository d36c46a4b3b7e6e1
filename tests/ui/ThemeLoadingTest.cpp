/*
 * Runs a theme's loading against real files in a temporary folder. Each test queues pictures or
 * atlases, calls loadQueue() and checks that nothing has finished within that call; settle() then
 * lets the workers end and runs frames, after which COMPLETE and the assets are checked. The
 * completes counter is raised by a listener whose subscription the fixture's life holds.
 */
#include "UiFixture.h"

#include "support/LogCapture.h"
#include "ui/Theme.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

using uitest::UiFixture;

// Makes the queueing calls public so that a test can drive them, and counts runs of the
// assetsLoaded() hook apart from the COMPLETE event.
class LoadingTheme : public ui::Theme {
public:
    using ui::Theme::enqueueAtlas;
    using ui::Theme::enqueueTexture;
    using ui::Theme::loadQueue;
    using ui::Theme::Theme;
    int loadedCalls = 0;

protected:
    void assetsLoaded() override { ++loadedCalls; }
};

class ThemeLoadingTest : public UiFixture {
protected:
    // The sheet is 20 by 10 and its map cuts it into two 10 by 10 regions side by side. The map
    // names its image without a folder, so both lie in the same one. The QFile closes when the
    // constructor ends, so the map is on disk before a test body runs.
    ThemeLoadingTest() {
        QImage red(8, 6, QImage::Format_ARGB32);
        red.fill(Qt::red);
        red.save(dir.filePath("red.png"));
        QImage sheet(20, 10, QImage::Format_ARGB32);
        sheet.fill(Qt::blue);
        sheet.save(dir.filePath("sheet.png"));
        QFile map(dir.filePath("sheet.json"));
        map.open(QIODevice::WriteOnly);
        map.write(R"({"image": "sheet.png", "regions": {"hats_01": {"x": 0, "y": 0, "w": 10, "h": 10},
                      "hats_02": {"x": 10, "y": 0, "w": 10, "h": 10}}})");
    }

    // Waits for the workers (no timing involved), lets their results in, then runs frames.
    void settle(int frameCount = 1) {
        // Workers come first: a frame run before they end could find no results to take in.
        finishWorkers();
        frames(frameCount);
    }

    QTemporaryDir dir;
    int completes = 0;
    runtime::Lifetime life;
};

TEST_F(ThemeLoadingTest, LoadsPicturesAndAtlasesOffTheFrameLoopThenCompletes) {
    LoadingTheme theme{window};
    life += theme.addEventListener(ui::Theme::COMPLETE, [&](runtime::Event&) { ++completes; });
    theme.enqueueTexture("red", dir.filePath("red.png"));
    theme.enqueueAtlas("icons", dir.filePath("sheet.json"));
    theme.loadQueue();
    EXPECT_TRUE(theme.isLoading());
    EXPECT_EQ(completes, 0); // never within the call
    EXPECT_TRUE(theme.texture("red").isNull());

    settle();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(theme.loadedCalls, 1);
    EXPECT_TRUE(theme.isLoaded());
    EXPECT_FALSE(theme.isLoading());
    EXPECT_EQ(theme.texture("red").width(), 8);
    EXPECT_EQ(theme.texture("red").height(), 6);
    EXPECT_EQ(theme.atlas("icons").getTexture("hats_02").region(), QRect(10, 0, 10, 10));
    // Further frames must not announce the same load again.
    frames(3);
    EXPECT_EQ(completes, 1);
}

TEST_F(ThemeLoadingTest, MissingFilesGiveNullAssetsAndADebugLine) {
    support::LogCapture log;
    LoadingTheme theme{window};
    life += theme.addEventListener(ui::Theme::COMPLETE, [&](runtime::Event&) { ++completes; });
    theme.enqueueTexture("gone", dir.filePath("gone.png"));
    theme.enqueueAtlas("goneAtlas", dir.filePath("gone.json"));
    // A good file queued behind two missing ones shows that a failure does not stop the rest of
    // the queue.
    theme.enqueueTexture("red", dir.filePath("red.png"));
    theme.loadQueue();
    settle();
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(theme.texture("gone").isNull());
    EXPECT_TRUE(theme.atlas("goneAtlas").isEmpty());
    EXPECT_FALSE(theme.texture("red").isNull());
    EXPECT_TRUE(log.contains("gone.png"));
    EXPECT_TRUE(log.contains("gone.json"));
}

TEST_F(ThemeLoadingTest, EmptyQueueCompletesAtTheNextFrame) {
    LoadingTheme theme{window};
    life += theme.addEventListener(ui::Theme::COMPLETE, [&](runtime::Event&) { ++completes; });
    theme.loadQueue();
    EXPECT_EQ(completes, 0);
    frame();
    EXPECT_EQ(completes, 1);
}

TEST_F(ThemeLoadingTest, ThemeDestroyedWhileLoadingDropsTheResults) {
    auto theme = std::make_unique<LoadingTheme>(window);
    life += theme->addEventListener(ui::Theme::COMPLETE, [&](runtime::Event&) { ++completes; });
    theme->enqueueTexture("red", dir.filePath("red.png"));
    theme->loadQueue();
    // Destroyed between the start of the load and the first frame; settle(2) then gives late
    // results two frames in which they could wrongly reach the listener.
    theme.reset();
    settle(2);
    EXPECT_EQ(completes, 0);
}

} // namespace
