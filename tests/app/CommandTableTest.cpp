/*
 * Checks which collaborator each event on the app's bus ends up calling, and with what. The
 * fixture starts a context, maps fakes that write their calls to one shared list, and seeds the
 * model with a picture. A test then dispatches an event and at once compares the list, or looks at
 * the model and the fake platform, so the commands have to do their work within the dispatch.
 * Image widths serve as labels that tell which picture was passed on.
 */
#include "AppContext.h"
#include "EventAbstract.h"
#include "model/IModel.h"
#include "model/managerPopup/EventManagerPopup.h"
#include "model/managerPopup/IManagerPopUp.h"
#include "services/chooseImage/EventServiceChooseImage.h"
#include "services/chooseImage/IServiceChooseImage.h"
#include "services/chooseImage/VOSaveImage.h"
#include "services/share/facebook/IServiceShareFacebook.h"
#include "services/share/twiter/IServiceShareTwitter.h"
#include "services/share/vkontakte/IServiceShareVkontakte.h"
#include "services/snapPhoto/IServiceSnapPhoto.h"
#include "support/FakePlatform.h"
#include "support/ManualClock.h"
#include "ui/Window.h"
#include "views/viewCreateVorlix/EventMediatorViewCreateVorlix.h"
#include "views/viewMain/EventMediatorViewMain.h"

#include <gtest/gtest.h>

using namespace vorlix;

namespace {

// Every call that reaches a collaborator, in order.
QStringList calls;

// The width tells the pictures apart: 12 is the card sent with the event, 7 the one seeded in the
// model.
struct FakeChooseImage : IServiceChooseImage {
    void chooseImage() override { calls << "chooseImage"; }
    void saveImage(const QImage& card) override { calls << QString("saveImage %1").arg(card.width()); }
};
struct FakeSnapPhoto : IServiceSnapPhoto {
    void snapPhoto() override { calls << "snapPhoto"; }
};
struct FakePopups : IManagerPopUp {
    void showInfoPopup(const std::shared_ptr<VOError>& m) override {
        calls << "showInfoPopup " + m->message();
    }
    void showSharePopup() override { calls << "showSharePopup"; }
    void showClosePopup() override { calls << "showClosePopup"; }
    void closeOpenPopups() override { calls << "closeOpenPopups"; }
};
// One template serves the three networks, with the name at the front of each entry to tell them
// apart. The flag is written as 0 or 1.
template <class I> struct FakeNetworkShare : I {
    explicit FakeNetworkShare(QString name)
        : name(std::move(name)) {}
    void isNetworkAvailable(bool value) override { calls << QString("%1 network %2").arg(name).arg(value); }
    void share(const QImage& card, const QString&) override {
        calls << QString("%1 share %2").arg(name).arg(card.width());
    }
    QString name;
};

// Members are destroyed in reverse order, so the context goes before the window, and the window
// before the platform and clock it refers to.
struct CommandTable : ::testing::Test {
    support::ManualClock clock;
    support::FakePlatform platform;
    ui::Window window{clock, platform, runtime::NativeStage::Options{{540, 960}, false}};
    AppContext context{window, nullptr, false};
    IModel* model = nullptr;

    void SetUp() override {
        // The list is global and would otherwise carry calls over from the previous test.
        calls.clear();
        context.startup();
        auto& in = context.injector();
        // Mapped after startup() and before any event is sent, so the commands are handed these
        // fakes.
        in.mapSingletonOf<IServiceChooseImage>([] { return std::make_unique<FakeChooseImage>(); });
        in.mapSingletonOf<IServiceSnapPhoto>([] { return std::make_unique<FakeSnapPhoto>(); });
        in.mapSingletonOf<IManagerPopUp>([] { return std::make_unique<FakePopups>(); });
        in.mapSingletonOf<IServiceShareFacebook>(
            [] { return std::make_unique<FakeNetworkShare<IServiceShareFacebook>>("facebook"); });
        in.mapSingletonOf<IServiceShareTwitter>(
            [] { return std::make_unique<FakeNetworkShare<IServiceShareTwitter>>("twitter"); });
        in.mapSingletonOf<IServiceShareVkontakte>(
            [] { return std::make_unique<FakeNetworkShare<IServiceShareVkontakte>>("vk"); });
        model = in.getInstance<IModel>();
        // Only the saved picture is seeded; the original bitmap stays unset, which the GET_IMAGE
        // test below relies on.
        model->savedImage(QImage(7, 7, QImage::Format_ARGB32_Premultiplied));
    }
    // Takes a temporary, so a test can build the event in the call; passed on by reference, it
    // keeps its derived type.
    void send(runtime::Event&& event) { context.eventDispatcher().dispatchEvent(event); }
};

} // namespace

