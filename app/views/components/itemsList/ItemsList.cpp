/*
 * Turns sticker entries into list items, lays out the drawer's parts and slides the whole drawer
 * along x. Items are made in dataProvider() and reach the list through showItems() once it has a
 * width; a tapped one comes back through onListTriggered() as a notice for the host. layout()
 * needs the parts made by initialize(), so pictures and sizes given earlier are kept until then. A
 * touch on the handle goes to toggle(), which locks the handle with _startMove and calls show() or
 * hide(), and onSlideComplete() unlocks it.
 */
#include "views/components/itemsList/ItemsList.h"

#include "common/Constants.h"
#include "common/Log.h"
#include "common/Utils.h"
#include "display/Events.h"
#include "display/Starter.h"
#include "display/Tween.h"
#include "ui/Button.h"
#include "ui/List.h"
#include "ui/ListCollection.h"
#include "views/components/itemsList/EventItemsList.h"
#include "views/components/itemsList/ItemRendererImageList.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorlix {

namespace {
constexpr double slideSeconds = 0.5;
} // namespace

ItemsList::ItemsList() = default;

ItemsList::~ItemsList() {
    _lifetime.clear();
    // A running slide holds this drawer as its target and captures it in its callback, so it must
    // not outlive the drawer.
    if (display::Starter* starter = this->starter()) starter->juggler().removeTweens(this);
}

void ItemsList::dataProvider(const std::vector<StickerEntry>& entries, int pAtlasNum) {
    _dataProvider.clear();
    _itemsArray = entries;
    // The old items are already gone here, so without both atlases items() is empty even though
    // the list still shows its former rows.
    if (!_icons || !_icons2) return;
    const display::TextureAtlas& atlas = pAtlasNum == 1 ? *_icons : *_icons2;
    _dataProvider.reserve(entries.size());
    for (const StickerEntry& entry : entries) {
        auto item = std::make_shared<VOImageList>();
        item->name(entry.name);
        item->imageTexture(atlas.getTexture(entry.name));
        // An entry without a picture is logged but keeps its row; its cell shows no thumbnail and
        // sends no taps.
        if (item->imageTexture().isNull()) qCDebug(lcVorlix) << "no sticker picture for" << entry.name;
        _dataProvider.push_back(std::move(item));
    }
    showItems();
}

void ItemsList::showItems() {
    // Before initialize() there is no list yet. The items stay in _dataProvider, and initialize()
    // calls this method again.
    if (!_list) return;
    // Cells measured at a zero width would give the list rows of no height: the items wait for a width.
    _itemsPending = _list->actualWidth() <= 0;
    if (!_itemsPending) _list->setDataProvider(ui::ListCollection::from(_dataProvider));
}

double ItemsList::buttonWidth() const {
    return _buttonShow ? _buttonShow->width() : 0;
}

void ItemsList::backgroundSkin(const ui::Scale9Textures& textures) {
    if (_background) removeChild(_background);
    auto image = textures.makeImage();
    image->setTextureSmoothing(display::TextureSmoothing::Trilinear);
    _background = addChildAt(std::move(image), 0);
    // The new picture has to be placed and stretched by layout(), which otherwise runs only when
    // the drawer's size is set.
    if (isInitialized() && (hasExplicitWidth() || hasExplicitHeight())) layout();
    invalidate(ui::INVALIDATION_FLAG_SKIN);
}

std::unique_ptr<display::Image> ItemsList::makeArrow(const display::Texture& texture) {
    auto image = std::make_unique<display::Image>(texture);
    image->setTextureSmoothing(display::TextureSmoothing::Trilinear);
    // The arrows lie over the handle, so they must let touches through to it.
    image->setTouchable(false);
    return image;
}

void ItemsList::collapseOpen(const display::Texture& texture) {
    if (_iconOpen) {
        // Once the arrow is on the display only its texture is exchanged, which keeps its
        // visibility in step with the open or closed state.
        _iconOpen->setTexture(texture);
        return;
    }
    _iconOpenToAdd = makeArrow(texture);
}

