/*
 * Defines the event that takes an editor request over the bus, with a card, a callback, both or
 * neither. The card travels as the payload of EventOf and the callback is held here, so a receiver
 * goes by the type to know which one to read.
 */
#pragma once

#include "runtime/Bitmap.h"
#include "runtime/EventOf.h"

#include <functional>
#include <memory>

namespace vorlix {

class VOSaveImage;

// The editor's requests on the bus. "REFRESH_IMAGE" and "SAVE_IMAGE" carry the card; "GET_IMAGE" carries
// the callback that receives the photo.
class EventMediatorViewCreateVorlix : public runtime::EventOf<runtime::Event, std::shared_ptr<VOSaveImage>> {
public:
    using ImageCallback = std::function<void(const std::shared_ptr<runtime::Bitmap>&)>;

    static inline const QString REFRESH_IMAGE = QStringLiteral("REFRESH_IMAGE");
    static inline const QString SAVE_IMAGE = QStringLiteral("SAVE_IMAGE");
    static inline const QString GET_IMAGE = QStringLiteral("GET_IMAGE");
    static inline const QString BACK = QStringLiteral("BACK");
    static inline const QString SHARE = QStringLiteral("SHARE");

    // Without a callback the stored function is empty, and calling an empty std::function throws,
    // so a receiver tests it first.
    explicit EventMediatorViewCreateVorlix(const QString& type, ImageCallback reqFunction = {})
        : EventOf(type)
        , _reqFunction(std::move(reqFunction)) {}
    EventMediatorViewCreateVorlix(const QString& type, std::shared_ptr<VOSaveImage> data,
                                  ImageCallback reqFunction = {})
        : EventOf(type, std::move(data))
        , _reqFunction(std::move(reqFunction)) {}

    // The reference lasts only as long as the event; a receiver that answers later must keep a
    // copy.
    const ImageCallback& reqFunction() const { return _reqFunction; }

private:
    ImageCallback _reqFunction;
};

} // namespace vorlix
