#pragma once

#include "ui/Control.h"
#include "ui/List.h"
#include "ui/ListCollection.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>

namespace display {
class TouchEvent;
}

namespace ui {

class Button;

// A button that shows the selected item's label; when triggered, a list of the items opens over the screen
// (a modal, centred popup) and sends OPEN. A tap on a row selects it (CHANGE when the index changes),
// closes the list and sends CLOSE; a tap on the backdrop or closeList() closes it without a change.
// The selection may be set before any listener is attached: CHANGE goes out only on an actual change.
// A new collection selects its first item (none when it is empty).
// Style names and factories are read when the button or the list is made: set them before the picker is
// added (the list is made at its first opening).
class PickerList : public Control {
public:
    using ListFactory = std::function<std::unique_ptr<List>()>;

    PickerList();
    ~PickerList() override;

    const std::shared_ptr<ListCollection>& dataProvider() const { return _dataProvider; }
    void setDataProvider(std::shared_ptr<ListCollection> collection);
    int selectedIndex() const { return _selectedIndex; }
    // Out of range is −1 (none).
    void setSelectedIndex(int index);
    std::any selectedItem() const;

    const QString& labelField() const { return _labelField; }
    void setLabelField(const QString& field);
    void setLabelFunction(List::LabelFunction function);
    QString itemToLabel(const std::any& item) const;

    const QString& buttonStyleName() const { return _buttonStyleName; }
    void setButtonStyleName(const QString& name);
    const QString& listStyleName() const { return _listStyleName; }
    void setListStyleName(const QString& name);
    // The opened list's cells; null for the default cells, which show the label.
    void setItemRendererFactory(List::ItemRendererFactory factory);
    // The opened list itself; null for a plain List.
    void setListFactory(ListFactory factory) { _listFactory = std::move(factory); }

    Button* button() const { return _button; }
    // The list while it is open, else null.
    List* list() const { return _openList.get(); }
    bool isOpen() const { return _openList.get() != nullptr; }
    void openList();
    void closeList();

protected:
    void initialize() override;
    void draw() override;

private:
    void makeList();
    void onRowTriggered(runtime::Event& event);
    void onBackdropTouch(display::TouchEvent& event);
    void takeListBack();

    std::shared_ptr<ListCollection> _dataProvider;
    runtime::Subscription _collectionChange;
    int _selectedIndex = -1;
    QString _labelField = QStringLiteral("label");
    List::LabelFunction _labelFunction;
    QString _buttonStyleName;
    QString _listStyleName;
    List::ItemRendererFactory _itemRendererFactory;
    ListFactory _listFactory;

    Button* _button = nullptr;
    std::unique_ptr<List> _closedList;
    display::WeakRef<List> _openList; // the popup layer owns it; it may go first at teardown
    std::optional<bool> _autoListWidth;
    std::optional<bool> _autoListHeight;
    runtime::Lifetime _openLifetime;
    runtime::Lifetime _lifetime;
};

} // namespace ui
