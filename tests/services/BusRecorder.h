#pragma once

#include "runtime/EventDispatcher.h"
#include "services/chooseImage/VOChooseImage.h"
#include "support/BusRecorder.h"

#include <QStringList>

#include <memory>
#include <typeinfo>
#include <vector>

// A bus that records what the image services send: "TYPE", or "ERROR:<text>" for a message.
class BusRecorder : public runtime::EventDispatcher, public support::BusRecorder {
public:
    // What a delivery carried at the moment it was sent.
    struct Delivery {
        std::shared_ptr<vorlix::VOChooseImage> record;
        std::shared_ptr<runtime::Bitmap> image;
    };

    BusRecorder();

    // "ERROR:" and the text of the key in the bundle "default".
    static QString message(const QString& key);

    void clear();

    std::vector<const std::type_info*> classes; // of each event heard, in order
    std::vector<Delivery> deliveries;
};
