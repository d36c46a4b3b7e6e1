/*
 * Turns the events on a test bus into strings that a test can compare as a list, and sets aside
 * what the strings lose: each event's dynamic type and the record and picture of each delivery.
 * The object is both the bus and its listener.
 */
#include "BusRecorder.h"

#include "EventAbstract.h"
#include "model/loading/EventActorLoader.h"
#include "model/vo/VOError.h"
#include "runtime/Assets.h"
#include "services/chooseImage/EventServiceChooseImage.h"
#include "ui/ResourceManager.h"

using namespace vorlix;

BusRecorder::BusRecorder() {
    listen<runtime::Event>(
        *this,
        {EventActorLoader::LOADING_STARTED, EventActorLoader::LOADING_FINISHED,
         EventServiceChooseImage::IMAGE_LOADED, EventServiceChooseImage::CANCEL, EventAbstract::ERROR},
        [this](runtime::Event& event) {
            classes.push_back(&typeid(event));
            if (event.type() == EventAbstract::ERROR) {
                const auto* typed = dynamic_cast<EventAbstract*>(&event);
                // An error event of another class or without a VOError gets a marker text instead
                // of a null dereference.
                const auto error = typed ? typed->payload<std::shared_ptr<VOError>>() : nullptr;
                return QStringLiteral("ERROR:") + (error ? error->message() : QStringLiteral("<no VOError>"));
            }
            if (event.type() == EventServiceChooseImage::IMAGE_LOADED) {
                const auto* typed = dynamic_cast<EventServiceChooseImage*>(&event);
                const auto record = typed ? typed->payload<std::shared_ptr<VOChooseImage>>() : nullptr;
                // An entry is added even when the record is null, so deliveries match the
                // IMAGE_LOADED strings one to one.
                deliveries.push_back({record, record ? record->image() : nullptr});
            }
            return event.type();
        });
}

QString BusRecorder::message(const QString& key) {
    return QStringLiteral("ERROR:") +
           ui::ResourceManager(runtime::Assets::resolve(QStringLiteral("/assets/locale")))
               .getString(QStringLiteral("default"), key);
}

void BusRecorder::clear() {
    support::BusRecorder::clear();
    classes.clear();
    deliveries.clear();
}
