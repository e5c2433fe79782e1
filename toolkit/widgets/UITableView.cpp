/*
 * Shows a long list through a few cells that move from row to row. setModel supplies the template
 * and cell size, and reload sizes the content for all rows and makes the cells. After that,
 * onScroll works out the first visible row and has reuse and MoveCell shift cells one row at a
 * time. _cells maps each shown row to its cell's id, and the cell's name repeats the row for
 * onClick. Callbacks and model belong before reload, which fills cells immediately.
 */
#include "toolkit/widgets/UITableView.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

void UITableView::Awake() {
    _content = transform()->Find("Viewport/Content");
    _contentRect = _content;
    _scrollViewRect = transform();
    auto* scroll = GetComponent<engine::ui::ScrollRect>();
    if (!scroll || !_content) {
        engine::Log::Warning("UITableView: '" + gameObject()->name() +
                             "' needs a scroll view with Viewport/Content");
        return;
    }
    scroll->onValueChanged.Add(this, [this](Vector2 position) { onScroll(position); });
    _isVertical = scroll->vertical;
    // Vertical lists get anchors (0,1) to (1,1), stretched along the top edge; horizontal ones get
    // (0,0) to (0,1), stretched along the left edge.
    const float v = _isVertical ? 1.0f : 0.0f;
    _contentRect->SetAnchorMin({0, v});
    _contentRect->SetAnchorMax({v, 1});
    _contentRect->SetAnchoredPosition({0, 0});
    _contentRect->SetSizeDelta({0, 0});
}

void UITableView::setModel(GameObject* obj) {
    if (!obj || obj->templatePath().empty()) {
        engine::Log::Warning("UITableView: the model must be an object made from a template");
        return;
    }
    _model = obj->templatePath();
    _cellSize = obj->transform()->sizeDelta();
}

void UITableView::reload(int size) {
    if (!_content) return;
    _cells.clear();
    // The children are gathered before the loop, since detaching them changes the parent's list.
    const auto children = _content->children();
    for (Transform* child : children) {
        GameObject* old = child->gameObject();
        old->SetActive(false);
        child->SetParent(nullptr, false);
        world().Destroy(old);
    }
    _totalCellCount = size < 0 ? 0 : size;
    if (!hasModel() || CellLength() <= 0) {
        _displayCellCount = 0;
        return;
    }
    const Vector2 contentSize = _contentRect->sizeDelta();
    const engine::Rect view = _scrollViewRect->rect();
    if (_isVertical) {
        _contentRect->SetSizeDelta({contentSize.x, _cellSize.y * _totalCellCount});
        _displayCellCount = static_cast<int>(std::ceil(view.height / _cellSize.y));
    } else {
        _contentRect->SetSizeDelta({_cellSize.x * _totalCellCount, contentSize.y});
        _displayCellCount = static_cast<int>(std::ceil(view.width / _cellSize.x));
    }
    // The bound is inclusive to give one spare cell: a view 450 high with cells of 100 counts 5
    // and makes rows 0 to 5, covering the view when rows are cut at both ends.
    for (int i = 0; i <= _displayCellCount && i < _totalCellCount; ++i) {
        GameObject* cell = world().Instantiate(_model, _content);
        if (!cell) return;
        PlaceCell(cell->transform(), i);
        _cells[i] = cell->id();
        cell->SetName(std::to_string(i));
        if (_onCellFill) _onCellFill(cell, i);
        if (auto* button = cell->GetComponent<engine::ui::Button>()) {
            // The button captures the id, not the row, because the cell will show other rows
            // later.
            const engine::ObjectId id = cell->id();
            button->onClick.Add(this, [this, id] { onClick(world().Get(id)); });
        }
    }
}

void UITableView::PlaceCell(Transform* cell, int row) const {
    const Vector2 at = cell->anchoredPosition();
    if (_isVertical) {
        cell->SetAnchoredPosition({at.x, -_cellSize.y * row});
    } else {
        cell->SetAnchoredPosition({_cellSize.x * row, at.y});
    }
}

void UITableView::onScroll(Vector2) {
    if (!_contentRect || CellLength() <= 0 || _cells.empty()) return;
    const Vector2 at = _contentRect->anchoredPosition();
    // Content moves up or left as the list advances, so both cases give a positive offset. Pulling
    // past the start is clamped to row 0.
    const float offset = _isVertical ? at.y : -at.x;
    const int first = static_cast<int>(std::floor(std::max(offset, 0.0f) / CellLength()));
    if (first > _lastMinIndex) {
        // Going through every row passed lets a long jump hand cells along step by step.
        for (int i = _lastMinIndex + 1; i <= first; ++i)
            reuse(i, i + _displayCellCount);
    } else if (first < _lastMinIndex) {
        for (int i = _lastMinIndex - 1; i >= first; --i)
            reuse(i, i + _displayCellCount);
    }
    _lastMinIndex = first;
}

// With 20 rows and a display count of 5, moving to row 1 calls reuse(1, 6): row 6 is missing, so
// cell 0 goes there. Moving back calls reuse(0, 5): row 0 is missing, so cell 6 returns. Near the
// end the clamp finds both rows present and nothing moves.
void UITableView::reuse(int minIndex, int maxIndex) {
    maxIndex = std::min(maxIndex, _totalCellCount - 1);
    if (!_cells.count(maxIndex)) {
        MoveCell(minIndex - 1, maxIndex);
    } else if (!_cells.count(minIndex)) {
        MoveCell(maxIndex + 1, minIndex);
    }
}

void UITableView::MoveCell(int fromRow, int toRow) {
    auto it = _cells.find(fromRow);
    if (it == _cells.end()) return;
    GameObject* cell = world().Get(it->second);
    // The old entry goes first, so a cell whose object no longer exists also drops out of the map.
    _cells.erase(it);
    if (!cell) return;
    PlaceCell(cell->transform(), toRow);
    cell->SetName(std::to_string(toRow));
    _cells[toRow] = cell->id();
    if (_onCellFill) _onCellFill(cell, toRow);
}

void UITableView::onClick(GameObject* cell) {
    if (!cell || !_onCellClick) return;
    const std::string& name = cell->name();
    int row = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), row);
    // The whole name must be a number; a renamed cell is ignored.
    if (error != std::errc() || end != name.data() + name.size()) return;
    _onCellClick(cell, row);
}

GameObject* UITableView::CellForRow(int index) const {
    auto it = _cells.find(index);
    return it == _cells.end() ? nullptr : world().Get(it->second);
}
