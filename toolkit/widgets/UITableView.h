#pragma once
// A recycling table: a long list shown with only as many cell objects as the
// view holds plus one. The component sits on a scroll view whose child
// "Viewport/Content" holds the cells; each cell is named with the decimal
// text of the row it shows. Scrolling moves cells that left the view to the
// rows coming into it and refills them; cells are never made or destroyed
// while scrolling.
#include <functional>
#include <map>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectId.h"
#include "platform/ui/ScrollRect.h"

class UITableView : public engine::Component {
  public:
    using CellCallback = std::function<void(engine::GameObject* cell, int index)>;

    // The model is an object made from a template: cells are made from the
    // same template, and sized by the model's size delta. Anything else
    // leaves the table without a model.
    void setModel(engine::GameObject* obj);
    void onCellFill(CellCallback callback) { _onCellFill = std::move(callback); }
    void onCellClick(CellCallback callback) { _onCellClick = std::move(callback); }
    // Discards every cell and builds them again from row 0 for `size` rows.
    void reload(int size);

    void Awake() override;

    // The cell showing a row, or nullptr.
    engine::GameObject* CellForRow(int index) const;
    int displayCellCount() const { return _displayCellCount; }
    int totalCellCount() const { return _totalCellCount; }
    bool hasModel() const { return !_model.empty(); }

  private:
    void onScroll(engine::Vector2 position);
    void reuse(int minIndex, int maxIndex);
    void MoveCell(int fromRow, int toRow);
    void PlaceCell(engine::Transform* cell, int row) const;
    void onClick(engine::GameObject* cell);
    float CellLength() const { return _isVertical ? _cellSize.y : _cellSize.x; }

    CellCallback _onCellFill;
    CellCallback _onCellClick;
    engine::Transform* _content = nullptr;
    engine::Transform* _contentRect = nullptr;
    engine::Transform* _scrollViewRect = nullptr;
    bool _isVertical = true;
    std::string _model;  // the template path of the model
    engine::Vector2 _cellSize;
    std::map<int, engine::ObjectId> _cells;
    int _displayCellCount = 0;
    int _totalCellCount = 0;
    int _lastMinIndex = 0;
};
