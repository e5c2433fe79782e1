// The rating dialog: the question, five star buttons (each with its shake),
// the submit button and a close button.
#include <utility>

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/popups/RateView.h"
#include "screens/scenes/PopupBuilders.h"
#include "screens/scenes/SceneKit.h"
#include "toolkit/sequences/GUIRotateSeqenceAnimation.h"

namespace screens::main_scene {

engine::GameObject* BuildRatePopup(engine::GameObject* popups) {
    using scene_kit::Hex;
    engine::GameObject* popup = scene_kit::Fill(popups, "Rate");
    scene_kit::AddImage(popup, Hex(0x000000, 0.6f));
    engine::GameObject* panel = scene_kit::Rect(popup, "Panel", {0.5f, 0.5f}, {0, 0}, {900, 820});
    scene_kit::AddImage(panel, Hex(0x2c4a6b));
    auto* view = popup->AddComponent<RateView>();
    view->star = Hex(0xffc83d);
    view->noStar = Hex(0x5b6f86);
    engine::GameObject* title = scene_kit::Rect(panel, "Title", {0.5f, 1}, {0, -40}, {800, 130});
    scene_kit::AddText(title, "RATE US", 72);
    AddPopupText(title, &InterfaceTexts::language_rate_us, "RATE US");
    engine::GameObject* content =
        scene_kit::Rect(panel, "Content", {0.5f, 1}, {0, -180}, {820, 200});
    scene_kit::AddText(content, "", 48);
    AddPopupText(content, &InterfaceTexts::language_rate_content, "Do you enjoy the game?");

    for (int i = 0; i < RateView::kStars; ++i) {
        const float x = (static_cast<float>(i) - 2) * 150;
        engine::ui::Button* button =
            scene_kit::Button(panel, "Star" + std::to_string(i), {0.5f, 0.5f}, {x, -20}, {130, 130},
                              view->noStar, "\u2605", view, [view, i] { view->SetStarNumber(i); });
        engine::GameObject* object = button->gameObject();
        auto* shake = object->AddComponent<GUIRotateSeqenceAnimation>();
        shake->PlayOnEnable = true;
        shake->startFromZero = true;
        shake->allSequence.clear();
        for (const auto& [angle, seconds] :
             {std::pair{15.0f, 0.06f}, {-15.0f, 0.12f}, {0.0f, 0.06f}}) {
            GUIRotate turn;
            turn.rotateValue = {0, 0, angle};
            turn.duration = seconds;
            shake->allSequence.push_back(turn);
        }
        shake->SetEnabled(false);
        view->starImages.push_back(object->id());
        view->starRotationController.push_back(object->id());
    }
    engine::ui::Button* submit =
        scene_kit::Button(panel, "SubmitBtn", {0.5f, 0}, {0, 60}, {460, 150}, Hex(0x3fb55a), "RATE",
                          view, [view] { view->Submit(); });
    AddPopupText(submit->gameObject()->transform()->Find("Label")->gameObject(),
                 &InterfaceTexts::language_rate_us, "RATE");
    scene_kit::Button(panel, "CloseBtn", {1, 1}, {-20, -20}, {110, 110}, Hex(0x000000, 0.3f),
                      scene_kit::kCloseGlyph, view, [view] { view->CloseView(); });
    popup->SetActive(false);
    return popup;
}

}  // namespace screens::main_scene
