#pragma once

#include "display/Quad.h"
#include "display/Sprite.h"
#include "runtime/Subscription.h"

#include <QColor>

#include <memory>
#include <vector>

namespace display {
class Stage;
}
namespace runtime {
class NativeStage;
}

namespace ui {

// The popup layer of a stage: a sprite above the root container. A popup added later lies above the
// earlier ones. A modal popup gets a backdrop beneath it, a full-stage quad that takes every touch, so
// nothing beneath the popup receives one. Backdrops follow the stage's size, and centred popups stay centred.
// Objects added to the stage after the root (a login layer, say) lie above the layer until the next popup
// comes: the layer then rises to the top of the stage, so a popup lies above what was added before it. The
// window puts one on
// its display's stage; a layer added before the root comes moves above it then. The native layer lies above
// the whole display: while a popup is up, its stepping views (web views, native text inputs) step aside.
class PopUpManager : public display::Sprite {
public:
    PopUpManager();
    ~PopUpManager() override;

    template <class T> T* addPopUp(std::unique_ptr<T> popup, bool isModal = true, bool isCentered = false) {
        T* raw = popup.get();
        insertPopUp(std::move(popup), isModal, isCentered);
        return raw;
    }
    // Takes the popup (and its backdrop) off the layer and hands it back; null when it is not a popup.
    std::unique_ptr<display::DisplayObject> removePopUp(display::DisplayObject* popup);
    template <class T> std::unique_ptr<T> takePopUp(T* popup) {
        return std::unique_ptr<T>(static_cast<T*>(removePopUp(popup).release()));
    }
    bool isPopUp(const display::DisplayObject* popup) const;
    bool isModal(const display::DisplayObject* popup) const;
    // The backdrop beneath a modal popup (touches on it reach its listeners); null for none.
    display::Quad* backdropOf(const display::DisplayObject* popup) const;
    void centerPopUp(display::DisplayObject* popup);
    int numPopUps() const { return static_cast<int>(_entries.size()); }

    QColor backdropColor() const { return _backdropColor; }
    double backdropAlpha() const { return _backdropAlpha; }
    void setBackdrop(QColor color, double alpha);

private:
    struct Entry {
        display::WeakRef<display::DisplayObject> popup;
        display::WeakRef<display::Quad> backdrop;
        bool centered = false;
        runtime::Subscription resized;
    };
    void insertPopUp(std::unique_ptr<display::DisplayObject> popup, bool isModal, bool isCentered);
    Entry* find(const display::DisplayObject* popup);
    const Entry* find(const display::DisplayObject* popup) const;
    void stageResized();
    // Tells the native stage whether its views step aside: while any popup is on the layer.
    void updateViewsAside();
    void onChildRemoved(display::DisplayObject* child);
    void keepAboveRoot();
    QSizeF stageSize() const;

    std::vector<std::unique_ptr<Entry>> _entries;
    QColor _backdropColor{0, 0, 0};
    double _backdropAlpha = 0.35;
    bool _removing = false;
    runtime::NativeStage* _asideOn = nullptr; // the stage told to step aside, while it is

    runtime::Lifetime _lifetime;
};

} // namespace ui
