#pragma once

#include "runtime/WebViewFactory.h"
#include "support/FakeWebView.h"

#include <memory>
#include <vector>

namespace support {

// Makes FakeWebViews and keeps the record of each.
class FakeWebViewFactory : public runtime::WebViewFactory {
public:
    std::unique_ptr<runtime::WebView> makeWebView() override;

    int madeCount() const { return static_cast<int>(_records.size()); }
    // The last view made, or null when none was or it is gone.
    FakeWebView* webView() const { return _records.empty() ? nullptr : _records.back()->view; }
    // What happened to the view made `index`th, from 0.
    const FakeWebView::Record& record(int index) const { return *_records.at(index); }
    const FakeWebView::Record& lastRecord() const { return *_records.back(); }

private:
    std::vector<std::shared_ptr<FakeWebView::Record>> _records;
};

} // namespace support
