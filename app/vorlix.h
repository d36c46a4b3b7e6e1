#pragma once

#include "display/Starter.h"
#include "runtime/ImageLoader.h"
#include "runtime/NativeStage.h"
#include "runtime/NativeView.h"
#include "ui/Window.h"

#include <QUrl>

#include <memory>

namespace vorlix {

// The boot class: shows the launch image on the window's native layer while the window's display starts with
// Main as its root, keeps the display's size equal to the stage's, and stops the display while the app is in
// the background.
class vorlix {
public:
    explicit vorlix(ui::Window& window, QUrl probeTarget = defaultProbeTarget());
    static QUrl defaultProbeTarget();
    ~vorlix();

    display::Starter* starter() const { return _starling; }
    const runtime::NativeView* launchImage() const { return _bitmapLaunchImage.get(); }

private:
    void startDisplay();
    void launchImageLoaded(const std::shared_ptr<runtime::Bitmap>& image);
    void releaseLaunchImageLoader();
    void rootReady();
    void resizeDisplay();
    void deactivated();

    ui::Window& _window;
    runtime::NativeStage& _nativeStage;
    QUrl _probeTarget;
    display::Starter* _starling = nullptr; // the window's display, once made
    std::unique_ptr<runtime::ImageLoader> _launchImage;
    std::unique_ptr<runtime::NativeView> _bitmapLaunchImage;
    bool _rootReady = false;
    runtime::Subscription _appLoaded;
    runtime::Subscription _rootReadySignal;
    runtime::Subscription _activation;
    runtime::Lifetime _launchImageListeners;
    runtime::Lifetime _lifetime;
};

} // namespace vorlix
