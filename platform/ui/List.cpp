/*
 * Shows a collection through reused cells, bound to the rows in view and one more. Setters,
 * touches and the wheel change the scroll position, selection or cached heights and invalidate;
 * draw() then calls layoutCells(), which estimates row positions, binds cells through bindCells(),
 * validates them and corrects the heights. Rows not measured yet hold NaN in _rowHeights, and
 * _typicalHeight stands in for them. Selection travels both ways between list and cells, with
 * _updatingCells marking changes the list makes itself.
 */
#include "ui/List.h"

#include "display/Events.h"
#include "ui/DefaultListItemRenderer.h"
#include "ui/ListItemRenderer.h"

#include <QJsonObject>
#include <QObject>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace ui {

List::List() {
    setHitsWholeRectangle(true);
    _lifetime +=
        on<display::TouchEvent>(display::Events::TOUCH, [this](display::TouchEvent& e) { onTouch(e); });
    _lifetime += addEventListener(display::Events::WHEEL, [this](runtime::Event& e) { onWheel(e); });
    _lifetime += addEventListener(display::Events::REMOVED_FROM_STAGE, [this](runtime::Event& e) {
        if (e.target() == this) resetTouch();
    });
}

List::~List() {
    // Listeners go first, so nothing calls back into a half-destroyed list. The renderers are
    // children and outlive this body, so their owner pointers must be cleared here.
    _lifetime.clear();
    _collectionChange.reset();
    for (auto& cell : _cells) {
        cell->change.reset();
        cell->renderer->setOwner(nullptr);
    }
}

void List::setDataProvider(std::shared_ptr<ListCollection> collection) {
    _collectionChange.reset();
    _dataProvider = std::move(collection);
    if (_dataProvider)
        _collectionChange = _dataProvider->addEventListener(display::Events::CHANGE, [this](runtime::Event&) {
            // Rows may have moved: measure again, and keep the selection only where it still exists.
            _rowHeights.clear();
            _rebindAll = true;
            // The selection is an index, not an item: with index 4 selected, shrinking from 5 rows
            // to 4 clears it.
            if (_selectedIndex >= itemCount()) setSelectedIndex(-1);
            invalidate(INVALIDATION_FLAG_DATA);
        });
    _rowHeights.clear();
    _scrollPosition = 0;
    _rebindAll = true;
    // Sends CHANGE only if something was selected.
    setSelectedIndex(-1);
    invalidate(INVALIDATION_FLAG_DATA);
}

void List::setItemRendererFactory(ItemRendererFactory factory) {
    _factory = std::move(factory);
    // Lets a new factory report its own failure once.
    _factoryFailed = false;
    // Existing cells came from the old factory, so they can't be reused for the new one.
    destroyCells();
    _rowHeights.clear();
    _typicalHeight = NAN;
    invalidate(INVALIDATION_FLAG_DATA);
}

void List::setLabelField(const QString& field) {
    if (_labelField == field) return;
    _labelField = field;
    // Cells read their label while drawing; binding again calls setData() on them, which makes
    // them redraw.
    _rebindAll = true;
    invalidate(INVALIDATION_FLAG_DATA);
}

void List::setLabelFunction(LabelFunction function) {
    _labelFunction = std::move(function);
    _rebindAll = true;
    invalidate(INVALIDATION_FLAG_DATA);
}

QString List::itemToLabel(const std::any& item) const {
    if (_labelFunction) return _labelFunction(item);
    return labelOf(item, _labelField);
}

// Tries the item types in turn. A plain string ignores the field, and a missing key or an unknown
// type gives an empty label. The QObject* case matches only a pointer stored as exactly that type,
// not one stored as a derived class.
QString List::labelOf(const std::any& item, const QString& field) {
    if (auto text = std::any_cast<QString>(&item)) return *text;
    if (auto map = std::any_cast<QVariantMap>(&item)) return map->value(field).toString();
    if (auto hash = std::any_cast<QVariantHash>(&item)) return hash->value(field).toString();
    if (auto json = std::any_cast<QJsonObject>(&item)) return json->value(field).toVariant().toString();
    if (auto object = std::any_cast<QObject*>(&item); object && *object)
        return (*object)->property(field.toUtf8().constData()).toString();
    return {};
}

void List::setIsSelectable(bool value) {
    if (_isSelectable == value) return;
    _isSelectable = value;
    // With _isSelectable already false, setSelectedIndex() turns any index into -1.
    if (!value) setSelectedIndex(-1);
    refreshSelection();
}

void List::setSelectedIndex(int index) {
    if (index < 0 || index >= itemCount() || !_isSelectable) index = -1;
    if (_selectedIndex == index) return;
    _selectedIndex = index;
    // Cells are updated before CHANGE goes out, so listeners find them in line with the new index.
    refreshSelection();
    dispatchEventWith(display::Events::CHANGE);
}

