#pragma once

#include "net/HttpClient.h"
#include "runtime/WebViewFactory.h"

#include <memory>

namespace ui {
class Window;
}

namespace vorlix {

// What the share services of one window talk through: one HTTP client and one web view factory (one
// off-the-record browsing profile for the run).
class ShareKit {
public:
    // Trusts the system's CAs and, in a staging build, the certificates of VORLIX_STAGING_CA.
    explicit ShareKit(ui::Window& window);
    ~ShareKit();
    ShareKit(const ShareKit&) = delete;
    ShareKit& operator=(const ShareKit&) = delete;

    net::HttpClient& httpClient() { return *_httpClient; }
    runtime::WebViewFactory& webViews() { return *_webViews; }

private:
    std::unique_ptr<net::HttpClient> _httpClient;
    std::unique_ptr<runtime::WebViewFactory> _webViews;
};

} // namespace vorlix
