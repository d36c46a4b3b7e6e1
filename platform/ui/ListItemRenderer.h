#pragma once

#include <any>

namespace ui {

class List;

// The contract of a list cell. A cell is a ui::Control that also implements this interface; the list
// gives it its owner, item and index, and reuses it for other items as it scrolls.
// - isSelected: a change sends display::Events::CHANGE on the cell (not bubbling); the list then
//   selects that index and unselects the other cells.
// - A tap on the cell sends display::Events::TRIGGERED, bubbling, with the item as data: it reaches
//   the list and whoever listens above it.
// - A cell never takes keyboard focus.
class ListItemRenderer {
public:
    virtual ~ListItemRenderer() = default;

    virtual const std::any& data() const = 0;
    virtual void setData(const std::any& item) = 0;
    virtual int index() const = 0;
    virtual void setIndex(int index) = 0;
    virtual List* owner() const = 0;
    virtual void setOwner(List* owner) = 0;
    virtual bool isSelected() const = 0;
    virtual void setIsSelected(bool selected) = 0;

    bool isFocusEnabled() const { return false; }
};

} // namespace ui
