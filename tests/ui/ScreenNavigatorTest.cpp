/*
 * Tests how a navigator swaps screens, using a screen type that counts its own constructions and
 * destructions. Ids are registered with factories, showScreen() makes a fresh instance, and the
 * previous one is destroyed when the transition between them completes. With a zero duration that
 * happens inside the call; otherwise the tests step a manual clock or whole frames to observe the
 * state in the middle of the fade and at its exact end.
 */
#include "UiFixture.h"

#include "ui/Screen.h"
#include "ui/ScreenNavigator.h"

namespace {

using uitest::UiFixture;

class CountingScreen : public ui::Screen {
public:
    CountingScreen() { ++made; }
    ~CountingScreen() override { ++destroyed; }
    // Static because the navigator makes and destroys the instances itself. The counts outlive
    // both the screens and a single test, so the fixture resets them.
    static inline int made = 0;
    static inline int destroyed = 0;

    QString idAtInit;
    ui::ScreenNavigator* ownerAtInit = nullptr;

protected:
    void initialize() override {
        // Copies what the screen can see at this moment, which lets a test prove that id and owner
        // are set before initialize() runs.
        idAtInit = screenID();
        ownerAtInit = owner();
    }
};

class ScreenNavigatorTest : public UiFixture {
protected:
    ScreenNavigatorTest() {
        CountingScreen::made = 0;
        CountingScreen::destroyed = 0;
    }

    ui::ScreenNavigator* makeNavigator(double fadeSeconds) {
        auto navigator = std::make_unique<ui::ScreenNavigator>();
        // Registers factories only; no screen exists until its id is shown.
        for (const char* id : {"VIEW_MAIN", "VIEW_CREATE_VORLIX"})
            navigator->addScreen(QString::fromLatin1(id), [] { return std::make_unique<CountingScreen>(); });
        navigator->setTransition(fadeSeconds);
        ui::ScreenNavigator* raw = add(std::move(navigator));
        // Attached before anything is shown, so the very first transition is counted as well.
        life += raw->addEventListener(ui::ScreenNavigator::TRANSITION_COMPLETE,
                                      [this](runtime::Event&) { ++completed; });
        return raw;
    }

    int completed = 0;
    runtime::Lifetime life;
};

TEST_F(ScreenNavigatorTest, EachShowMakesANewScreenAndDisposesTheOldOne) {
    ui::ScreenNavigator* navigator = makeNavigator(0);
    // The cast holds because both ids are registered with a factory for CountingScreen.
    auto* first = static_cast<CountingScreen*>(navigator->showScreen("VIEW_MAIN"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(completed, 1) << "no transition: complete at once";
    EXPECT_EQ(navigator->activeScreenID(), "VIEW_MAIN");
    EXPECT_EQ(navigator->activeScreen(), first);
    EXPECT_EQ(first->idAtInit, "VIEW_MAIN");
    EXPECT_EQ(first->ownerAtInit, navigator);
    EXPECT_EQ(first->width(), 540);
    EXPECT_EQ(first->height(), 960);

    // The screen behind first is destroyed within this call, as no fade delays it, and that
    // pointer must not be used from here on.
    navigator->showScreen("VIEW_CREATE_VORLIX");
    EXPECT_EQ(CountingScreen::destroyed, 1);
    EXPECT_EQ(navigator->numChildren(), 1);
    EXPECT_EQ(navigator->activeScreenID(), "VIEW_CREATE_VORLIX");

    ui::Screen* again = navigator->showScreen("VIEW_MAIN");
    EXPECT_EQ(CountingScreen::made, 3) << "a new screen at each show";
    EXPECT_EQ(CountingScreen::destroyed, 2);
    EXPECT_EQ(completed, 3);

    // Resized with the navigator.
    navigator->setSize(300, 400);
    // Passes the new size on to the active screen at once rather than at the next frame.
    navigator->validate();
    EXPECT_EQ(again->width(), 300);
    EXPECT_EQ(again->height(), 400);

    // An unknown id returns null and leaves the active screen in place, with no instance made.
    EXPECT_EQ(navigator->showScreen("UNKNOWN"), nullptr);
    EXPECT_EQ(navigator->activeScreen(), again);
    EXPECT_EQ(CountingScreen::made, 3);
}

TEST_F(ScreenNavigatorTest, TheCrossFadeCompletesAfterExactlyItsDuration) {
    ui::ScreenNavigator* navigator = makeNavigator(0.7);
    ui::Screen* main = navigator->showScreen("VIEW_MAIN");
    // The first screen has nothing to replace but still runs a full transition of 700 ms, which
    // must be over before the next one is timed.
    clock.advance(700);
    ASSERT_EQ(completed, 1);
    EXPECT_EQ(main->alpha(), 1);

    ui::Screen* editor = navigator->showScreen("VIEW_CREATE_VORLIX");
    clock.advance(350);
    EXPECT_EQ(navigator->numChildren(), 2) << "both are on the display during the fade";
    EXPECT_GT(editor->alpha(), 0);
    EXPECT_LT(editor->alpha(), 1);
    EXPECT_LT(main->alpha(), 1);
    // 350 + 349 = 699 ms, one short of the end: the old screen still exists and completion has not
    // been announced.
    clock.advance(349);
    EXPECT_EQ(completed, 1) << "not before 0.7 s";
    EXPECT_EQ(CountingScreen::destroyed, 0);

    clock.advance(1);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(CountingScreen::destroyed, 1);
    EXPECT_EQ(navigator->numChildren(), 1);
    EXPECT_EQ(editor->alpha(), 1);
    EXPECT_FALSE(navigator->isTransitionActive());
}

TEST_F(ScreenNavigatorTest, AShowDuringAFadeFinishesThatFadeFirst) {
    ui::ScreenNavigator* navigator = makeNavigator(0.7);
    navigator->showScreen("VIEW_MAIN");
    clock.advance(700);
    ui::Screen* editor = navigator->showScreen("VIEW_CREATE_VORLIX");
    clock.advance(300);

    // Finishing the running fade destroys the first main screen and leaves the editor as the one
    // to fade out, so this main is a new instance.
    ui::Screen* main = navigator->showScreen("VIEW_MAIN");
    EXPECT_EQ(completed, 2) << "the running fade completes at once";
    EXPECT_EQ(CountingScreen::destroyed, 1);
    EXPECT_EQ(editor->alpha(), 1) << "the fade out starts from the finished state";
    EXPECT_EQ(navigator->activeScreen(), main);

    frames(41); // 683 ms
    EXPECT_EQ(completed, 2);
    // A frame lasts a sixtieth of a second, so the 42nd brings the time to 700 ms and ends the
    // fade.
    frames(1);
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(CountingScreen::destroyed, 2);
    EXPECT_EQ(navigator->numChildren(), 1);
}

} // namespace