TEST_F(CommandTable, EachTypeReachesItsCommandWithItsCollaborators) {
    using EMV = EventMediatorViewCreateVorlix;
    auto card = std::make_shared<VOSaveImage>();
    card->image(QImage(12, 3, QImage::Format_ARGB32_Premultiplied));
    auto message = std::make_shared<VOError>();
    message->message("hello");
    auto photo = std::make_shared<VOChooseImage>();
    photo->image(std::make_shared<runtime::Bitmap>(QImage(5, 5, QImage::Format_ARGB32_Premultiplied)));

    // An empty expected list means that no fake may be called; such a row makes its own checks
    // inside send.
    struct Row {
        std::function<void()> send;
        QStringList expected;
    };
    // The rows share one model and must stay in this order. The shares expect width 7 and network
    // 0, so they come before REFRESH_IMAGE, which stores the 12-wide card, and before
    // NETWORK_AVAILABLE, which sets the flag. GET_IMAGE returns what IMAGE_LOADED stored just
    // before it. The network share rows also show that share is called even while the flag is 0,
    // after the flag has been handed over.
    const std::vector<Row> rows = {
        {[&] { send(EventMediatorViewMain(EventMediatorViewMain::CHOOSE_IMAGE)); }, {"chooseImage"}},
        {[&] { send(EventMediatorViewMain(EventMediatorViewMain::SNAP_IMAGE)); }, {"snapPhoto"}},
        {[&] { send(EMV(EMV::SAVE_IMAGE, card)); }, {"saveImage 12"}},
        {[&] { send(EventAbstract(EventAbstract::ERROR, message)); }, {"showInfoPopup hello"}},
        {[&] { send(EMV(EMV::SHARE)); }, {"showSharePopup"}},
        {[&] {
             send(EventManagerPopup(EventManagerPopup::SHARE_INSTAGRAM));
             const auto* handOff = platform.fakeInstagramHandOffs().last();
             // A failed ASSERT leaves only this lambda: the pointer is not used, but the remaining
             // rows still run.
             ASSERT_NE(handOff, nullptr);
             ASSERT_EQ(handOff->pictures().size(), 1);
             // Equal cache keys mean the very same image data, not merely a picture that looks
             // alike.
             EXPECT_EQ(handOff->pictures().first().cacheKey(), model->savedImage().cacheKey());
         },
         {}},
        {[&] { send(EventManagerPopup(EventManagerPopup::SHARE_FACEBOOK)); },
         {"facebook network 0", "facebook share 7"}},
        {[&] { send(EventManagerPopup(EventManagerPopup::SHARE_TWITTER)); },
         {"twitter network 0", "twitter share 7"}},
        {[&] {
             send(EventManagerPopup(EventManagerPopup::SHARE_NATIVE));
             const auto& shown = platform.recordingShareSheet().shown();
             ASSERT_EQ(shown.size(), 1);
             EXPECT_EQ(shown.first().picture.cacheKey(), model->savedImage().cacheKey());
         },
         {}},
        {[&] { send(EventManagerPopup(EventManagerPopup::SHARE_VKONTAKTE)); },
         {"vk network 0", "vk share 7"}},
        {[&] { send(EventAbstract(EventAbstract::CLOSE_APP_POPUP)); }, {"showClosePopup"}},
        {[&] {
             send(EventServiceChooseImage(EventServiceChooseImage::IMAGE_LOADED, photo));
             // Compares pointers: the model keeps the object that came with the event.
             EXPECT_EQ(model->originalBitmap(), photo);
         },
         {}},
        {[&] {
             std::shared_ptr<runtime::Bitmap> given;
             send(EMV(EMV::GET_IMAGE, {}, [&](const std::shared_ptr<runtime::Bitmap>& b) { given = b; }));
             // The callback has to run during the dispatch, as given is read right after it.
             EXPECT_EQ(given, photo->image());
         },
         {}},
        {[&] {
             send(EMV(EMV::REFRESH_IMAGE, card));
             EXPECT_EQ(model->savedImage().width(), 12);
         },
         {}},
        {[&] {
             send(EventAbstract(EventAbstract::NETWORK_AVAILABLE,
                                std::make_shared<NetworkStatus>(NetworkStatus{true})));
             EXPECT_TRUE(model->networkAvailable());
         },
         {}},
        {[&] { send(EventAbstract(EventAbstract::RETURN_BUTTON_PRESSED)); }, {"closeOpenPopups"}},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        // Cleared for each row, so a stray call is reported in the row that made it.
        calls.clear();
        rows[i].send();
        EXPECT_EQ(calls, rows[i].expected) << "row " << i + 1;
    }
    // The flag copied at the moment of the share: now true.
    calls.clear();
    // Sent twice to show that each share passes the flag and the picture again. The width is now
    // 12, since REFRESH_IMAGE replaced the seeded picture.
    send(EventManagerPopup(EventManagerPopup::SHARE_VKONTAKTE));
    send(EventManagerPopup(EventManagerPopup::SHARE_VKONTAKTE));
    EXPECT_EQ(calls, (QStringList{"vk network 1", "vk share 12", "vk network 1", "vk share 12"}));
}

// Without an original bitmap the callback is not run at all, rather than being given null.
TEST_F(CommandTable, GetImageWithAnEmptyModelCallsNothing) {
    bool called = false;
    send(EventMediatorViewCreateVorlix(EventMediatorViewCreateVorlix::GET_IMAGE, {},
                                       [&](const std::shared_ptr<runtime::Bitmap>&) { called = true; }));
    EXPECT_FALSE(called);
}

// Builds its own context, as the fixture would already have created the model and given it a
// picture.
TEST(Model, StartsEmptyAndSaysSo) {
    support::ManualClock clock;
    support::FakePlatform platform;
    ui::Window window{clock, platform, runtime::NativeStage::Options{{540, 960}, false}};
    AppContext context{window, nullptr, false};
    context.startup();
    // Asked before getInstance(), which creates the model.
    EXPECT_FALSE(context.injector().hasInstance<IModel>());
    IModel* model = context.injector().getInstance<IModel>();
    EXPECT_FALSE(model->networkAvailable());
    EXPECT_EQ(model->originalBitmap(), nullptr);
    EXPECT_TRUE(model->savedImage().isNull());
}
