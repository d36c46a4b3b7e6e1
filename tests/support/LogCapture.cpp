#include "support/LogCapture.h"

#include <QLoggingCategory>
#include <QtGlobal>

namespace support {

namespace {
LogCapture* active = nullptr;
QtMessageHandler previous = nullptr;
QStringList* sink = nullptr;

void handler(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (sink) sink->append(message);
}
} // namespace

LogCapture::LogCapture() {
    active = this;
    sink = &_lines;
    previous = qInstallMessageHandler(handler);
    QLoggingCategory::setFilterRules(QStringLiteral("vorlix.*=true"));
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(previous);
    sink = nullptr;
    active = nullptr;
}

bool LogCapture::contains(const QString& text) const {
    for (const auto& line : _lines)
        if (line.contains(text)) return true;
    return false;
}

} // namespace support
