#pragma once

#include "model/vo/VOError.h"
#include "views/popups/PopupAbstract.h"

namespace vorlix {

// Shows one message reported on the bus: a failure or a success notice.
class PopupInfo : public PopupAbstract {
public:
    // Takes a copy of the message; shown at once when the popup has been built.
    void data(const VOError& value);
    const QString& message() const { return _message; }
};

} // namespace vorlix
