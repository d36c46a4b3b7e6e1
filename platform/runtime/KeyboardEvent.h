#pragma once

#include "runtime/Event.h"

#include <QString>

namespace runtime {

// A key notice: the code of the key; cancelling the default keeps the runtime from acting on it.
class KeyboardEvent : public Event {
public:
    static inline const QString KEY_DOWN = QStringLiteral("keyDown");
    static inline const QString KEY_UP = QStringLiteral("keyUp");
    // The device Back key; Escape on the desktop.
    static constexpr int BACK = 16777238;

    KeyboardEvent(const QString& type, int keyCode)
        : Event(type)
        , _keyCode(keyCode) {}
    int keyCode() const { return _keyCode; }

private:
    int _keyCode;
};

} // namespace runtime
