/*
 * Drives a gallery browser through a real file dialog without a user, by accepting or rejecting
 * the dialog from code. The fixture subscribes to all three answers before any browse, so each
 * test can check both the answer it expects and the absence of the others. The browser keeps at
 * most one dialog open, and forgets it as soon as it is answered, so that the next browse can open
 * a new one.
 */
#include "runtime/FileDialogGalleryBrowser.h"
#include "support/WaitFor.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace runtime;

namespace {

class FileDialogGalleryBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        _lifetime += _browser.onSelect([this](const MediaPromise& promise) { _selected.append(promise); });
        _lifetime += _browser.onCancel([this] { ++_cancels; });
        _lifetime += _browser.onError([this] { ++_errors; });
    }

    QWidget _window;
    FileDialogGalleryBrowser _browser{&_window};
    QList<MediaPromise> _selected;
    int _cancels = 0;
    int _errors = 0;
    // Declared last and so destroyed first: the handlers, which write to the fields above, are
    // disconnected before those fields go.
    Lifetime _lifetime;
};

} // namespace

TEST_F(FileDialogGalleryBrowserTest, OpensOneWindowModalImageDialog) {
    EXPECT_TRUE(_browser.isSupported());
    _browser.browseForImage();
    QFileDialog* dialog = _browser.dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parentWidget(), &_window);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    const QString images = dialog->nameFilters().value(0);
    EXPECT_TRUE(images.contains("*.png") && images.contains("*.jpg")) << qPrintable(images);
    _browser.browseForImage();
    EXPECT_EQ(_browser.dialog(), dialog) << "a second call keeps the open dialog";
    EXPECT_EQ(_window.findChildren<QFileDialog*>().size(), 1);
}

TEST_F(FileDialogGalleryBrowserTest, AcceptingSelectsTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("photo.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    _browser.browseForImage();
    // The folder is set before the file is selected, so the dialog is already showing the place
    // the file is in.
    _browser.dialog()->setDirectory(dir.path());
    _browser.dialog()->selectFile(path);
    // QFileDialog makes accept protected, while it is public in QDialog. The call is virtual, so
    // the file dialog's own version still runs.
    static_cast<QDialog*>(_browser.dialog())->accept();
    ASSERT_EQ(_selected.size(), 1);
    ASSERT_TRUE(_selected[0].file().has_value());
    EXPECT_EQ(*_selected[0].file(), path);
    EXPECT_EQ(_cancels + _errors, 0);
    // The browser lets go of the dialog at once, but the widget itself may live until the event
    // loop runs, which is why the child list is checked after draining events.
    EXPECT_EQ(_browser.dialog(), nullptr);
    support::drainEvents();
    EXPECT_TRUE(_window.findChildren<QFileDialog*>().isEmpty());
}

TEST_F(FileDialogGalleryBrowserTest, RejectingCancelsAndTheNextBrowseOpensAgain) {
    _browser.browseForImage();
    static_cast<QDialog*>(_browser.dialog())->reject();
    EXPECT_EQ(_cancels, 1);
    EXPECT_EQ(_browser.dialog(), nullptr);

    // A rejected dialog must not block the next browse, so this one has to open and bring its own
    // cancel.
    _browser.browseForImage();
    ASSERT_NE(_browser.dialog(), nullptr);
    static_cast<QDialog*>(_browser.dialog())->reject();
    EXPECT_EQ(_cancels, 2);
    EXPECT_TRUE(_selected.isEmpty());
    EXPECT_EQ(_errors, 0);
}
