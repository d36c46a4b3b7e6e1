#pragma once

#include <QString>

#include <any>
#include <memory>
#include <typeinfo>

namespace runtime {

class EventDispatcher;

// An event with a type string, an optional payload and optional bubbling through a display tree.
class Event {
public:
    explicit Event(QString type, bool bubbles = false, std::any data = {})
        : _type(std::move(type))
        , _bubbles(bubbles)
        , _data(std::move(data)) {}
    virtual ~Event() = default;

    const QString& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    const std::any& data() const { return _data; }

    // The payload as T, or a default T when there is none. A payload of another type is a fault: fatal in
    // debug builds, logged and read as none otherwise.
    template <class T> T dataAs() const {
        if (!_data.has_value()) return T{};
        if (auto value = std::any_cast<T>(&_data)) return *value;
        payloadMismatch(typeid(T));
        return T{};
    }

    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }

    void stopPropagation() { _propagationStopped = true; }
    void stopImmediatePropagation() { _propagationStopped = _immediateStopped = true; }
    bool isPropagationStopped() const { return _propagationStopped; }
    bool isImmediatePropagationStopped() const { return _immediateStopped; }

    // Whether the event is still to reach this object on its way up; touch notices reach each object once.
    virtual bool reaches(const EventDispatcher*) { return true; }

    void preventDefault() { _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

private:
    friend class EventDispatcher;
    void payloadMismatch(const std::type_info& wanted) const;
    QString _type;
    bool _bubbles;
    std::any _data;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    bool _propagationStopped = false;
    bool _immediateStopped = false;
    bool _defaultPrevented = false;
};

} // namespace runtime
