#pragma once

#include "runtime/InstagramHandOff.h"

#include <QList>

namespace support {

// An extension that is there: connected until released, it keeps the pictures handed over and sends a
// status notice when told.
class FakeInstagramHandOff : public runtime::InstagramHandOff {
public:
    bool isConnected() const override { return _connected; }
    void handOver(const QImage& picture) override;
    void release() override;

    // A notice from the native side; none once released.
    void sendStatus(const QString& code = QStringLiteral("success"),
                    const QString& level = QStringLiteral("status"));

    const QList<QImage>& pictures() const { return _pictures; }
    bool released() const { return _released; }
    void setConnected(bool connected) { _connected = connected; }

private:
    bool _connected = true;
    bool _released = false;
    QList<QImage> _pictures;
};

} // namespace support
