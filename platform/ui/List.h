#pragma once

#include "display/Touch.h"
#include "ui/Control.h"
#include "ui/ListCollection.h"

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

class ListItemRenderer;

// A vertical, scrolling list of cells over a collection, clipped to its bounds.
// - Cells come from the item renderer factory (each must implement ListItemRenderer; otherwise a default
//   cell stands in) and size themselves from their owner; each row is as tall as its cell says after
//   validation, rows not yet seen are taken to be as tall as the first one measured.
// - Only the cells of the visible rows, plus one, exist: scrolling recycles them with new items and indices.
// - A touch that moves more than dragThreshold() pixels drags the content; from then until that touch ends
//   isScrolling() is true, and cells should not take the touch's end as a tap (the default cells don't).
//   The mouse wheel over the list scrolls it too. There is no inertia or bounce.
// - Selection: when a cell turns selected, the list selects its index, unselects the others and sends
//   CHANGE. A new collection replaces the whole content, clears the selection and scrolls to the top.
class List : public Control {
public:
    using ItemRendererFactory = std::function<std::unique_ptr<Control>()>;
    using LabelFunction = std::function<QString(const std::any&)>;

    List();
    ~List() override;

    const std::shared_ptr<ListCollection>& dataProvider() const { return _dataProvider; }
    void setDataProvider(std::shared_ptr<ListCollection> collection);

    // Null for the default cells.
    void setItemRendererFactory(ItemRendererFactory factory);

    // The text the default cells show for an item: the label function's answer when there is one, else
    // the label field of a QVariantMap, QVariantHash, QJsonObject or QObject*, else a QString item itself.
    const QString& labelField() const { return _labelField; }
    void setLabelField(const QString& field);
    void setLabelFunction(LabelFunction function);
    QString itemToLabel(const std::any& item) const;
    // The label field's value in an item, by the rules above.
    static QString labelOf(const std::any& item, const QString& field);

    bool isSelectable() const { return _isSelectable; }
    void setIsSelectable(bool value);
    int selectedIndex() const { return _selectedIndex; }
    // Out of range is −1 (none); sends CHANGE when the index changes.
    void setSelectedIndex(int index);
    // Empty when nothing is selected.
    std::any selectedItem() const;

    double verticalScrollPosition() const { return _scrollPosition; }
    void setVerticalScrollPosition(double value);
    double maxVerticalScrollPosition() const;
    // Scrolls so the row's top is at the top (as far as the content allows).
    void scrollToIndex(int index);
    // The height of all rows, as far as they are known.
    double contentHeight() const;

    bool isScrolling() const { return _isDragging; }
    double dragThreshold() const { return _dragThreshold; }
    void setDragThreshold(double pixels) { _dragThreshold = pixels; }

    // Lies beneath the cells, at the list's size.
    void setBackgroundSkin(std::unique_ptr<display::DisplayObject> skin);
    display::DisplayObject* backgroundSkin() const { return _backgroundSkin; }

    // The cells that exist now, in row order.
    std::vector<Control*> itemRenderers() const;
    // The cell that shows the row, or null when it is out of view.
    Control* itemRendererAt(int index) const;

protected:
    void initialize() override;
    void draw() override;

private:
    struct Cell {
        Control* control = nullptr;
        ListItemRenderer* renderer = nullptr;
        runtime::Subscription change;
    };
    std::unique_ptr<Cell> makeCell();
    void destroyCells();
    void layoutCells();
    void bindCells(int first, int end, bool rebindAll);
    double rowHeight(int index) const;
    void refreshSelection();
    void onCellChange(Cell& cell);
    void onTouch(display::TouchEvent& event);
    void onWheel(runtime::Event& event);
    void resetTouch();
    int itemCount() const { return _dataProvider ? _dataProvider->length() : 0; }

    std::shared_ptr<ListCollection> _dataProvider;
    runtime::Subscription _collectionChange;
    ItemRendererFactory _factory;
    bool _factoryFailed = false;
    QString _labelField = QStringLiteral("label");
    LabelFunction _labelFunction;
    bool _isSelectable = true;
    int _selectedIndex = -1;

    std::vector<std::unique_ptr<Cell>> _cells;
    std::vector<double> _rowHeights; // NaN: not measured yet
    double _laidOutWidth = -1;
    double _typicalHeight = NAN;
    double _scrollPosition = 0;
    bool _rebindAll = true;
    bool _updatingCells = false;
    display::DisplayObject* _backgroundSkin = nullptr;

    double _dragThreshold = 12;
    int _touchId = -1;
    display::WeakRef<display::DisplayObject> _touchTarget;
    bool _isDragging = false;
    double _touchStartY = 0;
    double _scrollStart = 0;
    runtime::Lifetime _lifetime;
};

} // namespace ui
