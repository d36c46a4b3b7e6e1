/*
 * Shows the selected item on a button and lends a list to the window's popup layer while the user
 * chooses. The list is made once and then moves back and forth: _closedList owns it between
 * openings, while during an opening the layer owns it and _openList only refers to it, so setters
 * that must reach it in both states check both. The picker's own _selectedIndex is the authority:
 * it is copied into the list at each opening and comes back through a row's TRIGGERED event.
 */
#include "ui/PickerList.h"

#include "display/Events.h"
#include "display/Stage.h"
#include "display/Touch.h"
#include "ui/Button.h"
#include "ui/ListItemRenderer.h"
#include "ui/PopUpManager.h"
#include "ui/Window.h"

#include <cmath>

namespace ui {

namespace {
// The opened list's share of the stage when its style gives it no size.
constexpr double listWidthRatio = 0.8;
constexpr double listMaxHeightRatio = 0.7;
} // namespace

PickerList::PickerList() {
    _lifetime += addEventListener(display::Events::REMOVED_FROM_STAGE, [this](runtime::Event& e) {
        // The same event with another target is not the picker leaving the stage and must not
        // close the list.
        if (e.target() == this) closeList();
    });
}

PickerList::~PickerList() {
    _lifetime.clear();
    _collectionChange.reset();
    // An open list goes with the picker, without notices.
    _openLifetime.clear();
    // removePopUp hands the ownership back, and dropping its result destroys the list here.
    if (List* list = _openList.get())
        if (PopUpManager* layer = dynamic_cast<PopUpManager*>(list->parent())) layer->removePopUp(list);
}

void PickerList::setDataProvider(std::shared_ptr<ListCollection> collection) {
    // The old subscription goes first: its handler reads _dataProvider, which is about to be
    // another collection or null.
    _collectionChange.reset();
    _dataProvider = std::move(collection);
    if (_dataProvider)
        _collectionChange = _dataProvider->addEventListener(display::Events::CHANGE, [this](runtime::Event&) {
            // The selection is kept by index, not by item. With index 4 selected, shrinking to
            // three items selects 2, and emptying the collection gives −1.
            if (_selectedIndex >= _dataProvider->length()) setSelectedIndex(_dataProvider->length() - 1);
            invalidate(INVALIDATION_FLAG_DATA);
        });
    if (_closedList) _closedList->setDataProvider(_dataProvider);
    if (_openList) _openList->setDataProvider(_dataProvider);
    setSelectedIndex(_dataProvider && !_dataProvider->isEmpty() ? 0 : -1);
    // Needed although setSelectedIndex invalidates too: if index 0 was selected before and still
    // is, that call returns early, yet the label may differ.
    invalidate(INVALIDATION_FLAG_DATA);
}

void PickerList::setSelectedIndex(int index) {
    if (!_dataProvider || index < 0 || index >= _dataProvider->length()) index = -1;
    if (_selectedIndex == index) return;
    _selectedIndex = index;
    invalidate(INVALIDATION_FLAG_DATA);
    // Goes out last, so a listener already reads the new index; the listener may also destroy the
    // picker, so callers must not count on it afterwards.
    dispatchEventWith(display::Events::CHANGE);
}

std::any PickerList::selectedItem() const {
    if (_selectedIndex < 0 || !_dataProvider) return {};
    return _dataProvider->getItemAt(_selectedIndex);
}

void PickerList::setLabelField(const QString& field) {
    _labelField = field;
    if (_closedList) _closedList->setLabelField(field);
    if (_openList) _openList->setLabelField(field);
    invalidate(INVALIDATION_FLAG_DATA);
}

void PickerList::setLabelFunction(List::LabelFunction function) {
    _labelFunction = std::move(function);
    if (_closedList) _closedList->setLabelFunction(_labelFunction);
    if (_openList) _openList->setLabelFunction(_labelFunction);
    invalidate(INVALIDATION_FLAG_DATA);
}

QString PickerList::itemToLabel(const std::any& item) const {
    if (!item.has_value()) return {};
    if (_labelFunction) return _labelFunction(item);
    return List::labelOf(item, _labelField);
}

void PickerList::setButtonStyleName(const QString& name) {
    _buttonStyleName = name;
    if (_button) _button->setStyleName(name);
}

void PickerList::setListStyleName(const QString& name) {
    _listStyleName = name;
    if (_closedList) _closedList->setStyleName(name);
}

void PickerList::setItemRendererFactory(List::ItemRendererFactory factory) {
    _itemRendererFactory = std::move(factory);
    if (_closedList) _closedList->setItemRendererFactory(_itemRendererFactory);
}

void PickerList::initialize() {
    auto button = std::make_unique<Button>();
    button->setStyleName(_buttonStyleName);
    _button = addChild(std::move(button));
    _lifetime +=
        _button->addEventListener(display::Events::TRIGGERED, [this](runtime::Event&) { openList(); });
}

void PickerList::draw() {
    _button->setLabel(itemToLabel(selectedItem()));
    // The button follows the picker's explicit size. When the picker has none, a size left on the
    // button from before is cleared with NAN, so that it measures itself again.
    if (hasExplicitWidth())
        _button->setWidth(explicitWidth());
    else if (_button->hasExplicitWidth())
        _button->setWidth(NAN);
    if (hasExplicitHeight())
        _button->setHeight(explicitHeight());
    else if (_button->hasExplicitHeight())
        _button->setHeight(NAN);
    // The button must be validated before its size is read, as the picker takes that size for its
    // own.
    _button->validate();
    setSizeInternal(_button->width(), _button->height());
}

void PickerList::makeList() {
    // A factory that returns null falls back to a plain List, just as having no factory does.
    _closedList = _listFactory ? _listFactory() : nullptr;
    if (!_closedList) _closedList = std::make_unique<List>();
    if (!_listStyleName.isEmpty()) _closedList->setStyleName(_listStyleName);
    _closedList->setLabelField(_labelField);
    if (_labelFunction) _closedList->setLabelFunction(_labelFunction);
    if (_itemRendererFactory) _closedList->setItemRendererFactory(_itemRendererFactory);
    _closedList->setDataProvider(_dataProvider);
}

void PickerList::openList() {
    Window* window = Window::of(*this);
    PopUpManager* layer = window ? window->popUps() : nullptr;
    // Does nothing while a list is already open, or when the picker has no window with a popup
    // layer.
    if (_openList || !layer) return;
    if (!_closedList) makeList();
    _closedList->setSelectedIndex(_selectedIndex);

    // What the list's style leaves unsized (found at the first opening) follows the stage.
    const double width = std::trunc(stage()->stageWidth() * listWidthRatio);
    const double maxHeight = std::trunc(stage()->stageHeight() * listMaxHeightRatio);
    // At the first opening the flags are unset and count as true, so the stage's share is tried on
    // both sides. Later openings set the height again, because the last one may have shrunk it to
    // its content.
    if (_autoListWidth.value_or(true)) _closedList->setWidth(width);
    if (_autoListHeight.value_or(true)) _closedList->setHeight(maxHeight);
    _openList = layer->addPopUp(std::move(_closedList), true, true);
    // A size that survives being added was not replaced by the style. On a stage 500 wide the list
    // gets 400: if it still has 400 it follows the stage from now on, if the style made it 300 it
    // is left alone at later openings.
    if (!_autoListWidth) _autoListWidth = _openList->explicitWidth() == width;
    if (!_autoListHeight) _autoListHeight = _openList->explicitHeight() == maxHeight;
    if (*_autoListHeight) {
        // Row heights are known only after validation, so the content is measured at full height
        // first. On a stage 1000 high the limit is 700: content of 300 shrinks the list to 300,
        // content of 900 leaves it at 700 and scrolling.
        _openList->validate();
        const double content = _openList->contentHeight();
        if (content > 0 && content < maxHeight) _openList->setHeight(content);
    }
    // Scrolling depends on the final height, so the list is validated before it, and again after
    // it to put the right cells in view.
    _openList->validate();
    _openList->scrollToIndex(_selectedIndex);
    _openList->validate();

    // These subscriptions last for one opening; takeListBack() clears them, so reopening the same
    // list does not handle a tap twice.
    _openLifetime += _openList->addEventListener(display::Events::TRIGGERED,
                                                 [this](runtime::Event& e) { onRowTriggered(e); });
    if (display::Quad* backdrop = layer->backdropOf(_openList.get()))
        _openLifetime += backdrop->on<display::TouchEvent>(
            display::Events::TOUCH, [this](display::TouchEvent& e) { onBackdropTouch(e); });
    dispatchEventWith(display::Events::OPEN);
}

void PickerList::onRowTriggered(runtime::Event& event) {
    auto* cell = dynamic_cast<ListItemRenderer*>(event.target());
    // TRIGGERED bubbles, so it can also come from something that is not a cell, such as a button
    // inside one; that does not choose a row.
    if (!cell) return;
    const int index = cell->index();
    // A CHANGE listener may destroy the picker, so it is checked before closing. Tapping the row
    // that is already selected sends no CHANGE but still closes the list.
    display::WeakRef<PickerList> self(this);
    setSelectedIndex(index);
    if (self) closeList();
}

void PickerList::onBackdropTouch(display::TouchEvent& event) {
    auto* backdrop = dynamic_cast<display::DisplayObject*>(event.currentTarget());
    if (event.getTouch(backdrop, display::TouchPhase::Ended)) closeList();
}

void PickerList::takeListBack() {
    _openLifetime.clear();
    if (!_openList) return;
    // _openList is emptied before the list leaves the layer, so whatever runs during the removal
    // sees the picker as closed. If the list has no popup layer as its parent, _closedList stays
    // null and the next opening makes a new list.
    List* list = std::exchange(_openList, {}).get();
    if (auto* layer = dynamic_cast<PopUpManager*>(list->parent())) _closedList = layer->takePopUp(list);
}

void PickerList::closeList() {
    if (!_openList) return;
    takeListBack();
    // Sent after the list is back in _closedList, so a listener can open the picker again at once.
    dispatchEventWith(display::Events::CLOSE);
}

} // namespace ui
