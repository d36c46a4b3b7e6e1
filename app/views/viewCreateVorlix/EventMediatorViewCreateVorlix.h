#pragma once

#include "runtime/Bitmap.h"
#include "runtime/Event.h"

#include <functional>
#include <memory>

namespace vorlix {

// The editor's requests on the bus. "GET_IMAGE" carries the callback that receives the photo.
class EventMediatorViewCreateVorlix : public runtime::Event {
public:
    using ImageCallback = std::function<void(const std::shared_ptr<runtime::Bitmap>&)>;

    static inline const QString REFRESH_IMAGE = QStringLiteral("REFRESH_IMAGE");
    static inline const QString SAVE_IMAGE = QStringLiteral("SAVE_IMAGE");
    static inline const QString GET_IMAGE = QStringLiteral("GET_IMAGE");
    static inline const QString BACK = QStringLiteral("BACK");
    static inline const QString SHARE = QStringLiteral("SHARE");

    explicit EventMediatorViewCreateVorlix(const QString& type, std::any data = {},
                                           ImageCallback reqFunction = {})
        : Event(type, false, std::move(data))
        , _reqFunction(std::move(reqFunction)) {}

    const ImageCallback& reqFunction() const { return _reqFunction; }

private:
    ImageCallback _reqFunction;
};

} // namespace vorlix
