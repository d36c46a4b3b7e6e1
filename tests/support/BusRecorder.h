#pragma once

#include "runtime/EventDispatcher.h"

#include <QStringList>

#include <functional>

namespace support {

// Writes down, in the order sent, the events of the given types that buses send.
class BusRecorder {
public:
    // Records each of `types` that `bus` sends from now on, as the entry says (its type when none is given);
    // the entry may note more of the event. Only events of class E are heard. The bus may go first.
    template <class E = runtime::Event>
    void listen(runtime::EventDispatcher& bus, const QStringList& types,
                std::function<QString(E&)> entry = {}) {
        for (const QString& type : types)
            _listeners +=
                bus.on<E>(type, [this, entry](E& event) { heard << (entry ? entry(event) : event.type()); });
    }
    // Forgets what was heard; the listening goes on.
    void clear() { heard.clear(); }

    QStringList heard;

private:
    runtime::Lifetime _listeners;
};

} // namespace support