std::any List::selectedItem() const {
    if (_selectedIndex < 0 || !_dataProvider) return {};
    return _dataProvider->getItemAt(_selectedIndex);
}

// The index must lie within _rowHeights. Before any row has been measured the estimate is 0.
double List::rowHeight(int index) const {
    const double known = _rowHeights[static_cast<size_t>(index)];
    if (!std::isnan(known)) return known;
    return std::isnan(_typicalHeight) ? 0 : _typicalHeight;
}

double List::contentHeight() const {
    double total = 0;
    for (int i = 0; i < static_cast<int>(_rowHeights.size()); ++i)
        total += rowHeight(i);
    return total;
}

double List::maxVerticalScrollPosition() const {
    // Without an explicit height the list grows to hold all its rows, so there is nothing to
    // scroll.
    if (!hasExplicitHeight()) return 0;
    // Rows totalling 1000 in a list 300 high scroll from 0 to 700.
    return std::max(0.0, contentHeight() - actualHeight());
}

void List::setVerticalScrollPosition(double value) {
    value = std::clamp(value, 0.0, maxVerticalScrollPosition());
    if (_scrollPosition == value) return;
    _scrollPosition = value;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void List::scrollToIndex(int index) {
    // An index equal to the row count is allowed: it means the end of the content, which the
    // setter limits to the last scroll position. Rows not yet measured count with their estimated
    // height.
    index = std::clamp(index, 0, static_cast<int>(_rowHeights.size()));
    double top = 0;
    for (int i = 0; i < index; ++i)
        top += rowHeight(i);
    setVerticalScrollPosition(top);
}

void List::setBackgroundSkin(std::unique_ptr<display::DisplayObject> skin) {
    if (_backgroundSkin) removeChild(_backgroundSkin);
    _backgroundSkin = nullptr;
    if (skin) {
        skin->setTouchable(false);
        _backgroundSkin = addChildAt(std::move(skin), 0);
    }
    invalidate(INVALIDATION_FLAG_SKIN);
}

std::vector<Control*> List::itemRenderers() const {
    std::vector<Control*> out;
    for (const auto& cell : _cells)
        if (cell->control->visible()) out.push_back(cell->control);
    return out;
}

Control* List::itemRendererAt(int index) const {
    for (const auto& cell : _cells)
        if (cell->control->visible() && cell->renderer->index() == index) return cell->control;
    return nullptr;
}

void List::initialize() {}

void List::draw() {
    if (actualWidth() != _laidOutWidth) {
        // Cells take their size from the list: measure them again at the new width.
        _laidOutWidth = actualWidth();
        _rowHeights.clear();
        _rebindAll = true;
    }
    layoutCells();
    // Measured: as wide as the widest cell, as tall as all rows.
    double widest = 0;
    for (const auto& cell : _cells)
        widest = std::max(widest, cell->control->width());
    // The first layout used the old size, so a changed one needs a second. The change also leaves
    // a SIZE flag for another validation, where a new width makes the rows be measured again.
    if (setSizeInternal(hasExplicitWidth() ? explicitWidth() : widest, contentHeight())) layoutCells();

    if (_backgroundSkin) {
        _backgroundSkin->setWidth(actualWidth());
        _backgroundSkin->setHeight(actualHeight());
    }
    // Rows cut by the top or bottom edge reach outside the list and must not show there.
    setClipRect(QRectF(0, 0, actualWidth(), actualHeight()));
}

std::unique_ptr<List::Cell> List::makeCell() {
    std::unique_ptr<Control> control = _factory ? _factory() : nullptr;
    // The cast gives null both for no control and for a control that isn't a list cell, so one
    // check covers both.
    auto* renderer = dynamic_cast<ListItemRenderer*>(control.get());
    if (!renderer) {
        if (_factory && !std::exchange(_factoryFailed, true))
            qCDebug(lcUi) << "the list's cell factory made no list cell; default cells stand in";
        auto fallback = std::make_unique<DefaultListItemRenderer>();
        renderer = fallback.get();
        control = std::move(fallback);
    }
    auto cell = std::make_unique<Cell>();
    cell->renderer = renderer;
    cell->control = addChild(std::move(control));
    // Set before any data is bound, because a cell may ask its owner for the label.
    cell->renderer->setOwner(this);
    // The Cell lives on the heap, so this pointer stays valid while its unique_ptr moves between
    // vectors.
    Cell* raw = cell.get();
    cell->change = cell->control->addEventListener(display::Events::CHANGE, [this, raw](runtime::Event& e) {
        if (e.target() == raw->control) onCellChange(*raw);
    });
    return cell;
}

void List::destroyCells() {
    // Emptying _cells first means code that runs during the removals finds no half-removed cells
    // in it.
    auto cells = std::move(_cells);
    _cells.clear();
    for (auto& cell : cells) {
        cell->change.reset();
        cell->renderer->setOwner(nullptr);
        removeChild(cell->control);
    }
}

// Binds rows first to end - 1, keeping cells that already show one of them. Going from rows 3-6 to
// rows 5-8, cells 5 and 6 stay and the cells of 3 and 4 are given rows 7 and 8. With rebindAll
// every cell counts as spare, so all rows get their data again.
void List::bindCells(int first, int end, bool rebindAll) {
    // Selecting cells below makes them send CHANGE, which onCellChange() must not take for a
    // user's choice.
    _updatingCells = true;
    std::vector<std::unique_ptr<Cell>> bound(static_cast<size_t>(std::max(0, end - first)));
    std::vector<std::unique_ptr<Cell>> spare;
    for (auto& cell : _cells) {
        const int index = cell->renderer->index();
        if (!rebindAll && cell->control->visible() && index >= first && index < end && !bound[index - first])
            bound[static_cast<size_t>(index - first)] = std::move(cell);
        else
            spare.push_back(std::move(cell));
    }
    _cells.clear();
    // The cell under a followed touch is kept (hidden) when not needed, so the touch still reaches the list.
    auto followsTouch = [this](const Cell& cell) {
        display::DisplayObject* target = _touchTarget.get();
        return target && cell.control->contains(target);
    };
    // Puts the touched cell last among the spares, so it is given another row only when no other
    // spare is left.
    std::stable_partition(spare.begin(), spare.end(), [&](const auto& cell) { return !followsTouch(*cell); });
    for (int index = first; index < end; ++index) {
        auto& slot = bound[static_cast<size_t>(index - first)];
        if (!slot) {
            if (spare.empty()) {
                slot = makeCell();
            } else {
                slot = std::move(spare.front());
                spare.erase(spare.begin());
            }
            slot->control->setVisible(true);
            slot->renderer->setIndex(index);
            slot->renderer->setData(_dataProvider->getItemAt(index));
        }
        // Done for kept cells too, since the selection may have moved without their rows changing.
        slot->renderer->setIsSelected(_isSelectable && index == _selectedIndex);
    }
    for (auto& cell : spare) {
        if (followsTouch(*cell)) {
            cell->control->setVisible(false);
            _cells.push_back(std::move(cell));
            continue;
        }
        cell->change.reset();
        cell->renderer->setOwner(nullptr);
        removeChild(cell->control);
    }
    for (auto& cell : bound)
        _cells.push_back(std::move(cell));
    _updatingCells = false;
}

void List::layoutCells() {
    const int count = itemCount();
    // A new row count makes the heights stored by index meaningless, so all become unknown.
    if (static_cast<int>(_rowHeights.size()) != count)
        _rowHeights.assign(static_cast<size_t>(count), std::numeric_limits<double>::quiet_NaN());
    if (count == 0) {
        destroyCells();
        _scrollPosition = 0;
        return;
    }
    // An infinite view makes every row visible, which measures the full height of a list that has
    // no explicit one.
    const double viewHeight = hasExplicitHeight() ? actualHeight() : std::numeric_limits<double>::infinity();
    // tops[i] is the top of row i and the extra last entry is the content height: rows of 40, 40
    // and 60 give 0, 40, 80, 140.
    std::vector<double> tops(static_cast<size_t>(count) + 1);
    auto measureTops = [&] {
        tops[0] = 0;
        for (int i = 0; i < count; ++i)
            tops[static_cast<size_t>(i) + 1] = tops[static_cast<size_t>(i)] + rowHeight(i);
    };
    // Heights become known as rows are shown; a few passes settle the visible range.
    for (int pass = 0; pass < 4; ++pass) {
        measureTops();
        const double maxScroll = std::isinf(viewHeight) ? 0 : std::max(0.0, tops.back() - viewHeight);
        _scrollPosition = std::clamp(_scrollPosition, 0.0, maxScroll);
        // Until a typical height is known, row 0 alone is bound, to supply one.
        int first = 0;
        int end = 1;
        if (!std::isnan(_typicalHeight)) {
            // Finds the last row whose top is at or above the scroll position. With tops 0, 40,
            // 80, 140 and a position of 50, the first larger top is at index 2, so first is 1; a
            // view 30 high ends at 80, and the extra row added below makes the bound rows 1 and 2.
            first = static_cast<int>(std::upper_bound(tops.begin(), tops.end() - 1, _scrollPosition) -
                                     tops.begin()) -
                    1;
            first = std::clamp(first, 0, count - 1);
            end = first;
            // The end == first test takes in at least one row, even when the view has no height.
            while (end < count &&
                   (tops[static_cast<size_t>(end)] < _scrollPosition + viewHeight || end == first))
                ++end;
            end = std::min(count, end + 1);
        }
        bindCells(first, end, _rebindAll);
        // Later passes can keep the cells that this one has just bound.
        _rebindAll = false;
        bool changed = false;
        for (const auto& cell : _cells) {
            if (!cell->control->visible()) continue;
            // Draws the cell now, so the height read next belongs to the data just bound.
            cell->control->validate();
            const int index = cell->renderer->index();
            const double height = cell->control->height();
            if (height <= 0) continue; // not measurable yet (no width): measured at a later layout
            // A row as high as its estimate needs no further pass: with a typical height of 48, a
            // row of 48 changes nothing, while one of 60 shifts the rows after it.
            if (std::isnan(_typicalHeight) || rowHeight(index) != height) changed = true;
            if (std::isnan(_typicalHeight)) _typicalHeight = height;
            _rowHeights[static_cast<size_t>(index)] = height;
        }
        if (!changed) break;
    }
    // The loop can end on its last pass with heights that changed after tops was filled.
    measureTops();
    for (const auto& cell : _cells) {
        if (!cell->control->visible()) continue;
        // A row with its top at 40 in a list scrolled by 50 lies at y = -10.
        cell->control->setPosition(0, tops[static_cast<size_t>(cell->renderer->index())] - _scrollPosition);
    }
}

void List::refreshSelection() {
    _updatingCells = true;
    for (const auto& cell : _cells)
        if (cell->control->visible())
            cell->renderer->setIsSelected(_isSelectable && cell->renderer->index() == _selectedIndex);
    _updatingCells = false;
}

void List::onCellChange(Cell& cell) {
    if (_updatingCells) return;
    const int index = cell.renderer->index();
    if (cell.renderer->isSelected()) {
        if (!_isSelectable) {
            _updatingCells = true;
            // A cell that selected itself in a list without selection is set back; the flag keeps
            // this from calling the handler again.
            cell.renderer->setIsSelected(false);
            _updatingCells = false;
            return;
        }
        // This also deselects the other visible cells, through refreshSelection().
        setSelectedIndex(index);
    } else if (index == _selectedIndex) {
        setSelectedIndex(-1);
    }
}

void List::resetTouch() {
    _touchId = -1;
    _isDragging = false;
    _touchTarget = {};
}

void List::onTouch(display::TouchEvent& event) {
    const auto& touches = event.touches();
    auto followed = std::find_if(touches.begin(), touches.end(),
                                 [&](const display::Touch& t) { return t.id == _touchId; });
    // A followed touch that ended unheard (its target went away) is forgotten.
    if (_touchId >= 0 && followed == touches.end()) resetTouch();
    if (_touchId < 0) {
        // A disabled list takes no new touch, but one already followed still runs to its end.
        if (!isEnabled()) return;
        if (auto touch = event.getTouch(this, display::TouchPhase::Began)) {
            _touchId = touch->id;
            // bindCells() uses this to keep the touched cell alive while its row scrolls out of
            // view.
            _touchTarget = touch->target;
            _touchStartY = globalToLocal(touch->position).y();
            _scrollStart = _scrollPosition;
        }
        return;
    }
    // Only reached when the followed touch is in this event, so the iterator is valid here.
    const double y = globalToLocal(followed->position).y();
    if (followed->phase == display::TouchPhase::Moved) {
        // Past the threshold the content follows the finger from where it went down.
        if (!_isDragging && std::abs(y - _touchStartY) >= _dragThreshold) _isDragging = true;
        // Moving from y = 200 to 170 with a start position of 100 gives 100 - (-30) = 130; the
        // setter keeps it within range.
        if (_isDragging) setVerticalScrollPosition(_scrollStart - (y - _touchStartY));
    } else if (followed->phase == display::TouchPhase::Ended) {
        resetTouch();
        // The cell kept for the touch may go now.
        invalidate(INVALIDATION_FLAG_LAYOUT);
    }
}

void List::onWheel(runtime::Event& event) {
    if (!isEnabled()) return;
    const auto delta = std::any_cast<QPointF>(&event.data());
    if (!delta) return;
    const double before = _scrollPosition;
    setVerticalScrollPosition(_scrollPosition - delta->y());
    // A list already at its limit lets the event travel on: at position 0 a delta of 20 asks for
    // -20, which is clamped to 0, so nothing has moved.
    if (_scrollPosition != before) event.stopPropagation();
}

} // namespace ui
