#pragma once

#include "runtime/NativeStage.h"
#include "ui/Screen.h"

namespace ui {
class ResourceManager;
}

namespace vorlix {

// The base of both screens: their texts come from the resource manager, the device's size from the native
// stage. activateScreen() runs when the transition to the screen has finished.
class ViewAbstract : public ui::Screen {
public:
    virtual void activateScreen() {}

protected:
    void initialize() final;
    // The screen's own build, once.
    virtual void _initialize() {}
    // The text of a key in the app's bundle.
    QString text(const QString& key) const;

    ui::ResourceManager* _resourceManager = nullptr;
    runtime::NativeStage* _nativeStage = nullptr;
};

} // namespace vorlix
