/*
 * Fetches the window's resource manager and native stage before the subclass's _initialize() runs,
 * so that build can already use text() and the stage.
 */
#include "views/ViewAbstract.h"

#include "common/Constants.h"
#include "ui/ResourceManager.h"
#include "ui/Window.h"

namespace vorlix {

void ViewAbstract::initialize() {
    ui::Window& window = *ui::Window::of(*this);
    _resourceManager = &window.resourceManager();
    _nativeStage = &window.nativeStage();
    _initialize();
}

QString ViewAbstract::text(const QString& key) const {
    return _resourceManager->getString(Constants::RESOURCES_BUNDLE, key);
}

} // namespace vorlix
