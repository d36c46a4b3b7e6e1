/*
 * Keeps popups as children of one layer above the display's root, each with an entry that ties it
 * to its optional backdrop and its centring. Adding registers the entry before the popup becomes a
 * child; removal drops the entry before the children go, so listeners that run in between find
 * consistent entries. A popup can leave through removePopUp or by any other removal, which the
 * REMOVED listener catches; _removing tells the two apart. While entries exist, the native views
 * are kept aside.
 */
#include "ui/PopUpManager.h"

#include "display/Events.h"
#include "display/Stage.h"
#include "display/Starter.h"
#include "runtime/NativeStage.h"
#include "ui/Control.h"

#include <algorithm>
#include <cmath>

namespace ui {

PopUpManager::PopUpManager() {
    _lifetime += addEventListener(display::Events::REMOVED, [this](runtime::Event& e) {
        auto* child = dynamic_cast<display::DisplayObject*>(e.target());
        // Removals deeper inside a popup arrive here too; only a direct child can be a popup. The
        // test relies on the event coming while the child still has its parent.
        if (child && child->parent() == this) onChildRemoved(child);
    });
    _lifetime += addEventListener(display::Events::ADDED_TO_STAGE, [this](runtime::Event& e) {
        if (e.target() != this) return;
        // The root comes onto the stage later than the layer when the display starts after it is made.
        _lifetime += stage()->addEventListener(display::Events::ADDED, [this](runtime::Event& added) {
            auto* child = dynamic_cast<display::DisplayObject*>(added.target());
            display::Stage* s = stage();
            if (child && s && child->parent() == s && s->starter() && child == s->starter()->root())
                keepAboveRoot();
        });
        _lifetime +=
            stage()->addEventListener(display::Events::RESIZE, [this](runtime::Event&) { stageResized(); });
        keepAboveRoot();
    });
}

PopUpManager::~PopUpManager() = default;

void PopUpManager::keepAboveRoot() {
    display::Sprite* s = parent();
    display::Starter* starter = stage() ? stage()->starter() : nullptr;
    if (!s || !starter || !starter->root() || starter->root()->parent() != s) return;
    const int rootIndex = s->getChildIndex(starter->root());
    // Taking the layer out moves the root down by one, so the root's old index is the place just
    // above it: layer 0 and root 2 become root 1 and layer 2.
    if (s->getChildIndex(this) < rootIndex) s->setChildIndex(this, rootIndex);
}

QSizeF PopUpManager::stageSize() const {
    if (const display::Stage* s = stage()) return QSizeF(s->stageWidth(), s->stageHeight());
    return {};
}

void PopUpManager::setBackdrop(QColor color, double alpha) {
    _backdropColor = color;
    _backdropAlpha = alpha;
    // Backdrops already showing are restyled at once; the stored values serve later popups.
    for (const auto& entry : _entries)
        if (display::Quad* backdrop = entry->backdrop.get()) {
            backdrop->setColor(color);
            backdrop->setAlpha(alpha);
        }
}

void PopUpManager::insertPopUp(std::unique_ptr<display::DisplayObject> popup, bool isModal, bool isCentered) {
    if (!popup) return;
    if (popup->parent()) {
        qCWarning(lcUi) << "a popup that has a parent cannot be added";
        return;
    }
    // A popup lies above whatever was added to the stage before it (a login layer, say).
    if (display::Sprite* s = parent(); s && s == stage() && s->getChildIndex(this) < s->numChildren() - 1)
        s->setChildIndex(this, s->numChildren() - 1);
    display::DisplayObject* raw = popup.get();
    auto entry = std::make_unique<Entry>();
    entry->popup = raw;
    entry->centered = isCentered;
    if (isModal) {
        const QSizeF size = stageSize();
        auto backdrop = std::make_unique<display::Quad>(size.width(), size.height(), _backdropColor);
        backdrop->setAlpha(_backdropAlpha);
        backdrop->setName(QStringLiteral("popUpBackdrop"));
        // Added before the popup, so it lies beneath it but above popups opened earlier.
        entry->backdrop = addChild(std::move(backdrop));
    }
    Entry* added = entry.get();
    // The entry must exist before addChild, whose listeners may already look the popup up or
    // remove it.
    _entries.push_back(std::move(entry));
    addChild(std::move(popup));
    // If a listener removed the popup meanwhile, its entry is gone and the pointer to it is dead,
    // so nothing more may be done with either.
    if (!display::WeakRef<display::DisplayObject>(raw) || !find(raw)) return;
    updateViewsAside();
    if (auto control = dynamic_cast<Control*>(raw)) {
        // Bounds are meaningful only after validation, so this comes before the centring below.
        // Later size changes centre the popup again, for instance when a picker shrinks its list
        // to its content.
        control->validate();
        if (isCentered)
            added->resized = control->addEventListener(display::Events::RESIZE,
                                                       [this, raw](runtime::Event&) { centerPopUp(raw); });
    }
    if (isCentered) centerPopUp(raw);
}

void PopUpManager::centerPopUp(display::DisplayObject* popup) {
    if (!popup || popup->parent() != this) return;
    const QSizeF size = stageSize();
    const QRectF b = popup->bounds(this);
    // Works from the visible bounds, as a popup's x need not be its left edge. On a stage 800
    // wide, a popup 200 wide at x 50 with its left edge at 30 moves to 50 + 300 − 30 = 320, which
    // puts that edge at 300. Rounding keeps it on whole pixels.
    popup->setPosition(std::round(popup->x() + (size.width() - b.width()) / 2 - b.left()),
                       std::round(popup->y() + (size.height() - b.height()) / 2 - b.top()));
}

std::unique_ptr<display::DisplayObject> PopUpManager::removePopUp(display::DisplayObject* popup) {
    Entry* entry = find(popup);
    if (!entry) return nullptr;
    // Read before the erase, which destroys the entry.
    display::Quad* backdrop = entry->backdrop.get();
    std::erase_if(_entries, [&](const auto& e) { return e.get() == entry; });
    // Keeps onChildRemoved() out while both children are taken off here. The popup goes back to
    // the caller as an owner; the backdrop is destroyed.
    _removing = true;
    if (backdrop) removeChild(backdrop);
    auto owned = removeChild(popup);
    _removing = false;
    updateViewsAside();
    return owned;
}

void PopUpManager::onChildRemoved(display::DisplayObject* child) {
    if (_removing) return;
    // A popup that leaves by other means takes its backdrop with it.
    Entry* entry = find(child);
    if (!entry) return;
    // The popup itself is already on its way out, so only the entry and the backdrop are cleared
    // here.
    display::Quad* backdrop = entry->backdrop.get();
    std::erase_if(_entries, [&](const auto& e) { return e.get() == entry; });
    if (backdrop) {
        _removing = true;
        removeChild(backdrop);
        _removing = false;
    }
    updateViewsAside();
}

void PopUpManager::updateViewsAside() {
    display::Starter* starter = stage() ? stage()->starter() : nullptr;
    // Views go aside for the first popup and return after the last; popups in between change
    // nothing, since the wanted stage is the same. The native stage is remembered, so it can be
    // restored even when the layer no longer has a stage to ask.
    runtime::NativeStage* wanted = !_entries.empty() && starter ? &starter->nativeStage() : nullptr;
    if (wanted == _asideOn) return;
    if (_asideOn) _asideOn->setViewsAside(false);
    _asideOn = wanted;
    if (_asideOn) _asideOn->setViewsAside(true);
}

bool PopUpManager::isPopUp(const display::DisplayObject* popup) const {
    return popup && find(popup);
}

bool PopUpManager::isModal(const display::DisplayObject* popup) const {
    // A popup is modal exactly when it has a backdrop; no separate flag is kept.
    return backdropOf(popup) != nullptr;
}

display::Quad* PopUpManager::backdropOf(const display::DisplayObject* popup) const {
    const Entry* entry = find(popup);
    return entry ? entry->backdrop.get() : nullptr;
}

PopUpManager::Entry* PopUpManager::find(const display::DisplayObject* popup) {
    // Null must not match an entry whose own popup reference is empty.
    if (!popup) return nullptr;
    for (const auto& entry : _entries)
        if (entry->popup.get() == popup) return entry.get();
    return nullptr;
}

const PopUpManager::Entry* PopUpManager::find(const display::DisplayObject* popup) const {
    // The cast is harmless because the other overload only searches, and the result is const
    // again.
    return const_cast<PopUpManager*>(this)->find(popup);
}

void PopUpManager::stageResized() {
    const QSizeF size = stageSize();
    for (const auto& entry : _entries) {
        if (display::Quad* backdrop = entry->backdrop.get()) backdrop->setSize(size.width(), size.height());
        // Only centred popups move, and none is resized: an open picker list keeps its size until
        // its next opening.
        if (entry->centered) centerPopUp(entry->popup.get());
    }
}

} // namespace ui
