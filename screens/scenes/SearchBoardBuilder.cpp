// The word-search board in the play screen's game panel (the setting "board"
// = "wordsearch"): the board's template (search_board::BuildBoard) anchored at
// the panel's bottom, its letter flight and praise ribbon above the screen's
// other parts. After every layout the list sits right above the grid, and the
// board scales down when grid and list are taller than the room under the
// heads-up tool buttons or the grid is wider than the screen.
#include <algorithm>

#include "platform/engine/World.h"
#include "screens/play/PlayGameView.h"
#include "screens/scenes/MainSceneParts.h"
#include "screens/scenes/SceneKit.h"
#include "search_board/SearchBoardTemplate.h"
#include "search_board/layout/LetterLayout.h"
#include "search_board/list/LetterGridLayout.h"
#include "search_board/tray/LetterTray.h"

namespace screens::main_scene {
namespace {

constexpr float kPanelWidth = 1024;
constexpr float kPanelHeight = 1330;
constexpr float kListGap = 16;
// The heads-up tool buttons and their price tags reach 516 down from the
// screen's top, the picked-word label 550: the list's band stays below both.
constexpr float kToolsClearance = 550 + style::space::kS;
constexpr float kSideMargin = 24;

class SearchBoardFit : public engine::Component {
  public:
    engine::Transform* board = nullptr;
    engine::Transform* list = nullptr;
    engine::Transform* tray = nullptr;
    engine::Transform* screen = nullptr;
    engine::Transform* panel = nullptr;

    void LateUpdate() override {
        const float width = screen ? screen->rect().width : 0.0f;
        if (width != fittedWidth_) Fit();
    }

    void Fit() {
        if (!board || !list || !tray || !screen || !panel) return;
        fittedWidth_ = screen->rect().width;
        const engine::Vector2 grid = tray->sizeDelta();
        const float listAt =
            search_board::kPlateBelow + grid.y + search_board::kPlateAbove + kListGap;
        list->SetAnchoredPosition({0, listAt});
        const float needed = listAt + list->sizeDelta().y;
        const float room = screen->rect().height - kToolsClearance - panel->anchoredPosition().y;
        float scale = 1;
        if (needed > room && needed > 0) scale = std::min(scale, room / needed);
        const float plateWidth = grid.x + 2 * style::space::kM;
        if (grid.x > 0) scale = std::min(scale, (fittedWidth_ - 2 * kSideMargin) / plateWidth);
        board->SetLocalScale({scale, scale, 1});
    }

  private:
    float fittedWidth_ = -1;
};

}  // namespace

void BuildSearchBoard(engine::World& world, Built& built, engine::GameObject* panel) {
    engine::GameObject* board =
        scene_kit::Rect(panel, "SearchBoard", {0.5f, 0}, {0, 0}, {kPanelWidth, kPanelHeight});
    const search_board::BoardParts parts = search_board::BuildBoard(
        board, built.play, built.fanButton ? built.fanButton->id() : engine::ObjectId{});
    auto* fit = board->AddComponent<SearchBoardFit>();
    fit->board = board->transform();
    fit->list = parts.list->transform();
    fit->tray = parts.tray->transform();
    fit->screen = built.play->transform();
    fit->panel = panel->transform();
    parts.tray->OnLayoutCreate.Add(fit, [fit] { fit->Fit(); });

    // The panel grows by a row of keys for a grid taller than wide.
    if (PlayGameView* view = built.playView) {
        LetterLayout::Of(world).OnLayoutChange.Add(
            view, [view](bool square) { view->LayoutChange(square); });
    }
}

}  // namespace screens::main_scene
