#pragma once

#include "display/Texture.h"
#include "display/TextureAtlas.h"
#include "runtime/EventDispatcher.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <typeindex>

namespace runtime {
class FrameClock;
}

namespace ui {

class Control;
class Window;

// Styles every control as it first comes onto the stage, before it initialises: an initializer per class
// (the exact class), optionally per style name. A style-name initializer replaces the class's default one.
// Subclasses queue their assets and load them: pictures and atlas maps are decoded off the frame loop,
// the results taken in on the frame loop, and then COMPLETE is dispatched. A file that cannot be read
// gives a null texture (an empty atlas) and a debug line.
class Theme : public runtime::EventDispatcher {
public:
    static inline const QString COMPLETE = QStringLiteral("complete");

    // Styles the window's controls from now on, while it exists; loads on the window's frame clock.
    explicit Theme(Window& window);
    ~Theme() override;

    Window& window() const { return _window; }

    template <class T>
    void setInitializerForClass(std::function<void(T&)> initializer, const QString& styleName = {}) {
        _initializers.insert(
            Key{std::type_index(typeid(T)), styleName},
            [initializer = std::move(initializer)](Control& c) { initializer(static_cast<T&>(c)); });
    }

    // Runs the initializer that fits the control, if any.
    void style(Control& control) const;

    // Loaded assets by the names they were queued under; null or empty until loaded, or when unreadable.
    display::Texture texture(const QString& name) const;
    display::TextureAtlas atlas(const QString& name) const;
    bool isLoading() const;
    bool isLoaded() const;

protected:
    // Queues a picture, a path under the app's assets ("/assets/theme/x.png") or a file path.
    void enqueueTexture(const QString& name, const QString& path);
    // Queues an atlas: its region map (JSON) and the picture that the map names, beside it.
    void enqueueAtlas(const QString& name, const QString& regionMapPath);
    // Starts decoding what is queued; COMPLETE follows on the frame loop once everything is in,
    // also when nothing was queued. Called again while loading, it adds to the same load: one COMPLETE.
    void loadQueue();
    // Runs on the frame loop when the assets are in, just before COMPLETE.
    virtual void assetsLoaded() {}
    // "/assets/..." as an installed file's path; any other path as it stands.
    static QString resolvePath(const QString& path);

private:
    struct Key {
        std::type_index type;
        QString styleName;
        bool operator==(const Key& other) const { return type == other.type && styleName == other.styleName; }
    };
    friend size_t qHash(const Key& key, size_t seed) {
        return qHashMulti(seed, key.type.hash_code(), key.styleName);
    }
    Window& _window;
    QHash<Key, std::function<void(Control&)>> _initializers;
    void completeLoad();
    struct Loader;
    std::unique_ptr<Loader> _loader;
};

} // namespace ui
