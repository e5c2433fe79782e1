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

// Assembles the dialog on the frame from MakePopupFrame, which comes switched on, and switches it
// off only at the end, once everything is in place. The RateView on the popup's root receives the
// star, submit and close clicks and is passed as their owner. It finds the stars through the ids
// collected in the loop.
engine::GameObject* BuildRatePopup(engine::GameObject* popups) {
    namespace palette = style::palette;
    const PopupFrame frame = MakePopupFrame(popups, "Rate", {900, 820}, "RATE US");
    engine::GameObject* popup = frame.popup;
    engine::GameObject* panel = frame.panel;
    auto* view = popup->AddComponent<RateView>();
    // The star sprite in its own gold when chosen, faint when not.
    view->star = palette::kWhite;
    view->noStar = palette::kWhite;
    // Chosen and unchosen stars share the same white tint and differ only in alpha, 1 against 0.3.
    view->noStar.a = 0.3f;
    AddPopupText(frame.title->gameObject(), &InterfaceTexts::language_rate_us, "RATE US");
    engine::GameObject* content =
        scene_kit::Rect(panel, "Content", {0.5f, 1}, {0, -150}, {820, 180});
    // The text component has to be on the object for the localised question to have somewhere to
    // appear; it starts empty since AddPopupText brings its own fallback.
    PanelText(content, "", style::type::kBody);
    AddPopupText(content, &InterfaceTexts::language_rate_content, "Do you enjoy the game?");

    for (int i = 0; i < RateView::kStars; ++i) {
        // Centres a row of five at a pitch of 150: star 0 lands at -300, star 2 at 0, star 4 at
        // 300. With stars 130 wide, 20 stays free between neighbours. The 2 is the middle index,
        // so another star count would need another offset.
        const float x = (static_cast<float>(i) - 2) * 150;
        engine::GameObject* object = scene_kit::Rect(panel, "Star" + std::to_string(i),
                                                     {0.5f, 0.5f}, {x, -40}, {130, 130});
        scene_kit::AddSprite(object, style::sprite::kStar, view->noStar, true);
        // The index is captured by value, so each button keeps its own number; it is zero-based, 0
        // for the leftmost star.
        object->AddComponent<engine::ui::Button>()->onClick.Add(
            view, [view, i] { view->SetStarNumber(i); });
        auto* shake = object->AddComponent<GUIRotateSeqenceAnimation>();
        shake->PlayOnEnable = true;
        shake->startFromZero = true;
        shake->allSequence.clear();
        // The middle swing, from 15 to -15 degrees, covers twice the angle of the other two and
        // gets twice the time, which keeps the speed even; the whole shake lasts 0.24 seconds and
        // ends upright.
        for (const auto& [angle, seconds] :
             {std::pair{15.0f, 0.06f}, {-15.0f, 0.12f}, {0.0f, 0.06f}}) {
            GUIRotate turn;
            turn.rotateValue = {0, 0, angle};
            turn.duration = seconds;
            shake->allSequence.push_back(turn);
        }
        // With PlayOnEnable set, an enabled shake would play whenever the popup opens. Left
        // disabled, it waits until the component itself is enabled.
        shake->SetEnabled(false);
        // Image and shake sit on the same object, so both lists take the same id, and index i
        // means star i in each.
        view->starImages.push_back(object->id());
        view->starRotationController.push_back(object->id());
    }
    engine::ui::Button* submit =
        scene_kit::Button(panel, "SubmitBtn", {0.5f, 0}, {0, 60}, {460, 150}, palette::kGreen,
                          "RATE", view, [view] { view->Submit(); });
    // The same interface text as the title: once the texts are loaded both read alike, and only
    // the fallbacks differ.
    AddPopupText(submit->gameObject()->transform()->Find("Label")->gameObject(),
                 &InterfaceTexts::language_rate_us, "RATE");
    PopupCloseButton(panel, view, [view] { view->CloseView(); });
    popup->SetActive(false);
    return popup;
}

}  // namespace screens::main_scene
