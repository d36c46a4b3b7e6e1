/*
 * Keeps the items as std::any values in one vector and sends CHANGE on itself once the vector has
 * its new content, so a listener can read the new length at once. Calls that alter nothing, such
 * as an index out of range or clearing an empty collection, send nothing.
 */
#include "ui/ListCollection.h"

#include "display/Events.h"

#include <algorithm>

namespace ui {

namespace {
// getItemAt returns a reference, so its empty answer has to outlive the call.
const std::any noItem;
}

ListCollection::ListCollection(std::vector<std::any> items)
    : _items(std::move(items)) {}

const std::any& ListCollection::getItemAt(int index) const {
    if (index < 0 || index >= length()) return noItem;
    return _items[static_cast<size_t>(index)];
}

void ListCollection::setItems(std::vector<std::any> items) {
    _items = std::move(items);
    changed();
}

void ListCollection::addItem(std::any item) {
    addItemAt(std::move(item), length());
}

void ListCollection::addItemAt(std::any item, int index) {
    // Out of range moves to the nearest end: with three items, −2 inserts at 0 and 9 at 3, which
    // appends.
    index = std::clamp(index, 0, length());
    _items.insert(_items.begin() + index, std::move(item));
    changed();
}

void ListCollection::setItemAt(std::any item, int index) {
    if (index < 0 || index >= length()) return;
    _items[static_cast<size_t>(index)] = std::move(item);
    changed();
}

std::any ListCollection::removeItemAt(int index) {
    if (index < 0 || index >= length()) return {};
    std::any item = std::move(_items[static_cast<size_t>(index)]);
    _items.erase(_items.begin() + index);
    changed();
    return item;
}

void ListCollection::removeAll() {
    if (_items.empty()) return;
    _items.clear();
    changed();
}

void ListCollection::changed() {
    dispatchEventWith(display::Events::CHANGE);
}

} // namespace ui
