#pragma once

#include "display/DisplayObject.h"
#include "display/Holder.h"
#include "display/Image.h"
#include "runtime/Bitmap.h"
#include "ui/Scale9Textures.h"
#include "views/ViewAbstract.h"
#include "views/components/topPanel/ISelectionOwner.h"

#include <QImage>

#include <memory>

namespace display {
class Sprite;
class TouchEvent;
} // namespace display

namespace ui {
class Button;
}

namespace vorlix {

class DragContainer;
class EventDragContainer;
class EventItemsList;
class EventTopPanel;
class ItemsList;
class TopPanel;
class VOSaveImage;

// The card editor: a header with the back button, the logo and the save button; the tool bar under it; the
// card (the photo, the sticker layer and the watermark) in the area below; the sticker drawer at the right.
// It places the photo it asks for with GET_IMAGE, turns it by quarter turns, keeps the sticker selection
// and turns the stage's touches into sticker gestures, and renders the card for saving and sharing.
// Its requests go out as EventViewCreateVorlix on itself.
class ViewCreateVorlix : public ViewAbstract, public ISelectionOwner {
public:
    ViewCreateVorlix();
    ~ViewCreateVorlix() override;

    // Theme setters, called before the editor initialises. The logo's texture is also the watermark's.
    void backgroundHeader(const ui::Scale9Textures& textures);
    void logoIcon(const display::Texture& texture);
    void backgroundScreen(const ui::Scale9Textures& textures);
    void backImage(const display::Texture& texture);

    // Untouchable, then GET_IMAGE.
    void activateScreen() override;
    // Places a fitted copy of the photo and releases the photo's pixels.
    void putLoadedImage(const std::shared_ptr<runtime::Bitmap>& bitmap);
    // Every sticker unselected, none current.
    void clearSelectedItem() override;
    // The Back key: closes the tool bar's category list.
    void returnButtonPressed();

    // The fitted photo, the parts and the current sticker.
    const QImage& image() const { return _image; }
    display::Image* displayImage() const { return _displayImage; }
    ItemsList* itemsList() const { return _itemsList; }
    display::Sprite* baseDrawContainer() const { return _baseDrawContainer; }
    DragContainer* currentDragImage() const { return _currentDragImage.get(); }
    TopPanel* topPanel() const { return _topPanel; }
    display::Image* watermarkIcon() const { return _watermarkIcon.get(); }
    ui::Button* buttonSave() const { return _buttonSave; }
    ui::Button* buttonBack() const { return _buttonBack; }

protected:
    void _initialize() override;
    void draw() override;

private:
    double barBottom() const;
    std::unique_ptr<ui::Button> makeHeaderButton(const QString& labelKey);

    void _handlerTouchMain(display::TouchEvent& event);
    void _handlerDrawTouch(display::TouchEvent& event);
    void _handlerSelect(EventDragContainer& event);
    void _handlerRemove(runtime::Event& event);
    void _handlerSelectedImage(EventItemsList& event);
    void _handlerCategoryChanged(EventTopPanel& event);
    void _handlerShare();
    void _handlerSave();
    void _handlerRemoveImage();

    void _resizeRotateImage(double degrees);
    void _tweenCompleteRotate();
    void _tweenComplete();
    void _updateWatermarkPosition();
    void _getImage();

    QImage _image;
    display::Image* _displayImage = nullptr;
    ItemsList* _itemsList = nullptr;
    display::Sprite* _baseContainer = nullptr;
    display::Sprite* _baseDrawContainer = nullptr;
    display::WeakRef<DragContainer> _currentDragImage;
    TopPanel* _topPanel = nullptr;
    std::shared_ptr<VOSaveImage> _voSaveImage;
    // The theme's pictures are kept here until they go onto the display; the watermark also while off the
    // card.
    display::Holder<display::Image> _backgroundHeader;
    display::Holder<display::Image> _logoIcon;
    display::Holder<display::Image> _watermarkIcon;
    display::Holder<display::Image> _backgroundScreen;
    ui::Button* _buttonSave = nullptr;
    ui::Button* _buttonBack = nullptr;
    int _heightResContainer = 0;
    int _widthResContainer = 0;
    int _paddingResContainer = 0;
    display::Holder<display::Image> _backIconImage;
    double _startTouchX = 0;
    double _startTouchY = 0;
    double _touchDistance = 20;

    runtime::Lifetime _lifetime;
};

} // namespace vorlix
