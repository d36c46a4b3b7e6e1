/*
 * Runs one camera session and turns it into a single signal: captured, cancelled or failed. The
 * shutter, the cancel button, the keys, closing the window and camera errors all pass through
 * answer(), which lets the first one emit and stops the camera. The owner connects its slots and
 * then calls start(), which shows the view and begins the preview.
 */
#include "runtime/internal/CaptureView.h"

#include "runtime/EventDispatcher.h"

#include <QBoxLayout>
#include <QCamera>
#include <QCameraDevice>
#include <QCloseEvent>
#include <QImageCapture>
#include <QKeyEvent>
#include <QMediaCaptureSession>
#include <QPushButton>
#include <QTimer>
#include <QVideoWidget>

namespace runtime {

CaptureView::CaptureView(QWidget* parent)
    : QWidget(parent) {
    // A plain QWidget subclass paints a style sheet background only with this attribute; in the
    // selector, Qt writes the namespace's :: as --.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("runtime--CaptureView { background: black; }"));

    auto* viewfinder = new QVideoWidget(this);
    _shutter = new QPushButton(QStringLiteral("Take photo"), this);
    // Stays disabled until the capture object reports that it is ready.
    _shutter->setEnabled(false);
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    buttons->addWidget(_shutter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(viewfinder, 1);
    layout->addLayout(buttons);

    _camera = new QCamera(this);
    _imageCapture = new QImageCapture(this);
    _session = new QMediaCaptureSession(this);
    _session->setCamera(_camera);
    _session->setImageCapture(_imageCapture);
    _session->setVideoOutput(viewfinder);

    connect(_camera, &QCamera::errorOccurred, this,
            [this](QCamera::Error, const QString& reason) { fail(reason); });
    connect(_imageCapture, &QImageCapture::errorOccurred, this,
            [this](int, QImageCapture::Error, const QString& reason) { fail(reason); });
    connect(_imageCapture, &QImageCapture::readyForCaptureChanged, _shutter, &QWidget::setEnabled);
    connect(_imageCapture, &QImageCapture::imageCaptured, this, [this](int, const QImage& image) {
        if (image.isNull()) {
            fail(QStringLiteral("empty picture"));
        } else if (answer()) {
            emit captured(image);
        }
    });
    connect(_shutter, &QPushButton::clicked, this, [this] {
        // Blocks a second click while a picture is pending; the readiness signal enables the
        // button again. A negative id means the request was not accepted.
        _shutter->setEnabled(false);
        if (_imageCapture->capture() < 0) fail(_imageCapture->errorString());
    });
    connect(cancelButton, &QPushButton::clicked, this, &CaptureView::cancel);

    if (parent) {
        // The view is in no layout of the parent, so it watches the parent's resize events to keep
        // covering it.
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    } else {
        setWindowTitle(QStringLiteral("Camera"));
        resize(480, 640);
    }
}

CaptureView::~CaptureView() = default;

// Focus is needed for the Back and Escape keys to arrive here.
void CaptureView::start() {
    show();
    raise();
    setFocus();
    _camera->start();
    // A camera that cannot start may say so without a signal; answer on the next turn of the loop.
    if (_camera->error() != QCamera::NoError)
        QTimer::singleShot(0, this, [this] { fail(_camera->errorString()); });
}

bool CaptureView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

// Closing the window counts as cancelling; after an earlier answer it emits nothing.
void CaptureView::closeEvent(QCloseEvent* event) {
    cancel();
    QWidget::closeEvent(event);
}

void CaptureView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Back || event->key() == Qt::Key_Escape) {
        event->accept();
        cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CaptureView::cancel() {
    if (answer()) emit cancelled();
}

// The reason is only logged, even when it comes after the answer; the signal carries none.
void CaptureView::fail(const QString& reason) {
    qCDebug(lcRuntime) << "camera capture failed:" << reason;
    if (answer()) emit failed();
}

// The flag is set before the camera stops, so anything the stop triggers finds the answer already
// given.
bool CaptureView::answer() {
    if (_answered) return false;
    _answered = true;
    _camera->stop();
    return true;
}

} // namespace runtime
