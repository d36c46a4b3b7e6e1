#pragma once

#include "model/vo/VOError.h"
#include "mvc/Actor.h"

#include <QString>

#include <memory>

namespace ui {
class ResourceManager;
}

namespace vorlix {

// Base of the image services: messages for the info popup and the busy overlay's notices, on the bus.
class ServiceAbstract : public mvc::Actor {
public:
    explicit ServiceAbstract(ui::ResourceManager& resourceManager);
    ~ServiceAbstract() override;

protected:
    // Sends "ERROR" with the one reused VOError.
    void _error();
    // Puts the text of `key` (bundle "default") into the VOError and sends it.
    void showMessage(const QString& key);
    // "LOADING_STARTED" or "LOADING_FINISHED".
    void sendLoader(const QString& type);

    ui::ResourceManager& _resourceManager;
    std::shared_ptr<VOError> _voError;
};

} // namespace vorlix
