/*
 * Checks how a camera capture ends: with one answer, whichever way it finishes. On a machine
 * without a camera, launch must return first and report its error afterwards from the event loop.
 * The on-screen view must fill its parent through resizes and turn repeated dismissals into a
 * single cancel.
 */
#include "runtime/QtCameraCapture.h"
#include "runtime/internal/CaptureView.h"
#include "support/WaitFor.h"

#include <QCameraDevice>
#include <QMediaDevices>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

using namespace runtime;

TEST(QtCameraCapture, WithoutACameraLaunchAnswersWithAnErrorLater) {
    if (!QMediaDevices::videoInputs().isEmpty()) GTEST_SKIP() << "this machine has a camera";
    QWidget window;
    QtCameraCapture capture(&window);
    EXPECT_FALSE(capture.isSupported());
    int errors = 0, others = 0;
    Lifetime lifetime;
    lifetime += capture.onError([&] { ++errors; });
    lifetime += capture.onCancel([&] { ++others; });
    lifetime += capture.onComplete([&](const MediaPromise&) { ++others; });
    capture.launch();
    EXPECT_EQ(errors, 0) << "not within the call";
    ASSERT_TRUE(support::waitFor([&] { return errors > 0; }));
    // Runs what is still queued, so a second error or a stray cancel would be counted before the
    // checks.
    support::drainEvents();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(others, 0);
    EXPECT_EQ(capture.view(), nullptr);
}

TEST(CaptureView, CoversItsParentAndAnswersOnce) {
    QWidget window;
    window.resize(360, 640);
    window.show();
    auto* view = new CaptureView(&window);
    view->show();
    int cancels = 0, failures = 0;
    QObject::connect(view, &CaptureView::cancelled, &window, [&] { ++cancels; });
    QObject::connect(view, &CaptureView::failed, &window, [&] { ++failures; });
    EXPECT_EQ(view->geometry(), window.rect());
    // The view is not resized here; it has to follow its parent by itself.
    window.resize(400, 700);
    EXPECT_EQ(view->geometry(), QRect(0, 0, 400, 700));

    QPushButton* cancel = nullptr;
    for (auto* button : view->findChildren<QPushButton*>())
        if (button->text() == "Cancel") cancel = button;
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    // Closing and a second click are further ways to dismiss, and neither may add to the one
    // cancel already sent.
    view->close();
    cancel->click();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(failures, 0);
}
