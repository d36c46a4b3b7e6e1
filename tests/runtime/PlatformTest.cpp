/*
 * Checks which concrete classes a real Platform hands out, by casting what each factory method or
 * accessor returns, and then the bookkeeping of the FakePlatform that stands in for it in other
 * tests. The two tests share no state.
 */
#include "runtime/Platform.h"
#include "runtime/AtomicFileWriter.h"
#include "runtime/DesktopGalleryRefresh.h"
#include "runtime/FileDialogGalleryBrowser.h"
#include "runtime/QtCameraCapture.h"
#include "runtime/QtImageLoader.h"
#include "support/FakePlatform.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace runtime;

TEST(Platform, DesktopServicesAreTheQtOnes) {
    QWidget window;
    Platform platform(&window);
    // The made object is a temporary that lives until the end of the statement, long enough for
    // the cast and the comparison.
    EXPECT_NE(dynamic_cast<QtImageLoader*>(platform.makeImageLoader().get()), nullptr);
    EXPECT_NE(dynamic_cast<FileDialogGalleryBrowser*>(platform.makeGalleryBrowser().get()), nullptr);
    EXPECT_NE(dynamic_cast<QtCameraCapture*>(platform.makeCameraCapture().get()), nullptr);
    EXPECT_NE(dynamic_cast<AtomicFileWriter*>(&platform.fileWriter()), nullptr);
    EXPECT_EQ(&platform.fileWriter(), &platform.fileWriter()) << "one writer";
    EXPECT_NE(dynamic_cast<DesktopGalleryRefresh*>(&platform.galleryRefresh()), nullptr);
    EXPECT_TRUE(platform.cameraFolder().endsWith('/'));
    EXPECT_EQ(platform.window(), &window);
}

TEST(FakePlatform, TracksWhatItMadeWhileItExists) {
    support::FakePlatform platform;
    platform.setCameraSupported(false);
    auto first = platform.makeImageLoader();
    auto second = platform.makeImageLoader();
    // The fake points at the newest loader and forgets it once destroyed, without falling back to
    // the older one; the count of loaders made never goes down.
    EXPECT_EQ(platform.imageLoader(), second.get());
    second.reset();
    EXPECT_EQ(platform.imageLoader(), nullptr);
    first.reset();
    EXPECT_EQ(platform.imageLoadersMade(), 2);

    auto camera = platform.makeCameraCapture();
    EXPECT_FALSE(camera->isSupported());
    EXPECT_EQ(platform.cameraCapture(), camera.get());
}
