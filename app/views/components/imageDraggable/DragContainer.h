#pragma once

#include "runtime/NativeStage.h"
#include "runtime/Subscription.h"
#include "ui/Control.h"
#include "views/components/itemsList/VOImageList.h"

#include <memory>

namespace display {
class Quad;
class TouchEvent;
} // namespace display

namespace ui {
class Button;
}

namespace vorlix {

class ImageDragable;

// A sticker on the card. Its position is the centre of its picture; the picture turns and scales about
// that centre, the selection rectangle stays axis-aligned around it and the delete button, at the
// rectangle's top-right corner, keeps its size. Both show while the sticker is selected.
// A tap on the picture of an unselected sticker sends EventDragContainer::SELECT (bubbling, the sticker as
// payload) and then selects it; the delete button sends REMOVE (bubbling) and then releases the sticker.
// The host sets the width and height once, before adding it: the picture is fitted into that box.
class DragContainer : public ui::Control {
public:
    DragContainer();
    ~DragContainer() override;

    // Set before the sticker goes onto the display.
    void data(std::shared_ptr<VOImageList> value) { _data = std::move(value); }
    const std::shared_ptr<VOImageList>& data() const { return _data; }

    bool isSelected() const { return _isSelected; }
    void setIsSelected(bool value);

    // Adds the angle (radians) to the picture's turn.
    void rotate(double angle);
    // Multiplies the picture's scale by the factor.
    void scale(double factor);

    // Stops listening, releases the picture, the rectangle and the button, then takes the sticker off its
    // parent, which destroys it: nothing may touch the sticker afterwards.
    void dispose();

    ImageDragable* image() const { return _image; }
    display::Quad* backgroundSelected() const { return _backgroundSelected; }
    ui::Button* buttonClose() const { return _buttonClose; }
    double touchDistance() const { return _touchDistance; }

protected:
    void initialize() override;
    void draw() override;

private:
    void updatePositions();
    void _handlerImageTouch(display::TouchEvent& event);
    void _handlerClose();

    ui::Button* _buttonClose = nullptr;
    ImageDragable* _image = nullptr;
    std::shared_ptr<VOImageList> _data;
    bool _isSelected = false;
    display::Quad* _backgroundSelected = nullptr;
    runtime::NativeStage* _nativeStage = nullptr;
    double _touchDistance = 20;
    double _startTouchX = 0;
    double _startTouchY = 0;
    runtime::Lifetime _lifetime;
};

} // namespace vorlix
