/*
 * Lets a mediator be removed while one of its own listeners runs. Each listener is wrapped in a
 * BusyScope that counts running calls; release() ends the subscriptions and, if the count is above
 * zero, leaves the deletion to the scopes.
 */
#include "mvc/Mediator.h"

#include "mvc/internal/Logging.h"

namespace mvc {

Mediator::~Mediator() = default;

Mediator::BusyScope::~BusyScope() {
    // With two nested calls the inner scope lowers the count to 1 and the outer one to 0, so only
    // the outer deletes.
    if (--_mediator->_busy == 0 && _mediator->_released) delete _mediator;
}

void Mediator::dispatch(runtime::Event& event) {
    if (!_eventDispatcher) {
        qCDebug(lcMvc).noquote() << "mediator has no bus; event" << event.type() << "dropped";
        return;
    }
    _eventDispatcher->dispatchEvent(event);
}

void Mediator::addContextListener(const QString& type, runtime::EventDispatcher::Listener listener) {
    listen(_eventDispatcher, type, std::move(listener));
}

void Mediator::addViewListener(const QString& type, runtime::EventDispatcher::Listener listener) {
    listen(_view.get(), type, std::move(listener));
}

void Mediator::listen(runtime::EventDispatcher* target, const QString& type,
                      runtime::EventDispatcher::Listener listener) {
    // After release() has cleared _lifetime nothing may be added to it, even by a listener still
    // running.
    if (_removed || !target) {
        qCDebug(lcMvc).noquote() << "mediator cannot listen for" << type
                                 << (_removed ? "after removal" : "without a target");
        return;
    }
    _lifetime +=
        target->addEventListener(type, [this, listener = std::move(listener)](runtime::Event& event) {
            BusyScope busy(this);
            listener(event);
        });
}

void Mediator::reportClassMismatch(const QString& type, std::type_index wanted) {
    qCDebug(lcMvc).noquote() << "mediator skips event" << type << "- not a" << typeName(wanted);
}

void Mediator::release(std::unique_ptr<Mediator> mediator) {
    mediator->_removed = true;
    mediator->_lifetime.clear();
    if (mediator->_busy > 0) {
        mediator->_released = true;
        mediator.release(); // the outermost BusyScope deletes it
    }
}

} // namespace mvc
