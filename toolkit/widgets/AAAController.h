#pragma once
// Demo of the recycling table: a tab table of the rows "a" to "z" on the
// object "TabScrollView" and a card table of "CARD 0" to "CARD 5" on
// "CardScrollView", their cells made from the templates "Tab" and "Card",
// each cell's child "Text" showing its row's text; a click logs the row.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "toolkit/widgets/UITableView.h"

class AAAController : public engine::Component {
  public:
    static constexpr const char* kTabTemplate = "Tab";
    static constexpr const char* kCardTemplate = "Card";

    std::vector<std::string> tabs;
    std::vector<std::string> cards;
    UITableView* tabTableView = nullptr;
    UITableView* cardTableView = nullptr;

    void Awake() override;
    void Start() override;

  private:
    void SetUp(UITableView* table, const char* templatePath, const std::vector<std::string>& rows);
};

// An empty holder of a table view, kept for the scenes that carry it.
class TestUITableView : public engine::Component {
  public:
    UITableView* tableView = nullptr;
};
