#include "runtime/DesktopInstagramHandOff.h"
#include "runtime/DesktopShareSheet.h"
#include "runtime/Platform.h"
#include "support/FakePlatform.h"
#include "support/LogCapture.h"
#include "support/SolidImage.h"

#include <gtest/gtest.h>

#include <optional>

using namespace runtime;

namespace {

TEST(DesktopExtensions, InstagramHandOffHasNoConnectionAndNeverAnswers) {
    Platform platform;
    auto first = platform.instagramHandOffs().make();
    auto second = platform.instagramHandOffs().make();
    ASSERT_NE(dynamic_cast<DesktopInstagramHandOff*>(first.get()), nullptr);
    EXPECT_NE(first.get(), second.get()) << "each one made is new";
    EXPECT_FALSE(first->isConnected());

    int notices = 0;
    auto listening = first->onStatus([&](const HandOffStatus&) { ++notices; });
    first->handOver(support::solidImage({1200, 900}, Qt::transparent));
    // Neither a second picture nor the release may bring an answer, so the count of notices stays
    // at zero.
    first->handOver(support::solidImage({10, 10}, Qt::transparent));
    first->release();
    EXPECT_EQ(notices, 0);
}

TEST(DesktopExtensions, ShareSheetIsOneAndOnlyWritesADebugLine) {
    Platform platform;
    ShareSheet& sheet = platform.shareSheet();
    EXPECT_EQ(&sheet, &platform.shareSheet());
    ASSERT_NE(dynamic_cast<DesktopShareSheet*>(&sheet), nullptr);
    EXPECT_FALSE(sheet.isSupported());

    // Capturing starts after the platform and sheet have been set up, so the single line counted
    // below comes from show.
    support::LogCapture log;
    // The link has both a query and a fragment, so the checks can tell that the log keeps the
    // address up to the path and drops the rest.
    const QUrl link(QStringLiteral("https://play.example.com/store/apps/details?id=com.example.card#top"));
    sheet.show({link, QStringLiteral("Vorlix ") + link.toString()},
               support::solidImage({640, 480}, Qt::transparent));
    ASSERT_EQ(log.lines().size(), 1);
    const QString line = log.lines().first();
    EXPECT_TRUE(line.contains(QStringLiteral("share sheet"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("https://play.example.com/store/apps/details")))
        << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("640 x 480"))) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("com.example.card"))) << "no query values";
    EXPECT_FALSE(line.contains(QStringLiteral("top"))) << "no fragment";
}

TEST(FakeExtensions, HandOffAnswersWhenToldAndMayBeDroppedByItsListener) {
    support::FakePlatform platform;
    auto& factory = platform.fakeInstagramHandOffs();
    std::unique_ptr<InstagramHandOff> handOff = platform.instagramHandOffs().make();
    ASSERT_EQ(factory.last(), handOff.get());
    EXPECT_TRUE(handOff->isConnected());
    handOff->handOver(support::solidImage({1000, 750}, Qt::transparent));
    ASSERT_EQ(factory.last()->pictures().size(), 1);
    EXPECT_EQ(factory.last()->pictures().first().size(), QSize(1000, 750));

    std::optional<HandOffStatus> heard;
    // The listener ends its own subscription, then releases and destroys the hand-off that is
    // calling it. Sending a status must therefore touch nothing of the hand-off once its listener
    // has returned.
    Subscription listening = handOff->onStatus([&](const HandOffStatus& status) {
        heard = status;
        listening.reset();
        handOff->release();
        handOff.reset();
    });
    factory.last()->sendStatus(QStringLiteral("shared"), QStringLiteral("status"));
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->code, QStringLiteral("shared"));
    EXPECT_EQ(heard->level, QStringLiteral("status"));
    EXPECT_FALSE(handOff);
    // The factory does not own what it made, so its pointer to the last hand-off has to become
    // null when that one is destroyed.
    EXPECT_EQ(factory.last(), nullptr);

    // Applies to hand-offs made from here on: the next one is unconnected and records no picture,
    // though it still counts as the second one made.
    factory.setConnected(false);
    auto missing = platform.instagramHandOffs().make();
    missing->handOver(support::solidImage({4, 4}, Qt::transparent));
    EXPECT_FALSE(missing->isConnected());
    EXPECT_TRUE(factory.last()->pictures().isEmpty());
    EXPECT_EQ(factory.made(), 2);
}

TEST(FakeExtensions, ReleasedHandOffIsSilentAndShareSheetRecords) {
    support::FakePlatform platform;
    auto handOff = platform.instagramHandOffs().make();
    int notices = 0;
    auto listening = handOff->onStatus([&](const HandOffStatus&) { ++notices; });
    // Released first, then given a picture and told to answer: the status must not reach the
    // listener, although the subscription is still held.
    handOff->release();
    handOff->handOver(support::solidImage({4, 4}, Qt::transparent));
    platform.fakeInstagramHandOffs().last()->sendStatus();
    EXPECT_EQ(notices, 0);
    EXPECT_TRUE(platform.fakeInstagramHandOffs().last()->released());

    const QUrl link(QStringLiteral("https://play.example.com/store/apps/details?id=a.b"));
    platform.shareSheet().show({link, QStringLiteral("text")}, support::solidImage({3, 2}, Qt::transparent));
    // The fake keeps the description and the picture of each call, so a test can check exactly
    // what would have been shared.
    const auto& shown = platform.recordingShareSheet().shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().description.defaultLink, link);
    EXPECT_EQ(shown.first().description.defaultText, QStringLiteral("text"));
    EXPECT_EQ(shown.first().picture.size(), QSize(3, 2));
}

} // namespace
