#pragma once

#include "display/Starter.h"
#include "runtime/ImageLoader.h"
#include "runtime/NativeStage.h"
#include "runtime/NativeView.h"

#include <QUrl>

#include <memory>

namespace vorlix {

// The boot class: shows the launch image on the native layer while the display starts with Main as its
// root, keeps the display's size equal to the stage's, and stops the display while the app is in the
// background.
class vorlix {
public:
    explicit vorlix(runtime::NativeStage& nativeStage, QUrl probeTarget = defaultProbeTarget());
    static QUrl defaultProbeTarget();
    ~vorlix();

    display::Starter* starter() const { return _starling.get(); }
    const runtime::NativeView* launchImage() const { return _bitmapLaunchImage.get(); }

private:
    void startDisplay();
    void launchImageLoaded(const std::shared_ptr<runtime::Bitmap>& image);
    void releaseLaunchImageLoader();
    void rootReady();
    void resizeDisplay();
    void deactivated();

    runtime::NativeStage& _nativeStage;
    QUrl _probeTarget;
    std::unique_ptr<display::Starter> _starling;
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
