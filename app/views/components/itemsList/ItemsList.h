#pragma once

#include "display/Image.h"
#include "display/TextureAtlas.h"
#include "display/Touch.h"
#include "model/vo/VOCategories.h"
#include "runtime/NativeStage.h"
#include "runtime/Subscription.h"
#include "ui/Control.h"
#include "ui/Scale9Textures.h"
#include "views/components/itemsList/VOImageList.h"

#include <memory>
#include <optional>
#include <vector>

namespace ui {
class Button;
class List;
} // namespace ui

namespace vorlix {

// The sticker drawer: a panel docked at the stage's right edge that slides open and closed by its handle,
// with a scrolling column of sticker cells. A tap on a cell sends EventItemsList::SELECTED_IMAGE on the
// drawer. The host adds it, then sets its width, height and y; the drawer places itself horizontally.
// The theme hands it its pictures (collapseOpen and collapseClose are required, icons and icons2 needed for
// content) before it initialises.
class ItemsList : public ui::Control {
public:
    ItemsList();
    ~ItemsList() override;

    // Builds one item per entry from the first atlas when pAtlasNum is 1, else from the second, and shows
    // them; without both atlases nothing is built and the list keeps what it shows.
    void dataProvider(const std::vector<StickerEntry>& entries, int pAtlasNum = 1);
    const std::vector<std::shared_ptr<VOImageList>>& items() const { return _dataProvider; }

    // Slides open / closed in 0.5 s.
    void show();
    void hide();
    // The handle's width; 0 before the drawer is laid out.
    double buttonWidth() const;

    // Theme setters.
    void backgroundSkin(const ui::Scale9Textures& textures);
    void collapseOpen(const display::Texture& texture);
    void collapseClose(const display::Texture& texture);
    void icons(const display::TextureAtlas& atlas);
    void icons2(const display::TextureAtlas& atlas);

    // Each change lays the drawer out at once.
    void setWidth(double value) override;
    void setHeight(double value) override;

    ui::List* list() const { return _list; }
    ui::Button* buttonShow() const { return _buttonShow; }
    display::Image* background() const { return _background; }
    display::Image* iconOpen() const { return _iconOpen; }
    display::Image* iconClose() const { return _iconClose; }
    int padding() const { return _padding; }
    bool isMoving() const { return _startMove; }

protected:
    void initialize() override;
    void draw() override;

private:
    void layout();
    void showItems();
    double closedX() const;
    void slideTo(double x);
    void onSlideComplete();
    void onHandleTouch(display::TouchEvent& event);
    void toggle();
    void onListTriggered(runtime::Event& event);
    std::unique_ptr<display::Image> makeArrow(const display::Texture& texture);

    ui::List* _list = nullptr;
    ui::Button* _buttonShow = nullptr;
    display::Image* _background = nullptr;
    display::Image* _iconOpen = nullptr;
    display::Image* _iconClose = nullptr;
    // The arrows wait here until the drawer initialises.
    std::unique_ptr<display::Image> _iconOpenToAdd;
    std::unique_ptr<display::Image> _iconCloseToAdd;
    std::optional<display::TextureAtlas> _icons;
    std::optional<display::TextureAtlas> _icons2;
    runtime::NativeStage* _nativeStage = nullptr;
    int _padding = 0;
    std::vector<std::shared_ptr<VOImageList>> _dataProvider;
    std::vector<StickerEntry> _itemsArray;
    bool _startMove = false;
    bool _itemsPending = false;
    runtime::Lifetime _lifetime;
};

} // namespace vorlix
