/*
 * Checks when the stage may be drawn with OpenGL, what the raster view paints, and how it turns
 * mouse and key events into touches. The two choice tests feed made-up platform and driver facts
 * to the probe's functions and need no window. The others start a Starter on the fixture's native
 * stage, add shapes to the root sprite it asked for, and send events straight to the widget found
 * in the window. Touch positions come out relative to the view port, not to the widget.
 */
#include "display/OffscreenRender.h"
#include "display/Quad.h"
#include "display/Sprite.h"
#include "display/Starter.h"
#include "display/internal/OpenGLProbe.h"
#include "runtime/NativeStage.h"
#include "support/ManualClock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QPainter>
#include <gtest/gtest.h>

using namespace display;
using internal::OpenGLProbe;

TEST(OpenGLChoice, OnlyAScreenPlatformWithAHardwareContextOfVersionTwoOrLater) {
    // The two results differ only in the renderer's name, so the name alone must tell a
    // processor-drawn context from a real GPU. On xcb the first is usable as it is, the second
    // only when software is allowed.
    const OpenGLProbe::Result hardware{true, 4, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"};
    const OpenGLProbe::Result software{true, 4, "llvmpipe (LLVM 15.0.6, 256 bits)"};
    struct Case {
        QString platform;
        OpenGLProbe::Result result;
        bool allowSoftware;
        bool usable;
    };
    const Case cases[] = {
        {"xcb", hardware, false, true},
        {"wayland", {true, 2, "Mali-G78"}, false, true}, // ES 2
        {"offscreen", hardware, true, false},
        {"minimal", hardware, true, false},
        {"", hardware, true, false},
        {"xcb", {false, 0, ""}, true, false},       // no context made current
        {"xcb", {true, 1, "Old GPU"}, true, false}, // too old for the painter's engine
        {"xcb", software, false, false},
        {"xcb", software, true, true},
        {"xcb", {true, 3, "softpipe"}, false, false},
        {"xcb", {true, 3, "Software Rasterizer (swrast)"}, false, false},
        {"xcb", {true, 3, "Google SwiftShader"}, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpenGLProbe::usable(c.platform, c.result, c.allowSoftware), c.usable)
            << c.platform.toStdString() << " " << c.result.renderer.toStdString();
}

// This choice rests on signs alone, without a probe result. On xcb, software not allowed, OpenGL
// needs both a GPU device and no wish for software; with software allowed, even {"xcb", true,
// false} passes. A platform such as vnc is refused whatever the other signs say.
TEST(OpenGLChoice, StartsOnOpenGLOnlyWhereTheScreenHasAGpuThatOpenGLIsNotKeptFrom) {
    struct Case {
        OpenGLProbe::Signs signs;
        bool allowSoftware;
        bool openGL;
    };
    const Case cases[] = {
        {{"xcb", false, true}, false, true},       {{"wayland", false, true}, false, true},
        {{"xcb", false, false}, false, false}, // no GPU device: Mesa draws on the processor
        {{"xcb", true, true}, false, false},   // LIBGL_ALWAYS_SOFTWARE and the like
        {{"xcb", true, false}, true, true},    // software allowed
        {{"offscreen", false, true}, true, false}, {{"minimal", false, true}, true, false},
        {{"vnc", false, true}, true, false},       {{"", false, true}, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpenGLProbe::choose(c.signs, c.allowSoftware), c.openGL)
            << c.signs.platformName.toStdString() << " " << c.signs.softwareAsked << c.signs.gpuDevice;
}

namespace {

// The clock and the native stage belong to the fixture, so they outlive the starters, which are
// locals of the test bodies. root is a plain pointer into the tree handed to the starter: it is
// set when the starter calls the factory, and each new starter replaces it.
struct StageViewFixture : ::testing::Test {
    static constexpr QSize size{200, 100};

    support::ManualClock clock;
    runtime::NativeStage nativeStage{{size, false}};
    Sprite* root = nullptr;

    std::unique_ptr<Starter> makeStarter(Starter::Rendering rendering) {
        auto starter = std::make_unique<Starter>(
            [this] {
                auto sprite = std::make_unique<Sprite>();
                root = sprite.get();
                return sprite;
            },
            nativeStage, clock, rendering);
        starter->start();
        return starter;
    }
    // Takes the window's first direct child widget, so it finds the right view only while the
    // window holds no other child before it. Null when there is none.
    QWidget* view() const {
        const auto views = nativeStage.window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        return views.isEmpty() ? nullptr : views.first();
    }
};

// Writes each touch as "id phase x,y" in the event's order, joined by " | ". The phase's number
// indexes the array, so the names must stand in the order of the enum: 0 is began, 3 is ended.
QString describe(const TouchEvent& event) {
    QStringList parts;
    for (const Touch& touch : event.touches()) {
        const char* phases[] = {"began", "moved", "stationary", "ended"};
        parts << QString("%1 %2 %3,%4")
                     .arg(touch.id)
                     .arg(phases[static_cast<int>(touch.phase)])
                     .arg(touch.position.x())
                     .arg(touch.position.y());
    }
    return parts.join(" | ");
}

} // namespace

TEST_F(StageViewFixture, TheOffscreenPlatformAndTheRasterOptionGiveTheRasterView) {
    // The probe fails here even with software allowed, so asking for OpenGL outright must also
    // fall back to the raster view.
    EXPECT_FALSE(OpenGLProbe::works(true));
    for (auto rendering :
         {Starter::Rendering::Raster, Starter::Rendering::Automatic, Starter::Rendering::OpenGL}) {
        // Each pass destroys its starter before the next one starts on the same native stage.
        auto starter = makeStarter(rendering);
        EXPECT_FALSE(starter->isOpenGL());
        ASSERT_NE(view(), nullptr);
        EXPECT_EQ(qobject_cast<QOpenGLWidget*>(view()), nullptr);
        EXPECT_EQ(view()->geometry(), QRect(QPoint(), size));
    }
}

TEST_F(StageViewFixture, TheRasterViewPaintsTheStageColourAndTheTreeAtTheViewPort) {
    auto starter = makeStarter(Starter::Rendering::Raster);
    starter->stage().setColor(QColor(10, 20, 30));
    root->addChild(std::make_unique<Quad>(40, 30, Qt::red))->setPosition(20, 10);
    auto faded = root->addChild(std::make_unique<Quad>(50, 50, Qt::green));
    faded->setPosition(100, 40);
    faded->setAlpha(0.5);
    root->addChild(std::make_unique<Quad>(30, 30, Qt::blue))->setVisible(false);
    // The view port shifts the whole tree by 7,3: the red quad at 20,10 starts at pixel 27,13,
    // which is checked below, while 5,5 shows only the stage colour.
    starter->setViewPort(QRect(7, 3, size.width(), size.height()));

    QImage expected(size, QImage::Format_RGB32);
    // The offscreen render leaves empty places transparent, so the stage colour goes underneath
    // first. The half-transparent green quad then mixes with it as it does in the view.
    expected.fill(QColor(10, 20, 30));
    QPainter painter(&expected);
    painter.drawImage(0, 0, drawToImage(starter->stage(), QTransform::fromTranslate(7, 3), size));
    painter.end();

    const QImage frame = starter->grabFrame().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(frame.size(), size);
    EXPECT_EQ(frame, expected);
    EXPECT_EQ(frame.pixelColor(27, 13), QColor(Qt::red));
    EXPECT_EQ(frame.pixelColor(5, 5), QColor(10, 20, 30));
}

TEST_F(StageViewFixture, MouseThroughTheViewIsOneFingerAndShiftAddsAMirroredOne) {
    auto starter = makeStarter(Starter::Rendering::Raster);
    // Widget point 40,25 less the view port's corner 10,5 is stage point 30,20. The second finger
    // mirrors it through the centre of the 200 × 100 stage: 200 − 30, 100 − 20 = 170,80.
    starter->setViewPort(QRect(10, 5, size.width(), size.height()));
    QStringList heard;
    runtime::Lifetime lifetime;
    lifetime += starter->stage().addEventListener(
        Events::TOUCH, [&](runtime::Event& e) { heard << describe(static_cast<TouchEvent&>(e)); });
    auto mouse = [&](QEvent::Type type, QPointF at, Qt::KeyboardModifiers modifiers,
                     Qt::MouseButton button = Qt::LeftButton) {
        // Qt reports the buttons still held after the event: none on a release. A move names no
        // button of its own but carries the held ones.
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, view()->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : button, buttons, modifiers);
        // sendEvent delivers before it returns, so heard is complete after each call.
        QApplication::sendEvent(view(), &event);
    };

    mouse(QEvent::MouseButtonPress, {40, 25}, Qt::ShiftModifier);
    mouse(QEvent::MouseMove, {50, 30}, Qt::ShiftModifier);
    // The first move without Shift still carries both fingers: the mirrored one ends at its new
    // place, 200 − 50, 100 − 30 = 150,70, and the release then speaks of finger 0 alone.
    mouse(QEvent::MouseMove, {60, 35}, Qt::NoModifier);
    mouse(QEvent::MouseButtonRelease, {60, 35}, Qt::NoModifier);
    EXPECT_EQ(heard, (QStringList{"0 began 30,20 | 1 began 170,80", "0 moved 40,25 | 1 moved 160,75",
                                  "0 moved 50,30 | 1 ended 150,70", "0 ended 50,30"}));

    // Letting go of Shift mid-drag lifts the mirrored finger at once.
    heard.clear();
    mouse(QEvent::MouseButtonPress, {40, 25}, Qt::ShiftModifier);
    // The key goes to the window, not to the view. Finger 0 has not moved, so it is reported as
    // stationary beside the ending one.
    QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(nativeStage.window(), &shiftUp);
    mouse(QEvent::MouseButtonRelease, {40, 25}, Qt::NoModifier);
    EXPECT_EQ(heard, (QStringList{"0 began 30,20 | 1 began 170,80", "0 stationary 30,20 | 1 ended 170,80",
                                  "0 ended 30,20"}));

    // A double click presses again; other buttons and moves with no button down are no touches.
    heard.clear();
    mouse(QEvent::MouseButtonPress, {20, 15}, Qt::NoModifier, Qt::RightButton);
    // The helper marks the left button as held here, yet no left press came before, so no finger
    // is down to move.
    mouse(QEvent::MouseMove, {25, 15}, Qt::NoModifier);
    mouse(QEvent::MouseButtonPress, {20, 15}, Qt::NoModifier);
    mouse(QEvent::MouseButtonRelease, {20, 15}, Qt::NoModifier);
    // Qt sends the second press of a double click as MouseButtonDblClick instead of
    // MouseButtonPress; a view that listened for presses alone would lose the second tap.
    mouse(QEvent::MouseButtonDblClick, {20, 15}, Qt::NoModifier);
    mouse(QEvent::MouseButtonRelease, {20, 15}, Qt::NoModifier);
    EXPECT_EQ(heard, (QStringList{"0 began 10,10", "0 ended 10,10", "0 began 10,10", "0 ended 10,10"}));

    // Stopped, the view turns nothing into touches.
    heard.clear();
    starter->stop();
    mouse(QEvent::MouseButtonPress, {20, 15}, Qt::NoModifier);
    EXPECT_TRUE(heard.isEmpty());
}
