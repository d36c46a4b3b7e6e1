/*
 * Runs the card editor from the photo's arrival to the rendered card. activateScreen asks for a
 * photo, putLoadedImage fits it into the area under the tool bar and shows it, and later turns
 * pass through _resizeRotateImage, _tweenCompleteRotate and _tweenComplete. Stickers sit on their
 * own layer above the photo, and _currentDragImage is the one that touches on the stage move, turn
 * and scale. Saving and sharing both render the card through _getImage first. The tool bar is
 * locked while the photo is animated, because each turn is computed from the rotation the photo
 * has at that moment.
 */
#include "views/viewCreateVorlix/ViewCreateVorlix.h"

#include "common/Constants.h"
#include "common/Log.h"
#include "common/Utils.h"
#include "display/Events.h"
#include "display/Sprite.h"
#include "display/Starter.h"
#include "display/Touch.h"
#include "display/Tween.h"
#include "services/chooseImage/VOSaveImage.h"
#include "ui/Button.h"
#include "views/components/imageDraggable/DragContainer.h"
#include "views/components/imageDraggable/EventDragContainer.h"
#include "views/components/imageDraggable/ImageDragable.h"
#include "views/components/itemsList/EventItemsList.h"
#include "views/components/itemsList/ItemsList.h"
#include "views/components/topPanel/EventTopPanel.h"
#include "views/components/topPanel/TopPanel.h"
#include "views/viewCreateVorlix/EventViewCreateVorlix.h"

#include <cmath>

