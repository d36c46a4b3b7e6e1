/*
 * Watches the whole application's events for the window's first paint, then appends one line to
 * the file and deletes itself.
 */
#include "common/FirstFrameMarker.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>

namespace vorlix {

void FirstFrameMarker::arm(QWidget* window) {
    const QString path = qEnvironmentVariable(VARIABLE);
    if (path.isEmpty() || !window) return;
    qApp->installEventFilter(new FirstFrameMarker(window, path));
}

FirstFrameMarker::FirstFrameMarker(QWidget* window, QString path)
    : QObject(qApp)
    , _window(window)
    , _path(std::move(path)) {}

bool FirstFrameMarker::eventFilter(QObject* watched, QEvent* event) {
    // An application-wide filter also sees objects that are not widgets, so the type is checked
    // before the cast below.
    if (_seen || event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window() != _window) return false;
    _seen = true;
    // The paint runs after this filter; the queued call after the frame it belongs to is drawn and flushed.
    QMetaObject::invokeMethod(
        this, [this] { write(); }, Qt::QueuedConnection);
    return false;
}

void FirstFrameMarker::write() {
    qApp->removeEventFilter(this);
    QFile file(_path);
    // Append keeps earlier lines; a file that cannot be opened is skipped silently.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) file.write("start screen drawn\n");
    deleteLater();
}

} // namespace vorlix
