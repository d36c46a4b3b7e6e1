/*
 * Tests what the share chooser does with touches: a button sends its choice and closes the popup,
 * a touch that begins outside the button column closes it without a choice, and one that begins
 * inside the column but is not a tap on a button does nothing. The chooser helper shows the popup
 * and lays it out, the fixture's tap and drag act on it, and the fixture's record of share events
 * tells what was sent. The manager reuses the popup, so repeated rounds would reveal leftover
 * listeners.
 */
#include "PopupsFixture.h"

#include <functional>

using namespace popupstest;

namespace {

class PopupShareTest : public PopupsFixture {
protected:
    // The reference stays usable after the chooser closes, because the manager keeps the popup;
    // tests pass it to shown afterwards.
    vorlix::PopupShare& chooser() {
        manager->showSharePopup();
        frame();
        return *manager->sharePopup();
    }
};

TEST_F(PopupShareTest, EachButtonSendsItsChoiceOnceAndClosesTheChooser) {
    using Pick = ui::Button* (vorlix::PopupShare::*)() const;
    // Getters are stored instead of buttons, so the table can be built before the popup exists.
    const struct {
        Pick button;
        QString type;
    } cases[] = {
        {&vorlix::PopupShare::buttonInstagram, "SHARE_INSTAGRAM"},
        {&vorlix::PopupShare::buttonVkontakte, "SHARE_VKONTAKTE"},
        {&vorlix::PopupShare::buttonFaebook, "SHARE_FACEBOOK"},
        {&vorlix::PopupShare::buttonTwitter, "SHARE_TWITTER"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        // The rounds share one fixture, so the record must be emptied or the previous choice would
        // still be in it.
        shared.clear();
        vorlix::PopupShare& popup = chooser();
        tap((popup.*c.button)());
        EXPECT_EQ(shared.heard, QStringList{c.type});
        EXPECT_FALSE(shown(&popup));
    }
}

TEST_F(PopupShareTest, OneChoicePerTapOnEveryShow) {
    // A listener left over from an earlier show would make the second round hear its choice twice.
    for (int show = 1; show <= 3; ++show) {
        SCOPED_TRACE(show);
        shared.clear();
        manager->showSharePopup(); // asked twice while shown: still one listener
        vorlix::PopupShare& popup = chooser();
        EXPECT_EQ(layer().numPopUps(), 1);
        tap(popup.buttonVkontakte());
        EXPECT_EQ(shared.heard, QStringList{"SHARE_VKONTAKTE"});
    }
}

TEST_F(PopupShareTest, TouchesAwayFromTheButtons) {
    using Where = std::function<QPointF(vorlix::PopupShare&)>;
    // Points are functions because they depend on the layout and can be worked out only once the
    // popup is shown.
    const Where title = [](vorlix::PopupShare& p) { return centreOf(p.label()); };
    // Ten from the left is well outside the column, which starts at 135, so this point hits the
    // backdrop alone.
    const Where corner = [](vorlix::PopupShare&) { return QPointF(10, 950); };
    // The column's own area above its first button: the buttons are centred in it.
    const Where columnGap = [](vorlix::PopupShare& p) {
        const QRectF column = p.buttonColumn()->bounds(nullptr);
        return QPointF(column.center().x(), column.top() + 5);
    };
    const Where betweenButtons = [](vorlix::PopupShare& p) {
        const QRectF upper = p.buttonInstagram()->bounds(nullptr),
                     lower = p.buttonVkontakte()->bounds(nullptr);
        return QPointF(upper.center().x(), (upper.bottom() + lower.top()) / 2);
    };
    const Where onButton = [](vorlix::PopupShare& p) { return centreOf(p.buttonInstagram()); };
    const struct {
        const char* name;
        Where began, ended;
        bool closes;
    } cases[] = {
        {"tap on the title", title, title, true},
        {"tap on the empty backdrop", corner, corner, true},
        {"from the backdrop onto a button", corner, onButton, true},
        {"tap in the column above the buttons", columnGap, columnGap, false},
        {"tap between two buttons", betweenButtons, betweenButtons, false},
        {"from a button out onto the backdrop", onButton, corner, false},
    };
    // Where the touch began decides: from the backdrop onto a button closes the chooser, from a
    // button out onto the backdrop does not. Neither counts as a choice.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shared.clear();
        vorlix::PopupShare& popup = chooser();
        drag(c.began(popup), c.ended(popup));
        EXPECT_EQ(shown(&popup), !c.closes);
        EXPECT_TRUE(shared.heard.isEmpty());
        // Half of the cases leave the chooser open, so it is closed here to give the next one a
        // fresh show.
        manager->closeOpenPopups();
    }
}

TEST_F(PopupShareTest, ClosedChooserHearsNothingUntilShownAgain) {
    vorlix::PopupShare& popup = chooser();
    manager->closeOpenPopups();
    // Its buttons still send, but the manager no longer listens.
    popup.buttonTwitter()->dispatchEventWith(display::Events::TRIGGERED);
    EXPECT_TRUE(shared.heard.isEmpty());
    EXPECT_FALSE(shown(&popup));
}

} // namespace
