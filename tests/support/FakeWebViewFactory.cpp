/*
 * Gives each view a record of its own and keeps a share in it, so the record outlasts the view.
 */
#include "support/FakeWebViewFactory.h"

namespace support {

std::unique_ptr<runtime::WebView> FakeWebViewFactory::makeWebView() {
    _records.push_back(std::make_shared<FakeWebView::Record>());
    return std::make_unique<FakeWebView>(_records.back());
}

} // namespace support
