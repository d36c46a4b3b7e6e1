#include "runtime/DesktopShareSheet.h"

#include "runtime/EventDispatcher.h"

namespace runtime {

void DesktopShareSheet::show(const ShareDescription& description, const QImage& picture) {
    // The link's query values stay out of the line, and so does the text, which carries the link.
    qCDebug(lcRuntime).nospace() << "share sheet: none on this platform; link "
                                 << description.defaultLink.toString(QUrl::RemoveQuery | QUrl::RemoveFragment)
                                 << ", text of " << description.defaultText.size() << " characters, picture "
                                 << picture.width() << " x " << picture.height();
}

} // namespace runtime
