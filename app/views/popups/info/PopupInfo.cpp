/*
 * Stores a message and, once the label exists, shows it in capitals.
 */
#include "views/popups/info/PopupInfo.h"

namespace vorlix {

void PopupInfo::data(const VOError& value) {
    _message = value.message();
    if (_label) _label->setText(_upperCase(_message));
    invalidate(ui::INVALIDATION_FLAG_DATA);
}

} // namespace vorlix