namespace vorlix {

namespace {

constexpr double fadeInSeconds = 1.0;
constexpr double turnSeconds = 0.3;
constexpr double refitSeconds = 0.3;

// The juggler of the display the object is on; null off the stage.
display::Juggler* juggler(const display::DisplayObject& object) {
    // Being off the stage is a normal state here, so callers test the result and skip the
    // animation work instead of treating null as an error.
    display::Starter* starter = object.starter();
    return starter ? &starter->juggler() : nullptr;
}

// Takes the image and hands it back, so that smoothing can be set inside the expression that
// creates and stores it.
std::unique_ptr<display::Image> trilinearImage(std::unique_ptr<display::Image> image) {
    image->setTextureSmoothing(display::TextureSmoothing::Trilinear);
    return image;
}

// The object the notice was sent to, while it still exists. A notice always goes to one of its touches'
// targets, so the raw target is only compared, never followed: it may be gone (a sticker deleted by the
// touch).
display::DisplayObject* noticeSource(const display::TouchEvent& event) {
    for (const display::Touch& touch : event.touches())
        if (display::DisplayObject* target = touch.target.get();
            target && static_cast<runtime::EventDispatcher*>(target) == event.target())
            return target;
    return nullptr;
}

} // namespace

ViewCreateVorlix::ViewCreateVorlix() = default;

// The order matters: listeners go first so that no event reaches a half-destroyed view, then the
// photo's tweens, whose completion callbacks hold this view's pointer. The texture is let go
// before the pixels it was made from.
ViewCreateVorlix::~ViewCreateVorlix() {
    _lifetime.clear();
    if (display::Juggler* j = juggler(*this); j && _displayImage) j->removeTweens(_displayImage);
    if (_displayImage) _displayImage->setTexture({});
    _image = QImage();
}

void ViewCreateVorlix::backgroundHeader(const ui::Scale9Textures& textures) {
    _backgroundHeader.hold(trilinearImage(textures.makeImage()));
}

// Makes two images from one texture, since a display object can sit in only one place: one for the
// header and one for the card. The second stays hidden except while _getImage renders.
void ViewCreateVorlix::logoIcon(const display::Texture& texture) {
    _logoIcon.hold(trilinearImage(std::make_unique<display::Image>(texture)));
    _watermarkIcon.hold(trilinearImage(std::make_unique<display::Image>(texture)))->setVisible(false);
}

void ViewCreateVorlix::backgroundScreen(const ui::Scale9Textures& textures) {
    _backgroundScreen.hold(trilinearImage(textures.makeImage()));
}

void ViewCreateVorlix::backImage(const display::Texture& texture) {
    _backIconImage.hold(trilinearImage(std::make_unique<display::Image>(texture)));
}

// Both header buttons use the same style and differ only in their label key; _initialize adds the
// icon to the back button.
std::unique_ptr<ui::Button> ViewCreateVorlix::makeHeaderButton(const QString& labelKey) {
    auto button = std::make_unique<ui::Button>();
    button->setStyleName(Constants::BUTTON_SAVE);
    button->setLabel(text(labelKey));
    return button;
}

// Builds the display tree once. Child order is drawing order, so moving an addChild call changes
// what covers what. The view stays untouchable until putLoadedImage has placed a photo.
void ViewCreateVorlix::_initialize() {
    setTouchable(false);
    const double fullWidth = _nativeStage->fullScreenWidth();
    // Tap tolerance of one percent of the screen width: 1080 gives 10.8, cut to 10. It replaces
    // the field's default of 20.
    _touchDistance = std::trunc(fullWidth * 0.01);
    _paddingResContainer = static_cast<int>(std::trunc(fullWidth * 0.02));

    // The icon is sized here because give() hands it to the back button further down, after which
    // the holder no longer has it. A texture without width or height has no proportions to fit, so
    // it is left alone.
    if (_backIconImage && _backIconImage->texture().width() > 0 && _backIconImage->texture().height() > 0) {
        const Utils::Size size =
            Utils::resize(_backIconImage->texture().width(), _backIconImage->texture().height(),
                          std::trunc(fullWidth * 0.02), std::trunc(fullWidth * 0.06));
        _backIconImage->setWidth(size.width);
        _backIconImage->setHeight(size.height);
    }

    // Bottom to top.
    _backgroundScreen.addTo(*this);
    _baseContainer = addChild(std::make_unique<display::Sprite>());
    _backgroundHeader.addTo(*this);
    _buttonSave = addChild(makeHeaderButton(QStringLiteral("button.save")));
    auto back = makeHeaderButton(QStringLiteral("button.back"));
    if (_backIconImage) back->setDefaultIcon(_backIconImage.give());
    _buttonBack = addChild(std::move(back));
    _logoIcon.addTo(*this);
    _topPanel = addChild(std::make_unique<TopPanel>());
    _itemsList = addChild(std::make_unique<ItemsList>());
    _itemsList->setPosition(0, 0);
    // The sticker layer is a child of the card's container and not of the view, so stickers are
    // rendered into the card together with the photo.
    _baseDrawContainer = _baseContainer->addChild(std::make_unique<display::Sprite>());

    _lifetime += _buttonSave->addEventListener(display::Events::TRIGGERED,
                                               [this](runtime::Event&) { _handlerSave(); });
    _lifetime += _buttonBack->addEventListener(display::Events::TRIGGERED,
                                               [this](runtime::Event&) { _handlerRemoveImage(); });

    _lifetime += _baseDrawContainer->on<display::TouchEvent>(
        display::Events::TOUCH, [this](display::TouchEvent& e) { _handlerDrawTouch(e); });
    _lifetime += _baseDrawContainer->on<EventDragContainer>(
        EventDragContainer::SELECT, [this](EventDragContainer& e) { _handlerSelect(e); });
    _lifetime += _baseDrawContainer->addEventListener(EventDragContainer::REMOVE,
                                                      [this](runtime::Event& e) { _handlerRemove(e); });

    _lifetime += _topPanel->addEventListener(EventTopPanel::ROTATE_LEFT,
                                             [this](runtime::Event&) { _resizeRotateImage(-90); });
    _lifetime += _topPanel->addEventListener(EventTopPanel::ROTATE_RIGHT,
                                             [this](runtime::Event&) { _resizeRotateImage(90); });
    _lifetime += _topPanel->addEventListener(EventTopPanel::REMOVE_IMAGE,
                                             [this](runtime::Event&) { _handlerRemoveImage(); });
    _lifetime +=
        _topPanel->addEventListener(EventTopPanel::SHARE, [this](runtime::Event&) { _handlerShare(); });
    _lifetime += _topPanel->on<EventTopPanel>(EventTopPanel::CATEGORY_CHANGED,
                                              [this](EventTopPanel& e) { _handlerCategoryChanged(e); });
    _lifetime += _itemsList->on<EventItemsList>(EventItemsList::SELECTED_IMAGE,
                                                [this](EventItemsList& e) { _handlerSelectedImage(e); });

    // Fills the drawer with the first category, so there is something to pick before
    // CATEGORY_CHANGED is ever sent.
    if (!Constants::CATEGORIES.empty()) {
        const auto& first = Constants::CATEGORIES.front();
        _itemsList->dataProvider(first->textureNames(), first->atlasNum());
    }

    // Gestures are heard on the stage and not on the sticker, so a finger can steer the current
    // sticker from anywhere on the screen. This listener hangs on an object outside the view,
    // which is why the destructor has to drop it.
    if (display::Stage* touchStage = stage())
        _lifetime += touchStage->on<display::TouchEvent>(
            display::Events::TOUCH, [this](display::TouchEvent& e) { _handlerTouchMain(e); });
}

// Lower edge of the tool bar, from which both the drawer and the photo area are measured. It is 0
// while the bar has not been created.
double ViewCreateVorlix::barBottom() const {
    return _topPanel ? _topPanel->y() + _topPanel->height() : 0;
}

// Lays out from top to bottom: header, tool bar, then the drawer in what is left. The tool bar
// must be placed before barBottom() is read, or the drawer would be set against its old position.
void ViewCreateVorlix::draw() {
    const double ew = actualWidth(), eh = actualHeight();
    const double headerH = std::trunc(eh * 0.1);
    const double pad = _paddingResContainer;

    if (_backgroundHeader) {
        _backgroundHeader->setPosition(0, 0);
        _backgroundHeader->setWidth(ew);
        _backgroundHeader->setHeight(headerH);
    }
    if (_logoIcon && _logoIcon->texture().width() > 0 && _logoIcon->texture().height() > 0) {
        const Utils::Size size = Utils::resize(_logoIcon->texture().width(), _logoIcon->texture().height(),
                                               std::trunc(ew * 0.32), std::trunc(headerH * 0.47));
        _logoIcon->setWidth(size.width);
        _logoIcon->setHeight(size.height);
        _logoIcon->setPosition(std::trunc(ew / 2 - size.width / 2),
                               std::trunc(headerH / 2 - size.height / 2));
        // The watermark takes the logo's fitted size, so it appears on the card as large as the
        // logo in the header.
        if (_watermarkIcon) {
            _watermarkIcon->setWidth(size.width);
            _watermarkIcon->setHeight(size.height);
        }
    }

    const double buttonH = std::trunc(headerH * 0.9);
    _buttonSave->setHeight(buttonH);
    // Validated after the height is set and before the width is read, because the right-aligned
    // position depends on the width that results.
    _buttonSave->validate();
    _buttonSave->setPosition(std::trunc(ew - _buttonSave->width()), 0);
    _buttonBack->setHeight(buttonH);
    _buttonBack->validate();
    _buttonBack->setPosition(0, 0);

    if (_backgroundScreen) {
        _backgroundScreen->setPosition(0, headerH);
        _backgroundScreen->setWidth(ew);
        _backgroundScreen->setHeight(std::trunc(eh - headerH));
    }

    _topPanel->setWidth(Utils::roundHalfUp(ew));
    _topPanel->setPosition(0, headerH);

    const double bottom = barBottom();
    _itemsList->setWidth(Utils::roundHalfUp(_nativeStage->fullScreenWidth() * 0.22));
    _itemsList->setHeight(std::trunc(eh - bottom - pad));
    _itemsList->setY(std::trunc(bottom + pad));
}

// Touch comes back only at the end of putLoadedImage, so nothing can be pressed while the photo is
// awaited.
void ViewCreateVorlix::activateScreen() {
    setTouchable(false);
    EventViewCreateVorlix event(EventViewCreateVorlix::GET_IMAGE);
    dispatchEvent(event);
}

// Replaces the current photo or creates the first one, then starts its appearance. A null bitmap,
// or a call before initialisation, changes nothing and leaves the view untouchable.
void ViewCreateVorlix::putLoadedImage(const std::shared_ptr<runtime::Bitmap>& bitmap) {
    if (!bitmap || !isInitialized()) return;
    validate(); // the area is measured on the current layout
    const double ew = actualWidth(), eh = actualHeight();
    const double pad = _paddingResContainer;
    // Padding is taken off on both sides: a width of 1080 with a padding of 21 leaves 1038.
    // _tweenCompleteRotate uses the same two numbers, so they must be set before any turn starts.
    _widthResContainer = static_cast<int>(std::trunc(ew - 2 * pad));
    _heightResContainer = static_cast<int>(std::trunc(eh - barBottom() - 2 * pad));

    _image = Utils::resizeAcpectRation(*bitmap, _widthResContainer, _heightResContainer);
    // A delivered photo serves one placement.
    bitmap->dispose();
    qCDebug(lcVorlix) << "photo placed at" << _image.size() << "in" << _widthResContainer << "x"
                      << _heightResContainer;

    if (_displayImage) {
        // A tween still running for the earlier photo would go on changing the rotation, scale or
        // alpha that are reset here.
        if (display::Juggler* j = juggler(*this)) j->removeTweens(_displayImage);
        _displayImage->setTexture(display::Texture(_image));
        _displayImage->setRotation(0);
        _displayImage->setScale(1);
    } else {
        // Index 0 puts the photo under the sticker layer, which _initialize has already added to
        // this container.
        _displayImage = _baseContainer->addChildAt(
            trilinearImage(std::make_unique<display::Image>(display::Texture(_image))), 0);
    }
    _displayImage->setAlpha(0);
    if (_watermarkIcon) {
        _watermarkIcon->setVisible(false);
        _watermarkIcon->setAlpha(0.7);
        _watermarkIcon.addTo(*_baseContainer);
    }

    // With the pivot in the middle, the photo turns and scales around its centre, and its position
    // is that centre. _updateWatermarkPosition relies on this.
    _displayImage->setPivot(_image.width() / 2.0, _image.height() / 2.0);
    // Unlocked again by _tweenComplete, or by _tweenCompleteRotate when no refit is needed.
    _topPanel->setTouchable(false);
    const bool wide = _image.width() > _image.height();
    // A wide photo stays invisible through its turn and shows in the refit after it.
    if (wide) _resizeRotateImage(90);
    _displayImage->setPosition(std::trunc(ew / 2), std::trunc(barBottom() + pad + _heightResContainer / 2.0));
    _updateWatermarkPosition();
    if (!wide)
        if (display::Juggler* j = juggler(*this))
            j->tween(_displayImage, fadeInSeconds, display::Transitions::EASE_OUT)
                ->fadeTo(1)
                .onComplete([this] { _tweenComplete(); });
    setTouchable(true);
}

// Starts a turn relative to the present rotation. Locking the tool bar keeps a second turn from
// starting halfway, which would leave the photo off the quarter-turn steps. The scale goes back to
// 1 along the way, so that the next step measures the fitted photo at its own size.
void ViewCreateVorlix::_resizeRotateImage(double degrees) {
    display::Juggler* j = juggler(*this);
    if (!_displayImage || !j) return;
    _topPanel->setTouchable(false);
    j->tween(_displayImage, turnSeconds, display::Transitions::EASE_IN_OUT)
        ->animate(display::TweenProperty::Rotation,
                  _displayImage->rotation() + Utils::angleInRadians(degrees))
        .scaleTo(1)
        .onComplete([this] { _tweenCompleteRotate(); });
}

// Refits the photo after a turn. The bounds are taken in the parent's space, so they include the
// rotation, and at scale 1, so k can be used directly as the new scale. In an area of 1000 by
// 1600, a photo of 1000 by 750 measures 750 by 1000 once turned; k is the smaller of 1.33 and 1.6,
// and the photo grows to about 1000 by 1333.
void ViewCreateVorlix::_tweenCompleteRotate() {
    display::Juggler* j = juggler(*this);
    if (!_displayImage || !j) return;
    j->removeTweens(_displayImage);
    const QRectF b = _displayImage->bounds(_displayImage->parent());
    const double bw = b.width(), bh = b.height();
    const double areaW = _widthResContainer, areaH = _heightResContainer;
    const double k = std::min(areaW / bw, areaH / bh);
    // The cut leaves up to one unit of slack above the area's width, so rounding in the bounds
    // starts no needless tween: 1000.4 in 1000 stays as it is, while 999 or 1001 is refitted.
    if (bw < areaW || std::trunc(bw) > areaW) {
        j->tween(_displayImage, refitSeconds, display::Transitions::EASE_IN_OUT)
            ->scaleTo(k)
            .fadeTo(1)
            .onComplete([this] { _tweenComplete(); });
        return;
    }
    // Already as wide as the area: no refit.
    _topPanel->setTouchable(true);
    _updateWatermarkPosition();
}

// Common end of the fade-in and of the refit. The photo has its final size only now, so the
// watermark is placed once more.
void ViewCreateVorlix::_tweenComplete() {
    _topPanel->setTouchable(true);
    if (display::Juggler* j = juggler(*this); j && _displayImage) j->removeTweens(_displayImage);
    _updateWatermarkPosition();
}

// Puts the watermark inside the photo's lower right corner, a fifth of its own size away from both
// edges. With the photo centred at x 500, 1000 wide, and a watermark 100 wide, x is 500 + 500 -
// 120 = 880, so it ends at 980, 20 short of the edge at 1000.
void ViewCreateVorlix::_updateWatermarkPosition() {
    if (!_watermarkIcon || !_displayImage) return;
    const QRectF b = _displayImage->bounds(_displayImage->parent());
    _watermarkIcon->setPosition(_displayImage->x() + b.width() / 2 - 1.2 * _watermarkIcon->width(),
                                _displayImage->y() + b.height() / 2 - 1.2 * _watermarkIcon->height());
}

// Goes through the whole layer and not just the current sticker, so no selection mark survives
// even if _currentDragImage is already empty. Children of another type are skipped.
void ViewCreateVorlix::clearSelectedItem() {
    if (_baseDrawContainer)
        for (int i = 0; i < _baseDrawContainer->numChildren(); ++i)
            if (auto* sticker = dynamic_cast<DragContainer*>(_baseDrawContainer->getChildAt(i)))
                sticker->setIsSelected(false);
    _currentDragImage = {};
}

void ViewCreateVorlix::returnButtonPressed() {
    if (_topPanel) _topPanel->closeCallout();
}

// Renders the card and announces it with REFRESH_IMAGE. Save and share call this before sending
// their own request, so the fresh card is always announced first.
void ViewCreateVorlix::_getImage() {
    // Nothing of the selection is drawn on the card.
    if (DragContainer* current = _currentDragImage.get()) current->setIsSelected(false);
    clearSelectedItem();
    // The watermark is shown just for the copy and hidden right after it, so it is part of the
    // card but not of the editing screen.
    if (_watermarkIcon) _watermarkIcon->setVisible(true);
    QImage card = Utils::copyAsBitmapData(_baseContainer, _displayImage);
    if (_watermarkIcon) _watermarkIcon->setVisible(false);
    // One object is created on first use and then refilled, so a receiver that kept the pointer
    // from an earlier card holds the same object.
    if (!_voSaveImage) _voSaveImage = std::make_shared<VOSaveImage>();
    _voSaveImage->image(card);
    qCDebug(lcVorlix) << "card rendered at" << card.size();
    EventViewCreateVorlix refresh(EventViewCreateVorlix::REFRESH_IMAGE, _voSaveImage);
    dispatchEvent(refresh);
}

void ViewCreateVorlix::_handlerSave() {
    _getImage();
    EventViewCreateVorlix save(EventViewCreateVorlix::SAVE_IMAGE, _voSaveImage);
    dispatchEvent(save);
}

// SHARE carries no picture itself; the card has already gone out with the REFRESH_IMAGE sent by
// _getImage.
void ViewCreateVorlix::_handlerShare() {
    _getImage();
    EventViewCreateVorlix share(EventViewCreateVorlix::SHARE);
    dispatchEvent(share);
}

// Empties the card and leaves the editor; the back button and the tool bar's remove command both
// end here. The loop reads child 0 again on each pass, so it depends on dispose() taking the
// sticker off the layer.
void ViewCreateVorlix::_handlerRemoveImage() {
    // Bottom sticker first.
    while (_baseDrawContainer->numChildren() > 0) {
        display::DisplayObject* child = _baseDrawContainer->getChildAt(0);
        if (auto* sticker = dynamic_cast<DragContainer*>(child))
            sticker->dispose();
        else
            _baseDrawContainer->removeChildAt(0);
    }
    _currentDragImage = {};
    if (_displayImage) {
        // Tweens go before the photo is removed, since they refer to it by plain pointer; the
        // member is then cleared so that later calls see that there is no photo.
        if (display::Juggler* j = juggler(*this)) j->removeTweens(_displayImage);
        _baseContainer->removeChild(_displayImage);
        _displayImage = nullptr;
        _image = QImage();
        // The watermark returns to its holder, ready to be added again with the next photo.
        _watermarkIcon.takeBack();
    }
    _itemsList->hide();
    _itemsList->setTouchable(false);
    EventViewCreateVorlix back(EventViewCreateVorlix::BACK);
    dispatchEvent(back);
}

void ViewCreateVorlix::_handlerCategoryChanged(EventTopPanel& event) {
    const auto category = event.payload<std::shared_ptr<VOCategories>>();
    if (!category) return;
    _itemsList->dataProvider(category->textureNames(), category->atlasNum());
}

// Adds the picked picture as a new sticker and makes it the current one. The side is a fifth of
// the screen width, so 1080 gives 216.
void ViewCreateVorlix::_handlerSelectedImage(EventItemsList& event) {
    const auto item = event.payload<std::shared_ptr<VOImageList>>();
    if (!item || item->imageTexture().isNull()) {
        qCDebug(lcVorlix) << "no sticker placed: the item has no picture";
        return;
    }
    const double fullWidth = _nativeStage->fullScreenWidth(), fullHeight = _nativeStage->fullScreenHeight();
    const double side = std::trunc(fullWidth / 5);
    auto sticker = std::make_unique<DragContainer>();
    sticker->data(item);
    sticker->setSize(side, side);
    DragContainer* placed = _baseDrawContainer->addChild(std::move(sticker));
    placed->setPosition(std::trunc(fullWidth / 2), std::trunc(fullHeight / 2));
    placed->validate();
    // Has to come before the new sticker is marked: it is already on the layer, so clearing
    // afterwards would unselect it as well.
    clearSelectedItem();
    _currentDragImage = placed;
    placed->setIsSelected(true);
}

// Makes the sticker current and lifts it above the others. The parent check turns away a null
// payload or a sticker that is no longer on this layer, for which setChildIndex would have no
// child to move.
void ViewCreateVorlix::_handlerSelect(EventDragContainer& event) {
    event.stopPropagation();
    clearSelectedItem();
    auto* sticker = event.payload<DragContainer*>();
    if (!sticker || sticker->parent() != _baseDrawContainer) return;
    _currentDragImage = sticker;
    _baseDrawContainer->setChildIndex(sticker, _baseDrawContainer->numChildren() - 1);
}

void ViewCreateVorlix::_handlerRemove(runtime::Event& event) {
    event.stopPropagation();
    clearSelectedItem();
}

void ViewCreateVorlix::_handlerDrawTouch(display::TouchEvent& event) {
    // A tap that ends on a selection rectangle or a delete button, not on a picture.
    if (event.getTouches(_baseDrawContainer, display::TouchPhase::Ended).size() != 1) return;
    if (dynamic_cast<ImageDragable*>(noticeSource(event))) return;
    clearSelectedItem();
}

// Serves two purposes in turn: a tap on the photo drops the selection, then moving fingers are
// applied to the current sticker. A dropped selection ends the method before the gesture part.
void ViewCreateVorlix::_handlerTouchMain(display::TouchEvent& event) {
    // A tap on the photo unselects.
    if (_displayImage && dynamic_cast<display::Image*>(noticeSource(event))) {
        if (const auto began = event.getTouch(_displayImage, display::TouchPhase::Began)) {
            _startTouchX = began->globalX();
            _startTouchY = began->globalY();
        }
        if (const auto ended = event.getTouch(_displayImage, display::TouchPhase::Ended)) {
            DragContainer* current = _currentDragImage.get();
            // Both axes must stay within the tolerance, so a drag that merely ends over the photo
            // keeps the sticker selected.
            if (current && std::abs(ended->globalX() - _startTouchX) <= _touchDistance &&
                std::abs(ended->globalY() - _startTouchY) <= _touchDistance) {
                current->setIsSelected(false);
                _currentDragImage = {};
            }
        }
    }

    DragContainer* current = _currentDragImage.get();
    if (!current) return;
    std::vector<const display::Touch*> moved;
    // Only fingers that moved in this notice count. One drags, two turn and scale; with none, or
    // with three or more, the sticker stays as it is.
    for (const display::Touch& touch : event.touches())
        if (touch.phase == display::TouchPhase::Moved) moved.push_back(&touch);

    if (moved.size() == 1) {
        // Not over the open drawer's list.
        const display::Touch& finger = *moved.front();
        if (finger.globalX() < std::trunc(_itemsList->x() + _itemsList->buttonWidth())) {
            const QPointF delta = finger.position - finger.previousPosition;
            current->setPosition(current->x() + delta.x(), current->y() + delta.y());
        }
    } else if (moved.size() == 2) {
        // The vector between the fingers is compared with the one from the step before. If it goes
        // from (100, 0) to (0, 200), the angle changes by a quarter turn and the length ratio is
        // 2, so the sticker turns 90 degrees and doubles in size.
        const QPointF cur = moved[0]->position - moved[1]->position;
        const QPointF prev = moved[0]->previousPosition - moved[1]->previousPosition;
        const double curLength = std::hypot(cur.x(), cur.y()), prevLength = std::hypot(prev.x(), prev.y());
        // Fingers on one point give no angle and would shrink the sticker to nothing: such a step does
        // nothing.
        if (prevLength == 0 || curLength == 0) return;
        current->rotate(std::atan2(cur.y(), cur.x()) - std::atan2(prev.y(), prev.x()));
        current->scale(curLength / prevLength);
    }
}

} // namespace vorlix
