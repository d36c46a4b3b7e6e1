#pragma once

#include "display/Touch.h"
#include "ui/Control.h"
#include "ui/ListItemRenderer.h"
#include "ui/TextFormat.h"

#include <memory>

namespace ui {

class TextRenderer;

// The list's own cell: the item's label (from the owner's label field or function) on a skin, one for the
// normal and one for the selected look. As wide as its owner, as tall as its text plus paddings.
// A tap (a touch that began on it and ends on it without scrolling the list) sends TRIGGERED, bubbling,
// with the item, and then selects the cell.
class DefaultListItemRenderer : public Control, public ListItemRenderer {
public:
    DefaultListItemRenderer();
    ~DefaultListItemRenderer() override;

    const std::any& data() const override { return _data; }
    void setData(const std::any& item) override;
    int index() const override { return _index; }
    void setIndex(int index) override { _index = index; }
    List* owner() const override { return _owner; }
    void setOwner(List* owner) override;
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool selected) override;

    // The text shown now.
    QString label() const;

    const TextFormat& textFormat() const { return _textFormat; }
    void setTextFormat(const TextFormat& format);
    void setPadding(double value);
    double padding() const { return _padding; }
    // Skins are owned by the cell; without a selected skin the default one shows in both states.
    void setDefaultSkin(std::unique_ptr<display::DisplayObject> skin);
    void setSelectedSkin(std::unique_ptr<display::DisplayObject> skin);
    display::DisplayObject* defaultSkin() const { return _defaultSkin; }
    display::DisplayObject* selectedSkin() const { return _selectedSkin; }

protected:
    void initialize() override;
    void draw() override;

private:
    void replaceSkin(display::DisplayObject*& slot, std::unique_ptr<display::DisplayObject> skin, int index);
    void onTouch(display::TouchEvent& event);

    std::any _data;
    int _index = -1;
    List* _owner = nullptr;
    bool _isSelected = false;
    TextFormat _textFormat{QString(), 24, QColor(0x33, 0x36, 0x45)};
    double _padding = 16;
    display::DisplayObject* _defaultSkin = nullptr;
    display::DisplayObject* _selectedSkin = nullptr;
    TextRenderer* _labelRenderer = nullptr;
    int _touchId = -1;
    runtime::Lifetime _lifetime;
};

} // namespace ui
