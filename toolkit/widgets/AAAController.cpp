/*
 * Fills two tables with fixed rows. Awake builds the row texts and looks up the tables by object
 * name, and Start then connects each table through SetUp.
 */
#include "toolkit/widgets/AAAController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"

namespace {

UITableView* TableOn(engine::World& world, const char* name) {
    engine::GameObject* holder = world.Find(name);
    return holder ? holder->GetComponent<UITableView>() : nullptr;
}

}  // namespace

void AAAController::Awake() {
    tabs.clear();
    for (char c = 'a'; c <= 'z'; ++c)
        tabs.emplace_back(1, c);
    cards.clear();
    for (int i = 0; i < 6; ++i)
        cards.push_back("CARD " + std::to_string(i));
    tabTableView = TableOn(world(), "TabScrollView");
    cardTableView = TableOn(world(), "CardScrollView");
}

// Setup waits for Start because a table finds its content in its own Awake, and reload returns at
// once without it.
void AAAController::Start() {
    SetUp(tabTableView, kTabTemplate, tabs);
    SetUp(cardTableView, kCardTemplate, cards);
}

void AAAController::SetUp(UITableView* table, const char* templatePath,
                          const std::vector<std::string>& rows) {
    if (!table) return;
    // The model is kept as an inactive object under the controller.
    engine::GameObject* model = world().Instantiate(templatePath, transform());
    if (model) {
        model->SetActive(false);
        table->setModel(model);
    }
    // The callback holds its own copy of the rows, so later changes to tabs or cards don't show
    // until SetUp runs again.
    table->onCellFill([rows](engine::GameObject* cell, int index) {
        engine::Transform* label = cell->transform()->Find("Text");
        auto* text = label ? label->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
        if (text && index >= 0 && index < static_cast<int>(rows.size())) text->text = rows[index];
    });
    table->onCellClick(
        [](engine::GameObject*, int index) { engine::Log::Info(std::to_string(index)); });
    // This comes last because reload fills the first cells at once, using the model and callback
    // set above.
    table->reload(static_cast<int>(rows.size()));
}
