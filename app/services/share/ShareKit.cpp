/*
 * Builds the HTTP client on the window's clock and the web view factory on its native stage, and
 * owns both.
 */
#include "services/share/ShareKit.h"

#include "common/Constants.h"
#include "common/Log.h"
#include "runtime/QtWebViewFactory.h"
#include "ui/Window.h"

namespace vorlix {

namespace {

net::HttpClientOptions options() {
    net::HttpClientOptions options;
    if (!Constants::STAGING_CA.isEmpty()) {
        // A path that matches nothing gives an empty list, which the log line shows as a count of
        // 0.
        options.extraCaCertificates = QSslCertificate::fromPath(Constants::STAGING_CA);
        qCInfo(lcVorlix) << "staging build: trusting" << options.extraCaCertificates.size()
                         << "certificates of" << Constants::STAGING_CA;
    }
    return options;
}

} // namespace

ShareKit::ShareKit(ui::Window& window)
    : _httpClient(std::make_unique<net::HttpClient>(window.clock(), options()))
    , _webViews(std::make_unique<runtime::QtWebViewFactory>(window.nativeStage())) {}

ShareKit::~ShareKit() = default;

} // namespace vorlix