void ItemsList::collapseClose(const display::Texture& texture) {
    if (_iconClose) {
        _iconClose->setTexture(texture);
        return;
    }
    _iconCloseToAdd = makeArrow(texture);
    // The drawer starts closed, so only the opening arrow shows at first.
    _iconCloseToAdd->setVisible(false);
}

// Only stores the atlas. Entries given earlier are not built again, so both atlases have to be set
// before dataProvider() is called.
void ItemsList::icons(const display::TextureAtlas& atlas) {
    _icons = atlas;
}

void ItemsList::icons2(const display::TextureAtlas& atlas) {
    _icons2 = atlas;
}

void ItemsList::initialize() {
    _nativeStage = &starter()->nativeStage();

    auto list = std::make_unique<ui::List>();
    list->setStyleName(Constants::LIST_ITEMS);
    list->setItemRendererFactory([] { return std::make_unique<ItemRendererImageList>(); });
    // Ahead of every other listener at the list: the tap goes no further than the drawer.
    _lifetime += list->addEventListener(
        display::Events::TRIGGERED, [this](runtime::Event& e) { onListTriggered(e); },
        std::numeric_limits<int>::max());
    _list = addChild(std::move(list));
    // Shows items that were handed over before the list existed, or marks them as pending until
    // layout() gives the list a width.
    showItems();
    _list->validate();

    auto button = std::make_unique<ui::Button>();
    button->setStyleName(Constants::BUTTON_COLLAPSE);
    _buttonShow = addChild(std::move(button));
    _buttonShow->validate();
    _lifetime += _buttonShow->on<display::TouchEvent>(display::Events::TOUCH,
                                                      [this](display::TouchEvent& e) { onHandleTouch(e); });

    if (_iconOpenToAdd) _iconOpen = addChild(std::move(_iconOpenToAdd));
    if (_iconCloseToAdd) _iconClose = addChild(std::move(_iconCloseToAdd));

    // A size set before the drawer was on the stage is laid out now.
    if (hasExplicitWidth() || hasExplicitHeight()) layout();
}

void ItemsList::setWidth(double value) {
    // The base takes the value first, because layout() reads the resulting size.
    ui::Control::setWidth(value);
    layout();
}

void ItemsList::setHeight(double value) {
    ui::Control::setHeight(value);
    layout();
}

// Sizes the parts from the full screen and the drawer's own size. On a 1080 by 1920 screen a
// drawer of 400 by 1900 gets a handle of 54 by 192 at y 854, a padding of 27, a background from x
// 54 that is 346 wide, and a list 319 wide at x 72, which ends 9 short of the right edge.
void ItemsList::layout() {
    if (!isInitialized()) return;
    const double w = actualWidth(), h = actualHeight();
    const double fullWidth = _nativeStage->fullScreenWidth(), fullHeight = _nativeStage->fullScreenHeight();

    const double handleHeight = std::trunc(fullHeight * 0.1), handleWidth = std::trunc(fullWidth * 0.05);
    _buttonShow->setSize(handleWidth, handleHeight);
    _buttonShow->setPosition(0, std::trunc(h / 2 - handleHeight / 2));
    _padding = static_cast<int>(std::trunc(handleWidth / 2));
    const double p = _padding;

    if (_background) {
        _background->setX(std::trunc(handleWidth));
        _background->setWidth(std::max(0.0, std::trunc(w - handleWidth)));
        _background->setHeight(h);
    }

    _list->setSize(std::max(0.0, std::trunc(w - handleWidth - p)), h);
    // This must come after setSize(), which gives the list the width that pending items wait for,
    // and before validate(), so the new rows are measured in the same pass.
    if (_itemsPending) showItems();
    _list->validate();
    _list->setX(std::trunc(w - _list->width() - p / 3));

    if (_iconOpen && _iconOpen->width() > 0 && _iconOpen->height() > 0) {
        // Both arrows get the size fitted for the opening one, so they match when they are
        // swapped. On a 1080-wide screen the box is 21 by 64.
        const Utils::Size arrow = Utils::resize(_iconOpen->width(), _iconOpen->height(),
                                                std::trunc(fullWidth * 0.02), std::trunc(fullWidth * 0.06));
        for (display::Image* icon : {_iconOpen, _iconClose}) {
            if (!icon) continue;
            icon->setWidth(arrow.width);
            icon->setHeight(arrow.height);
            icon->setX(std::trunc(_buttonShow->x() + _buttonShow->width() / 2 - icon->width() / 2));
            icon->setY(std::trunc(_buttonShow->y() + _buttonShow->height() / 2 - icon->height() / 2));
        }
    }
}

