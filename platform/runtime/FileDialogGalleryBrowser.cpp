/*
 * Lets the user pick a picture in one Qt file dialog at a time and turns the outcome into a
 * select, cancel or error notice. Both dialog signals go through close(), which forgets the dialog
 * and cuts its connections before the notice goes out. A listener can therefore start a new browse
 * from within the notice.
 */
#include "runtime/FileDialogGalleryBrowser.h"

#include "runtime/EventDispatcher.h"

#include <QApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QMargins>
#include <QRect>
#include <QStandardPaths>

namespace runtime {

namespace {

// With the formats png and jpg the first filter reads "Images (*.png *.jpg)".
QStringList imageNameFilters() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return {QStringLiteral("Images (%1)").arg(patterns.join(QLatin1Char(' '))),
            QStringLiteral("All files (*)")};
}

} // namespace

FileDialogGalleryBrowser::FileDialogGalleryBrowser(QWidget* window)
    : _window(window) {}

FileDialogGalleryBrowser::~FileDialogGalleryBrowser() {
    // close() clears _dialog and defers the deletion to the event loop, which may not run again,
    // so the pointer is kept and deleted here. With the connections cut, no notice comes from
    // this.
    QFileDialog* dialog = _dialog;
    close();
    delete dialog;
}

QFileDialog* FileDialogGalleryBrowser::dialog() const {
    return _dialog;
}

bool FileDialogGalleryBrowser::isSupported() const {
    // Widgets need a QApplication; under a plain QGuiApplication or with no application the cast
    // gives null.
    return qobject_cast<QApplication*>(qApp) != nullptr;
}

void FileDialogGalleryBrowser::browseForImage() {
    if (!isSupported()) {
        qCDebug(lcRuntime) << "gallery browser: no widget application";
        notifyError();
        return;
    }
    if (_dialog) {
        _dialog->raise();
        _dialog->activateWindow();
        return;
    }
    auto* dialog = new QFileDialog(_window, QStringLiteral("Choose a picture"),
                                   QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    _dialog = dialog;
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters(imageNameFilters());
    // Our own dialog, so that it can lie over the app window and inside it; open() makes it window-modal.
    dialog->setOption(QFileDialog::DontUseNativeDialog);

    _connections << QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [this](const QString& path) {
        close();
        if (path.isEmpty()) {
            notifyError();
            return;
        }
        notifySelect(MediaPromise::fromFile(path));
    });
    _connections << QObject::connect(dialog, &QDialog::rejected, dialog, [this] {
        close();
        notifyCancel();
    });
    dialog->open();
    // Must follow open(): before the dialog is shown its frame margins are not known.
    if (_window) fitInside(*dialog, *_window->window());
}

void FileDialogGalleryBrowser::fitInside(QWidget& dialog, const QWidget& window) {
    // Shown, the dialog knows its frame: frame and all, it covers the window's inside.
    const QRect inner = dialog.geometry(), outer = dialog.frameGeometry();
    // Inner left 108 and outer left 100 give a left margin of 8; the dialog's content then starts
    // 8 inside the window's edge and its frame on the edge.
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    // Drops the dialog's minimum size, which would keep it larger than a small window.
    dialog.setMinimumSize(0, 0);
    dialog.setGeometry(window.geometry().marginsRemoved(frame));
}

void FileDialogGalleryBrowser::close() {
    if (QFileDialog* dialog = _dialog) {
        _dialog.clear();
        for (const auto& connection : std::as_const(_connections))
            QObject::disconnect(connection);
        _connections.clear();
        // Deferred because close() runs inside a signal of this very dialog.
        dialog->deleteLater();
    }
}

} // namespace runtime
