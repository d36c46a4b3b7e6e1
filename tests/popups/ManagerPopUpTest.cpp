/*
 * Tests the popup manager through its show and close calls and through taps on the popups'
 * buttons. The info, quit and share popups live on one layer, where they can be stacked, replaced
 * and closed. A popup is kept and shown again rather than rebuilt, so the tests compare pointers
 * and look for listeners attached twice. The fixture supplies the manager, the layer and the
 * records of share events and exit codes. Tests run a frame between showing a popup and tapping
 * it.
 */
#include "PopupsFixture.h"

#include "model/managerPopup/EventManagerPopup.h"

#include <QLocale>

using namespace popupstest;
using vorlix::EventManagerPopup;

namespace {

class ManagerPopUpTest : public PopupsFixture {};

TEST_F(ManagerPopUpTest, QuitPopupIsShownOnceHoweverOftenItIsAskedFor) {
    // Repeated requests must not stack copies: the layer still holds one popup after three calls.
    for (int i = 0; i < 3; ++i)
        manager->showClosePopup();
    ASSERT_TRUE(shown(manager->closePopup()));
    EXPECT_EQ(layer().numPopUps(), 1);
    EXPECT_TRUE(layer().isModal(manager->closePopup()));
    EXPECT_EQ(manager->closePopup()->width(), 540);
    EXPECT_EQ(manager->closePopup()->height(), 960);
}

TEST_F(ManagerPopUpTest, NewerMessageReplacesTheShownOneAndOneOkClosesIt) {
    auto first = message("Saved");
    manager->showInfoPopup(first);
    vorlix::PopupInfo* popup = manager->infoPopup();
    auto second = message("No connection");
    manager->showInfoPopup(second);
    // Changed after it was handed over but before the frame. The label must still read "NO
    // CONNECTION", so the text has to be taken when the popup is shown.
    second->message("changed by its sender");
    frame();

    EXPECT_EQ(manager->infoPopup(), popup);
    EXPECT_EQ(layer().numPopUps(), 1);
    EXPECT_EQ(popup->label()->text(), "NO CONNECTION");

    // One tap is enough although two messages were shown, because the second took over the popup
    // instead of waiting behind it.
    tap(popup->buttonOk());
    EXPECT_FALSE(shown(popup));
    EXPECT_EQ(layer().numPopUps(), 0);

    // Reused, with the listener attached once again.
    manager->showInfoPopup(message("Your card is shared!"));
    EXPECT_EQ(manager->infoPopup(), popup);
    EXPECT_EQ(popup->label()->text(), "YOUR CARD IS SHARED!");
    frame();
    tap(popup->buttonOk());
    EXPECT_FALSE(shown(popup));
}

TEST_F(ManagerPopUpTest, MessageIsUpperCasedAndTheChooserTitleIsNot) {
    manager->showInfoPopup(message("Login Error"));
    EXPECT_EQ(manager->infoPopup()->label()->text(), "LOGIN ERROR");

    manager->showClosePopup();
    // Upper-casing depends on the locale's language, so the expected text uses en_US whatever the
    // system is set to. The button labels below keep their case.
    EXPECT_EQ(manager->closePopup()->label()->text(), QLocale("en_US").toUpper(text("popup.close")));
    EXPECT_EQ(manager->closePopup()->buttonOk()->label(), text("button.ok"));
    EXPECT_EQ(manager->closePopup()->buttonCancel()->label(), text("button.cancel"));

    manager->showSharePopup();
    EXPECT_EQ(manager->sharePopup()->label()->text(), text("share.title"));
}

TEST_F(ManagerPopUpTest, CloseOpenPopupsClosesOnlyTheChooser) {
    manager->closeOpenPopups(); // nothing made yet
    manager->showInfoPopup(message("Saved"));
    manager->closeOpenPopups();
    EXPECT_TRUE(shown(manager->infoPopup()));

    manager->showSharePopup();
    manager->showClosePopup();
    // The info and quit popups stay, and closing the chooser this way must not count as a choice,
    // so no share event is heard.
    manager->closeOpenPopups();
    EXPECT_FALSE(shown(manager->sharePopup()));
    EXPECT_TRUE(shown(manager->infoPopup()));
    EXPECT_TRUE(shown(manager->closePopup()));
    EXPECT_TRUE(shared.heard.isEmpty());
}

TEST_F(ManagerPopUpTest, QuitPopupCancelClosesItAndTheNextRequestAsksAgain) {
    manager->showInfoPopup(message("Saved"));
    manager->showClosePopup();
    vorlix::PopupClose* popup = manager->closePopup();
    // Above the info popup.
    EXPECT_GT(layer().getChildIndex(popup), layer().getChildIndex(manager->infoPopup()));
    frame();

    tap(popup->buttonCancel());
    EXPECT_FALSE(shown(popup));
    EXPECT_TRUE(shown(manager->infoPopup()));
    // Cancel must close the popup without asking for an exit; the info popup underneath is
    // untouched as well.
    EXPECT_TRUE(exits.empty());

    manager->showClosePopup();
    EXPECT_EQ(manager->closePopup(), popup);
    EXPECT_TRUE(shown(popup));
}

TEST_F(ManagerPopUpTest, QuitPopupOkEndsTheApp) {
    manager->showClosePopup();
    frame();
    tap(manager->closePopup()->buttonOk());
    EXPECT_EQ(exits, std::vector<int>{0});
    EXPECT_TRUE(shared.heard.isEmpty());
}

TEST_F(ManagerPopUpTest, ShareThatFailsAtOnceLeavesTheInfoPopupAboveAndTheChooserGone) {
    // Recorded inside the listener, because the chooser is gone after the tap and the order could
    // no longer be compared.
    bool infoAbove = false;
    const runtime::Subscription failing =
        bus.addEventListener(EventManagerPopup::SHARE_FACEBOOK, [this, &infoAbove](runtime::Event&) {
            // What a share command does when the network is down: it reports at once.
            manager->showInfoPopup(message("No connection"));
            infoAbove =
                layer().getChildIndex(manager->infoPopup()) > layer().getChildIndex(manager->sharePopup());
        });
    manager->showSharePopup();
    frame();
    tap(manager->sharePopup()->buttonFaebook());

    EXPECT_TRUE(infoAbove);
    EXPECT_EQ(shared.heard, QStringList{"SHARE_FACEBOOK"});
    EXPECT_FALSE(shown(manager->sharePopup()));
    EXPECT_TRUE(shown(manager->infoPopup()));
    // The chooser closes after its event has been sent. It must take away itself and not the popup
    // that came up on top of it meanwhile.
    EXPECT_EQ(layer().numPopUps(), 1);
}

class ManagerPopUpWideTest : public PopupsFixture {
protected:
    // A stage one third larger than 540 × 960 in both directions, to show that sizes follow the
    // stage.
    ManagerPopUpWideTest()
        : PopupsFixture({720, 1280}) {}
};

TEST_F(ManagerPopUpWideTest, MessageTextIs43PixelsAndItsLinesAtMost648Wide) {
    // Twelve times 21 characters, less the trailing space, are 251: too long for one line.
    QString longMessage;
    for (int i = 0; i < 12; ++i)
        longMessage += "something went wrong ";
    manager->showInfoPopup(message(longMessage.trimmed()));
    const ui::TextRenderer* label = manager->infoPopup()->label();

    // 720 × 0.06 is 43.2, cut to 43. The width limit of 648 is nine tenths of 720.
    EXPECT_EQ(label->textFormat().size(), 43);
    EXPECT_EQ(label->maxWidth(), 648);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_GT(label->numLines(), 1);
    EXPECT_LE(label->width(), 648);
    // Guards against lines broken far too early, which the upper limit alone would accept.
    EXPECT_GT(label->width(), 400);
    // The theme's format is kept apart from the size.
    EXPECT_EQ(label->textFormat().align(), ui::HorizontalAlign::Center);
}

} // namespace
