/*
 * Builds a sticker from a selection rectangle, a picture and a delete button, and keeps the three
 * aligned while the picture turns and scales. The picture is pivoted on its centre at the
 * container's origin, so updatePositions() can place the other two from the picture's bounds
 * alone; each change of the picture has to be followed by it. The parts exist only between
 * initialize() and dispose(), and the public methods check for them. Touches on the picture lead
 * to selection, the button leads to removal, and both are announced by bubbling events.
 */
#include "views/components/imageDraggable/DragContainer.h"

#include "common/Constants.h"
#include "common/Utils.h"
#include "display/Events.h"
#include "display/Quad.h"
#include "display/Starter.h"
#include "display/Touch.h"
#include "ui/Button.h"
#include "views/components/imageDraggable/EventDragContainer.h"
#include "views/components/imageDraggable/ImageDragable.h"

#include <cmath>

namespace vorlix {

DragContainer::DragContainer() = default;

DragContainer::~DragContainer() {
    // The handlers capture this, so they are dropped before the members they use go away.
    _lifetime.clear();
}

void DragContainer::initialize() {
    _nativeStage = &starter()->nativeStage();
    // The slack a finger may move and still count as a tap, one hundredth of the screen's width:
    // 1080 gives 10.8, cut to 10.
    _touchDistance = std::trunc(_nativeStage->fullScreenWidth() * 0.01);

    auto image = std::make_unique<ImageDragable>(_data ? _data->imageTexture() : display::Texture());
    image->setTextureSmoothing(display::TextureSmoothing::Trilinear);
    // The pivot is in the texture's own units, before any scaling, so later turns and scales leave
    // the centre at the origin.
    image->setPivot(image->texture().width() / 2.0, image->texture().height() / 2.0);
    image->setPosition(0, 0);
    _lifetime += image->on<display::TouchEvent>(display::Events::TOUCH,
                                                [this](display::TouchEvent& e) { _handlerImageTouch(e); });

    auto rectangle = std::make_unique<display::Quad>(image->width(), image->height(), Qt::white);
    rectangle->setAlpha(0.3);
    rectangle->setVisible(_isSelected);
    // Added before the picture so that it lies behind it; the button follows last and stays on
    // top.
    _backgroundSelected = addChild(std::move(rectangle));
    _image = addChild(std::move(image));

    auto button = std::make_unique<ui::Button>();
    button->setStyleName(Constants::BUTTON_CLOSE_RED);
    button->setVisible(_isSelected);
    _buttonClose = addChild(std::move(button));
    _lifetime += _buttonClose->addEventListener(display::Events::TRIGGERED,
                                                [this](runtime::Event&) { _handlerClose(); });
    _buttonClose->validate();
    updatePositions();
}

void DragContainer::draw() {
    // Fits the picture only after a size change. rotate() and scale() do not set this flag, so an
    // ordinary redraw keeps the scale the user chose.
    if (isInvalid(ui::INVALIDATION_FLAG_SIZE) && _image->width() != actualWidth()) {
        const display::Texture& texture = _image->texture();
        if (texture.width() > 0 && texture.height() > 0) {
            const Utils::Size size =
                Utils::resize(texture.width(), texture.height(), actualWidth(), actualHeight());
            _image->setWidth(size.width);
            _image->setHeight(size.height);
            _image->setPosition(0, 0);
        }
    }
    // Taken from the stage and not from the sticker, so the button stays the same size on small
    // and large stickers: 54 on a 1080-wide stage.
    const double side = std::trunc(_nativeStage->stageWidth() * 0.05);
    _buttonClose->setSize(side, side);
    _buttonClose->validate();
    updatePositions();
}

void DragContainer::updatePositions() {
    if (!_image) return;
    // The bounds are those of the turned picture, measured in this container. A 200 by 120 picture
    // puts the rectangle at (-100, -60) and the button at (100, -60); after a quarter turn the box
    // is 120 by 200 and the button goes to (60, -100).
    const QRectF b = _image->bounds(this);
    const double bw = b.width(), bh = b.height();
    _backgroundSelected->setSize(bw, bh);
    _backgroundSelected->setPosition(-Utils::truncWhole(bw / 2), -Utils::truncWhole(bh / 2));
    _buttonClose->setPosition(_backgroundSelected->x() + bw, -Utils::truncWhole(bh / 2));
}

// Before initialize() only the flag is kept, and the rectangle and button take their first
// visibility from it.
void DragContainer::setIsSelected(bool value) {
    _isSelected = value;
    if (_backgroundSelected) _backgroundSelected->setVisible(value);
    if (_buttonClose) _buttonClose->setVisible(value);
}

void DragContainer::rotate(double angle) {
    if (!_image) return;
    _image->setRotation(_image->rotation() + angle);
    updatePositions();
}

void DragContainer::scale(double factor) {
    if (!_image) return;
    _image->setScaleX(_image->scaleX() * factor);
    _image->setScaleY(_image->scaleY() * factor);
    updatePositions();
}

void DragContainer::_handlerImageTouch(display::TouchEvent& event) {
    if (const auto began = event.getTouch(_image, display::TouchPhase::Began)) {
        _startTouchX = began->globalX();
        _startTouchY = began->globalY();
    }
    const auto ended = event.getTouch(_image, display::TouchPhase::Ended);
    if (!ended || _isSelected) return;
    // Each axis is checked by itself: with a slack of 10, a move of 10 both across and down is
    // still a tap, while 11 on one axis is a drag.
    if (std::abs(ended->globalX() - _startTouchX) > _touchDistance ||
        std::abs(ended->globalY() - _startTouchY) > _touchDistance)
        return;
    // Announced before marked: the host's clearing of the selection must not unselect this sticker.
    EventDragContainer select(EventDragContainer::SELECT, true, this);
    dispatchEvent(select);
    setIsSelected(true);
}

// REMOVE goes out while the sticker still has its parent, which bubbling needs. Listeners must
// leave the sticker in place, because dispose() still runs on it, and nothing may follow that
// call.
void DragContainer::_handlerClose() {
    EventDragContainer remove(EventDragContainer::REMOVE, true);
    dispatchEvent(remove);
    dispose();
}

void DragContainer::dispose() {
    // Listening ends before the children go, and the pointers are cleared because the children
    // were owned by the display list. Without a parent the sticker stays alive, but empty.
    _lifetime.clear();
    removeChildren();
    _image = nullptr;
    _backgroundSelected = nullptr;
    _buttonClose = nullptr;
    if (parent()) removeFromParent();
}

} // namespace vorlix
