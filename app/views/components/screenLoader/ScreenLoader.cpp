/*
 * Dims the screen with a black quad and shows a spinner on the native stage. initialize builds
 * both, and until it has run the public calls change nothing. Taking the spinner away leaves the
 * backdrop as it is, so ending the dimming needs its own showBackground(false).
 */
#include "views/components/screenLoader/ScreenLoader.h"

#include "common/Utils.h"
#include "display/Starter.h"
#include "runtime/NativeStage.h"

#include <cmath>

namespace vorlix {

ScreenLoader::ScreenLoader() = default;

ScreenLoader::~ScreenLoader() = default;

void ScreenLoader::initialize() {
    _background = addChild(std::make_unique<display::Quad>(actualWidth(), actualHeight(), Qt::black));
    _background->setAlpha(0);
    _nativeStage = &starter()->nativeStage();
    _preloaderCircle = std::make_unique<PreloaderCircle>(starter()->clock());
    centrePreloader();
}

void ScreenLoader::centrePreloader() {
    const runtime::NativeStage& stage = *_nativeStage;
    // The side comes from the stage width but the centre from the full screen: with both widths at
    // 1000, the side is 50 and x is (1000 - 50) / 2 = 475.
    const double side = Utils::roundHalfUp(stage.stageWidth() * 0.05);
    const double x = Utils::roundHalfUp((stage.fullScreenWidth() - side) / 2);
    const double y = Utils::roundHalfUp((stage.fullScreenHeight() - side) / 2);
    _preloaderCircle->setGeometry({x, y, side, side});
}

void ScreenLoader::draw() {
    if (isInvalid(ui::INVALIDATION_FLAG_SIZE | ui::INVALIDATION_FLAG_STYLES | ui::INVALIDATION_FLAG_STATE))
        _background->setSize(actualWidth(), actualHeight());
}

void ScreenLoader::showBackground(bool pShow) {
    if (_background) _background->setAlpha(pShow ? 0.2 : 0);
}

void ScreenLoader::addPreloader(bool pShowBackground) {
    if (!_preloaderCircle) return;
    showBackground(pShowBackground);
    // The dimming is already set by now, so a repeated call can change the backdrop without adding
    // the spinner twice.
    if (_preloaderCircle->isOnStage()) return;
    centrePreloader();
    _preloaderCircle->addTo(*_nativeStage);
}

void ScreenLoader::removePreloader() {
    if (_preloaderCircle && _preloaderCircle->isOnStage()) _preloaderCircle->removeFromStage();
}

} // namespace vorlix
