#pragma once

#include "runtime/WebView.h"

#include <memory>

namespace runtime {

// Makes the native web views; services are given one, tests a fake.
class WebViewFactory {
public:
    WebViewFactory() = default;
    virtual ~WebViewFactory();
    WebViewFactory(const WebViewFactory&) = delete;
    WebViewFactory& operator=(const WebViewFactory&) = delete;

    // A new view on top of the native layer: visible, with an empty viewport, nothing loaded.
    virtual std::unique_ptr<WebView> makeWebView() = 0;
};

} // namespace runtime
