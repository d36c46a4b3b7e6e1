/*
 * Turns resource keys and loader types into bus events for derived services. One VOError serves
 * all messages of a service, so showMessage() overwrites the previous text before _error() sends
 * the same object again.
 */
#include "services/ServiceAbstract.h"

#include "EventAbstract.h"
#include "common/Constants.h"
#include "model/loading/EventActorLoader.h"
#include "ui/ResourceManager.h"

namespace vorlix {

ServiceAbstract::ServiceAbstract(ui::ResourceManager& resourceManager)
    : _resourceManager(resourceManager)
    , _voError(std::make_shared<VOError>()) {}

ServiceAbstract::~ServiceAbstract() = default;

void ServiceAbstract::_error() {
    EventAbstract event(EventAbstract::ERROR, _voError);
    dispatch(event);
}

void ServiceAbstract::showMessage(const QString& key) {
    _voError->message(_resourceManager.getString(Constants::RESOURCES_BUNDLE, key));
    _error();
}

void ServiceAbstract::sendLoader(const QString& type) {
    EventActorLoader event(type);
    dispatch(event);
}

} // namespace vorlix
