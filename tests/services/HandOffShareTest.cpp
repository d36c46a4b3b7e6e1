// The Instagram hand-off and the share sheet, on the fake extensions.
#include "BusRecorder.h"

#include "common/Constants.h"
#include "services/share/instagram/ServiceShareInstagram.h"
#include "services/share/nativeShare/ServiceShareNative.h"
#include "support/FakePlatform.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace vorlix;

namespace {

// A card with a transparent left half and a half-transparent right half.
QImage card(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // An odd pixel goes to the coloured side: a width of 5 gives 2 transparent columns and 3
    // painted ones.
    painter.fillRect(QRect(width / 2, 0, width - width / 2, height), QColor(200, 40, 90, 128));
    return image;
}

// Wires both services to one recording bus and to the fakes of one platform. The platform and the
// bus are declared before the services, so they exist when the services are built and outlast
// them.
struct HandOffs : ::testing::Test {
    HandOffs() {
        instagram.setEventDispatcher(&bus);
        native.setEventDispatcher(&bus);
    }
    // Neither service ever speaks on the bus.
    void TearDown() override { EXPECT_EQ(bus.heard, QStringList()); }

    support::FakeInstagramHandOffFactory& factory() { return platform.fakeInstagramHandOffs(); }
    const QList<support::RecordingShareSheet::Shown>& sheets() {
        return platform.recordingShareSheet().shown();
    }

    support::FakePlatform platform;
    BusRecorder bus;
    ServiceShareInstagram instagram{platform.instagramHandOffs()};
    ServiceShareNative native{platform.shareSheet()};
};

TEST_F(HandOffs, InstagramGetsTheCardAsItIsWhateverTheMessage) {
    for (const QSize size : {QSize(300, 200), QSize(1200, 800), QSize(480, 1500)}) {
        const QImage picture = card(size.width(), size.height());
        instagram.share(picture);
        // Goes to the hand-off the previous share made, since no notice has come yet; hence two
        // pictures in one hand-off.
        instagram.share(picture, QStringLiteral("a message"));
        ASSERT_NE(factory().last(), nullptr);
        const QList<QImage>& given = factory().last()->pictures();
        ASSERT_EQ(given.size(), 2);
        for (const QImage& image : given) {
            EXPECT_EQ(image.size(), size);
            EXPECT_TRUE(image.hasAlphaChannel());
            EXPECT_EQ(image, picture);
        }
        EXPECT_EQ(qAlpha(given.first().pixel(0, 0)), 0);
        // Releases the hand-off, so the next size gets a new one and three sizes make three. It
        // also ends the life of the list `given` refers to, so that list is not read afterwards.
        factory().last()->sendStatus();
    }
    EXPECT_EQ(factory().made(), 3);
}

TEST_F(HandOffs, OneHandOffIsHeldUntilItsFirstNotice) {
    instagram.share(card(10, 10));
    instagram.share(card(20, 20)); // while held: the same one
    ASSERT_EQ(factory().made(), 1);
    ASSERT_NE(factory().last(), nullptr);
    EXPECT_EQ(factory().last()->pictures().size(), 2);

    factory().last()->sendStatus(QStringLiteral("error"), QStringLiteral("error")); // any code releases it
    // The factory's pointer is null because the service was the last to hold the hand-off.
    EXPECT_EQ(factory().last(), nullptr) << "released and dropped at once";

    instagram.share(card(30, 30));
    EXPECT_EQ(factory().made(), 2) << "the share after a notice makes a new one";
    ASSERT_NE(factory().last(), nullptr);
    EXPECT_EQ(factory().last()->pictures().size(), 1);
    EXPECT_FALSE(factory().last()->released());
}

TEST_F(HandOffs, WithoutAConnectionNothingHappensAndTheHandOffStaysHeld) {
    // The hand-off is made but takes no picture. With no notice to release it, the second share
    // finds the same one, so the count stays at 1.
    factory().setConnected(false);
    instagram.share(card(600, 600));
    instagram.share(card(600, 600));
    EXPECT_EQ(factory().made(), 1);
    ASSERT_NE(factory().last(), nullptr);
    EXPECT_TRUE(factory().last()->pictures().isEmpty());
    EXPECT_FALSE(factory().last()->released());
}

TEST_F(HandOffs, ShareSheetGetsTheStoreLinkTwiceAndTheCard) {
    const QImage picture = card(1080, 1440);
    native.share(picture);
    native.share(picture, QStringLiteral("a message"));
    ASSERT_EQ(sheets().size(), 2);
    // Both calls must look the same on the sheet: the link stands alone and again at the end of
    // the text, and the message given to the second call appears in neither.
    for (const auto& shown : sheets()) {
        EXPECT_EQ(shown.description.defaultLink, QUrl(Constants::STORE_LINK));
        EXPECT_EQ(shown.description.defaultText, QStringLiteral("Vorlix ") + Constants::STORE_LINK);
        EXPECT_EQ(shown.picture, picture);
    }
}

} // namespace
