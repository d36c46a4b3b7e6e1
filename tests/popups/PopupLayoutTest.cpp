/*
 * Pins down where the three popups place their parts on a 540 × 960 stage, whose centre is at 270,
 * 480. A test shows a popup through the manager, runs a frame so that the layout is done, then
 * compares positions with values worked out from the stage, the measured text and the fixture's
 * button sizes. Text sizes depend on the font, so those positions are computed from the label
 * rather than written as constants.
 */
#include "PopupsFixture.h"

#include <cmath>

using namespace popupstest;

namespace {

class PopupLayoutTest : public PopupsFixture {};

// The label is centred on the popup; the OK button is centred across, half its height below the label.
TEST_F(PopupLayoutTest, InfoPopupCentresItsMessageWithOkBelow) {
    manager->showInfoPopup(message("Your card is saved in the gallery"));
    frame();
    const vorlix::PopupInfo& popup = *manager->infoPopup();
    const ui::TextRenderer& label = *popup.label();
    // Positions are cut to whole pixels: a label 301 wide gives 270 − 150.5 = 119.5, so x is 119.
    EXPECT_EQ(label.x(), std::trunc(270 - label.width() / 2));
    EXPECT_EQ(label.y(), std::trunc(480 - label.height() / 2));
    EXPECT_EQ(label.textFormat().size(), 32); // int(540 × 0.06)
    const ui::Button& ok = *popup.buttonOk();
    EXPECT_EQ(ok.width(), POPUP_BUTTON.width());
    // Half of a 120 wide button lies on either side of the centre, so x is 210.
    EXPECT_EQ(ok.x(), 270 - 60);
    EXPECT_EQ(ok.y(), std::trunc(label.y() + label.height() + 25));

    // A longer message re-centres both.
    manager->showInfoPopup(message("The card could not be saved, try again with more room on the device"));
    frame();
    // The references taken above still serve, since the second message reuses the popup and its
    // parts. With more than one line the label grows, moves up, and pushes OK down.
    EXPECT_GT(label.numLines(), 1);
    EXPECT_EQ(label.y(), std::trunc(480 - label.height() / 2));
    EXPECT_EQ(ok.y(), std::trunc(label.y() + label.height() + 25));
}

TEST_F(PopupLayoutTest, QuitPopupPutsCancelLeftAndOkRightOfTheCentreLine) {
    manager->showClosePopup();
    frame();
    const vorlix::PopupClose& popup = *manager->closePopup();
    const ui::Button& ok = *popup.buttonOk();
    const ui::Button& cancel = *popup.buttonCancel();
    // OK starts 60 right of the centre and Cancel ends 60 left of it, which leaves 120 between
    // them.
    EXPECT_EQ(ok.x(), 270 + 60);
    EXPECT_EQ(cancel.x() + cancel.width(), 270 - 60);
    EXPECT_EQ(cancel.y(), ok.y());
    EXPECT_EQ(ok.y(), std::trunc(popup.label()->y() + popup.label()->height() + 25));
}

TEST_F(PopupLayoutTest, ChooserLaysOutTitleColumnAndBackdrop) {
    manager->showSharePopup();
    frame();
    vorlix::PopupShare& popup = *manager->sharePopup();

    const ui::TextRenderer& title = *popup.label();
    EXPECT_EQ(title.x(), std::trunc(270 - title.width() / 2));
    EXPECT_EQ(title.y(), 192);
    // The chooser has no OK button, so callers have to expect null here.
    EXPECT_EQ(popup.buttonOk(), nullptr);

    const ui::ScrollContainer& column = *popup.buttonColumn();
    // Derived from the 540 × 960 stage: half its width, seven tenths of its height, and (540 −
    // 270) / 2 = 135 from the left.
    EXPECT_EQ(column.width(), 270);
    EXPECT_EQ(column.height(), 672);
    EXPECT_EQ(column.x(), 135);
    // Half a title height is left free below the title: a title 40 high ends at 232 and the column
    // starts at 252.
    EXPECT_EQ(column.y(), std::trunc(title.y() + title.height() * 1.5));
    EXPECT_EQ(column.layout().gap(), 28); // int(960 × 0.03)

    // Top to bottom: Instagram, VK, Facebook, Twitter, centred across the column.
    const ui::Button* order[] = {popup.buttonInstagram(), popup.buttonVkontakte(), popup.buttonFaebook(),
                                 popup.buttonTwitter()};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(order[i]->parent(), &column);
        EXPECT_EQ(order[i]->styleName(), vorlix::Constants::BUTTON_SHARE_POPUP);
        // Measured within the column, which is the button's parent, not within the popup.
        EXPECT_EQ(order[i]->x(), (270 - SHARE_BUTTON.width()) / 2);
        if (i > 0) {
            // Checked from neighbour to neighbour, as the first button's y depends on how the
            // column centres its content.
            EXPECT_EQ(order[i]->y(), order[i - 1]->y() + SHARE_BUTTON.height() + 28);
        }
    }
    EXPECT_EQ(popup.buttonInstagram()->label(), text("share.instagram"));
    EXPECT_EQ(popup.buttonVkontakte()->label(), text("share.vk"));
    EXPECT_EQ(popup.buttonFaebook()->label(), text("share.facebook"));
    EXPECT_EQ(popup.buttonTwitter()->label(), text("share.twitter"));

    // The invisible backdrop lies lowest and covers the popup.
    const display::Quad& backdrop = *popup.backdrop();
    // Index 0 puts it behind the title and the column, so it does not cover them.
    EXPECT_EQ(popup.getChildIndex(&backdrop), 0);
    EXPECT_EQ(backdrop.color(), QColor(Qt::white));
    EXPECT_EQ(backdrop.alpha(), 0);
    EXPECT_EQ(backdrop.bounds(&popup), QRectF(0, 0, 540, 960));
}

} // namespace
