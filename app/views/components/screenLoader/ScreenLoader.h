#pragma once

#include "display/Quad.h"
#include "runtime/NativeStage.h"
#include "ui/Control.h"
#include "views/components/preloader/PreloaderCircle.h"

#include <memory>

namespace vorlix {

// The busy overlay: a black backdrop that dims the screens and takes every touch, and the spinner on the
// native layer above the display.
class ScreenLoader : public ui::Control {
public:
    ScreenLoader();
    ~ScreenLoader() override;

    void addPreloader(bool pShowBackground = false);
    void removePreloader();
    void showBackground(bool pShow);

    const PreloaderCircle* preloaderCircle() const { return _preloaderCircle.get(); }

protected:
    void initialize() override;
    void draw() override;

private:
    void centrePreloader();

    display::Quad* _background = nullptr;
    std::unique_ptr<PreloaderCircle> _preloaderCircle;
    runtime::NativeStage* _nativeStage = nullptr;
};

} // namespace vorlix
