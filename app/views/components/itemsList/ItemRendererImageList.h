#pragma once

#include "display/Image.h"
#include "display/Touch.h"
#include "ui/Control.h"
#include "ui/ListItemRenderer.h"
#include "ui/Scale9Textures.h"
#include "views/components/itemsList/VOImageList.h"

#include <any>
#include <memory>

namespace vorlix {

// One cell of the sticker drawer: a square as wide as its list, the sticker's thumbnail over a highlight
// that shows while the cell is selected. Only its pictures take touches, not its outer margin. A tap (a
// touch that begins and ends on its pictures, without scrolling the list) sends TRIGGERED, bubbling, with
// the item, and then selects the cell. An item without a texture shows no thumbnail and sends nothing.
class ItemRendererImageList : public ui::Control, public ui::ListItemRenderer {
public:
    ItemRendererImageList();
    ~ItemRendererImageList() override;

    // The item is a std::shared_ptr<VOImageList>; an empty one clears it and leaves the pictures.
    const std::any& data() const override { return _data; }
    void setData(const std::any& item) override;
    std::shared_ptr<VOImageList> item() const;
    int index() const override { return _index; }
    void setIndex(int index) override { _index = index; }
    ui::List* owner() const override { return _owner; }
    void setOwner(ui::List* owner) override;
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool selected) override;

    // The highlight's picture, from the theme; only the first call counts.
    void background(const ui::Scale9Textures& textures);

    display::Image* image() const { return _image; }
    display::Image* selectedImage() const { return _selectedImage; }
    int touchPointID() const { return _touchPointID; }
    int padding() const { return _padding; }

protected:
    void initialize() override;
    void draw() override;

private:
    void refresh();
    void makeThumbnail(const display::Texture& texture);
    void placeHighlight();
    void onTouch(display::TouchEvent& event);

    std::any _data;
    ui::List* _owner = nullptr;
    int _index = -1;
    bool _isSelected = false;
    display::Image* _image = nullptr;
    display::Image* _selectedImage = nullptr;
    std::unique_ptr<display::Image> _highlightToAdd; // made by background(), added with the first item
    int _touchPointID = -1;
    int _padding = 0;
    runtime::Lifetime _lifetime;
};

} // namespace vorlix
