// The gallery pick and the camera capture: what each answer of the platform puts on the bus, in order.
#include "BusRecorder.h"

#include "mvc/Injector.h"
#include "runtime/NativeStage.h"
#include "runtime/QtImageLoader.h"
#include "services/chooseImage/EventServiceChooseImage.h"
#include "services/chooseImage/ServiceChooseImage.h"
#include "services/snapPhoto/EventServiceSnapPhoto.h"
#include "services/snapPhoto/ServiceSnapPhoto.h"
#include "support/FakePlatform.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/SolidImage.h"
#include "support/WaitFor.h"
#include "ui/Window.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace vorlix;
using runtime::MediaPromise;

namespace {

// Drives the gallery and camera services over a fake platform and checks the exact order of the
// events they send. A request opens the fake browser or capture, and its answer, a MediaPromise,
// raises the overlay and goes to an image loader: by address when it names a file, by the handle
// otherwise. The loader's result then ends in an error message or in a delivered image.
// BusRecorder keeps the order in heard and the images in deliveries, and the tests read both after
// each step. The fake loader is there only from a usable answer until a successful load, so the
// steps cannot be swapped.
const QString STARTED = QStringLiteral("LOADING_STARTED");
const QString FINISHED = QStringLiteral("LOADING_FINISHED");
const QString LOADED = QStringLiteral("IMAGE_LOADED");
const QString CANCEL = QStringLiteral("CANCEL");

// Both services on a recording bus, over a fake platform and a hidden stage.
struct Photos {
    // No injector is involved here, so the services are given their bus by hand before the first
    // request.
    Photos() {
        gallery.setEventDispatcher(&bus);
        camera.setEventDispatcher(&bus);
    }

    // These helpers dereference whatever the platform currently holds. Use them after the service
    // has asked for the object: loader(), for one, has nothing to refer to before a usable answer
    // or after a successful load.
    support::FakeGalleryBrowser& browser() { return *platform.galleryBrowser(); }
    support::FakeCameraCapture& capture() { return *platform.cameraCapture(); }
    support::FakeImageLoader& loader() { return *platform.imageLoader(); }
    bool fullScreen() const { return stage.isInteractiveFullScreen(); }

