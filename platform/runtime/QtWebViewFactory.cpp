/*
 * Creates web views that share one profile, built on the first request. The factory and the views
 * each hold a share of it, so views keep a working profile even when the factory goes first.
 */
#include "runtime/QtWebViewFactory.h"

#include "runtime/QtWebView.h"

#include <QWebEngineProfile>

namespace runtime {

QtWebViewFactory::QtWebViewFactory(NativeStage& stage)
    : _stage(stage) {}

QtWebViewFactory::~QtWebViewFactory() = default;

std::unique_ptr<WebView> QtWebViewFactory::makeWebView() {
    if (!_profile) {
        // No storage name: off the record.
        _profile = std::make_shared<QWebEngineProfile>();
        _profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        _profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    }
    return std::make_unique<QtWebView>(_stage, _profile);
}

} // namespace runtime
