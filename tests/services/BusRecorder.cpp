#include "BusRecorder.h"

#include "EventAbstract.h"
#include "model/loading/EventActorLoader.h"
#include "model/vo/VOError.h"
#include "runtime/Assets.h"
#include "services/chooseImage/EventServiceChooseImage.h"
#include "ui/ResourceManager.h"

using namespace vorlix;

BusRecorder::BusRecorder() {
    const QStringList types = {EventActorLoader::LOADING_STARTED, EventActorLoader::LOADING_FINISHED,
                               EventServiceChooseImage::IMAGE_LOADED, EventServiceChooseImage::CANCEL,
                               EventAbstract::ERROR};
    for (const QString& type : types) {
        _listeners += addEventListener(type, [this](runtime::Event& event) {
            classes.push_back(&typeid(event));
            if (event.type() == EventAbstract::ERROR) {
                const auto* typed = dynamic_cast<EventAbstract*>(&event);
                const auto error = typed ? typed->payload<std::shared_ptr<VOError>>() : nullptr;
                heard << QStringLiteral("ERROR:") +
                             (error ? error->message() : QStringLiteral("<no VOError>"));
                return;
            }
            heard << event.type();
            if (event.type() == EventServiceChooseImage::IMAGE_LOADED) {
                const auto* typed = dynamic_cast<EventServiceChooseImage*>(&event);
                const auto record = typed ? typed->payload<std::shared_ptr<VOChooseImage>>() : nullptr;
                deliveries.push_back({record, record ? record->image() : nullptr});
            }
        });
    }
}

QString BusRecorder::message(const QString& key) {
    return QStringLiteral("ERROR:") +
           ui::ResourceManager(runtime::Assets::resolve(QStringLiteral("/assets/locale")))
               .getString(QStringLiteral("default"), key);
}

void BusRecorder::clear() {
    heard.clear();
    classes.clear();
    deliveries.clear();
}