    // The order of the members matters: the window is built from the clock and the platform, stage
    // refers into the window, and both services take the window. Destruction runs backwards, so
    // the services go before the things they refer to.
    support::ManualClock clock;
    support::FakePlatform platform;
    ui::Window window{clock, platform, runtime::NativeStage::Options{{540, 960}, false}};
    runtime::NativeStage& stage = window.nativeStage();
    BusRecorder bus;
    ServiceChooseImage gallery{window};
    ServiceSnapPhoto camera{window};
};

TEST(PhotoLoading, MessageTextsComeFromTheBundle) {
    // A text equal to "ERROR:" plus its own key would mean that the key was echoed instead of
    // looked up. The other tests compare against these texts, so they would then prove little.
    for (const char* key : {"service.imageNotSupport", "service.imageLoadError", "service.loadImageError"})
        EXPECT_NE(BusRecorder::message(key), QStringLiteral("ERROR:") + key) << key;
}

// One failing answer. act drives the services and expected is the complete list heard afterwards.
// An empty debugLine skips the log check. loadersMade shows how far the answer got: 0 when it was
// turned down before loading, 1 when the loader itself failed.
struct FailureRow {
    const char* name;
    std::function<void(Photos&)> act;
    QStringList expected;
    QString debugLine;
    int loadersMade;
};

TEST(PhotoLoading, EachFailureSendsItsMessageAndOverlayEventsInOrder) {
    const QString notSupported = BusRecorder::message("service.imageNotSupport");
    const QString cameraError = BusRecorder::message("service.imageLoadError");
    const QString loadError = BusRecorder::message("service.loadImageError");
    const QString noSupportLine = "Image browsing is not supported on this device.";
    const QString cameraLine = "Camera Roll load Complete Error.";
    const std::vector<FailureRow> rows = {
        {"camera not supported",
         [](Photos& f) {
             // Support is switched off before the request. The capture object is still made, which
             // is why launchCount can be read, but it must not be launched.
             f.platform.setCameraSupported(false);
             f.camera.snapPhoto();
             EXPECT_EQ(f.capture().launchCount(), 0);
         },
         {notSupported},
         noSupportLine,
         0},
        {"gallery not supported",
         [](Photos& f) {
             f.platform.setGallerySupported(false);
             f.gallery.chooseImage();
             EXPECT_EQ(f.browser().browseCount(), 0);
         },
         {notSupported},
         noSupportLine,
         0},
        {"capture screen error",
         [](Photos& f) {
             f.camera.snapPhoto();
             // The error comes before any photo, so FINISHED is heard without a STARTED before it.
             // The camera hides the overlay first and sends its message second.
             f.capture().error();
         },
         {FINISHED, cameraError},
         cameraLine,
         0},
        {"capture file without an address",
         [](Photos& f) {
             f.camera.snapPhoto();
             // A file promise with an empty address is an answer, so the overlay starts, but there
             // is nothing to load and no loader is made.
             f.capture().complete(MediaPromise::fromFile(QString()));
         },
         {STARTED, FINISHED, cameraError},
         cameraLine,
         0},
        {"capture without a handle",
         [](Photos& f) {
             f.camera.snapPhoto();
             // A promise holding nothing at all must end the same way as the one with the empty
             // address.
             f.capture().complete(MediaPromise());
         },
         {STARTED, FINISHED, cameraError},
         cameraLine,
         0},
        {"gallery browser error",
         [](Photos& f) {
             f.gallery.chooseImage();
             // The gallery's order is the reverse of the camera's own errors: the message first,
             // then FINISHED.
             f.browser().error();
         },
         {loadError, FINISHED},
         {},
         0},
        {"gallery answer without a handle",
         [](Photos& f) {
             f.gallery.chooseImage();
             // Compared with the browser error above, only STARTED is added: the selection was
             // accepted before its handle turned out to be missing.
             f.browser().select(MediaPromise());
         },
         {STARTED, loadError, FINISHED},
         "Media selected...",
         0},
        {"gallery photo that does not decode",
         [](Photos& f) {
             f.gallery.chooseImage();
             f.browser().select(MediaPromise::fromFile("/photos/broken.jpg"));
             // The loader exists by now, since the address was usable, so this row counts one
             // loader.
             f.loader().fail();
         },
         {STARTED, loadError, FINISHED},
         "Media selected...",
         1},
        {"camera photo that cannot be read",
         [](Photos& f) {
             f.camera.snapPhoto();
             f.capture().complete(MediaPromise::fromFile("/DCIM/shot.jpg"));
             // Once a camera photo has reached the loader, a failure follows the gallery's order
             // and uses the load message, not the camera's own one.
             f.loader().failIo();
         },
         {STARTED, loadError, FINISHED},
         {},
         1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh fixture for each row keeps the event list and the loader count from carrying
        // over. The log capture starts before act, so it sees the lines that act causes.
        Photos f;
        support::LogCapture log;
        row.act(f);
        EXPECT_EQ(f.bus.heard, row.expected);
        EXPECT_EQ(f.platform.imageLoadersMade(), row.loadersMade);
        // A failure must not hand out a picture, not even an empty one.
        EXPECT_TRUE(f.bus.deliveries.empty());
        if (!row.debugLine.isEmpty()) {
            EXPECT_TRUE(log.contains(row.debugLine));
        }
        EXPECT_FALSE(log.contains("Image Loaded"));
    }
}

TEST(PhotoLoading, GalleryFileIsLoadedByItsAddressAndDeliveredOnceAfterTheOverlayIsHidden) {
    Photos f;
    support::LogCapture log;
    f.gallery.chooseImage();
    EXPECT_EQ(f.browser().browseCount(), 1);
    // Opening the browser is silent: the overlay and the full screen wait for a selection, so a
    // user who is still browsing sees no change.
    EXPECT_TRUE(f.bus.heard.isEmpty());
    EXPECT_FALSE(f.fullScreen());

    f.browser().select(MediaPromise::fromFile("/photos/beach.jpg"));
    EXPECT_TRUE(f.fullScreen());
    EXPECT_EQ(f.bus.heard, QStringList{STARTED});
    // loader() dereferences this pointer, so the test has to stop here if no loader was made.
    ASSERT_NE(f.platform.imageLoader(), nullptr);
    EXPECT_EQ(f.loader().urls(), QStringList{"/photos/beach.jpg"});
    // The editor fits the photo into part of the full screen: the loader may reduce it for that.
    EXPECT_EQ(f.loader().fitBoxes(),
              QList<QSizeF>{QSizeF(f.stage.fullScreenWidth(), f.stage.fullScreenHeight())});

    f.loader().complete(support::solidImage({300, 200}, Qt::blue));
    // FINISHED comes before LOADED, so whoever receives the photo finds the overlay already
    // hidden.
    EXPECT_EQ(f.bus.heard, (QStringList{STARTED, FINISHED, LOADED}));
    // classes keeps the type of the events as heard keeps their names; the last entry belongs to
    // LOADED.
    EXPECT_EQ(*f.bus.classes.back(), typeid(EventServiceChooseImage));
    ASSERT_EQ(f.bus.deliveries.size(), 1u);
    const auto& delivery = f.bus.deliveries.front();
    ASSERT_TRUE(delivery.record && delivery.image);
    EXPECT_EQ(delivery.image->width(), 300);
    EXPECT_EQ(delivery.image->height(), 200);
    EXPECT_TRUE(log.contains("Image Loaded"));
    // A successful load lets its loader go.
    EXPECT_EQ(f.platform.imageLoader(), nullptr);

    // No second delivery follows.
    f.clock.advanceFrames(200, 50);
    EXPECT_EQ(f.bus.heard.size(), 3);
}

TEST(PhotoLoading, HandlesWithoutAFileAreLoadedFromTheHandle) {
    Photos f;
    f.gallery.chooseImage();
    // This promise has no address, so the loader must be given the promise itself and its url list
    // stays empty.
    f.browser().select(MediaPromise::fromImage(support::solidImage({10, 20}, Qt::blue)));
    ASSERT_EQ(f.loader().promises().size(), 1);
    EXPECT_TRUE(f.loader().urls().isEmpty());
    EXPECT_EQ(f.loader().promises().front().image().size(), QSize(10, 20));
    // Success releases this loader. The camera photo below therefore gets a new one, whose promise
    // list again holds a single entry.
    f.loader().complete(support::solidImage({10, 20}, Qt::blue));

    f.camera.snapPhoto();
    f.capture().complete(MediaPromise::fromBytes("jpeg bytes"));
    ASSERT_EQ(f.loader().promises().size(), 1);
    EXPECT_EQ(f.loader().promises().front().bytes(), QByteArray("jpeg bytes"));
    f.loader().complete(support::solidImage({20, 10}, Qt::blue));
    EXPECT_EQ(f.bus.heard, (QStringList{STARTED, FINISHED, LOADED, STARTED, FINISHED, LOADED}));
}

TEST(PhotoLoading, CameraPhotoGoesOutAsAChooseImageEventAndLeavesTheDisplayAlone) {
    Photos f;
    f.camera.snapPhoto();
    EXPECT_EQ(f.capture().launchCount(), 1);
    EXPECT_TRUE(f.bus.heard.isEmpty());
    f.capture().complete(MediaPromise::fromFile("/DCIM/shot.jpg"));
    EXPECT_EQ(f.loader().urls(), QStringList{"/DCIM/shot.jpg"});
    f.loader().complete(support::solidImage({40, 30}, Qt::blue));
    EXPECT_EQ(f.bus.heard, (QStringList{STARTED, FINISHED, LOADED}));
    // The camera's photo travels as the gallery's event class, so listeners need just one handler
    // for a loaded photo. Only its cancel uses the camera's own class, as the cancel test shows.
    EXPECT_EQ(*f.bus.classes.back(), typeid(EventServiceChooseImage));
    // Unlike a gallery selection, a camera photo does not switch the stage to full screen.
    EXPECT_FALSE(f.fullScreen());
}

TEST(PhotoLoading, CancelSendsCancelAndHidesTheOverlayWithoutAMessage) {
    Photos f;
    support::LogCapture log;
    f.camera.snapPhoto();
    f.capture().cancel();
    // The two services cancel in opposite orders: the camera sends FINISHED then CANCEL, the
    // gallery CANCEL then FINISHED. Listeners may depend on either, so both are pinned.
    EXPECT_EQ(f.bus.heard, (QStringList{FINISHED, CANCEL}));
    EXPECT_EQ(*f.bus.classes.back(), typeid(EventServiceSnapPhoto));
    EXPECT_TRUE(log.contains("Cancel Snap Photo \ncancel"));
    EXPECT_FALSE(f.fullScreen());

    // Without clearing, the camera's events would still stand at the front of both lists.
    f.bus.clear();
    f.gallery.chooseImage();
    f.browser().cancel();
    EXPECT_EQ(f.bus.heard, (QStringList{CANCEL, FINISHED}));
    EXPECT_EQ(*f.bus.classes.front(), typeid(EventServiceChooseImage));
    // A cancelled gallery pick also ends in full screen, while a cancelled capture leaves the
    // stage as it was.
    EXPECT_TRUE(f.fullScreen());

    // Both work again afterwards.
    f.bus.clear();
    f.gallery.chooseImage();
    f.browser().select(MediaPromise::fromFile("/photos/a.jpg"));
    f.loader().complete(support::solidImage({5, 5}, Qt::blue));
    f.camera.snapPhoto();
    f.capture().complete(MediaPromise::fromFile("/DCIM/b.jpg"));
    f.loader().complete(support::solidImage({6, 6}, Qt::blue));
    EXPECT_EQ(f.bus.deliveries.size(), 2u);
}

TEST(PhotoLoading, AnsweredRequestsAreNoLongerHeard) {
    Photos f;
    f.gallery.chooseImage();
    f.browser().cancel();
    f.camera.snapPhoto();
    f.capture().cancel();
    // Both requests have been answered by now. Clearing the list means that whatever is heard from
    // here on can only come from the late answers.
    f.bus.clear();
    // These calls reach the same browser and capture objects as before, so silence shows that the
    // services stopped listening when the first answer came.
    f.browser().select(MediaPromise::fromFile("/photos/late.jpg"));
    f.browser().error();
    f.capture().complete(MediaPromise::fromFile("/DCIM/late.jpg"));
    f.capture().error();
    EXPECT_TRUE(f.bus.heard.isEmpty());
    // A late file must not start a load either, even one that would send no event.
    EXPECT_EQ(f.platform.imageLoadersMade(), 0);

    // The browser is made once; every capture is a new request.
    f.gallery.chooseImage();
    f.camera.snapPhoto();
    EXPECT_EQ(f.platform.galleryBrowsersMade(), 1);
    EXPECT_EQ(f.browser().browseCount(), 2);
    EXPECT_EQ(f.platform.cameraCapturesMade(), 2);
}

// Compares identities, not just contents: the gallery reuses one record and puts a new image into
// it, while the camera has a record of its own.
TEST(PhotoLoading, TwoGalleryPhotosArriveInOneRecordAndACameraPhotoInItsOwn) {
    Photos f;
    f.gallery.chooseImage();
    f.browser().select(MediaPromise::fromFile("/photos/1.jpg"));
    f.loader().complete(support::solidImage({100, 50}, Qt::red));
    f.gallery.chooseImage();
    f.browser().select(MediaPromise::fromFile("/photos/2.jpg"));
    f.loader().complete(support::solidImage({70, 80}, Qt::green));
    f.camera.snapPhoto();
    f.capture().complete(MediaPromise::fromFile("/DCIM/3.jpg"));
    f.loader().complete(support::solidImage({60, 90}, Qt::yellow));

    ASSERT_EQ(f.bus.deliveries.size(), 3u);
    const auto& first = f.bus.deliveries[0];
    const auto& second = f.bus.deliveries[1];
    const auto& third = f.bus.deliveries[2];
    EXPECT_EQ(first.record, second.record);
    EXPECT_NE(first.image, second.image);
    // The three photos have different colours, so one pixel is enough to tell which of them was
    // delivered.
    EXPECT_EQ(second.image->bitmapData().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_NE(third.record, second.record);
    EXPECT_EQ(third.image->bitmapData().pixelColor(0, 0), QColor(Qt::yellow));
    // The gallery's record still holds its own last photo.
    EXPECT_EQ(second.record->image(), second.image);
}

TEST(PhotoLoading, AfterAFailedLoadTheHeldLoaderIsClearedAndReused) {
    Photos f;
    f.gallery.chooseImage();
    f.browser().select(MediaPromise::fromFile("/photos/broken.jpg"));
    // The pointer is kept to compare identity later: the same loader has to survive the failure.
    support::FakeImageLoader* held = f.platform.imageLoader();
    f.loader().fail();
    EXPECT_EQ(f.platform.imageLoader(), held);
    // The failure itself does not unload. Clearing is put off until the next pick, where the count
    // rises to 1.
    EXPECT_EQ(held->unloadCount(), 0);

    f.bus.clear();
    f.gallery.chooseImage();
    f.browser().select(MediaPromise::fromFile("/photos/good.jpg"));
    EXPECT_EQ(f.platform.imageLoadersMade(), 1);
    EXPECT_EQ(held->unloadCount(), 1);
    // Both addresses in one list prove that the second load ran on the held loader and not on a
    // replacement.
    EXPECT_EQ(held->urls(), (QStringList{"/photos/broken.jpg", "/photos/good.jpg"}));
    held->complete(support::solidImage({8, 8}, Qt::blue));
    EXPECT_EQ(f.bus.heard, (QStringList{STARTED, FINISHED, LOADED}));
}

TEST(PhotoLoading, InjectedServicesTakeTheWindowsPlatformAndTheBus) {
    support::ManualClock clock;
    support::FakePlatform platform;
    ui::Window window{clock, platform, runtime::NativeStage::Options{{540, 960}, false}};
    BusRecorder bus;
    // The bus is given to the injector alone; setEventDispatcher is not called here, so the
    // messages below prove that injection connected the services.
    mvc::Injector injector(&bus);
    injector.mapSingletonOf<IServiceChooseImage>([&]() -> std::unique_ptr<IServiceChooseImage> {
        return std::make_unique<ServiceChooseImage>(window);
    });
    injector.mapSingletonOf<IServiceSnapPhoto>(
        [&]() -> std::unique_ptr<IServiceSnapPhoto> { return std::make_unique<ServiceSnapPhoto>(window); });
    // With support switched off, each call answers at once with a single message. That is enough
    // to show that both the platform and the bus are the ones supplied.
    platform.setGallerySupported(false);
    platform.setCameraSupported(false);
    injector.getInstance<IServiceChooseImage>()->chooseImage();
    injector.getInstance<IServiceSnapPhoto>()->snapPhoto();
    // One browser and one capture are made even though neither is supported, because support is
    // asked of the made object.
    EXPECT_EQ(platform.galleryBrowsersMade(), 1);
    EXPECT_EQ(platform.cameraCapturesMade(), 1);
    const QString notSupported = BusRecorder::message("service.imageNotSupport");
    EXPECT_EQ(bus.heard, (QStringList{notSupported, notSupported}));
}

// With the runtime's own loader on real files: a file that does not decode, then one that does.
class DiskLoaderPlatform : public support::FakePlatform {
public:
    // Only the loader is real; the gallery browser remains the fake one, so the test still chooses
    // which file is picked.
    std::unique_ptr<runtime::ImageLoader> makeImageLoader() override {
        return std::make_unique<runtime::QtImageLoader>();
    }
};

TEST(PhotoLoading, UndecodableFileThenAGoodOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString broken = dir.filePath("broken.jpg");
    const QString good = dir.filePath("good.png");
    {
        // The inner scope closes the file, which flushes it to disk before the loader opens it.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The space after the last escape ends it. A hexadecimal digit in that place would be read
        // as part of the escape.
        file.write("\xff\xd8\xff\xe0 this is not a picture");
    }
    ASSERT_TRUE(support::solidImage({64, 48}, Qt::red).save(good));

    support::ManualClock clock;
    DiskLoaderPlatform platform;
    ui::Window window{clock, platform, runtime::NativeStage::Options{{540, 960}, false}};
    BusRecorder bus;
    ServiceChooseImage gallery(window);
    gallery.setEventDispatcher(&bus);
    const auto pick = [&](const QString& path) {
        gallery.chooseImage();
        platform.galleryBrowser()->select(MediaPromise::fromFile(path));
        // The wait ends when FINISHED is seen, yet the good file's LOADED is checked right after
        // it. Both must therefore go out before the condition is tested again.
        EXPECT_TRUE(support::waitFor([&] { return bus.heard.contains(FINISHED); }));
    };

    pick(broken);
    EXPECT_EQ(bus.heard, (QStringList{STARTED, BusRecorder::message("service.loadImageError"), FINISHED}));
    // Needed before the second pick: an old FINISHED in the list would end its wait at once.
    bus.clear();
    pick(good);
    EXPECT_EQ(bus.heard, (QStringList{STARTED, FINISHED, LOADED}));
    ASSERT_EQ(bus.deliveries.size(), 1u);
    EXPECT_EQ(bus.deliveries.front().image->bitmapData().size(), QSize(64, 48));
}

} // namespace
