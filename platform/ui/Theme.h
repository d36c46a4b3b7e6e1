#pragma once

#include "runtime/EventDispatcher.h"

#include <QHash>
#include <QString>

#include <functional>
#include <typeindex>

namespace ui {

class Control;

// Styles every control as it first comes onto the stage, before it initialises: an initializer per class
// (the exact class), optionally per style name. A style-name initializer replaces the class's default one.
// Subclasses load their assets and then dispatch COMPLETE.
class Theme : public runtime::EventDispatcher {
public:
    static inline const QString COMPLETE = QStringLiteral("complete");

    Theme();
    ~Theme() override;
    // The theme that styles new controls: the one made last that still exists.
    static Theme* current();

    template <class T>
    void setInitializerForClass(std::function<void(T&)> initializer, const QString& styleName = {}) {
        _initializers.insert(Key{std::type_index(typeid(T)), styleName},
                             [initializer = std::move(initializer)](Control& c) { initializer(static_cast<T&>(c)); });
    }

    // Runs the initializer that fits the control, if any.
    void style(Control& control) const;

private:
    struct Key {
        std::type_index type;
        QString styleName;
        bool operator==(const Key& other) const { return type == other.type && styleName == other.styleName; }
    };
    friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, key.type.hash_code(), key.styleName); }
    QHash<Key, std::function<void(Control&)>> _initializers;
    Theme* _previous = nullptr;
};

} // namespace ui
