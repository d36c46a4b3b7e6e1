/*
 * Lays out a row of buttons and a category picker, and turns their events into EventTopPanel
 * events on the panel. initialize creates the children and fixes the padding and the panel's
 * height, and draw places the children from their measured sizes. Opening the category list takes
 * another path: the parent is asked directly, through ISelectionOwner, and no event is sent.
 */
#include "views/components/topPanel/TopPanel.h"

#include "common/Constants.h"
#include "common/Log.h"
#include "display/Events.h"
#include "display/Starter.h"
#include "ui/Button.h"
#include "ui/ListCollection.h"
#include "ui/PickerList.h"
#include "views/components/topPanel/EventTopPanel.h"
#include "views/components/topPanel/ISelectionOwner.h"

#include <cmath>

namespace vorlix {

namespace {
// The pointer form of any_cast gives null instead of throwing, so an empty item, an item of
// another type and a null category all get an empty title.
QString categoryTitle(const std::any& item) {
    const auto* category = std::any_cast<std::shared_ptr<VOCategories>>(&item);
    return category && *category ? (*category)->title() : QString();
}
} // namespace

TopPanel::TopPanel() = default;

TopPanel::~TopPanel() {
    // The listeners capture this panel, so they go before its members and base are torn down.
    _lifetime.clear();
}

// The lambda copies eventType, as it outlives the call. The panel owns the button once it is
// added, and the returned pointer only refers to it. The button is validated at once because
// initialize reads the share button's width and height straight afterwards.
ui::Button* TopPanel::makeButton(const QString& styleName, const QString& eventType) {
    auto button = std::make_unique<ui::Button>();
    button->setStyleName(styleName);
    _lifetime += button->addEventListener(display::Events::TRIGGERED, [this, eventType](runtime::Event&) {
        EventTopPanel event(eventType);
        dispatchEvent(event);
    });
    ui::Button* raw = addChild(std::move(button));
    raw->validate();
    return raw;
}

void TopPanel::initialize() {
    _nativeStage = &starter()->nativeStage();
    // Whole pixels: a screen 1080 wide gives 21.6, cut to 21.
    _paddingResContainer = static_cast<int>(std::trunc(_nativeStage->fullScreenWidth() * 0.02));

    _buttonShare = makeButton(Constants::BUTTON_SHARE, EventTopPanel::SHARE);
    _buttonRotateLeft = makeButton(Constants::BUTTON_ROTATE_LEFT, EventTopPanel::ROTATE_LEFT);
    _buttonRotateRight = makeButton(Constants::BUTTON_ROTATE_RIGHT, EventTopPanel::ROTATE_RIGHT);
    _buttonRemoveImage = makeButton(Constants::BUTTON_CLOSE, EventTopPanel::REMOVE_IMAGE);

    auto picker = std::make_unique<ui::PickerList>();
    picker->setButtonStyleName(Constants::BUTTON_CATEGORIES);
    picker->setDataProvider(ui::ListCollection::from(Constants::CATEGORIES));
    // Selected before anyone listens: the start sends no CATEGORY_CHANGED.
    picker->setSelectedIndex(0);
    picker->setHeight(_buttonShare->width());
    picker->setLabelField(QStringLiteral("title"));
    picker->setLabelFunction(categoryTitle);
    _lifetime += picker->addEventListener(display::Events::CHANGE, [this](runtime::Event& e) {
        // Only events whose target is the picker itself count. The pointer is set when the picker
        // is added below, so nothing matches before that.
        if (e.target() == _buttonCategories) _handlerCategoryChanged();
    });
    _lifetime += picker->addEventListener(display::Events::OPEN, [this](runtime::Event& e) {
        if (e.target() == _buttonCategories) _handlerCategoryListOpen();
    });
    _buttonCategories = addChild(std::move(picker));
    _buttonCategories->validate();

    // Room for one padding above the buttons and half of one below: a button height of 100 and a
    // padding of 21 give 131.5, cut to 131.
    setHeight(std::trunc(_buttonShare->height() + 1.5 * _paddingResContainer));
}

void TopPanel::draw() {
    const double pad = _paddingResContainer;
    // Each button starts one padding after the end of the last: with a padding of 20 and buttons
    // 100 wide, they stand at 40, 160, 280 and 400.
    double x = 2 * pad;
    for (ui::Button* button : {_buttonShare, _buttonRotateLeft, _buttonRotateRight, _buttonRemoveImage}) {
        button->setPosition(std::trunc(x), pad);
        x = button->x() + button->width() + pad;
    }
    _buttonCategories->setY(pad);
    placePicker();
}

void TopPanel::placePicker() {
    // Measured from the right edge, so the picker's width must be up to date: 1000 - 200 - 20 puts
    // it at 780.
    _buttonCategories->setX(std::trunc(actualWidth() - _buttonCategories->width() - _paddingResContainer));
}

void TopPanel::closeCallout() {
    if (_buttonCategories) _buttonCategories->closeList();
}

void TopPanel::_handlerCategoryChanged() {
    // The new title may change the picker's width: it goes back to the right end first.
    _buttonCategories->validate();
    placePicker();
    const std::any item = _buttonCategories->selectedItem();
    const auto* selected = std::any_cast<std::shared_ptr<VOCategories>>(&item);
    // An item that holds no category becomes null and the event is still sent, so a listener has
    // to expect an empty payload.
    const std::shared_ptr<VOCategories> category = selected ? *selected : nullptr;
    qCDebug(lcVorlix) << "category changed to" << (category ? category->title() : QString());
    EventTopPanel event(EventTopPanel::CATEGORY_CHANGED, category);
    dispatchEvent(event);
}

void TopPanel::_handlerCategoryListOpen() {
    // The cast gives null when there is no parent or it keeps no selection, and then nothing
    // happens.
    if (auto* owner = dynamic_cast<ISelectionOwner*>(parent())) owner->clearSelectedItem();
}

} // namespace vorlix
