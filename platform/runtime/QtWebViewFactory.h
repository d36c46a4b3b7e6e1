#pragma once

#include "runtime/WebViewFactory.h"

#include <memory>

class QWebEngineProfile;

namespace runtime {

class NativeStage;

// Makes QtWebViews on the stage. Its views share one off-the-record profile, made with the first view:
// cookies and cache live in memory for the run and are never written.
class QtWebViewFactory : public WebViewFactory {
public:
    explicit QtWebViewFactory(NativeStage& stage);
    ~QtWebViewFactory() override;

    std::unique_ptr<WebView> makeWebView() override;

private:
    NativeStage& _stage;
    std::shared_ptr<QWebEngineProfile> _profile;
};

} // namespace runtime
