/*
 * Hands an image to a share sheet with a link and a text built from constants; the link goes both
 * into its own field and at the end of the text.
 */
#include "services/share/nativeShare/ServiceShareNative.h"

#include "common/Constants.h"

#include <QUrl>

namespace vorlix {

ServiceShareNative::ServiceShareNative(runtime::ShareSheet& shareSheet)
    : _shareSheet(shareSheet) {}

void ServiceShareNative::share(const QImage& value, const QString&) {
    runtime::ShareDescription description;
    description.defaultLink = QUrl(Constants::STORE_LINK);
    description.defaultText = QStringLiteral("Vorlix ") + Constants::STORE_LINK;
    _shareSheet.show(description, value);
}

} // namespace vorlix
