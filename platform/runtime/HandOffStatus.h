#pragma once

#include <QString>

namespace runtime {

// A status notice from a native extension: its code and level, as the native side words them.
struct HandOffStatus {
    QString code;
    QString level;
};

} // namespace runtime
