#pragma once

#include "display/DisplayObject.h"

#include <optional>
#include <vector>

namespace display {

// A container of display objects; it owns them. Children are drawn in order, the last on top.
class Sprite : public DisplayObject {
public:
    Sprite();
    ~Sprite() override;

    int numChildren() const { return static_cast<int>(_children.size()); }
    DisplayObject* getChildAt(int index) const;
    DisplayObject* getChildByName(const QString& name) const;
    int getChildIndex(const DisplayObject* child) const;
    bool contains(const DisplayObject* object) const;

    template <class T> T* addChild(std::unique_ptr<T> child) {
        return addChildAt(std::move(child), numChildren());
    }
    template <class T> T* addChildAt(std::unique_ptr<T> child, int index) {
        T* raw = child.get();
        insertChild(std::move(child), index);
        return raw;
    }
    // Moves a child of this container to another index (the top when index is numChildren() − 1).
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);

    // Takes the child off and hands it back; null when it is not a child.
    std::unique_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::unique_ptr<DisplayObject> removeChildAt(int index);
    template <class T> std::unique_ptr<T> takeChild(T* child) {
        return std::unique_ptr<T>(static_cast<T*>(removeChild(child).release()));
    }
    // Removes and destroys every child.
    void removeChildren();

    // Content outside this rectangle (own space) is neither drawn nor touchable.
    void setClipRect(std::optional<QRectF> rect);
    const std::optional<QRectF>& clipRect() const { return _clipRect; }

    DisplayObject* hitTest(QPointF localPoint) override;
    QRectF localBounds() const override;
    // The shown children's drawn bounds, within the clip.
    QRectF drawnBounds() const override;
    // A container draws its children and nothing of its own.
    void render(QPainter& painter, double alpha) const final;
    // The children, those drawn wholly outside the area (device pixels) skipped.
    void renderChildren(QPainter& painter, double alpha, const QRegion* area) const;

private:
    void insertChild(std::unique_ptr<DisplayObject> child, int index);
    std::vector<std::unique_ptr<DisplayObject>> _children;
    std::optional<QRectF> _clipRect;
};

} // namespace display
