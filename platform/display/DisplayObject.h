#pragma once

#include "runtime/EventDispatcher.h"

#include <QLoggingCategory>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <memory>

class QPainter;
class QRegion;

Q_DECLARE_LOGGING_CATEGORY(lcDisplay)

namespace display {

class Sprite;
class Stage;
class Starter;

// A node of the display tree. Position, pivot, rotation (radians) and scale make its transform:
// translate(x, y) · rotate · scale · translate(−pivot). Containers own their children.
class DisplayObject : public runtime::EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    double x() const { return _x; }
    double y() const { return _y; }
    double pivotX() const { return _pivotX; }
    double pivotY() const { return _pivotY; }
    double rotation() const { return _rotation; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    double alpha() const { return _alpha; }
    bool visible() const { return _visible; }
    bool touchable() const { return _touchable; }
    const QString& name() const { return _name; }

    void setX(double value);
    void setY(double value);
    void setPosition(double x, double y);
    void setPivotX(double value);
    void setPivotY(double value);
    void setPivot(double x, double y);
    void setRotation(double radians);
    void setScaleX(double value);
    void setScaleY(double value);
    void setScale(double value);
    void setAlpha(double value);
    void setVisible(bool value);
    void setTouchable(bool value);
    void setName(const QString& value) { _name = value; }

    // Size of the bounds in the parent's space; setting it scales the object.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double value);
    virtual void setHeight(double value);

    Sprite* parent() const { return _parent; }
    Stage* stage() const;
    // The display whose stage holds this object; null off such a stage.
    Starter* starter() const;
    // The topmost ancestor below the stage.
    DisplayObject* root() const;

    // Maps this object's space into its parent's.
    QTransform transformationMatrix() const;
    // Maps this object's space into the target's (the stage's when the target is null or not an ancestor).
    QTransform transformationTo(const DisplayObject* targetSpace) const;
    // The axis-aligned bounds of the (turned, scaled) shape in the target's space.
    QRectF bounds(const DisplayObject* targetSpace) const;
    QPointF localToGlobal(QPointF local) const;
    QPointF globalToLocal(QPointF global) const;

    // The topmost visible, touchable object under a point in this object's space, whatever its alpha.
    virtual DisplayObject* hitTest(QPointF localPoint);
    // The content rectangle in this object's own space (leaves) or the union of the children's bounds.
    virtual QRectF localBounds() const { return {}; }
    // Where render() may paint, in this object's own space: the content rectangle unless it reaches beyond.
    virtual QRectF drawnBounds() const { return localBounds(); }
    // Paints the object's content in its own space; the transform and alpha are already applied.
    virtual void render(QPainter& painter, double alpha) const;

    // Brings drawing that waits for a validation up to date; nothing for plain objects.
    virtual void validate() {}

    // Takes the object off its parent and destroys it.
    void removeFromParent();

    // Bubbles the event up through the parents when it asks to.
    void dispatchEvent(runtime::Event& event) override;

    // Expires when the object is destroyed.
    std::weak_ptr<void> lifeToken() const { return _lifeToken; }

protected:
    // Asks the stage this object is on, if any, to redraw where the object is drawn now; a change of shape or
    // place calls it before and after.
    void requestRedraw();

private:
    friend class Sprite;
    double _x = 0, _y = 0, _pivotX = 0, _pivotY = 0, _rotation = 0, _scaleX = 1, _scaleY = 1, _alpha = 1;
    bool _visible = true, _touchable = true;
    QString _name;
    Sprite* _parent = nullptr;
    std::shared_ptr<char> _lifeToken;
};

// A pointer to a display object that becomes null when the object is destroyed.
template <class T> class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object)
        : _object(object)
        , _token(object ? object->lifeToken() : std::weak_ptr<void>()) {}
    T* get() const { return _token.expired() ? nullptr : _object; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* _object = nullptr;
    std::weak_ptr<void> _token;
};

// Renders a whole subtree with the painter: transform, alpha, visibility. With an area (in the painter's
// device pixels), objects drawn wholly outside it are skipped.
void renderTree(const DisplayObject& object, QPainter& painter, double parentAlpha,
                const QRegion* area = nullptr);

} // namespace display
