#pragma once

#include "runtime/Subscription.h"
#include "ui/Theme.h"

namespace vorlix {

// The app's look: loads its pictures from the asset folder, then styles every control by class and style name.
class VorlixTheme : public ui::Theme {
public:
    explicit VorlixTheme(const QString& assetsBasePath);

private:
    runtime::Subscription _loading;
};

} // namespace vorlix
