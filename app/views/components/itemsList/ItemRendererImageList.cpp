/*
 * Shows one sticker in a list cell and turns a finished touch into a tap notice. Item, owner,
 * highlight and selection may arrive in different orders, so each is stored and used when the rest
 * is there: refresh() updates the pictures from the item and asks for a redraw, and draw() derives
 * the sizes from the owner's width. onTouch() follows a single finger through _touchPointID, where
 * -1 means none.
 */
#include "views/components/itemsList/ItemRendererImageList.h"

#include "common/Utils.h"
#include "display/Events.h"
#include "display/Stage.h"
#include "ui/List.h"

#include <algorithm>
#include <cmath>

namespace vorlix {

ItemRendererImageList::ItemRendererImageList() {
    _lifetime +=
        on<display::TouchEvent>(display::Events::TOUCH, [this](display::TouchEvent& e) { onTouch(e); });
    _lifetime += addEventListener(display::Events::REMOVED_FROM_STAGE, [this](runtime::Event& e) {
        // A cell taken off the stage may not see its finger lift, and a kept id would block the
        // next tap. The target check ignores events raised for another object.
        if (e.target() == this) _touchPointID = -1;
    });
}

ItemRendererImageList::~ItemRendererImageList() {
    _lifetime.clear();
    _owner = nullptr;
}

std::shared_ptr<VOImageList> ItemRendererImageList::item() const {
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing.
    const auto* item = std::any_cast<std::shared_ptr<VOImageList>>(&_data);
    return item ? *item : nullptr;
}

void ItemRendererImageList::setData(const std::any& item) {
    _data = item;
    if (!this->item()) _data.reset();
    refresh();
}

void ItemRendererImageList::setOwner(ui::List* owner) {
    if (_owner == owner) return;
    _owner = owner;
    // draw() does nothing without an owner, so a new one calls for another pass; refresh() asks
    // for it only if there is an item.
    refresh();
}

void ItemRendererImageList::setIsSelected(bool selected) {
    // CHANGE is sent only for a real change, so setting the same state again stays silent.
    if (_isSelected == selected) return;
    _isSelected = selected;
    if (_selectedImage) _selectedImage->setAlpha(selected ? 1 : 0);
    dispatchEventWith(display::Events::CHANGE);
}

void ItemRendererImageList::background(const ui::Scale9Textures& textures) {
    // The picture is only made here. The next refresh() that has an item puts it on the display,
    // and from then on _selectedImage refuses further calls.
    if (_selectedImage || _highlightToAdd) return;
    _highlightToAdd = textures.makeImage();
    _highlightToAdd->setTextureSmoothing(display::TextureSmoothing::Trilinear);
}

void ItemRendererImageList::makeThumbnail(const display::Texture& texture) {
    auto image = std::make_unique<display::Image>(texture);
    image->setTextureSmoothing(display::TextureSmoothing::Trilinear);
    _image = addChild(std::move(image));
}

void ItemRendererImageList::refresh() {
    const std::shared_ptr<VOImageList> current = item();
    if (!current) return;
    const display::Texture& texture = current->imageTexture();
    if (!texture.isNull()) {
        if (!_image)
            makeThumbnail(texture);
        else
            _image->setTexture(texture);
        _image->setVisible(true);
    } else if (_image) {
        // A sticker without a picture shows none, not the previous item's.
        _image->setVisible(false);
    }
    if (_highlightToAdd) {
        // Index 0 keeps the highlight behind the thumbnail. Its alpha is read from _isSelected
        // because the cell may have been selected before the highlight was added.
        _selectedImage = addChildAt(std::move(_highlightToAdd), 0);
        _selectedImage->setAlpha(_isSelected ? 1 : 0);
        placeHighlight();
    }
    invalidate(ui::INVALIDATION_FLAG_DATA);
}

void ItemRendererImageList::placeHighlight() {
    // One padding is left free on each side: a 200-wide cell with padding 10 gives a side of 180,
    // placed at 10. Before the first draw the width can be too small, hence the floor of zero.
    const double side = std::trunc(actualWidth() - 2 * _padding);
    _selectedImage->setWidth(std::max(0.0, side));
    _selectedImage->setHeight(std::max(0.0, side));
    _selectedImage->setX(std::trunc(actualWidth() / 2 - _selectedImage->width() / 2));
    _selectedImage->setY(std::trunc(actualHeight() / 2 - _selectedImage->height() / 2));
}

void ItemRendererImageList::initialize() {
    const std::shared_ptr<VOImageList> current = item();
    // Covers an item whose texture was still missing when refresh() saw it and has been set since.
    if (current && !current->imageTexture().isNull() && !_image) makeThumbnail(current->imageTexture());
}

void ItemRendererImageList::draw() {
    if (!_owner) return;
    const double side = _owner->actualWidth();
    _padding = static_cast<int>(std::trunc(side * 0.05));
    // The new size must be set first, since the placement below reads actualWidth() and
    // actualHeight().
    setSizeInternal(side, side);

    const std::shared_ptr<VOImageList> current = item();
    if (current && _image && !current->imageTexture().isNull() && _image->width() != actualWidth()) {
        const display::Texture& texture = current->imageTexture();
        // Two paddings are left free on each side, one more than around the highlight, which
        // therefore shows as a frame. A 200-wide cell has a box of 160, and a 320-wide texture
        // fitted to 160 gets a scale of 0.5.
        const double box = std::trunc(actualWidth() - 4 * _padding);
        const Utils::Size fitted = Utils::resize(texture.width(), texture.height(), box, box);
        _image->setScaleX(fitted.width / _image->texture().width());
        _image->setScaleY(fitted.height / _image->texture().height());
        _image->setX(Utils::roundHalfUp(actualWidth() / 2 - _image->width() / 2));
        _image->setY(Utils::roundHalfUp(actualHeight() / 2 - _image->height() / 2));
    }
    if (_selectedImage) placeHighlight();
}

void ItemRendererImageList::onTouch(display::TouchEvent& event) {
    if (!isEnabled()) {
        _touchPointID = -1;
        return;
    }
    if (_touchPointID < 0) {
        if (auto touch = event.getTouch(this, display::TouchPhase::Began)) _touchPointID = touch->id;
        return;
    }
    const auto& touches = event.touches();
    // Searched by id, so a second finger lifting from the cell cannot finish the first one's tap.
    const auto followed = std::find_if(touches.begin(), touches.end(),
                                       [this](const display::Touch& t) { return t.id == _touchPointID; });
    if (followed == touches.end() || followed->phase != display::TouchPhase::Ended) return;
    // Cleared before the checks below, so a rejected touch also leaves the cell ready for the
    // next.
    _touchPointID = -1;
    // A drag that scrolled the list is no tap.
    if (_owner && _owner->isScrolling()) return;
    display::Stage* onStage = stage();
    // The finger must lift over the cell itself; one that slid off onto something else is not a
    // tap.
    display::DisplayObject* hit = onStage ? onStage->hitTest(followed->position) : nullptr;
    if (!hit || !contains(hit)) return;
    const std::shared_ptr<VOImageList> current = item();
    if (!current || current->imageTexture().isNull()) return;
    // A TRIGGERED listener may destroy this cell, for example by giving the list new items, so the
    // weak reference is checked before the cell is touched again.
    display::WeakRef<ItemRendererImageList> self(this);
    dispatchEventWith(display::Events::TRIGGERED, true, _data);
    if (self) setIsSelected(true);
}

} // namespace vorlix
