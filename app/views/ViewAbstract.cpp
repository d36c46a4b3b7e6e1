#include "views/ViewAbstract.h"

#include "common/Constants.h"
#include "ui/ResourceManager.h"

namespace vorlix {

void ViewAbstract::initialize() {
    _resourceManager = &ui::ResourceManager::instance();
    _nativeStage = &runtime::NativeStage::current();
    _initialize();
}

QString ViewAbstract::text(const QString& key) const {
    return _resourceManager->getString(Constants::RESOURCES_BUNDLE, key);
}

} // namespace vorlix
