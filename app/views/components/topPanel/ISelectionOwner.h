#pragma once

namespace vorlix {

// A host of the tool bar that keeps a sticker selection: when the tool bar's category list opens and its
// parent implements this, the tool bar asks it to unselect every sticker.
class ISelectionOwner {
public:
    virtual ~ISelectionOwner() = default;
    virtual void clearSelectedItem() = 0;
};

} // namespace vorlix
