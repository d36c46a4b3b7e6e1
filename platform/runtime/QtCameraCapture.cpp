/*
 * Opens a capture screen over the window and turns its signals into a complete, cancel or error
 * notice. launch creates, connects and starts the screen; each handler closes it before notifying,
 * so a listener can launch again at once.
 */
#include "runtime/QtCameraCapture.h"

#include "runtime/EventDispatcher.h"
#include "runtime/internal/CaptureView.h"

#include <QCameraDevice>
#include <QMediaDevices>
#include <QTimer>

namespace runtime {

QtCameraCapture::QtCameraCapture(QWidget* window)
    : _window(window) {}

QtCameraCapture::~QtCameraCapture() {
    // Deletes at once, while _context still exists. The pointer is null if the screen has already
    // gone, and delete then does nothing.
    delete _view.data();
}

bool QtCameraCapture::isSupported() const {
    return !QMediaDevices::videoInputs().isEmpty();
}

QWidget* QtCameraCapture::view() const {
    return _view;
}

void QtCameraCapture::launch() {
    if (_view) {
        _view->raise();
        return;
    }
    if (!isSupported()) {
        qCDebug(lcRuntime) << "camera capture: no camera";
        // Posted so that the error arrives after launch has returned; with _context as its
        // context, it is dropped if the capture is destroyed first.
        QTimer::singleShot(0, &_context, [this] { notifyError(); });
        return;
    }
    auto* view = new CaptureView(_window);
    _view = view;
    QObject::connect(view, &CaptureView::captured, &_context, [this](const QImage& image) {
        close();
        notifyComplete(MediaPromise::fromImage(image));
    });
    QObject::connect(view, &CaptureView::cancelled, &_context, [this] {
        close();
        notifyCancel();
    });
    QObject::connect(view, &CaptureView::failed, &_context, [this] {
        close();
        notifyError();
    });
    view->start();
}

void QtCameraCapture::close() {
    if (CaptureView* view = _view) {
        // Cleared first, because the deferred deletion leaves the screen alive for a while and
        // launch would only raise it. Disconnecting keeps the closing screen from reporting again,
        // and deleteLater is needed because close runs inside the screen's own signals.
        _view.clear();
        QObject::disconnect(view, nullptr, &_context, nullptr);
        view->hide();
        view->deleteLater();
    }
}

} // namespace runtime
