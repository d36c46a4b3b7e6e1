/*
 * Gives a node of the display tree its placement, coordinate mapping, redraw requests, event
 * bubbling and painting. Mapping rests on transformationMatrix(), which transformationTo()
 * multiplies up the parent chain; bounds, sizes and global points follow from that. Setters that
 * change the look call requestRedraw() before and after the change, so the stage hears of both the
 * old and the new area. Painting runs the other way, with renderTree() carrying transform and
 * alpha down from parent to child. Off the stage, redraw requests end without effect.
 */
#include "display/DisplayObject.h"

#include "display/Sprite.h"
#include "display/Stage.h"

#include <QPainter>
#include <QRegion>

#include <cmath>

Q_LOGGING_CATEGORY(lcDisplay, "vorlix.display")

namespace display {

DisplayObject::DisplayObject()
    : _lifeToken(std::make_shared<char>(0)) {}

// Objects leave the stage by removal, which asks for the redraw.
DisplayObject::~DisplayObject() = default;

void DisplayObject::requestRedraw() {
    // One walk up: the transform to the stage's pixels, and whether every object on the way is shown.
    QTransform toStage;
    bool shown = true;
    const DisplayObject* top = this;
    for (const DisplayObject* object = this; object; object = object->_parent) {
        // One hidden or fully transparent object on the way up hides this one too, so no area
        // needs redrawing.
        shown = shown && object->_visible && object->_alpha > 0;
        toStage = toStage * object->transformationMatrix();
        top = object;
    }
    // The top object is a stage only if this object is on one; for a detached tree the request
    // ends here.
    auto* s = dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
    if (!s) return;
    if (s == this)
        s->setNeedsRedraw();
    else if (shown)
        s->invalidateArea(toStage.mapRect(drawnBounds()));
}

// An object 20 pixels wide that moves from x = 10 to x = 50 marks 10 to 30 first and 50 to 70
// afterwards. An equal value asks for nothing.
#define VORLIX_SETTER(Name, member)                                                                          \
    void DisplayObject::Name(double value) {                                                                 \
        if (member == value) return;                                                                         \
        requestRedraw();                                                                                     \
        member = value;                                                                                      \
        requestRedraw();                                                                                     \
    }
VORLIX_SETTER(setX, _x)
VORLIX_SETTER(setY, _y)
VORLIX_SETTER(setPivotX, _pivotX)
VORLIX_SETTER(setPivotY, _pivotY)
VORLIX_SETTER(setRotation, _rotation)
VORLIX_SETTER(setScaleX, _scaleX)
VORLIX_SETTER(setScaleY, _scaleY)
VORLIX_SETTER(setAlpha, _alpha)
#undef VORLIX_SETTER

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setPivot(double x, double y) {
    setPivotX(x);
    setPivotY(y);
}

void DisplayObject::setScale(double value) {
    setScaleX(value);
    setScaleY(value);
}

// A request made while hidden has no effect: hiding marks the area by the first call, showing by
// the second.
void DisplayObject::setVisible(bool value) {
    if (_visible == value) return;
    requestRedraw();
    _visible = value;
    requestRedraw();
}

void DisplayObject::setTouchable(bool value) {
    _touchable = value;
}

double DisplayObject::width() const {
    return bounds(_parent).width();
}

double DisplayObject::height() const {
    return bounds(_parent).height();
}

void DisplayObject::setWidth(double value) {
    const double current = width();
    // A width of 50 at scale 2 set to 100 gives scale 4. An object of zero width keeps its scale,
    // as no factor could be worked out.
    if (current != 0) setScaleX(_scaleX * value / current);
}

void DisplayObject::setHeight(double value) {
    const double current = height();
    if (current != 0) setScaleY(_scaleY * value / current);
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->_parent)
        top = top->_parent;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

Starter* DisplayObject::starter() const {
    const Stage* s = stage();
    return s ? s->starter() : nullptr;
}

DisplayObject* DisplayObject::root() const {
    const DisplayObject* object = this;
    while (object->_parent) {
        // Holds for the object just below the stage; the stage itself and objects off a stage give
        // null.
        if (dynamic_cast<Stage*>(object->_parent)) return const_cast<DisplayObject*>(object);
        object = object->_parent;
    }
    return nullptr;
}

QTransform DisplayObject::transformationMatrix() const {
    QTransform matrix;
    // Each call acts on a point before the earlier ones do: with pivot 5, scale 2 and x = 100, the
    // point 5 goes to 0, stays 0 and lands on 100.
    matrix.translate(_x, _y);
    if (_rotation != 0) matrix.rotateRadians(_rotation);
    if (_scaleX != 1 || _scaleY != 1) matrix.scale(_scaleX, _scaleY);
    if (_pivotX != 0 || _pivotY != 0) matrix.translate(-_pivotX, -_pivotY);
    return matrix;
}

QTransform DisplayObject::transformationTo(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    QTransform toTop;
    const DisplayObject* object = this;
    while (object && object != targetSpace) {
        // QTransform products apply the left factor first, so the object's own matrix comes before
        // its parents'.
        toTop = toTop * object->transformationMatrix();
        object = object->_parent;
    }
    if (object == targetSpace || !targetSpace) return toTop;
    // The target is not an ancestor: go through the common top space.
    return toTop * targetSpace->transformationTo(nullptr).inverted();
}

QRectF DisplayObject::bounds(const DisplayObject* targetSpace) const {
    return transformationTo(targetSpace).mapRect(localBounds());
}

QPointF DisplayObject::localToGlobal(QPointF local) const {
    return transformationTo(nullptr).map(local);
}

QPointF DisplayObject::globalToLocal(QPointF global) const {
    return transformationTo(nullptr).inverted().map(global);
}

DisplayObject* DisplayObject::hitTest(QPointF localPoint) {
    if (!_visible || !_touchable) return nullptr;
    return localBounds().contains(localPoint) ? this : nullptr;
}

void DisplayObject::render(QPainter&, double) const {}

void DisplayObject::removeFromParent() {
    if (_parent) _parent->removeChild(this);
}

void DisplayObject::dispatchEvent(runtime::Event& event) {
    setTarget(event, this);
    if (!event.bubbles() || !_parent) {
        if (event.reaches(this)) invokeListeners(event);
        return;
    }
    // The route is fixed before the first listener runs, since listeners may move or destroy
    // objects; weak references let destroyed ones be skipped.
    std::vector<WeakRef<DisplayObject>> chain;
    for (DisplayObject* object = this; object; object = object->_parent)
        chain.emplace_back(object);
    for (const auto& link : chain) {
        DisplayObject* object = link.get();
        if (object && event.reaches(object)) object->invokeListeners(event);
        if (event.isPropagationStopped()) break;
    }
}

void renderTree(const DisplayObject& object, QPainter& painter, double parentAlpha, const QRegion* area) {
    if (!object.visible()) return;
    const double alpha = parentAlpha * object.alpha();
    if (alpha <= 0) return;
    const QTransform transform = object.transformationMatrix() * painter.worldTransform();
    const auto* sprite = area ? dynamic_cast<const Sprite*>(&object) : nullptr;
    // drawnBounds() is tested, not localBounds(), because render() may paint beyond the content.
    if (area && !area->intersects(Stage::pixelsTouched(transform.mapRect(object.drawnBounds())))) return;
    painter.save();
    painter.setWorldTransform(transform);
    if (sprite)
        sprite->renderChildren(painter, alpha, area);
    else
        object.render(painter, alpha);
    painter.restore();
}

} // namespace display
