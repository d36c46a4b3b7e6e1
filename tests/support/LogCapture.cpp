/*
 * Routes Qt's log messages into the list of the capture that exists. The constructor sets the
 * shared sink before it installs the handler, and the destructor puts the old handler back before
 * it clears the sink. The mutex guards both the pointer and the list behind it.
 */
#include "support/LogCapture.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QtGlobal>

namespace support {

namespace {
// Worker threads write debug lines too: the sink is guarded.
QMutex sinkMutex;
QStringList* sink = nullptr;
QtMessageHandler previous = nullptr;

void handler(QtMsgType, const QMessageLogContext&, const QString& message) {
    QMutexLocker lock(&sinkMutex);
    if (sink) sink->append(message);
}
} // namespace

LogCapture::LogCapture() {
    {
        QMutexLocker lock(&sinkMutex);
        sink = &_lines;
    }
    previous = qInstallMessageHandler(handler);
    QLoggingCategory::setFilterRules(QStringLiteral("vorlix.*=true"));
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(previous);
    QMutexLocker lock(&sinkMutex);
    sink = nullptr;
}

QStringList LogCapture::lines() const {
    QMutexLocker lock(&sinkMutex);
    // The copy is made under the lock, so callers can walk it while other threads go on logging.
    return _lines;
}

bool LogCapture::contains(const QString& text) const {
    for (const auto& line : lines())
        if (line.contains(text)) return true;
    return false;
}

} // namespace support
