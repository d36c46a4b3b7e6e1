#include "theme/VorlixTheme.h"

#include "runtime/FrameClock.h"

namespace vorlix {

VorlixTheme::VorlixTheme(const QString&) {
    _loading = runtime::FrameClock::current().callLater(0, [this] { dispatchEventWith(COMPLETE); });
}

} // namespace vorlix
