/*
 * Plays a web view whose doings go into a shared record, which stays readable after the view is
 * destroyed.
 */
#include "support/FakeWebView.h"

namespace support {

FakeWebView::FakeWebView(std::shared_ptr<Record> record)
    : _record(std::move(record)) {
    _record->view = this;
}

FakeWebView::~FakeWebView() {
    // Has to happen in this destructor: in the base's, the release() override that marks the
    // record could no longer be reached.
    dispose();
    _record->view = nullptr;
}

void FakeWebView::failLoad(const QUrl& url, int code, const QString& text) {
    notifyError(runtime::WebViewError{url, code, text});
}

} // namespace support
