#pragma once

#include "runtime/EventDispatcher.h"

#include <any>
#include <memory>
#include <vector>

namespace ui {

// An ordered collection of items for lists and pickers. Every change (a new content or one item)
// sends CHANGE on the collection.
class ListCollection : public runtime::EventDispatcher {
public:
    ListCollection() = default;
    explicit ListCollection(std::vector<std::any> items);

    // A collection over the values, in their order.
    template <class T> static std::shared_ptr<ListCollection> from(const std::vector<T>& values) {
        std::vector<std::any> items;
        items.reserve(values.size());
        for (const T& value : values)
            items.emplace_back(value);
        return std::make_shared<ListCollection>(std::move(items));
    }

    int length() const { return static_cast<int>(_items.size()); }
    bool isEmpty() const { return _items.empty(); }
    // The item at the index; an empty item when the index is out of range.
    const std::any& getItemAt(int index) const;
    const std::vector<std::any>& items() const { return _items; }

    // Replaces the whole content.
    void setItems(std::vector<std::any> items);
    void addItem(std::any item);
    void addItemAt(std::any item, int index);
    void setItemAt(std::any item, int index);
    std::any removeItemAt(int index);
    void removeAll();

private:
    void changed();
    std::vector<std::any> _items;
};

} // namespace ui
