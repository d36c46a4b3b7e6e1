#pragma once

#include "display/Starter.h"
#include "runtime/FrameClock.h"
#include "runtime/NativeStage.h"
#include "runtime/Platform.h"
#include "ui/ResourceManager.h"

#include <QString>

#include <memory>

namespace ui {

class PopUpManager;
class Theme;

// One app window and what runs in it: the native stage, the frame clock and device services it runs on,
// its texts and, once made, the display with its popup layer, and the theme the app gives. The app makes one
// at start; tests make their own. Objects on the display's stage reach it through of().
class Window : public display::Starter::Owner {
public:
    // The platform's dialogs and camera open over this window from now on. Texts come from the installed
    // assets/locale.
    Window(runtime::FrameClock& clock, runtime::Platform& platform);
    Window(runtime::FrameClock& clock, runtime::Platform& platform, runtime::NativeStage::Options stage,
           display::Starter::Rendering rendering = display::Starter::Rendering::Automatic);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The window whose display's stage holds the object; null while it is on no such stage.
    static Window* of(const display::DisplayObject& object);

    runtime::FrameClock& clock() const { return _clock; }
    runtime::Platform& platform() const { return _platform; }
    runtime::NativeStage& nativeStage() { return _nativeStage; }
    ResourceManager& resourceManager() { return _resourceManager; }

    // Makes the display on the native stage, with the popup layer on its stage; the root comes at the
    // first start. Made once.
    display::Starter& makeDisplay(display::Starter::RootFactory rootFactory);
    // Null until made.
    display::Starter* display() const { return _display.get(); }
    PopUpManager* popUps() const;

    // The theme that styles controls as they first come onto the stage; a theme sets itself while it exists.
    Theme* theme() const { return _theme; }
    void setTheme(Theme* theme) { _theme = theme; }

private:
    runtime::FrameClock& _clock;
    runtime::Platform& _platform;
    display::Starter::Rendering _rendering;
    runtime::NativeStage _nativeStage;
    ResourceManager _resourceManager;
    std::unique_ptr<display::Starter> _display;
    display::WeakRef<PopUpManager> _popUps;
    Theme* _theme = nullptr;
};

} // namespace ui