double ItemsList::closedX() const {
    // Leaves only the handle on the stage: 1080 less a 54-wide handle gives 1026.
    return std::trunc(_nativeStage->stageWidth() - _buttonShow->width());
}

void ItemsList::draw() {
    // A new size or background puts the drawer at the closed position, without a slide.
    if (isInvalid(ui::INVALIDATION_FLAG_SIZE | ui::INVALIDATION_FLAG_SKIN)) setX(closedX());
}

void ItemsList::slideTo(double x) {
    display::Starter* starter = this->starter();
    if (!starter) return;
    starter->juggler()
        .tween(this, slideSeconds, display::Transitions::EASE_IN_OUT)
        ->animate(display::TweenProperty::X, x)
        .onComplete([this] { onSlideComplete(); });
}

void ItemsList::show() {
    if (!isInitialized()) return;
    // Handle, list and padding together make up the drawer's width, so its right edge meets the
    // stage's. With 54, 319 and 27 on a 1080-wide stage the target is 680.
    slideTo(std::trunc(_nativeStage->stageWidth() - (_buttonShow->width() + _list->width() + _padding)));
    // The arrows are swapped as the slide starts, not when it ends.
    if (_iconClose) _iconClose->setVisible(true);
    if (_iconOpen) _iconOpen->setVisible(false);
}

void ItemsList::hide() {
    if (!isInitialized()) return;
    slideTo(closedX());
    if (_iconClose) _iconClose->setVisible(false);
    if (_iconOpen) _iconOpen->setVisible(true);
}

void ItemsList::onSlideComplete() {
    // Undoes the lock set by toggle(). A slide started directly by show() or hide() passes here
    // too, though it never set the flag.
    _startMove = false;
    _buttonShow->setIsEnabled(true);
    _buttonShow->setTouchable(true);
    // A second slide started during this one ends with it.
    if (display::Starter* starter = this->starter()) starter->juggler().removeTweens(this);
}

void ItemsList::onHandleTouch(display::TouchEvent& event) {
    const std::optional<display::Touch> touch = event.getTouch(this);
    if (!touch) return;
    // A drag counts from its first move and a plain tap when it ends. While the slide runs,
    // toggle() ignores the further events of the same touch.
    if (touch->phase == display::TouchPhase::Moved || touch->phase == display::TouchPhase::Ended) toggle();
}

void ItemsList::toggle() {
    if (_startMove) return;
    _startMove = true;
    _buttonShow->setIsEnabled(false);
    _buttonShow->setTouchable(false);
    // Anything left of the closed position counts as open: at 1026 the drawer opens, at 680 it
    // closes.
    if (x() >= closedX())
        show();
    else
        hide();
}

void ItemsList::onListTriggered(runtime::Event& event) {
    // Stopped before the item is checked, so an event without a usable item also ends here, and no
    // notice is sent for it.
    event.stopImmediatePropagation();
    const auto* item = std::any_cast<std::shared_ptr<VOImageList>>(&event.data());
    if (!item || !*item) return;
    EventItemsList selected(EventItemsList::SELECTED_IMAGE, *item);
    dispatchEvent(selected);
}

} // namespace vorlix
