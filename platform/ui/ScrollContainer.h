#pragma once

#include "display/Touch.h"
#include "ui/Control.h"
#include "ui/VerticalLayout.h"

#include <utility>
#include <vector>

namespace ui {

// A control whose children are laid out by a vertical layout and clipped to its rectangle. It takes
// touches over its whole rectangle, empty area included; when the column is taller than the container,
// a drag scrolls it. Without an explicit size it takes the column's size.
class ScrollContainer : public Control {
public:
    // How far a touch moves before it scrolls.
    static constexpr double DRAG_THRESHOLD = 8;

    ScrollContainer();
    ~ScrollContainer() override;

    const VerticalLayout& layout() const { return _layout; }
    void setLayout(const VerticalLayout& layout);

    double verticalScrollPosition() const { return _scrollY; }
    void setVerticalScrollPosition(double value);
    double maxVerticalScrollPosition() const { return _maxScrollY; }
    bool isDragging() const { return _dragging; }

protected:
    void initialize() override;
    void draw() override;

private:
    std::vector<display::DisplayObject*> items() const;
    void onTouch(display::TouchEvent& event);
    void watchChild(display::DisplayObject* child);

    VerticalLayout _layout;
    double _scrollY = 0;
    double _maxScrollY = 0;
    int _touchId = -1;
    double _touchStartY = 0;
    double _scrollStartY = 0;
    bool _dragging = false;
    std::vector<std::pair<display::WeakRef<display::DisplayObject>, runtime::Subscription>> _resizeWatches;
    runtime::Lifetime _lifetime;
};

} // namespace ui
